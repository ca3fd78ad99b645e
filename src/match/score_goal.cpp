/*
 * Records and shows a goal. ScoreGoal, Goal's one public method, first updates the record counters
 * through CountGoal and saves them. It then raises the goal tallies, ends any running penalty,
 * lights the goal and notes which of hand slots 1 and 8 hold a card. Finally it locks the board,
 * places the score ring, redraws the scores and starts the referee's look and, for a scoring play,
 * the puck's move. CountGoal, CountPlayed and GoalSlotsOf work on plain values, so their
 * wrap-around and slot rules can be checked apart from the board.
 */
#include "match/score_goal.h"

#include <string>

#include "animation/play_animation.h"
#include "board/ice_shimmer_switch.h"
#include "board/turn_kit.h"
#include "services/side_screens.h"
#include "shared/globals.h"
#include "shared/picture_library.h"

namespace game {

namespace {

// The highest value a record counter keeps; one step past it starts the counter again at 1.
constexpr int RecordTop = 9999;

}  // namespace

// Example: 9999 or more gives 1, and 41 gives 42.
int CountPlayed(int played) { return played >= RecordTop ? 1 : played + 1; }

// Only a side 2 goal also counts a game played; any other scorer, such as TurnCode::na, returns
// the record unchanged.
RecordCounters CountGoal(RecordCounters r, TurnCode scorer) {
  if (scorer == TurnCode::CompTurn) {
    r.GamesPlayed = CountPlayed(r.GamesPlayed);
    r.GamesLost += 1;
    // Example: 9999 lost becomes 10000, so lost restarts at 1 and won at 0.
    if (r.GamesLost > RecordTop) {
      r.GamesLost = 1;
      r.GamesWon = 0;
    }
  } else if (scorer == TurnCode::PlyrTurn) {
    r.GamesWon += 1;
    if (r.GamesWon > RecordTop) {
      r.GamesWon = 1;
      r.GamesLost = 0;
    }
  }
  return r;
}

GoalSlotsWord GoalSlotsOf(CardCode slot1, CardCode slot8) {
  const bool one = slot1 != EmptySlotMark;
  const bool eight = slot8 != EmptySlotMark;
  if (one && eight) return GoalSlotsWord::Both;
  if (one) return GoalSlotsWord::One;
  if (eight) return GoalSlotsWord::Eight;
  return GoalSlotsWord::hide;
}

void Goal::ScoreGoal() {
  auto& s = state;
  auto& b = board;
  const bool side1Scored = s.TurnSide == TurnCode::GoalPlyr;

  // The counters change before SaveRecord, so the saved record already holds this goal.
  CountTheGoal();
  // TurnHub::AfterGoal starts this clock again once the goal's line-up is done.
  if (screens().ExerciseClockRunning()) screens().StopExerciseClock();
  // Both sides' goals count in the record, so the record is kept after each of them.
  screens().SaveRecord();
  if (s.ShimmerOn) StopIceShimmer(s, b);
  if (side1Scored) (s.PlyrTurnDone ? s.MateGoalCount : s.PlyrGoalCount) += 1;
  s.PeriodGoals += 1;
  if (b.ShapeRnkRim.visible()) RimLightOff(b);
  LightTheGoal();
  // Reads the hand codes, not the images LightTheGoal just hid, so the slot hidden for the light
  // still counts as holding its card.
  s.GoalSlotsTag = GoalSlotsOf(s.HandCodes[1], s.HandCodes[8]);
  s.StallPenaltyDue = false;
  EndRunningPenalty();
  LockTheBoard();

  const bool ringLeft = (s.CardSide == TurnCode::PlyrTurn) == (s.SideLayout == SideLayoutWord::ODD);
  b.ShapeCompte.move(ringLeft ? 0 : 10200, -160, 1815, 1815);
  if (s.CardSide == TurnCode::CompTurn) s.CompState = CompStateWord::waiting;
  // The scores move only when the home team is one of the two playing teams; they are redrawn
  // below either way.
  if (session().HomeTeamName == session().PlayerTeamName || session().HomeTeamName == session().ComputerTeamName) {
    if (s.CardSide == TurnCode::PlyrTurn) state.PlyrScore += 1;
    if (s.CardSide == TurnCode::CompTurn) state.CompScore += 1;
  }

  s.PenaltySignStep = 0;
  // A non-zero count keeps EndPlyrTurn and EndHuman2Turn from returning at their first check.
  s.CardsThisTurn = 3;
  s.ZoneBefore = PuckZoneWord::NEUTzone;
  b.ShpePuckRight.setVisible(false);
  b.ShpePuckLeft.setVisible(false);
  b.LblUScr.setCaption(std::to_string(state.PlyrScore));
  b.LblCScr.setCaption(std::to_string(state.CompScore));
  b.ShapeCompte.setVisible(true);
  b.TimerSLPandWS2.setInterval(100);
  b.TimerSLPandWS2.setEnabled(true);

  // In any other zone the referee's picture and position stay as they were, but the figure is
  // still shown.
  if (s.PuckZone == PuckZoneWord::LEFTzone) {
    b.ImgSBLftB.setPicture(library::RefLookL());
    b.ImgSBLftB.move(3500, 1320);
  } else if (s.PuckZone == PuckZoneWord::RIGHTzone) {
    b.ImgSBLftB.setPicture(library::RefLookR());
    b.ImgSBLftB.move(3820, 1320);
  }
  b.ImgSBLftB.setVisible(true);

  if (s.PlayCode == PlayCodeWord::ScresLft || s.PlayCode == PlayCodeWord::ScresRght) {
    s.StageCount = 0;
    s.ZoomFrame = 20;
    animation().LancePuckMove();
  }
}

void Goal::CountTheGoal() {
  // Any TurnSide other than the two goal codes gives na, which CountGoal leaves unchanged.
  const TurnCode scorer = state.TurnSide == TurnCode::GoalComp   ? TurnCode::CompTurn
                          : state.TurnSide == TurnCode::GoalPlyr ? TurnCode::PlyrTurn
                                                                 : TurnCode::na;
  const RecordCounters after = CountGoal({session().GamesWon, session().GamesLost, session().GamesPlayed}, scorer);
  // Each counter either comes back unchanged from its 16-bit source or ends at 9999 or less, so
  // the narrowing loses nothing.
  session().GamesWon = static_cast<std::int16_t>(after.GamesWon);
  session().GamesLost = static_cast<std::int16_t>(after.GamesLost);
  session().GamesPlayed = static_cast<std::int16_t>(after.GamesPlayed);
}

// A goal ends a running penalty whichever side scored; it is a power-play goal for the side that was not
// penalised.
void Goal::EndRunningPenalty() {
  auto& s = state;
  auto& b = board;
  if (s.PenaltyState != PenaltyStateWord::finiPuni) {
    if (s.TurnSide == TurnCode::GoalPlyr && s.PenaltyState == PenaltyStateWord::comPunis) s.PowerPlayGoalsPlyr += 1;
    if (s.TurnSide == TurnCode::GoalComp && s.PenaltyState == PenaltyStateWord::pyrPunis) s.PowerPlayGoalsComp += 1;
    b.TimerPTY.setEnabled(false);
    s.BlinkPhase = 0;
    b.LblPenalized.setVisible(false);
    b.ImgPtyNoGo.setVisible(false);
    s.PenaltyMode = PenaltyModeWord::na;
    s.PenaltyState = PenaltyStateWord::finiPuni;
    // The penalised side's hand frame comes back with the end of its penalty, as at the penalty's own end.
    if (session().CombatMode) {
      b.Frame1Human.setVisible(true);
      b.Frame2Human.setVisible(true);
    }
  }
  // Cleared even with no penalty running, so the hub's penalty step starts again from stage 0 at
  // the next penalty.
  s.PenaltyStage = 0;
  s.PenaltyTeamTag = PenaltyTeamWord::none;
  if (b.LblNewCards.visible()) b.LblNewCards.setVisible(false);
}

// The goal light goes on beside the net scored in, in place of the card holder at that end.
void Goal::LightTheGoal() {
  auto& s = state;
  auto& b = board;
  if (!IsScoringKind(s.TableKind)) return;
  const bool right = (s.CardSide == TurnCode::PlyrTurn) == (s.SideLayout == SideLayoutWord::ODD);
  const int slot = right ? 8 : 1;
  b.ImgGoalLight(0).move(right ? 10000 : 1680, 3500);
  b.ImgPCards(slot).setVisible(false);
  b.imgIPyrCard(slot).setVisible(false);
  b.LblPyrCard(slot).setVisible(false);
  b.ImgGoalLight(0).setVisible(true);
  b.TimerGdPck.setInterval(80);
  b.TimerGdPck.setEnabled(true);
  s.GameFlags[flag::FirstFrame] = true;
}

void Goal::LockTheBoard() {
  auto& s = state;
  auto& b = board;
  // The goal ends the scorer's turn: no card of either hand stays marked or lit as playable until the
  // centre face-off opens the next turn (the opening after the scoring card marked them just before).
  s.GameFlags.fill(flag::PlayableFirst, flag::PlayableLast, false);
  s.PlayableSide1.fill(false);
  s.PlayableSide2.fill(false);
  for (int n = 1; n <= 8; ++n) b.ImgValide(n).setVisible(false);
  b.ShapeValide.setVisible(false);
  state.CardLightsOn = false;
  // Against the computer only side 1's scoring card locks the controls; on the two-sided board
  // either side's does.
  if (!(s.CardSide == TurnCode::PlyrTurn || (s.CardSide == TurnCode::CompTurn && session().CombatMode))) return;
  b.FrameScrBoard.setVisible(true);
  SetBoardControls(b, false);
  HideMateButton();
  CoverMateHolders(b);
  for (int n = 1; n <= 8; ++n) {
    if (!session().CombatMode) b.imgIPyrCard(n).setEnabled(false);
    if (session().CombatMode && s.CardSide == TurnCode::PlyrTurn) b.Img1Human(n).setEnabled(false);
    if (session().CombatMode && s.CardSide == TurnCode::CompTurn) b.Img2Human(n).setEnabled(false);
    b.ImgPCards(n).setEnabled(false);
  }
}

}  // namespace game
