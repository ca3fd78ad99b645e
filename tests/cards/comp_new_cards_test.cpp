// The computer's new cards slide out of the pack and off the board, one after another, before the step
// that waited for them; and the card the player has just put down shrinks into its holder.
#include <gtest/gtest.h>

#include <algorithm>

#include "match/turn_fixture.h"

namespace {

using namespace game;
using matchtest::TurnFixture;

// Records the steps that follow the slide instead of running them.
struct FollowUps : harness::ForwardingTurnFlow {
  using ForwardingTurnFlow::ForwardingTurnFlow;
  std::vector<std::string> calls;
  void DispatchTurn() override { calls.push_back("DispatchTurn"); }
  void TickClockDiscard() override { calls.push_back("TickClockDiscard"); }
};

struct CompNewCards : TurnFixture {
  std::unique_ptr<FollowUps> steps;
  MatchState& s() { return rink->state; }

  // A slide arranged as its callers arrange it, with its step and gap already drawn.
  void Arrange(int cards, int step, int gap, NewCardsFollowWord follow = NewCardsFollowWord::PyrMATE) {
    Prepare();
    steps = std::make_unique<FollowUps>(rink->match);
    rink->contracts.turnFlow = steps.get();
    s().TurnSide = TurnCode::CompTurn;
    s().NewCardsFollowTag = follow;
    s().NewCardsGate = true;
    s().GiveCardsMark = true;
    s().GivingCardsMark = true;
    s().CompCardsToTake = cards;
    s().CompCardStepTag = step;
    s().CompCardGapTag = gap;
  }
  // One tick of the slide; the Left of both images after it.
  std::pair<double, double> Tick() {
    rink->cards.TimerSzeCrdA_Timer();
    return {rink->ImgComcrds.left(), rink->ImgComcrds2.left()};
  }
  int Sounds() { return static_cast<int>(std::count(h.sounds().begin(), h.sounds().end(), "PokPSTxxx")); }
  bool Ended() { return s().CompCardsWord == SlideCardsWord::GAVECards; }
  // Ticks until the condition holds; a slide is over within 30 ticks.
  template <class Condition>
  void TickUntil(Condition done) {
    for (int tick = 0; tick < 30 && !done(); ++tick) Tick();
    EXPECT_TRUE(done());
  }
};

TEST_F(CompNewCards, OneCardTakesTenTicksAtStep450) {
  Arrange(1, 450, 0);
  rink->TimerSzeCrdA.setEnabled(true);
  for (int tick = 1; tick <= 9; ++tick) {
    EXPECT_EQ(Tick().first, 3360 - 450 * tick) << tick;
    EXPECT_TRUE(rink->ImgComcrds.visible());
    EXPECT_FALSE(Ended());
    EXPECT_EQ(rink->TimerSzeCrdA.interval(), 100);
  }
  EXPECT_EQ(Sounds(), 1) << "one sound as the card leaves the pack";
  EXPECT_TRUE(steps->calls.empty());
  Tick();
  EXPECT_TRUE(Ended());
  EXPECT_FALSE(rink->ImgComcrds.visible());
  EXPECT_EQ(rink->ImgComcrds.left(), 3360) << "back on the pack";
  EXPECT_FALSE(rink->TimerSzeCrdA.enabled());
  EXPECT_EQ(rink->TimerSzeCrdA.interval(), 400);
  EXPECT_TRUE(rink->PixDscrd.visible());
  EXPECT_EQ(steps->calls, std::vector<std::string>{"DispatchTurn"});
  EXPECT_FALSE(s().GivingCardsMark);
  EXPECT_FALSE(s().CompGiveTag);
  EXPECT_EQ(s().CompCardsToTake, 0);
  EXPECT_EQ(s().CompCardStepTag, 0);
  EXPECT_TRUE(s().NewCardsGate) << "the hub empties the gate";
}

TEST_F(CompNewCards, TwoCardsTheSecondLeavesAsTheFirstReachesTheGap) {
  Arrange(2, 500, 500);
  for (int tick = 1; tick <= 5; ++tick) {
    EXPECT_EQ(Tick(), std::make_pair(3360.0 - 500 * tick, 3360.0)) << tick;
  }
  EXPECT_EQ(Sounds(), 1);
  EXPECT_EQ(Tick(), std::make_pair(360.0, 2860.0)) << "on its sixth tick the second card leaves";
  EXPECT_EQ(Sounds(), 2);
  EXPECT_TRUE(s().SecondCardTag);
  TickUntil([&] { return Ended(); });
  EXPECT_FALSE(rink->ImgComcrds2.visible());
  EXPECT_EQ(rink->ImgComcrds2.left(), 3360);
  EXPECT_FALSE(s().SecondCardTag);
  EXPECT_EQ(steps->calls, std::vector<std::string>{"DispatchTurn"});
}

TEST_F(CompNewCards, ThreeCardsTheFirstImageCarriesTheThirdCard) {
  Arrange(3, 600, 0, NewCardsFollowWord::Comz1stCard);
  // The first card goes back to the pack at -800 and waits there.
  TickUntil([&] { return s().FirstCardDoneTag; });
  EXPECT_EQ(rink->ImgComcrds.left(), 3360);
  EXPECT_FALSE(rink->ImgComcrds.visible());
  EXPECT_FALSE(s().ThirdCardTag);
  // It leaves again as the third card when the second reaches 0.
  TickUntil([&] { return s().ThirdCardTag; });
  EXPECT_LE(rink->ImgComcrds2.left(), 0);
  EXPECT_EQ(rink->ImgComcrds.left(), 3360 - 600);
  EXPECT_EQ(Sounds(), 3);
  TickUntil([&] { return Ended(); });
  EXPECT_FALSE(s().FirstCardDoneTag);
  EXPECT_FALSE(s().ThirdCardTag);
  EXPECT_EQ(computer.calls, std::vector<std::string>{"CompTurnStart"});
}

TEST_F(CompNewCards, TheBurnsClockTickFollowsAfterSide1sBurn) {
  for (NewCardsFollowWord follow : {NewCardsFollowWord::PyrDiscard, NewCardsFollowWord::MATErebut}) {
    Arrange(1, 700, 0, follow);
    s().TurnSide = TurnCode::PlyrTurn;
    s().DiscardDone = true;
    // A burn whose key was not read still gets its clock tick, or the game would wait for nothing.
    s().PickedKey = "none";
    TickUntil([&] { return Ended(); });
    EXPECT_EQ(steps->calls, std::vector<std::string>{"TickClockDiscard"}) << follow;
  }
}

// With no card to show the slide ends on its first tick, and what waited for it follows.
TEST_F(CompNewCards, NoCardToShowEndsTheSlideAtOnce) {
  for (int cards : {0, 4}) {
    Arrange(cards, 500, 0);
    Tick();
    EXPECT_TRUE(Ended()) << cards;
    EXPECT_FALSE(rink->ImgComcrds.visible());
    EXPECT_EQ(Sounds(), 0);
    EXPECT_EQ(steps->calls, std::vector<std::string>{"DispatchTurn"}) << cards;
  }
}

TEST_F(CompNewCards, OnTheTwoSidedBoardNothingFollows) {
  Arrange(1, 450, 0);
  session().CombatMode = true;
  TickUntil([&] { return Ended(); });
  EXPECT_TRUE(steps->calls.empty());
}

TEST_F(CompNewCards, ThePlayedCardShrinksIntoItsHolder) {
  Prepare();
  auto& fly = rink->ImgFlyGood;
  fly.move(20, 1950, 1980, 3495);
  fly.setVisible(true);
  s().FlyGoodLeft = 20;
  s().FlyGoodTop = 1950;
  s().FlyGoodStep = 8;
  rink->TimerFlyGoodCrd.setInterval(100);
  rink->TimerFlyGoodCrd.setEnabled(true);
  h.startTrace();
  h.advance(100);
  EXPECT_EQ(fly.left(), 120);
  EXPECT_EQ(fly.top(), 2125);
  EXPECT_EQ(fly.width(), 1780);
  EXPECT_EQ(fly.height(), 3145);
  h.advance(400);
  EXPECT_TRUE(fly.visible());
  EXPECT_EQ(fly.left(), 920);
  EXPECT_EQ(fly.top(), 3525);
  EXPECT_EQ(fly.width(), 180);
  EXPECT_EQ(fly.height(), 345);
  h.advance(100);
  EXPECT_FALSE(fly.visible()) << "the sixth tick sets the last frame and hides it";
  EXPECT_FALSE(rink->TimerFlyGoodCrd.enabled());
  EXPECT_EQ(s().FlyGoodStep, 0);
  EXPECT_EQ(s().FlyGoodLeft, 0);
}

}  // namespace
