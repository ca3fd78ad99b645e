#include "presentation/null_rink_presentation.h"

#include "match/turn_flow.h"
#include "shared/globals.h"

namespace game {

// A drop still on its timer hands on as it ends.
bool NullRinkPresentation::FaceOffHandsOn() const {
  return state.FaceOffStaged && !state.FaceOffLoopTag && (board.TimerPTY2.enabled() || board.TimerSLPandWS2.enabled());
}

void NullRinkPresentation::StartFOTrail() {
  if (state.TableKind == FaceOffCode && state.FaceOffPlay) HandBackAfterFaceOff();
}

void NullRinkPresentation::SkateLineUp() {
  const bool afterGoal = state.TurnSide == TurnCode::GoalPlyr || state.TurnSide == TurnCode::GoalComp;
  state.GameFlags[flag::LineUpPending] = false;
  // A serving step waiting on the same timer is handed over at its next tick.
  if (state.PenaltyTeamTag == PenaltyTeamWord::none) board.TimerRechaud.setEnabled(false);
  if (!afterGoal) return;
  state.PuckNowCode = PuckNowWord::AfterGoal;
  turnFlow().DispatchTurn();
}

void NullRinkPresentation::CelebrateGoal() {
  // The goal light the score lit goes out, as at the end of a celebration, or it would blink for ever.
  GoalLightOut();
  state.PuckNowCode = PuckNowWord::Scores;
  state.GameFlags[flag::LineUpPending] = true;
  board.TimerRechaud.setEnabled(true);
}

void NullRinkPresentation::HandBackAfterFaceOff() {
  auto& s = state;
  if (session().CombatMode || s.TurnSide != TurnCode::CompTurn || s.PenaltyTeamTag != PenaltyTeamWord::none ||
      s.FaceOffLoopTag)
    return;
  s.FaceOffLoopTag = true;
  s.CompDeciding = false;
  s.CompState = CompStateWord::waiting;
  turnFlow().DispatchTurn();
}

}  // namespace game
