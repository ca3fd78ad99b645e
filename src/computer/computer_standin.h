#pragma once
// Stands in for the computer players (the real ones replace them): side 2 plays the first card of its
// captain hand that the Next Options allow, one card every 1.5 s so that play stays watchable, and ends
// its turn when it holds none; on the two-sided board it plays side 2 when the relay timer asks. Finding
// itself punished on its own turn, it has the turn hub serve that turn. The team-mates have no card of
// their own yet: their button ends the side's turn.
#include "computer/computer_players.h"
#include "rink/match_part.h"

namespace game {

class ComputerStandin final : public MatchPart, public ComputerPlayers {
 public:
  using MatchPart::MatchPart;

  void CompTurnStart() override;
  void TimerCompSlow_Timer() override;
  void CompDecide() override;
  void CompFollowUp() override;
  void CompChooseCard() override;
  void CompPlayCard() override;
  void CompMateFollowUp() override {}
  void CompMateTurn() override {}
  void LblEndTurn_Click() override;
  void CompDiscard() override {}
  void CompMateDiscard() override {}
  void MateDiscard() override {}
  void CompStallOverride() override {}
  void TimerOveride_Timer() override;

 private:
  void EndComputerTurn();
  void ServeOwnPenalty();
  HandSlot chosen_ = 0;  // the card CompPlayCard puts down
};

}  // namespace game
