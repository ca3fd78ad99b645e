#pragma once
// Computer players that do nothing: the computer's side and the team-mates never play, burn or hand the
// turn back.
#include "computer/computer_players.h"

namespace game {

class NullComputerPlayers : public ComputerPlayers {
 public:
  void CompTurnStart() override {}
  void CompDecide() override {}
  void CompFollowUp() override {}
  void CompChooseCard() override {}
  void CompPlayCard() override {}
  void CompMateFollowUp() override {}
  void CompMateTurn() override {}
  void CompDiscard() override {}
  void CompMateDiscard() override {}
  void MateDiscard() override {}
  void CompStallOverride() override {}
};

}  // namespace game
