#pragma once
// The flash of the playable cards on the two-sided board: the hand in turn shows its playable cards'
// flash picture for 300 ms in every 1500 ms, the other hand its team backs. Against the computer the same
// timer carries the last step of the computer's burn.
#include "board/match_part.h"

namespace game {

class CardBlink : public MatchPart {
 public:
  using MatchPart::MatchPart;

  void TmrHmnsBlnk_Timer();
  void BlinkGoodCards1();
  void BlinkGoodCards2();

 private:
  void FinishComputerBurn();
  void ShowOnPlayable(bool flash);
};

}  // namespace game
