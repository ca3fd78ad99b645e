/*
 * A turn flow whose every step does nothing, so a test overrides only the steps it watches and the
 * rest are swallowed when the rink calls them through its contract table.
 */
#pragma once
// A turn flow that does nothing: a test derives from it, overrides the steps it watches, and puts it in
// the rink's contract table.
#include "match/turn_flow.h"

namespace harness {

// Every override has an empty body, so a timer tick, a click or a turn step that reaches an
// unwatched entry changes nothing and passes the turn on to no one.
struct NullTurnFlow : game::TurnFlow {
  void IceAdvantage() override {}
  void Debute1Go() override {}
  void NewPeriod() override {}
  void LblShuffle_Click() override {}
  void DispatchTurn() override {}
  void TimerRechaud_Timer() override {}
  void OpenTurnSide1() override {}
  void OpenTurnSide2() override {}
  void PromptNewCardsSide1() override {}
  void PromptNewCardsSide2() override {}
  // The index and position parameters are left unnamed because the empty bodies never read them; a
  // derived test names them when it overrides.
  void imgIPyrCard_DblClick(int) override {}
  void Img1Human_DblClick(int) override {}
  void Img2Human_DblClick(int) override {}
  void TallyCardSide1() override {}
  void TallyCardSide2() override {}
  void LblPeriodCardYs_Click() override {}
  void LblPeriodCardNo_Click() override {}
  void imgIPyrCard_MouseDown(int, int) override {}
  void Img1Human_MouseDown(int, int) override {}
  void Img2Human_MouseDown(int, int) override {}
  void LblDiscardYs_Click() override {}
  void TimerPTY_Timer() override {}
  void TickClockPlay() override {}
  void TickClockDiscard() override {}
  void UpdateBoardAfterCard() override {}
  void ScoreGoal() override {}
  void EndPlyrTurn() override {}
  void EndHuman2Turn() override {}
  void GiveCompNewCards() override {}
  void DiscardSide2() override {}
  void LblDiscardNo_Click() override {}
  void TmrHmnsBlnk_Timer() override {}
  void TymP1P2go_Timer() override {}
  void Jeu2PGvsComp() override {}
  void EndPeriodNow() override {}
  void ToutCesse() override {}
  void TimerPeriod_Timer() override {}
  void LblRsumez_Click() override {}
  void LblRsumez2_Click() override {}
};

}  // namespace harness
