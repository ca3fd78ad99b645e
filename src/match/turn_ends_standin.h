#pragma once
// Stands in for the turn ends and the two-sided drivers with what keeps an exercise going (their own
// steps replace it): the end of a side's turn by its button, the two-sided hand-over timer, the driver of
// side 2 played by the computer on the two-sided board, and the computer's new cards, which arrive at once
// (their slide across the board is not built yet) before the step that was waiting for them.
#include "rink/match_part.h"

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
