#pragma once
// The computer opponent: the pacing of its turn, its decision, its follow-ups (captain and team-mates),
// its general choice with the chained pair, and the put-down of its card. The choices themselves are
// functions of the match state (follow_up.h, card_choice.h, team_prefs.h); these steps call them, put the
// card down and hand it to the rules engine. What is still to come (the burns, side 2's team-mates' own
// step, side 1's team-mate button, the watchdog) is answered by the stand-in.
#include "board/match_part.h"
#include "computer/computer_players.h"
#include "computer/computer_standin.h"
#include "computer/follow_up.h"

namespace game {

class ComputerOpponent final : public MatchPart, public ComputerPlayers {
 public:
  explicit ComputerOpponent(const MatchContext& m) : MatchPart(m), standin_(m) {}

  void CompTurnStart() override;
  void CompDecide() override;
  void CompFollowUp() override;
  void CompChooseCard() override;
  void CompPlayCard() override;
  void CompMateFollowUp() override;
  void CompMateTurn() override { standin_.CompMateTurn(); }
  void CompDiscard() override { standin_.CompDiscard(); }
  void CompMateDiscard() override { standin_.CompMateDiscard(); }
  void MateDiscard() override { standin_.MateDiscard(); }
  void CompStallOverride() override { standin_.CompStallOverride(); }

  // The pause's tick and its end; one chain candidate examined.
  void TimerCompSlow_Timer();
  void CompThinkOver();
  void CompChainCheck();

  // The board's events the stand-in still answers.
  void LblEndTurn_Click() { standin_.LblEndTurn_Click(); }
  void TimerOveride_Timer() { standin_.TimerOveride_Timer(); }

 private:
  bool OwnBanner() const;
  bool MatesHoldABurn() const;
  FollowUpContext FollowContext() const;
  // The put-down of a card of side 2 (captain 9..16 or team-mates 25..32), then the card finished as the
  // choice finishes it; against the user the rules engine takes it.
  void PutDown(HandSlot slot);
  void FinishCard();
  void HandToRules();
  void HandBack();
  void ServeOwnPenalty();
  void PlayPeriodCard();
  void MateCardOnTwoSidedBoard();

  ComputerStandin standin_;
};

}  // namespace game
