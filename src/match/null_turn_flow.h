#pragma once
// A turn flow that does nothing: it stands in the contract table where a test watches only some of the
// steps other subsystems ask of the turn flow, and overrides those.
#include "match/turn_flow.h"

namespace game {

class NullTurnFlow : public TurnFlow {
 public:
  void IceAdvantage() override {}
  void Debute1Go() override {}
  void NewPeriod() override {}
  void DispatchTurn() override {}
  void OpenTurnSide1() override {}
  void OpenTurnSide2() override {}
  void PromptNewCardsSide1() override {}
  void PromptNewCardsSide2() override {}
  void TallyCardSide1() override {}
  void TallyCardSide2() override {}
  void TickClockPlay() override {}
  void TickClockDiscard() override {}
  void UpdateBoardAfterCard() override {}
  void ScoreGoal() override {}
  void EndPlyrTurn() override {}
  void EndHuman2Turn() override {}
  void GiveCompNewCards() override {}
  void DiscardSide2() override {}
  void Jeu2PGvsComp() override {}
  void EndPeriodNow() override {}
  void ToutCesse() override {}
};

}  // namespace game
