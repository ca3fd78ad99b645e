/*
 * Tests the turn hub's DispatchTurn, which reads the match state and either changes whose turn it
 * is or hands over to one next step, plus the worker timer that passes a penalised turn on. Each
 * test calls Prepare before RecordSteps, because RecordSteps builds its recorder on the rink that
 * Prepare loads. The recorder logs turn openings and new-card prompts instead of running them.
 * Each test sets state fields, dispatches, and then checks the state, the recorded calls and the
 * controls. Random draws are scripted with h.scriptDraw, and ExpectNoDrawMismatch checks that they
 * were taken as scripted.
 */
#include "board/carried_puck.h"
#include "match/turn_hub.h"

#include <gtest/gtest.h>

#include <functional>

#include "match/turn_fixture.h"
#include "services/frm_period.h"

namespace {

using namespace game;
using matchtest::TurnFixture;

// Gives the hub's tests their own suite name; it adds nothing to TurnFixture.
struct TurnHub : TurnFixture {};

// The hub's steps, in the order it takes them: one row per situation, with the one step it hands over to.
TEST_F(TurnHub, WhoPlaysNextAndHowTheTurnOpens) {
  // One situation. The expected calls are the combined list from AllCalls, in the order rules
  // fake, computer fake, then recorded steps; an empty list means the hub hands over to nothing.
  // The last two fields are TurnSide and CardsThisTurn after one dispatch.
  struct Row {
    const char* situation;
    MatchModeWord mode;
    std::function<void(MatchState&)> set;
    std::vector<std::string> calls;
    TurnCode side;
    int cards;
  };
  using T = TurnCode;
  const Row rows[] = {
      {"side 2 has put three cards down", MatchModeWord::none,
       [](MatchState& s) {
         // With PSS on the table, three cards end side 2's turn: TurnSide flips to PlyrTurn and
         // the count drops to 0.
         s.TurnSide = T::CompTurn;
         s.CardsThisTurn = 3;
         s.TableKind = kind::PSS;
         s.PossessionSide = T::CompTurn;
       },
       {"NextOpsAnswer"}, T::PlyrTurn, 0},
      {"side 2's team-mates are done", MatchModeWord::none,
       [](MatchState& s) {
         s.TurnSide = T::CompTurn;
         s.CompMatesPhase = true;
         s.CardsThisTurn = 1;
         s.TableKind = kind::CHK;
         s.PossessionSide = T::CompTurn;
       },
       {"NextOpsAnswer"}, T::PlyrTurn, 0},
      {"side 2's third card scored: the goal passes the turn", MatchModeWord::none,
       [](MatchState& s) {
         s.TurnSide = T::CompTurn;
         s.CardsThisTurn = 3;
         // With SCRS instead of PSS, the same count of three passes nothing on: side 2 keeps the
         // turn and its count of 3.
         s.TableKind = kind::SCRS;
       },
       {"CompTurnStart"}, T::CompTurn, 3},
      {"side 1 scored, the line-up is done", MatchModeWord::none,
       [](MatchState& s) {
         // After a goal, the side that conceded opens: GoalPlyr leads to the computer's turn, and
         // the GoalComp row below leads to side 1's. The count is reset to 0 in both cases.
         s.TurnSide = T::GoalPlyr;
         s.CardSide = T::PlyrTurn;
         s.PossessionSide = T::PlyrTurn;
         s.PuckNowCode = PuckNowWord::AfterGoal;
         s.TableKind = kind::DS;
         s.CardsThisTurn = 3;
       },
       {"CompTurnStart"}, T::CompTurn, 0},
      {"side 2 scored, the line-up is done", MatchModeWord::none,
       [](MatchState& s) {
         s.TurnSide = T::GoalComp;
         s.CardSide = T::CompTurn;
         s.PossessionSide = T::CompTurn;
         s.PuckNowCode = PuckNowWord::AfterGoal;
         s.TableKind = kind::SCRS;
         s.CardsThisTurn = 3;
       },
       {"NextOpsAnswer"}, T::PlyrTurn, 0},
      {"nobody holds the puck yet: a face-off", MatchModeWord::none,
       [](MatchState& s) { s.TurnSide = T::PlyrTurn; }, {"OpenTurnSide1"}, T::PlyrTurn, 0},
      {"side 1 owes a card", MatchModeWord::none,
       [](MatchState& s) {
         s.TurnSide = T::PlyrTurn;
         s.PossessionSide = T::CompTurn;
         // One slot left to fill is enough to prompt for new cards rather than follow up on the
         // options.
         s.PlyrSlotsToFill[3] = true;
       },
       {"PromptNewCardsSide1"}, T::PlyrTurn, 0},
      {"side 1's options are pending", MatchModeWord::none,
       [](MatchState& s) {
         s.TurnSide = T::PlyrTurn;
         s.PossessionSide = T::CompTurn;
         // A pending options step gives the same prompt as an empty slot, even with every slot
         // filled.
         s.NextOpsStep[1] = 1;
       },
       {"PromptNewCardsSide1"}, T::PlyrTurn, 0},
      {"side 1 holds the puck", MatchModeWord::none,
       [](MatchState& s) {
         s.TurnSide = T::PlyrTurn;
         s.PossessionSide = T::PlyrTurn;
       },
       {"NextOpsFollowUp"}, T::PlyrTurn, 0},
      {"side 1 in the middle of its turn", MatchModeWord::none,
       [](MatchState& s) {
         s.TurnSide = T::PlyrTurn;
         s.PossessionSide = T::PlyrTurn;
         // With one card already down, the hub neither calls anything nor changes the side or the
         // count.
         s.CardsThisTurn = 1;
       },
       {}, T::PlyrTurn, 1},
      {"the computer is deciding", MatchModeWord::none,
       [](MatchState& s) {
         s.TurnSide = T::CompTurn;
         s.CompDeciding = true;
       },
       {}, T::CompTurn, 0},
      {"the computer is burning", MatchModeWord::none,
       [](MatchState& s) {
         s.TurnSide = T::CompTurn;
         s.DiscardDone = true;
       },
       {}, T::CompTurn, 0},
      {"the computer's next card", MatchModeWord::none,
       [](MatchState& s) {
         s.TurnSide = T::CompTurn;
         s.CardsThisTurn = 1;
         // The computer in its Cplay state is started again with its count of 1 kept.
         s.CompState = CompStateWord::Cplay;
       },
       {"CompTurnStart"}, T::CompTurn, 1},
      {"the computer is owed new cards", MatchModeWord::none,
       [](MatchState& s) {
         s.TurnSide = T::CompTurn;
         s.CardsToRefill = 2;
       },
       {"GiveCompNewCards"}, T::CompTurn, 0},
      {"side 1 penalised, its turn comes", MatchModeWord::none,
       [](MatchState& s) {
         s.TurnSide = T::PlyrTurn;
         s.PenaltyState = PenaltyStateWord::pyrPunis;
         // A penalised side whose own turn comes goes to ServePenalty instead of its opening.
         s.PenaltyStage = 0;
       },
       {"ServePenalty"}, T::PlyrTurn, 0},
      {"side 2 penalised, second stage", MatchModeWord::none,
       [](MatchState& s) {
         s.TurnSide = T::CompTurn;
         s.PenaltyState = PenaltyStateWord::comPunis;
         s.PenaltyStage = 2;
       },
       {"ServePenalty"}, T::CompTurn, 0},
      {"side 2 penalised, stage 3: it plays, without new cards first", MatchModeWord::none,
       [](MatchState& s) {
         s.TurnSide = T::CompTurn;
         s.PenaltyState = PenaltyStateWord::comPunis;
         s.PenaltyStage = 3;
         // At stage 3 the penalised side plays even though two cards are owed, so no
         // GiveCompNewCards call is made.
         s.CardsToRefill = 2;
       },
       {"CompTurnStart"}, T::CompTurn, 0},
      {"side 1 penalised, side 2 to play", MatchModeWord::none,
       [](MatchState& s) {
         s.TurnSide = T::CompTurn;
         // A penalty on side 1 does not hold up side 2's turn.
         s.PenaltyState = PenaltyStateWord::pyrPunis;
       },
       {"CompTurnStart"}, T::CompTurn, 0},
      {"the goal words open nothing", MatchModeWord::none,
       [](MatchState& s) {
         s.TurnSide = T::GoalPlyr;
         // Without PuckNowCode set to AfterGoal, a goal word leaves the side unchanged and calls
         // nothing.
         s.TableKind = kind::SCRS;
       },
       {}, T::GoalPlyr, 0},
      {"two people: side 1 handed over", MatchModeWord::HUMvsHUM,
       [](MatchState& s) {
         s.TurnSide = T::PlyrTurn;
         s.CardsThisTurn = 3;
         s.NextOpsStep[1] = 1;
         // SwitchTmTrn carries out the hand-over. The turn passes to side 2 with the count reset,
         // and side 2's empty slot sends it to its new-card prompt.
         s.TurnSwitchTag = TurnSwitchWord::SwitchTmTrn;
         s.HandOverTag = HandOverWord::Human1Over1;
         s.CompSlotsToFill[2] = true;
       },
       {"PromptNewCardsSide2"}, T::CompTurn, 0},
      {"two people: side 2 handed over", MatchModeWord::HUMvsHUM,
       [](MatchState& s) {
         s.TurnSide = T::CompTurn;
         s.CardsThisTurn = 2;
         s.PossessionSide = T::PlyrTurn;
         s.TurnSwitchTag = TurnSwitchWord::SwitchTmTrn;
         s.HandOverTag = HandOverWord::Human2Over2;
       },
       {"NextOpsFollowUp"}, T::PlyrTurn, 0},
      {"two-sided: side 2 to face off", MatchModeWord::COMvsCOM,
       [](MatchState& s) { s.TurnSide = T::CompTurn; }, {"OpenTurnSide2"}, T::CompTurn, 0},
      {"two-sided: side 2 holds the puck", MatchModeWord::HUMvsHUM,
       [](MatchState& s) {
         s.TurnSide = T::CompTurn;
         s.PossessionSide = T::CompTurn;
       },
       {"NextOpsFollowUp"}, T::CompTurn, 0},
      {"two-sided: side 2 in the middle of its turn", MatchModeWord::HUMvsHUM,
       [](MatchState& s) {
         s.TurnSide = T::CompTurn;
         s.CardsThisTurn = 1;
       },
       {}, T::CompTurn, 1},
      {"two-sided: a hand-over asked but not yet allowed", MatchModeWord::HUMvsHUM,
       [](MatchState& s) {
         s.TurnSide = T::PlyrTurn;
         s.CardsThisTurn = 3;
         // NxtTmTrn only asks for the hand-over, so side 1 keeps the turn and its three cards.
         s.TurnSwitchTag = TurnSwitchWord::NxtTmTrn;
         s.HandOverTag = HandOverWord::Human1Over1;
       },
       {}, T::PlyrTurn, 3},
  };
  Prepare();
  RecordSteps();
  // A copy taken after Prepare; restoring it before each row keeps one row's changes from leaking
  // into the next.
  const MatchState base = rink->state;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.situation);
    // The mode is set per row on the session, because Prepare ran with none.
    session().CombatMode = r.mode != MatchModeWord::none;
    session().MatchMode = r.mode;
    rink->state = base;
    auto& s = rink->state;
    // Possession and both slot arrays are cleared, so only a row's own setter can make them count.
    s.PossessionSide = TurnCode::na;
    s.PlyrSlotsToFill.fill(false);
    s.CompSlotsToFill.fill(false);
    r.set(s);
    // Cleared after the setter and before the dispatch, so only the dispatch's calls are compared.
    ClearCalls();
    rink->match.DispatchTurn();
    EXPECT_EQ(AllCalls(), r.calls);
    EXPECT_EQ(s.TurnSide, r.side);
    EXPECT_EQ(s.CardsThisTurn, r.cards);
  }
}

// On the two-sided board the hub stops the hand-over timer, but not while it still has a hand-over or a
// burn to carry out: a play's animation ending in between would otherwise leave the turn with nobody.
TEST_F(TurnHub, APendingHandOverKeepsItsTimer) {
  Prepare(MatchModeWord::HUMvsHUM);
  RecordSteps();
  auto& s = rink->state;
  struct Row {
    TurnSwitchWord switchTag;
    HandOverWord handOver;
    bool discardDone;
    bool keeps;
  };
  // The timer stays on for either hand-over asked with NxtTmTrn, and for a DISCARD hand-over whose
  // burn is done. It stops when there is no switch tag, even with a hand-over word set.
  const Row rows[] = {
      {TurnSwitchWord::NxtTmTrn, HandOverWord::Human1Over1, false, true},
      {TurnSwitchWord::NxtTmTrn, HandOverWord::Human2Over2, false, true},
      {TurnSwitchWord::none, HandOverWord::Human2DISCARD, true, true},
      {TurnSwitchWord::none, HandOverWord::Human1DISCARD, false, false},
      {TurnSwitchWord::none, HandOverWord::Human1Over1, false, false},
      {TurnSwitchWord::none, HandOverWord::none, false, false},
  };
  for (const Row& r : rows) {
    s.TurnSide = TurnCode::PlyrTurn;
    s.CardsThisTurn = 2;
    s.TurnSwitchTag = r.switchTag;
    s.HandOverTag = r.handOver;
    s.DiscardDone = r.discardDone;
    // Re-enabled before each row, so each row's dispatch is judged on its own.
    rink->TymP1P2go.setEnabled(true);
    rink->match.DispatchTurn();
    EXPECT_EQ(rink->TymP1P2go.enabled(), r.keeps) << r.switchTag << " " << r.handOver;
  }
}

TEST_F(TurnHub, TheFaceOffWithNobodyInPossessionIsFaceOffOnly) {
  Prepare();
  RecordSteps();
  auto& s = rink->state;
  s.TurnSide = TurnCode::PlyrTurn;
  s.PossessionSide = TurnCode::na;
  // Every option is set to 27 so the test can see the hub write 17, the face-off option, into
  // entry 1 and into NextOpsStep[1].
  s.NextOptions.fill(27);
  rink->match.DispatchTurn();
  EXPECT_EQ(s.NextOptions[1], 17);
  EXPECT_EQ(s.NextOpsStep[1], 17);
  EXPECT_EQ(steps->calls, std::vector<std::string>{"OpenTurnSide1"});
}

TEST_F(TurnHub, AfterAGoalTheCentreFaceOffAndTheExerciseClockRunsAgain) {
  Prepare();
  RecordSteps();
  auto& s = rink->state;
  auto& clock = FrmPeriod::get().Timer20min;
  clock.setEnabled(false);
  s.TurnSide = TurnCode::GoalComp;
  s.CardSide = TurnCode::CompTurn;
  s.PossessionSide = TurnCode::CompTurn;
  s.PuckNowCode = PuckNowWord::AfterGoal;
  s.TableKind = kind::DS;
  // Each of these is set away from what the centre face-off restores, so each expectation below
  // proves the dispatch reset it.
  s.FaceOffSpot = FaceOffSpotCode::NonApp;
  s.PoseIndex = 38;
  s.NextOpsStep[1] = 1;
  s.PlyrTurnDone = s.CompMayPlay = s.CompDeciding = true;
  s.CompState = CompStateWord::Cplay;
  rink->match.DispatchTurn();
  EXPECT_EQ(s.TurnSide, TurnCode::PlyrTurn);
  EXPECT_EQ(s.FaceOffSpot, FaceOffSpotCode::NZCtrIce);
  EXPECT_EQ(s.PoseIndex, 100);
  EXPECT_FALSE(s.PlyrTurnDone || s.CompMayPlay || s.CompDeciding);
  EXPECT_EQ(s.CompState, CompStateWord::waiting);
  EXPECT_TRUE(clock.enabled());

  // Once the exercise is over the clock stays stopped.
  clock.setEnabled(false);
  // With PeriodOver set, the same goal dispatch leaves the exercise clock stopped.
  rink->state.PeriodOver = true;
  s.TurnSide = TurnCode::GoalComp;
  rink->match.DispatchTurn();
  EXPECT_FALSE(clock.enabled());
}

TEST_F(TurnHub, TheComputersTurnOpensWithItsBannerAndItsNewCardsFirst) {
  Prepare();
  RecordSteps();
  auto& s = rink->state;
  s.TurnSide = TurnCode::CompTurn;
  s.CardsToRefill = 3;
  // A draw of 5 out of 12 falls in the second group of three, hence the 1000 ms interval checked
  // below.
  h.scriptDraw(5, 12);
  rink->match.DispatchTurn();
  ExpectNoDrawMismatch();
  EXPECT_EQ(rink->LblPeriodOver.caption(), "JOUÉZ, Vorqs Jouteurs");
  EXPECT_TRUE(rink->LblPeriodOver.visible());
  EXPECT_EQ(s.PulseBaseTag, PulseBaseWord::BLACK);
  EXPECT_FALSE(rink->imgPack.enabled());
  EXPECT_FALSE(rink->FrameScrBoard.visible());
  EXPECT_EQ(s.NewCardsFollowTag, NewCardsFollowWord::Comz1stCard);
  EXPECT_TRUE(s.NewCardsGate);
  EXPECT_EQ(s.CompCardsToTake, 3);
  EXPECT_EQ(rink->TimerSzeCrdA.interval(), 1000);

  // The delay of the new cards by the draw of 1..12, in groups of three.
  const std::pair<int, int> delays[] = {{1, 800}, {3, 800}, {4, 1000}, {6, 1000}, {7, 600}, {9, 600}, {10, 1200}, {12, 1200}};
  for (auto [draw, ms] : delays) {
    // Cleared before each draw, as it was before the first dispatch, which left it set.
    s.NewCardsGate = false;
    h.scriptDraw(draw, 12);
    rink->match.DispatchTurn();
    EXPECT_EQ(rink->TimerSzeCrdA.interval(), ms) << draw;
  }
}

// Once the hub has opened the computer's turn (after a burn, the team-mate button, or a decision under
// way), a face-off still staged hands nothing more on: its next drop must not open the turn again.
TEST_F(TurnHub, OpeningTheComputersTurnMarksAStagedFaceOffHandedOver) {
  Prepare();
  RecordSteps();
  auto& s = rink->state;
  for (const bool deciding : {false, true}) {
    s.TurnSide = TurnCode::CompTurn;
    s.TableKind = FaceOffCode;
    s.FaceOffStaged = true;
    s.FaceOffLoopTag = false;
    s.CompDeciding = deciding;
    // A decision under way means one card is already down; without one, the count is 0.
    s.CardsThisTurn = deciding ? 1 : 0;
    rink->TimerPTY2.setEnabled(true);
    // A precondition: the staged face-off must be handing on before the dispatch, so the check
    // afterwards shows a change.
    ASSERT_TRUE(rink->presentation.FaceOffHandsOn());
    rink->match.DispatchTurn();
    EXPECT_TRUE(s.FaceOffLoopTag) << deciding;
    EXPECT_FALSE(rink->presentation.FaceOffHandsOn()) << deciding;
  }
  // Without a face-off on show the mark stays as it was.
  s.FaceOffStaged = false;
  s.FaceOffLoopTag = false;
  s.CompDeciding = true;
  rink->match.DispatchTurn();
  EXPECT_FALSE(s.FaceOffLoopTag);
}

TEST_F(TurnHub, TheRestMarkerShowsWhereThePuckIs) {
  Prepare();
  RecordSteps();
  auto& s = rink->state;
  struct Row {
    PuckSideWord side;
    bool left, mid, right;
  };
  const Row rows[] = {{PuckSideWord::RghtPck, false, false, true},
                      {PuckSideWord::LeftPck, true, false, false},
                      {PuckSideWord::PckNZ, false, true, false},
                      {PuckSideWord::OutRink, false, false, false}};
  for (const Row& r : rows) {
    s.TurnSide = TurnCode::GoalPlyr;
    s.PuckSide = r.side;
    // Shows the example puck shape before each dispatch, so the check below proves the dispatch
    // hides it.
    game::ShowThePuck(s, *rink, rink->ShpePuckXample2);
    rink->match.DispatchTurn();
    EXPECT_EQ(rink->ShpePuckLeft.visible(), r.left) << r.side;
    EXPECT_EQ(rink->ShpePuckMid.visible(), r.mid) << r.side;
    EXPECT_EQ(rink->ShpePuckRight.visible(), r.right) << r.side;
    EXPECT_FALSE(rink->ShpePuckXample2.visible());
  }
  // While a line-up is pending the markers wait.
  s.GameFlags[flag::LineUpPending] = true;
  s.PuckSide = PuckSideWord::LeftPck;
  rink->match.DispatchTurn();
  EXPECT_FALSE(rink->ShpePuckLeft.visible());
}

TEST_F(TurnHub, TheWorkerTimerHandsAPenalisedTurnOverAndBlinksTheCardPickedForBurning) {
  Prepare();
  // The hub is recorded, not run, so exactly one DispatchTurn call is seen and the side the timer
  // set is not changed further.
  RecordSteps(false);
  auto& s = rink->state;
  s.PenaltyMode = PenaltyModeWord::Ptytake;
  s.PenaltyState = PenaltyStateWord::pyrPunis;
  s.TurnSide = TurnCode::PlyrTurn;
  s.PenaltyTeamTag = PenaltyTeamWord::PyrTeamPTY;
  s.MessageMark = MessageMarkWord::noFade;
  rink->LblPeriodOver.setVisible(true);
  // Side 1 is penalised and holds the turn, so the timer passes it to side 2, clears the penalty
  // team and message marks, and hides the banner.
  rink->match.TimerRechaud_Timer();
  EXPECT_EQ(s.TurnSide, TurnCode::CompTurn);
  EXPECT_EQ(s.PenaltyTeamTag, PenaltyTeamWord::none);
  EXPECT_EQ(s.MessageMark, MessageMarkWord::none);
  EXPECT_FALSE(rink->LblPeriodOver.visible());
  EXPECT_EQ(steps->calls, std::vector<std::string>{"DispatchTurn"});

  // The card picked for burning hides on draws 1..4 and shows on 5 and 6.
  s.PenaltyMode = PenaltyModeWord::na;
  s.TurnSide = TurnCode::PlyrTurn;
  s.BurnSlot = 3;
  s.DiscardDone = false;
  rink->FrameDiscard.setVisible(true);
  // Draws of 1..6 out of 6; card 3, the one in BurnSlot, is visible only on 5 and 6.
  for (int d = 1; d <= 6; ++d) {
    h.scriptDraw(d, 6);
    rink->match.TimerRechaud_Timer();
    EXPECT_EQ(rink->imgIPyrCard(3).visible(), d >= 5) << d;
  }
  ExpectNoDrawMismatch();
}

}  // namespace
