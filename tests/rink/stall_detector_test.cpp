#include "support/stall_detector.h"

#include <gtest/gtest.h>
#include <gtest/gtest-spi.h>

#include "match/turn_flow.h"
#include "rink/exercise_watch.h"
#include "rink/rink_fixture.h"

namespace {

using namespace game;
using namespace rinktest;

struct StallDetector : RinkFixture {
  HockeyRXForm* rink = nullptr;
  std::unique_ptr<harness::StallDetector> watch;

  // Two people on the rink after the set-up; nobody has a card to click and no step is pending.
  void StillBoard() {
    session().CombatMode = true;
    session().MatchMode = MatchModeWord::HUMvsHUM;
    rink = &LoadRink();
    rink->match.IceAdvantage();
    for (auto* t : {&rink->TimerToutUsage, &rink->TimerRnkShowRim}) t->setEnabled(false);
    rink->state.TurnSide = TurnCode::PlyrTurn;
    rink->imgPack.setEnabled(false);
    rink->LblNewCards.setVisible(false);
    watch = std::make_unique<harness::StallDetector>(h, ExerciseStallRules(*rink));
  }
};

TEST_F(StallDetector, NobodyToActAndNothingPendingIsAStall) {
  StillBoard();
  EXPECT_FALSE(watch->stall().empty());
  EXPECT_NONFATAL_FAILURE(EXPECT_FALSE(h.runUntil([] { return false; }, 10000)), "stalled at");
  EXPECT_NONFATAL_FAILURE(h.advance(1000), "nobody can act");
}

TEST_F(StallDetector, APendingStepOrASideThatCanActIsNoStall) {
  StillBoard();
  // The hand-over timer carries the turn on.
  rink->state.TurnSwitchTag = TurnSwitchWord::NxtTmTrn;
  rink->state.HandOverTag = HandOverWord::Human1Over1;
  rink->TymP1P2go.setInterval(1500);
  rink->TymP1P2go.setEnabled(true);
  EXPECT_EQ(watch->pendingTimers(), std::set<std::string>{"HockeyRXForm.TymP1P2go"});
  EXPECT_TRUE(watch->stall().empty());
  h.advance(1000);

  // A side with a card it may play can act.
  rink->TymP1P2go.setEnabled(false);
  rink->Frame1Human.setVisible(true);
  rink->state.PlayableSide1[3] = true;
  EXPECT_TRUE(watch->stall().empty());
  rink->Img1Human(3).setEnabled(false);
  rink->state.CardsThisTurn = 1;  // no burn either, after a card of the turn
  EXPECT_FALSE(watch->stall().empty()) << "a disabled card cannot be played";

  // The penalty sign blinks on after its announcement has handed the turn on: it carries nothing.
  rink->TimerPTY.setInterval(500);
  rink->TimerPTY.setEnabled(true);
  rink->state.PenaltyFresh = true;
  EXPECT_TRUE(watch->stall().empty());
  rink->state.PenaltyFresh = false;
  EXPECT_FALSE(watch->stall().empty()) << "the blinking sign alone carries nothing on";

  // An exercise over waits for nothing.
  rink->state.PeriodOver = true;
  EXPECT_TRUE(watch->stall().empty());
}

}  // namespace
