#pragma once
// The light show's sequencer: a one-shot tick that reads the show's state word and moves the show on. It
// hides the hands while a marquee runs, starts the opening comet while it is due, starts the skate-in or
// the goal celebration, and after a goal hands the rink back: the hands and the rink return and the
// worker timer starts the skaters' line-up, which gives the turn back. A tick with nothing to do stops it.
#include "board/match_part.h"

namespace game {

class Sequencer : public MatchPart {
 public:
  using MatchPart::MatchPart;

  void TimerToutUsage_Timer();

 private:
  void HandBack();
  void HideHandsForGoal();
  void HideHandsForSkateIn();
};

}  // namespace game
