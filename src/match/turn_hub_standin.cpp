/*
 * Counts each turn hand-over and keeps the side then in turn; the timer switches TimerToutUsage
 * off and runs the line-up when flag 33 is set.
 */
#include "match/turn_hub_standin.h"

#include "presentation/rink_presentation.h"

namespace game {

void TurnHub::DispatchTurn() {
  Dispatches += 1;
  LastTurnSide = state.TurnSide;
}

void TurnHub::TimerRechaud_Timer() {
  board.TimerToutUsage.setEnabled(false);
  if (state.GameFlags[33]) presentation().SkateLineUp();
}

}  // namespace game
