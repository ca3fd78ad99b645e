#include "presentation/light_show_standin.h"

#include "board/turn_kit.h"
#include "services/side_screens.h"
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

// Stands in for the opening comet: its first step is its last. The shuffle button shows, disabled until
// the skate-in enables it, and the skate-in follows on the sequencer. No rim light runs yet.
void LightShow::TimerRnkShowRim_Timer() {
  auto& s = state;
  auto& b = board;
  b.TimerRnkShowRim.setEnabled(false);
  if (s.CometTag != CometTagWord::YLWrimFirst) return;
  b.TimerToutUsage.setEnabled(false);
  b.LblShuffle.setEnabled(false);
  b.ShapeComet.setVisible(false);
  b.TimerRnkShowRim.setInterval(50);
  b.LblShuffle.setVisible(true);
  b.ImgShuffle.setVisible(true);
  screens().StartButtonGlow();
  s.ShowState = ShowStateWord::Vedettes;
  s.PathStep = 0;
  s.CometLap = 0;
  b.ImgHiYlw.move(2000, 1820);
  s.CometTag = CometTagWord::RINKrimNow;
  b.TimerToutUsage.setInterval(1500);
  b.TimerToutUsage.setEnabled(true);
}

}  // namespace game
