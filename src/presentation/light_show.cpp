#include "presentation/light_show.h"

#include "board/turn_kit.h"
#include "shared/globals.h"

namespace game {

// A serving step waiting on the worker timer takes its next tick: the line-up is over, the skaters left
// as they stand until the next card, or the serving side would keep the turn for good.
void LightShow::SkateLineUp() {
  lineUp_.SkateLineUp();
  if (state.PenaltyTeamTag != PenaltyTeamWord::none) state.GameFlags[flag::LineUpPending] = false;
}

// The sequencer's next tick starts the celebration, whose end hands the turn back through the line-up.
// Skaters still standing from the last line-up leave the ice (the celebration's step stops at the sight
// of them), and the worker timer rests until the hand-back starts it again: its tick would stop the
// sequencer before the celebration begins.
void LightShow::CelebrateGoal() {
  state.PuckNowCode = PuckNowWord::Scores;
  SendLineUpOff(state, board);
  board.TimerToutUsage.setEnabled(true);
}

}  // namespace game
