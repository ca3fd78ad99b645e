#pragma once
// "OUI" to the Period card's question: the card is shown on the side's played pile and large over the
// board, the period's sound plays and the exercise ends at once. The card stays in its place and is not
// counted as a card of the turn.
#include "board/match_part.h"

namespace game {

class PeriodCard : public MatchPart {
 public:
  using MatchPart::MatchPart;

  void LblPeriodCardYs_Click();
};

}  // namespace game
