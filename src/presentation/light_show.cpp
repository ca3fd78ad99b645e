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

// The shared tick: the first job that applies takes it (the pause panel's stripes, the team-mates' bubble,
// the card zoom's end, then table hockey). With none left it stops, or it would tick on idle.
void LightShow::TimerAirHcky_Timer() {
  if (controls_.TimerAirHckyShare()) return;
  if (HideMateBubble(board)) return;
  if (session().AirHockeyOn) {
    tableHockey_.GameTick();
    return;
  }
  board.TimerAirHcky.setEnabled(false);
}

// Over the rink the mouse moves the player's mallet while table hockey is on.
void LightShow::PicBxPUCK_MouseMove(int, int, double x, double y) {
  if (session().AirHockeyOn) tableHockey_.MoveMallet(x, y);
}

}  // namespace game
