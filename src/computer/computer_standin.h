#pragma once
// Stands in for the computer players' steps still to come: side 2's team-mates and the close of side 2's
// turn, side 1's team-mate button and the watchdog. Side 2's team-mates play no card yet: with no card of the
// turn down they leave the burn to the captain, else they close the turn (on the two-sided board a card
// they put down is handed to the turn steps first). The team-mates' button ends the side's turn once the
// side has put a card down, and before that has the team-mates burn, which hands the turn over. The
// watchdog only stops at the exercise's end. The burns themselves choose their card as the game does.
#include "board/match_part.h"
#include "computer/burn_choice.h"

namespace game {

class ComputerStandin final : public MatchPart {
 public:
  using MatchPart::MatchPart;

  void CompMateTurn();
  void CompDiscard();
  void CompMateDiscard();
  void MateDiscard();
  void CompStallOverride() {}

  // The board's events: the team-mate button, the watchdog.
  void LblEndTurn_Click();
  void TimerOveride_Timer();

 private:
  void EndComputerTurn();
  // Empties a team-mate place of a side (side 1: slots 17..24, side 2: 25..32) for a burn.
  void BurnMateCard(bool side1, HandSlot slot);
  // The start of every computer burn and its choice.
  CompBurn StartCompBurn(bool mates);
};

}  // namespace game
