#pragma once
// The Next Options on the board: NextOpsFollowUp and NextOpsAnswer build the list of the side to play (see
// next_options.h), write it into the match state, fill the options panel ("Options Suivantes") and hand
// the turn on to the side's opening or to the computer's follow-up.
#include "board/match_part.h"
#include "rules/next_options.h"

namespace game {

class NextOps : public MatchPart {
 public:
  using MatchPart::MatchPart;

  void NextOpsFollowUp();
  void NextOpsAnswer();

  // What the build reads of the board and the mode.
  OptionsContext Context() const;

 private:
  void Apply(const NextOptionsBuild& build);
  void ShowRows(const NextOptionsBuild& build);
};

}  // namespace game
