#pragma once
// The turn hub: after every play, burn, hand-over, face-off and goal line-up it decides who plays next
// and opens that side's turn, or does nothing when nothing is to be done. Its worker timer carries the
// penalty hand-over, the blink of a card picked for burning, and the line-up.
#include "board/match_part.h"

namespace game {

class TurnHub : public MatchPart {
 public:
  using MatchPart::MatchPart;

  void DispatchTurn();
  void TimerRechaud_Timer();

 private:
  void TidyBeforeTheTurn();
  void EndSide2Turn();
  void AfterGoal();
  bool ServePenaltyStage();
  void ShowRestMarker();
  void OpenSide2();
  void OpenSide1();
};

}  // namespace game
