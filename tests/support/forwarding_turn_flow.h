#pragma once
// A turn flow that hands every step to another one (the rink's own): a test derives from it, overrides
// the steps it watches (recording them, and forwarding or not), and puts it in the rink's contract table.
#include "match/turn_flow.h"

namespace harness {

struct ForwardingTurnFlow : game::TurnFlow {
  explicit ForwardingTurnFlow(game::TurnFlow& to) : next(to) {}
  game::TurnFlow& next;

  void IceAdvantage() override { next.IceAdvantage(); }
  void Debute1Go() override { next.Debute1Go(); }
  void NewPeriod() override { next.NewPeriod(); }
  void DispatchTurn() override { next.DispatchTurn(); }
  void OpenTurnSide1() override { next.OpenTurnSide1(); }
  void OpenTurnSide2() override { next.OpenTurnSide2(); }
  void PromptNewCardsSide1() override { next.PromptNewCardsSide1(); }
  void PromptNewCardsSide2() override { next.PromptNewCardsSide2(); }
  void TallyCardSide1() override { next.TallyCardSide1(); }
  void TallyCardSide2() override { next.TallyCardSide2(); }
  void TickClockPlay() override { next.TickClockPlay(); }
  void TickClockDiscard() override { next.TickClockDiscard(); }
  void UpdateBoardAfterCard() override { next.UpdateBoardAfterCard(); }
  void ScoreGoal() override { next.ScoreGoal(); }
  void EndPlyrTurn() override { next.EndPlyrTurn(); }
  void EndHuman2Turn() override { next.EndHuman2Turn(); }
  void GiveCompNewCards() override { next.GiveCompNewCards(); }
  void DiscardSide2() override { next.DiscardSide2(); }
  void Jeu2PGvsComp() override { next.Jeu2PGvsComp(); }
  void EndPeriodNow() override { next.EndPeriodNow(); }
  void ToutCesse() override { next.ToutCesse(); }
};

// Counts the turn hub's runs and the side in turn at the last one.
struct CountingTurnFlow : ForwardingTurnFlow {
  using ForwardingTurnFlow::ForwardingTurnFlow;
  int Dispatches = 0;
  game::TurnCode LastTurnSide = game::TurnCode::na;
  game::TurnCode* turnSide = nullptr;  // where the side in turn is read
  void DispatchTurn() override {
    Dispatches += 1;
    if (turnSide) LastTurnSide = *turnSide;
    next.DispatchTurn();
  }
};

}  // namespace harness
