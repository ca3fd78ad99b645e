#pragma once
// The team-mates of both sides on the board: the team-mate button, with which a side hands the rest of its
// turn to its team-mates (side 1's, or on the two-sided board side 2's), side 2's team-mates' step, which
// the computer's choice and the watchdog call too and which closes side 2's turn, and the burn of side 1's
// team-mates. What the team-mates do is chosen by ChooseMateTurn and ChooseMateBurn; these steps show it:
// the card put down with its quote, the Period card, the bench message, the burn, the praise as the turn
// ends.
#include <string>

#include "board/match_part.h"
#include "computer/computer_burns.h"
#include "computer/mate_turn.h"

namespace game {

class TeamMates final : public MatchPart {
 public:
  TeamMates(const MatchContext& m, CompBurns& burns) : MatchPart(m), burns_(burns) {}

  void LblEndTurn_Click();
  void CompMateTurn();
  void MateDiscard();

 private:
  MateTurn Choose(TurnCode side);
  void TidyBoard(TurnCode side);
  void LockBoard(TurnCode side);
  void ShowPeriodCardDown();
  void Say(TurnCode side, const std::string& quote);
  // A bench message hands the decision back to the captain, whose hand plays again.
  void BenchMessage(TurnCode side, const MateTurn& turn);
  void HandBackToCaptain(TurnCode side);

  void PutDownSide1(HandSlot slot);
  void PeriodCardSide1(HandSlot slot);
  void PutDownSide2(HandSlot slot);
  void AfterPutDownSide2();
  void PeriodCardSide2();
  void NothingDownSide2();
  void GarbageBurn();
  void CloseSide2Turn();

  CompBurns& burns_;
};

}  // namespace game
