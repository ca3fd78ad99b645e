#pragma once
// Stands in for table hockey (the real game replaces it): the end-of-period screen's button opens the
// rink with only " Terminez HOCKEY de Table" on it, which closes it back to the end-of-period screen; the
// rim light runs and the button blinks meanwhile.
#include "board/match_part.h"

namespace game {

class TableHockeyStandin : public MatchPart {
 public:
  using MatchPart::MatchPart;

  void CmdAirHockey_Click();
  void CmdAirHockyEnd_Click();
};

}  // namespace game
