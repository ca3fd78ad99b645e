#pragma once
// Turn ends and the two-sided drivers: a human side ends its turn by its button; against the computer the
// turn goes to the computer at once, after the computer has been shown taking the new cards it is owed;
// on the two-sided board a turn end or a burn is handed over through the one-shot timer TymP1P2go; and
// side 2 played by the computer on the two-sided board is driven by the services form's relay timer.
#include "board/match_part.h"

namespace game {

class TurnEnds : public MatchPart {
 public:
  using MatchPart::MatchPart;

  void EndPlyrTurn();
  void EndHuman2Turn();
  void GiveCompNewCards();
  void TymP1P2go_Timer();
  void Jeu2PGvsComp();

 private:
  void EndOfTurnSound();
};

}  // namespace game
