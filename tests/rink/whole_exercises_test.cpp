// Whole exercises to their end in each mode, in virtual time, with the rink's own subsystems (the rules
// engine, the computer players) and a harness player at every human side that plays, burns, asks for its
// team-mates and plays its Period card: the hands are refilled turn after turn, the used-up deck or a
// Period card ends the exercise, nothing stalls, the 144 cards are accounted for at every turn (a burn
// of an empty place, or two burns where one is resolved, would break the count), no side puts a fourth
// card down in a turn, and every card the computer puts down is among its options (but the penalty card
// of another kind than the options', which the computer plays on purpose, and a card its team-mates could
// play before their intent against a penalty rewrote the options); and the same with every tick
// of every timer coming late; and never two pucks on the rink at once. The watchdog's rescues are counted.
// RDX_SOAK_SEEDS=n plays n seeds a test instead of the suite's.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "board/turn_kit.h"
#include "rink/cards_out.h"
#include "rink/exercise_watch.h"
#include "rink/trail_watch.h"
#include "services/form2.h"
#include "services/frm_period.h"
#include "services/launcher.h"
#include "support/rink_player.h"

namespace {

using namespace game;

constexpr int Seeds = 200;
constexpr int LateSeeds = 100;

struct Outcome {
  int turns = 0;
  int actions = 0;
  int played = 0;
  int burned = 0;
  int penalties = 0;
  // Cards handed to a zone handler, and those that found no rule there and took the fallback.
  int handled = 0;
  int noRule = 0;
  // The computer's cards, those played for a penalty card of another kind, and the exercises it ended with
  // its Period card; the goals of both sides.
  int computerCards = 0;
  int computerBurns = 0;
  int otherPenalty = 0;
  int periodCardEnds = 0;
  int computerPeriodCards = 0;
  int rescues = 0;
  int goals = 0;
  // After an end-zone face-off's trail, the waits with no puck on the rink where the rules left it nowhere.
  int trailWaits = 0;
  std::int64_t longestTrailWaitMs = 0;
  std::int64_t virtualMs = 0;
};

class WholeExercise {
 public:
  WholeExercise(MatchModeWord mode, std::uint64_t seed, bool lateTicks) : h_(seed), mode_(mode), seed_(seed) {
    if (lateTicks) h_.rt().scheduler().setLateTicks(seed);
  }

  std::optional<Outcome> Play() {
    Outcome out;
    if (!SetUpAndDeal()) return std::nullopt;
    harness::StallDetector watch(h_, rinktest::ExerciseStallRules(*rink_));
    h_.setStallCheck([&] {
      WatchThePucks();
      const std::string stall = watch.stall();
      return stall.empty() ? stall : stall + "; " + Describe();
    });
    std::vector<harness::RinkPlayer> players;
    players.emplace_back(h_, *rink_, TurnCode::PlyrTurn, seed_);
    if (mode_ == MatchModeWord::HUMvsHUM) players.emplace_back(h_, *rink_, TurnCode::CompTurn, seed_ + 7919);

    const auto someoneMayAct = [&] {
      for (const auto& p : players)
        if (p.mayAct()) return true;
      return false;
    };
    TurnCode lastTurn = TurnCode::na;
    while (!rink_->state.PeriodOver) {
      if (rink_->state.TurnSide != lastTurn) {
        lastTurn = rink_->state.TurnSide;
        ++out.turns;
        if (!Accounted()) return std::nullopt;
      }
      if (!h_.runUntil([&] { return rink_->state.PeriodOver || someoneMayAct() || rink_->state.TurnSide != lastTurn; },
                       10 * 60 * 1000)) {
        ADD_FAILURE() << "nothing to do for ten minutes: " << Describe();
        return std::nullopt;
      }
      if (::testing::Test::HasFailure()) return std::nullopt;
      if (rink_->state.PeriodOver || rink_->state.TurnSide != lastTurn) continue;
      bool acted = false;
      for (auto& p : players)
        if (p.mayAct() && !p.act().empty()) {
          ++out.actions;
          acted = true;
        }
      // A click refused for the moment (new cards still settling into the hand) is tried again a little
      // later.
      if (!acted) h_.advance(50);
      if (out.actions > 2000) {
        ADD_FAILURE() << "no end after 2000 actions: " << Describe();
        return std::nullopt;
      }
    }
    out.computerCards = computerCards_;
    out.computerBurns = computerBurns_;
    out.otherPenalty = otherPenalty_;
    out.goals = rink_->state.PlyrScore + rink_->state.CompScore;
    // The deck used up ends the exercise and freezes the rink at once; a Period card ends it too (the
    // computer's, its team-mates', side 1's or its team-mates'), and the end's message steps freeze the
    // rink soon after.
    if (rink_->enabled()) {
      out.periodCardEnds = 1;
      out.computerPeriodCards = rink_->state.TurnSide == TurnCode::CompTurn ? 1 : 0;
      EXPECT_EQ(rink_->state.TableKind, PeriodCardCode) << "only a Period card ends an exercise early here";
      EXPECT_TRUE(h_.runUntil([this] { return !rink_->enabled(); }, 60000)) << "the rink freezes after the end";
    } else {
      EXPECT_EQ(rink_->state.CardsDrawn, DeckSize) << "the exercise ends when the deck is used up";
    }
    out.virtualMs = h_.now();
    out.trailWaits = trailPucks_.waits();
    out.longestTrailWaitMs = trailPucks_.longestWaitMs();
    out.played = out_->played;
    out.burned = out_->burned;
    out.penalties = out_->penalties;
    out.handled = rink_->rules.resolution().Handled - handledBefore_;
    out.noRule = rink_->zones.kit.NoRules - noRuleBefore_;
    out.rescues = rink_->computer.WatchdogRescues;
    EXPECT_EQ(rink_->LblPeriodOver.caption(), "La PÉRIODE est Terminée");
    EXPECT_TRUE(rink_->LblPeriodOver.visible());
    EXPECT_EQ(rink_->lblRemain.caption(), "0");
    EXPECT_EQ(InHands() + out_->played + out_->burned, rink_->state.CardsDrawn);
    return out;
  }

 private:
  bool SetUpAndDeal() {
    session().CombatMode = mode_ != MatchModeWord::none;
    session().MatchMode = mode_;
    session().PlayerTeamName = "MON  ÉQUIPE";
    session().ComputerTeamName = mode_ == MatchModeWord::HUMvsHUM ? "ÉQUIPE DEUX" : "Essoreurs";
    if (mode_ == MatchModeWord::COMvsCOM) {
      // The relay timer is the services form's, loaded first of all as the program starts.
      Form2::get().load();
      Form1::get().unload();
    }
    FrmPeriod::get().load();
    session().RinkLoadHandshake = HandshakeWord::initiate;
    rink_ = &HockeyRXForm::get();
    rink_->load();
    out_ = std::make_unique<rinktest::CardsOut>(*rink_->contracts.rules);
    out_->onPlay = [this] {
      pucks_.NewPlay();
      trailPucks_.NewPlay(h_.now());
      CheckTurnCount();
      if (mode_ != MatchModeWord::HUMvsHUM) CheckComputerCard();
    };
    if (mode_ != MatchModeWord::HUMvsHUM)
      out_->onBurn = [this] { computerBurns_ += rink_->state.BurnSideTag == BurnSideWord::BURNcardC; };
    rink_->contracts.rules = out_.get();
    handledBefore_ = rink_->rules.resolution().Handled;
    noRuleBefore_ = rink_->zones.kit.NoRules;
    rink_->match.IceAdvantage();
    if (!h_.runUntil([this] { return rink_->LblShuffle.visible() && rink_->LblShuffle.enabled(); }, 30000)) {
      ADD_FAILURE() << "no shuffle button";
      return false;
    }
    h_.click("HockeyRXForm", "LblShuffle");
    // A refused deck is shuffled again by the light show until one is accepted.
    if (!h_.runUntil([this] { return rink_->lblPlayerDeal.visible(); }, 120000)) {
      ADD_FAILURE() << "no deal button";
      return false;
    }
    h_.click("HockeyRXForm", "lblPlayerDeal");
    // The exercise clock is given time enough for the deck to run out first.
    rink_->state.ExerciseTicksLeft = 100000;
    return true;
  }

  std::string Describe() { return rinktest::DescribeTurn(*rink_, h_.rt()); }

  // One puck on the rink at every change, whatever the play, on every seed; told once an exercise. The board
  // is drawn and read now and then in one exercise of fifty (seeds 1, 51, 101, ...), to prove the watch
  // reads what is drawn; the plays' frames are counted one by one elsewhere.
  void WatchThePucks() {
    if (twoPucksSeen_) return;
    std::string pucks = pucks_.Look(*rink_, h_.now());
    if (pucks.empty()) pucks = trailPucks_.Look(*rink_, h_.now());
    if (pucks.empty()) return;
    twoPucksSeen_ = true;
    ADD_FAILURE() << pucks << " at " << h_.now() << " ms; " << Describe();
  }

  // The card the computer puts down stands among the options it chose from, or is a penalty card where the
  // options hold one of another kind.
  void CheckComputerCard() {
    const auto& s = rink_->state;
    if (s.TurnSide != TurnCode::CompTurn) return;
    ++computerCards_;
    bool offered = false, penaltyOffered = false;
    for (int n = 1; n <= 10; ++n) {
      offered = offered || s.NextOptions[n] == s.TableKind;
      penaltyOffered = penaltyOffered || IsPenaltyKind(s.NextOptions[n]);
    }
    if (offered) return;
    // The team-mates' intent against a penalty rewrites the options (all checks, or a check and offsides)
    // and keeps the cards they could use before.
    bool rewritten = s.NextOptions[1] == kind::CHK;
    for (int n = 2; n <= 16; ++n) rewritten = rewritten && (s.NextOptions[n] == kind::CHK || s.NextOptions[n] == 25);
    if (rewritten && s.CompMatesPhase) return;
    if (IsPenaltyKind(s.TableKind) && penaltyOffered) {
      ++otherPenalty_;
      return;
    }
    ADD_FAILURE() << "the computer put down " << s.TableKind << " outside its options: " << Describe();
  }

  // No side puts a fourth card down in a turn, its team-mates' cards included.
  void CheckTurnCount() {
    EXPECT_LE(rink_->state.CardsThisTurn, 3) << "a fourth card in the turn: " << Describe();
  }
  int InHands() const { return rinktest::CardsInHands(rink_->state); }

  // Every card drawn is in a hand or was put down or burned; every empty place waits for a card; the pack
  // tells how many are left.
  bool Accounted() {
    const auto& s = rink_->state;
    if (s.CardsDrawn < 32) return true;  // the first deal is still under way
    const int drawn = InHands() + out_->played + out_->burned;
    EXPECT_EQ(drawn, s.CardsDrawn) << InHands() << " in hands, " << out_->played << " played, " << out_->burned
                                   << " burned; " << Describe();
    EXPECT_EQ(drawn + DeckSize - s.CardsDrawn, DeckSize);
    EXPECT_EQ(rink_->lblRemain.caption(), std::to_string(DeckSize - s.CardsDrawn));
    for (int p = 1; p <= 16; ++p) {
      const HandSlot side1 = p <= 8 ? p : p + 8, side2 = p <= 8 ? p + 8 : p + 16;
      EXPECT_EQ(s.HandCodes[side1] == EmptySlotMark, s.PlyrSlotsToFill[p]) << "side 1, place " << p;
      EXPECT_EQ(s.HandCodes[side2] == EmptySlotMark, s.CompSlotsToFill[p]) << "side 2, place " << p;
    }
    return !::testing::Test::HasFailure();
  }

  harness::Harness h_;
  MatchModeWord mode_;
  std::uint64_t seed_;
  HockeyRXForm* rink_ = nullptr;
  std::unique_ptr<rinktest::CardsOut> out_;
  int handledBefore_ = 0;
  int noRuleBefore_ = 0;
  int computerCards_ = 0;
  int computerBurns_ = 0;
  int otherPenalty_ = 0;
  // The board drawn at most every two minutes of play, in one exercise of fifty: the suite stays quick.
  rinktest::PuckWatch pucks_{seed_ % 50 == 1 ? 120000 : 0};
  bool twoPucksSeen_ = false;
  // After the end-zone face-off's trail: the puck in sight where the rules put it at the dot.
  rinktest::TrailWatch trailPucks_;
};

void PlayManySeeds(MatchModeWord mode, const char* label, bool lateTicks = false, int seeds = Seeds) {
  if (const char* soak = std::getenv("RDX_SOAK_SEEDS")) seeds = std::max(1, std::atoi(soak));
  const auto start = std::chrono::steady_clock::now();
  long turns = 0, actions = 0, played = 0, burned = 0, penalties = 0, handled = 0, noRule = 0;
  long computerCards = 0, computerBurns = 0, otherPenalty = 0, periodCardEnds = 0, goals = 0;
  long computerPeriodCards = 0, rescues = 0, trailWaits = 0;
  std::int64_t longest = 0, longestTrailWait = 0;
  for (std::uint64_t seed = 1; seed <= static_cast<std::uint64_t>(seeds); ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed) + (lateTicks ? ", late ticks" : ""));
    const std::optional<Outcome> out = WholeExercise(mode, seed, lateTicks).Play();
    if (!out) return;
    turns += out->turns;
    actions += out->actions;
    played += out->played;
    burned += out->burned;
    penalties += out->penalties;
    handled += out->handled;
    noRule += out->noRule;
    computerCards += out->computerCards;
    computerBurns += out->computerBurns;
    otherPenalty += out->otherPenalty;
    periodCardEnds += out->periodCardEnds;
    computerPeriodCards += out->computerPeriodCards;
    rescues += out->rescues;
    goals += out->goals;
    longest = std::max(longest, out->virtualMs);
    trailWaits += out->trailWaits;
    longestTrailWait = std::max(longestTrailWait, out->longestTrailWaitMs);
  }
  // A mode whose cards can never score is no hockey: two people at one screen score too.
  EXPECT_GT(goals, 0) << label;
  const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("%s: %d exercises, %ld turns, %ld clicks, %ld cards played (%ld by the computer, %ld of them a "
              "penalty card of another kind than the options'), %ld burned (%ld by the computer), %ld goals, %ld penalties, %ld ended "
              "by a Period card (%ld of them side 2's), %ld watchdog rescues, %ld cards to the zone rules of which %ld took the no-rule "
              "fallback, %ld waits with no puck after a face-off's trail where the rules left it nowhere (the longest %.1f s), longest %.1f "
              "min of play, %.1f s\n",
              label, seeds, turns, actions, played, computerCards, otherPenalty, burned, computerBurns, goals, penalties,
              periodCardEnds, computerPeriodCards, rescues, handled, noRule, trailWaits, longestTrailWait / 1000.0, longest / 60000.0,
              seconds);
}

TEST(WholeExercises, AgainstTheComputer) { PlayManySeeds(MatchModeWord::none, "against the computer"); }
TEST(WholeExercises, TwoPeopleAtOneScreen) { PlayManySeeds(MatchModeWord::HUMvsHUM, "HUMvsHUM"); }
TEST(WholeExercises, TheComputerOnTheTwoSidedBoard) { PlayManySeeds(MatchModeWord::COMvsCOM, "COMvsCOM"); }

// On a busy machine every tick may come late, each by its own amount: no hand-back may hang on which of two
// timers fires first.
TEST(WholeExercises, AgainstTheComputerWithLateTicks) {
  PlayManySeeds(MatchModeWord::none, "against the computer, late ticks", true, LateSeeds);
}
TEST(WholeExercises, TwoPeopleAtOneScreenWithLateTicks) {
  PlayManySeeds(MatchModeWord::HUMvsHUM, "HUMvsHUM, late ticks", true, LateSeeds);
}
TEST(WholeExercises, TheComputerOnTheTwoSidedBoardWithLateTicks) {
  PlayManySeeds(MatchModeWord::COMvsCOM, "COMvsCOM, late ticks", true, LateSeeds);
}

}  // namespace
