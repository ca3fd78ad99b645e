#pragma once
// Stands in for the computer players (the real ones replace them): until a turn opens after the deal
// the computer has nothing to do.
#include "computer/computer_players.h"

namespace game {

class ComputerStandin final : public ComputerPlayers {
 public:
  void CompTurnStart() override {}
  void TimerCompSlow_Timer() override {}
  void CompDecide() override {}
  void CompFollowUp() override {}
  void CompChooseCard() override {}
  void CompPlayCard() override {}
  void CompMateFollowUp() override {}
  void CompMateTurn() override {}
  void LblEndTurn_Click() override {}
  void CompDiscard() override {}
  void CompMateDiscard() override {}
  void MateDiscard() override {}
  void CompStallOverride() override {}
  void TimerOveride_Timer() override {}
};

}  // namespace game
