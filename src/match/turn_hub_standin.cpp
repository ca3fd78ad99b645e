#include "match/turn_hub_standin.h"

#include "rink/hockey_rx_form.h"

namespace game {

void TurnHub::DispatchTurn() {
  Dispatches += 1;
  LastTurnSide = rink.TurnSide;
}

void TurnHub::TimerRechaud_Timer() {
  rink.TimerToutUsage.setEnabled(false);
  if (rink.GameFlags[33] == FlagOn) rink.SkateLineUp();
}

}  // namespace game
