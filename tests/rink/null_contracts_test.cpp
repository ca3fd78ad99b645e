// The null implementations of the contracts do nothing but hand back where their contract says: a test
// fake built on one then keeps the match going while it records only what it watches.
#include <gtest/gtest.h>

#include "animation/null_play_animation.h"
#include "cards/null_cards_dealing.h"
#include "match/null_turn_flow.h"
#include "presentation/null_rink_presentation.h"
#include "rink/rink_fixture.h"

namespace {

using namespace game;

// Stands in as the turn hub. It counts each DispatchTurn call so a test can see whether a null
// contract handed the turn back, and leaves everything else to NullTurnFlow.
struct CountingHub : NullTurnFlow {
  int runs = 0;
  void DispatchTurn() override { ++runs; }
};

// Each test gets a freshly loaded rink. SetUp points its turnFlow contract at the counting hub, so
// a hand-back through rink.contracts shows up in hub.runs.
struct NullContracts : rinktest::RinkFixture {
  HockeyRXForm& rink = LoadRink();
  MatchState& s = rink.state;
  CountingHub hub;
  MatchContext context{rink.state, rink, rink.contracts};

  // The worker timer starts off, so a test can tell whether a contract switched it on.
  void SetUp() override {
    rink.contracts.turnFlow = &hub;
    session().CombatMode = false;
    s.PenaltyTeamTag = PenaltyTeamWord::none;
    rink.TimerRechaud.setEnabled(false);
  }

  // A score lights the goal light, which blinks on the path mover's timer until a celebration ends.
  void LightTheGoal() {
    // Sets a scoring table kind, shows the first goal light and runs TimerGdPck at 80, so
    // ExpectGoalLightOut can check that both were stopped.
    s.TableKind = kind::SCRS;
    rink.ImgGoalLight(0).setVisible(true);
    rink.TimerGdPck.setInterval(80);
    rink.TimerGdPck.setEnabled(true);
  }
  void ExpectGoalLightOut() {
    EXPECT_FALSE(rink.ImgGoalLight(0).visible());
    EXPECT_FALSE(rink.TimerGdPck.enabled()) << "the goal light would blink for ever";
  }
};

// Three plays run in turn on one animation. NoPuckMove does nothing. A pass resets the play and
// the computer's state, then dispatches once. A goal takes the line-up road instead, so runs stays
// at 1.
TEST_F(NullContracts, APlayIsOverAtOnceAndHandsBack) {
  NullPlayAnimation animation(context);
  s.PlayCode = PlayCodeWord::NoPuckMove;
  animation.LancePuckMove();
  EXPECT_EQ(hub.runs, 0) << "no play, nothing to hand back";

  s.PlayCode = PlayCodeWord::PASSRght;
  s.CompDeciding = true;
  animation.LancePuckMove();
  EXPECT_EQ(s.PlayCode, PlayCodeWord::NoPuckMove);
  EXPECT_EQ(s.CompState, CompStateWord::waiting);
  EXPECT_FALSE(s.CompDeciding);
  EXPECT_EQ(hub.runs, 1);

  // A goal goes to the line-up on the worker timer, not to the hub, and its light goes out.
  s.PlayCode = PlayCodeWord::ScresLft;
  // Cleared first, so that true afterwards shows the play set it.
  s.GameFlags[flag::LineUpPending] = false;
  LightTheGoal();
  animation.LancePuckMove();
  EXPECT_EQ(s.PlayCode, PlayCodeWord::NoPuckMove);
  EXPECT_EQ(s.PuckNowCode, PuckNowWord::Scores);
  EXPECT_TRUE(s.GameFlags[flag::LineUpPending]);
  EXPECT_TRUE(rink.TimerRechaud.enabled());
  EXPECT_EQ(hub.runs, 1);
  ExpectGoalLightOut();
}

TEST_F(NullContracts, AGoalIsCelebratedAtOnce) {
  NullRinkPresentation presentation(context);
  s.GameFlags[flag::LineUpPending] = false;
  LightTheGoal();
  presentation.CelebrateGoal();
  EXPECT_EQ(s.PuckNowCode, PuckNowWord::Scores);
  EXPECT_TRUE(s.GameFlags[flag::LineUpPending]);
  EXPECT_TRUE(rink.TimerRechaud.enabled()) << "the line-up hands back";
  EXPECT_EQ(hub.runs, 0);
  ExpectGoalLightOut();
}

// Side 1's turn dispatches nothing. The computer's turn dispatches once and sets CompState to
// waiting. A third call on the same staging leaves runs at 1.
TEST_F(NullContracts, AnEndZoneTrailHandsTheTurnToTheComputerOnce) {
  NullRinkPresentation presentation(context);
  s.TableKind = FaceOffCode;
  s.FaceOffPlay = true;
  s.FaceOffLoopTag = {};
  s.TurnSide = TurnCode::PlyrTurn;
  presentation.StartFOTrail();
  EXPECT_EQ(hub.runs, 0) << "side 1 goes on with its turn";
  s.TurnSide = TurnCode::CompTurn;
  presentation.StartFOTrail();
  EXPECT_EQ(hub.runs, 1);
  EXPECT_EQ(s.CompState, CompStateWord::waiting);
  presentation.StartFOTrail();
  EXPECT_EQ(hub.runs, 1) << "the same staging hands back once";
}

TEST_F(NullContracts, ALineUpIsDoneAtOnce) {
  NullRinkPresentation presentation(context);
  struct Case {
    TurnCode side;
    PenaltyTeamWord serving;
    bool timerRuns;
    int handedBack;
  };
  // The rows cover three outcomes. A plain face-off search turns the timer off and hands nothing
  // back. Serving a penalty leaves TimerRechaud running. After a goal, one dispatch follows and
  // the puck is marked AfterGoal.
  const Case cases[] = {
      {TurnCode::PlyrTurn, PenaltyTeamWord::none, false, 0},        // a face-off search
      {TurnCode::CompTurn, PenaltyTeamWord::PyrTeamPTY, true, 0},   // a serving step waits on the timer
      {TurnCode::GoalComp, PenaltyTeamWord::none, false, 1},        // after a goal: the centre face-off
  };
  for (const Case& c : cases) {
    // The hub is shared across rows, so its count is reset for each one.
    hub.runs = 0;
    s.TurnSide = c.side;
    s.PenaltyTeamTag = c.serving;
    s.GameFlags[flag::LineUpPending] = true;
    rink.TimerRechaud.setEnabled(true);
    presentation.SkateLineUp();
    EXPECT_FALSE(s.GameFlags[flag::LineUpPending]);
    EXPECT_EQ(rink.TimerRechaud.enabled(), c.timerRuns);
    EXPECT_EQ(hub.runs, c.handedBack);
    if (c.handedBack) {
      EXPECT_EQ(s.PuckNowCode, PuckNowWord::AfterGoal);
    }
  }
}

TEST_F(NullContracts, AFlightLandsAtOnce) {
  NullCardsDealing cards(context);
  struct Case {
    int card, holder, holderAfter;
  };
  // Each row is card, holder before, holder expected after. Only the first row moves the holder,
  // from 3 to 4; the rest leave it as it was.
  const Case cases[] = {{1, 3, 4}, {6, 8, 8}, {9, 3, 3}, {2, 0, 0}};
  for (const Case& c : cases) {
    s.FlyCardNo = c.card;
    s.FlyHolderNo = c.holder;
    cards.DealPCard(FlightLanding::RefillGoesOn);
    EXPECT_EQ(s.FlyHolderNo, c.holderAfter) << "card " << c.card << " to holder " << c.holder;
    // The holder is reset so that DealPCardR2 starts from the same holder as DealPCard did, and
    // both must give the same result.
    s.FlyHolderNo = c.holder;
    cards.DealPCardR2(FlightLanding::FirstDealGoesOn);
    EXPECT_EQ(s.FlyHolderNo, c.holderAfter);
    EXPECT_EQ(s.Flight.card, 0) << "nothing stays in flight";
  }
}

}  // namespace
