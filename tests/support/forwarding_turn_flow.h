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
  void LblShuffle_Click() override { next.LblShuffle_Click(); }
  void DispatchTurn() override { next.DispatchTurn(); }
  void TimerRechaud_Timer() override { next.TimerRechaud_Timer(); }
  void OpenTurnSide1() override { next.OpenTurnSide1(); }
  void OpenTurnSide2() override { next.OpenTurnSide2(); }
  void PromptNewCardsSide1() override { next.PromptNewCardsSide1(); }
  void PromptNewCardsSide2() override { next.PromptNewCardsSide2(); }
  void imgIPyrCard_DblClick(int index) override { next.imgIPyrCard_DblClick(index); }
  void Img1Human_DblClick(int index) override { next.Img1Human_DblClick(index); }
  void Img2Human_DblClick(int index) override { next.Img2Human_DblClick(index); }
  void TallyCardSide1() override { next.TallyCardSide1(); }
  void TallyCardSide2() override { next.TallyCardSide2(); }
  void LblPeriodCardYs_Click() override { next.LblPeriodCardYs_Click(); }
  void LblPeriodCardNo_Click() override { next.LblPeriodCardNo_Click(); }
  void imgIPyrCard_MouseDown(int index, int button) override { next.imgIPyrCard_MouseDown(index, button); }
  void Img1Human_MouseDown(int index, int button) override { next.Img1Human_MouseDown(index, button); }
  void Img2Human_MouseDown(int index, int button) override { next.Img2Human_MouseDown(index, button); }
  void LblDiscardYs_Click() override { next.LblDiscardYs_Click(); }
  void TimerPTY_Timer() override { next.TimerPTY_Timer(); }
  void TickClockPlay() override { next.TickClockPlay(); }
  void TickClockDiscard() override { next.TickClockDiscard(); }
  void UpdateBoardAfterCard() override { next.UpdateBoardAfterCard(); }
  void ScoreGoal() override { next.ScoreGoal(); }
  void EndPlyrTurn() override { next.EndPlyrTurn(); }
  void EndHuman2Turn() override { next.EndHuman2Turn(); }
  void GiveCompNewCards() override { next.GiveCompNewCards(); }
  void DiscardSide2() override { next.DiscardSide2(); }
  void LblDiscardNo_Click() override { next.LblDiscardNo_Click(); }
  void TmrHmnsBlnk_Timer() override { next.TmrHmnsBlnk_Timer(); }
  void TymP1P2go_Timer() override { next.TymP1P2go_Timer(); }
  void Jeu2PGvsComp() override { next.Jeu2PGvsComp(); }
  void EndPeriodNow() override { next.EndPeriodNow(); }
  void ToutCesse() override { next.ToutCesse(); }
  void TimerPeriod_Timer() override { next.TimerPeriod_Timer(); }
  void LblRsumez_Click() override { next.LblRsumez_Click(); }
  void LblRsumez2_Click() override { next.LblRsumez2_Click(); }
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
