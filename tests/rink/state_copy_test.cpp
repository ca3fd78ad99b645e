// The match state is whole: copied in the middle of an exercise, each copy plays the next card's
// resolution through the rules to the same state when the chance gives each the same draws; copied in the
// middle of a deal flight, the copy lands the card and deals on as the original did.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "rink/rink_fixture.h"
#include "rules/card_resolution.h"
#include "support/rink_player.h"

namespace {

using namespace game;

struct StateCopy : rinktest::RinkFixture {
  HockeyRXForm* rink = nullptr;

  int Handled() const { return rink->rules.resolution().Handled; }

  // Sets up and shuffles, then starts the first deal.
  void StartTheDeal(MatchModeWord mode) {
    ChooseMode(mode);
    rink = &LoadRink();
    rink->match.IceAdvantage();
    ASSERT_TRUE(h.runUntil([this] { return rink->LblShuffle.visible() && rink->LblShuffle.enabled(); }, 30000));
    h.click("HockeyRXForm", "LblShuffle");
    ASSERT_TRUE(h.runUntil([this] { return rink->lblPlayerDeal.visible(); }, 120000));
    h.click("HockeyRXForm", "lblPlayerDeal");
  }

  // Sets up, shuffles and deals, then lets the players play until `cards` more cards have been resolved.
  void PlayToTheMiddle(MatchModeWord mode, int cards) {
    StartTheDeal(mode);
    if (HasFatalFailure()) return;
    rink->state.ExerciseTicksLeft = 100000;  // the clock does not end the exercise on the way
    std::vector<harness::RinkPlayer> players;
    players.emplace_back(h, *rink, TurnCode::PlyrTurn, 11);
    if (mode == MatchModeWord::HUMvsHUM) players.emplace_back(h, *rink, TurnCode::CompTurn, 13);
    const int target = Handled() + cards;
    const auto someoneMayAct = [&] {
      for (const auto& p : players)
        if (p.mayAct()) return true;
      return false;
    };
    while (Handled() < target) {
      ASSERT_TRUE(h.runUntil([&] { return Handled() >= target || someoneMayAct() || rink->state.PeriodOver; },
                             10 * 60 * 1000));
      ASSERT_FALSE(rink->state.PeriodOver) << "the exercise ended before its middle";
      if (Handled() >= target) break;
      for (auto& p : players)
        if (p.mayAct()) p.act();
    }
  }

  // The rink takes the copy, the chance starts again from the same seed, and the card on the table is
  // resolved through the rules.
  MatchState ResolveOn(const MatchState& copy) {
    rink->state = copy;
    h.rt().setChance(std::make_unique<forms::SeededChance>(2468));
    rink->contracts.rules->ResolvePlay();
    return rink->state;
  }

  void ExpectTheSameStateOnEachCopy(MatchModeWord mode) {
    PlayToTheMiddle(mode, 6);
    if (HasFatalFailure()) return;
    const MatchState middle = rink->state;
    const MatchState first = ResolveOn(middle);
    const MatchState second = ResolveOn(middle);
    EXPECT_FALSE(first == middle) << "the resolution moves the match on";
    EXPECT_TRUE(first == second);
  }
};

TEST_F(StateCopy, AgainstTheComputerEachCopyResolvesTheNextCardToTheSameState) {
  ExpectTheSameStateOnEachCopy(MatchModeWord::none);
}

TEST_F(StateCopy, BetweenTwoPlayersEachCopyResolvesTheNextCardToTheSameState) {
  ExpectTheSameStateOnEachCopy(MatchModeWord::HUMvsHUM);
}

// A copy taken while a card of the first deal flies goes on from where it was: the card lands on its
// holder and the deal sends the next one, as in the match it was copied from.
TEST_F(StateCopy, ACopyTakenDuringADealFlightLandsAndDealsOnAsTheOriginal) {
  StartTheDeal(MatchModeWord::none);
  if (HasFatalFailure()) return;
  const MatchState& s = rink->state;
  ASSERT_TRUE(h.runUntil([&] { return s.Flight.card == 4 && s.Flight.leg == FlightLeg::Down; }, 60000));
  const MatchState middle = s;
  forms::Image& card = rink->imgIPyrCard(4);
  const double left = card.left(), top = card.top(), width = card.width(), height = card.height();
  const bool stretch = card.stretch();

  const auto nextCardFlies = [&] { return s.Flight.card == 5; };
  ASSERT_TRUE(h.runUntil(nextCardFlies, 60000));
  const MatchState original = s;
  const double landedLeft = card.left(), landedTop = card.top();

  rink->state = middle;
  card.move(left, top, width, height);
  card.setStretch(stretch);
  rink->TimerFlyPCard.setEnabled(true);
  ASSERT_TRUE(h.runUntil(nextCardFlies, 60000));
  EXPECT_EQ(card.left(), landedLeft);
  EXPECT_EQ(card.top(), landedTop);
  EXPECT_EQ(s.FirstDealPlace, 5);
  EXPECT_TRUE(s == original);
}

}  // namespace
