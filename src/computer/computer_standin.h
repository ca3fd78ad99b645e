#pragma once
// Stands in for the computer players (the real ones replace them): side 2 plays the first card of its
// captain hand that the Next Options allow, one card every 1.5 s so that play stays watchable; holding
// none it burns its first card when its turn opens and ends its turn later in the turn; on the two-sided
// board it plays side 2 when the relay timer asks. Finding itself punished on its own turn, it has the turn
// hub serve that turn. The team-mates play no card yet: their button ends the side's turn once the side has
// put a card down, and before that burns the team-mates' first card, which hands the turn over.
#include "computer/computer_players.h"
#include "board/match_part.h"

namespace game {

class ComputerStandin final : public MatchPart, public ComputerPlayers {
 public:
  using MatchPart::MatchPart;

  void CompTurnStart() override;
  void CompDecide() override;
  void CompFollowUp() override;
  void CompChooseCard() override;
  void CompPlayCard() override;
  void CompMateFollowUp() override {}
  void CompMateTurn() override {}
  void CompDiscard() override;
  void CompMateDiscard() override;
  void MateDiscard() override;
  void CompStallOverride() override {}

  // The board's events, wired by the rink form: the pacing timer, the team-mate button, the watchdog.
  void TimerCompSlow_Timer();
  void LblEndTurn_Click();
  void TimerOveride_Timer();

 private:
  void EndComputerTurn();
  void ServeOwnPenalty();
  // Empties the first team-mate place of a side (side 1: slots 17..24, side 2: 25..32) for a burn; 0 when
  // the team-mates hold no card.
  HandSlot BurnMateCard(bool side1);
  HandSlot chosen_ = 0;  // the card CompPlayCard puts down
};

}  // namespace game
