#include "animation/null_play_animation.h"

#include "match/turn_flow.h"

namespace game {

void NullPlayAnimation::LancePuckMove() {
  if (state.PlayCode == PlayCodeWord::NoPuckMove) {
    state.GameFlags[flag::FirstFrame] = false;
    return;
  }
  EndOfPlay();
}

void NullPlayAnimation::EndOfPlay() {
  auto& s = state;
  const bool scored = s.PlayCode == PlayCodeWord::ScresLft || s.PlayCode == PlayCodeWord::ScresRght;
  s.PlayCode = PlayCodeWord::NoPuckMove;
  s.GameFlags[flag::FirstFrame] = false;
  s.CompState = CompStateWord::waiting;
  if (!scored) {
    s.CompDeciding = false;
    turnFlow().DispatchTurn();
    return;
  }
  // The goal is celebrated, then the skaters line up on the worker timer, whose last step hands back. The
  // goal light the score lit goes out at once, as at the end of a celebration, or it would blink for ever.
  GoalLightOut();
  s.PuckNowCode = PuckNowWord::Scores;
  s.ShowState = ShowStateWord::LanceCompte;
  s.GameFlags[flag::LineUpPending] = true;
  board.TimerRechaud.setEnabled(true);
}

}  // namespace game
