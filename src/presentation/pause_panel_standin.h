#pragma once
// Stands in for the pause panel's opening and its stripes (the real rink controls replace it): a pause
// button freezes the hand, the piles and the exercise clock and opens the panel, whose five stripes the
// shared timer steps back and forth; the panel's two answers are the match flow's.
#include "board/match_part.h"

namespace game {

class PausePanelStandin : public MatchPart {
 public:
  using MatchPart::MatchPart;

  void ImgMenuezX2_Click(int index);
  // One tick of TimerAirHcky while the panel shows; false when the panel is not shown.
  bool StepStripes();
};

}  // namespace game
