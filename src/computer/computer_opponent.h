#pragma once
// The computer opponent: the pacing of its turn, its decision, its follow-ups (captain and team-mates),
// its general choice with the chained pair, and the put-down of its card; the burns, the team-mates of both
// sides and the watchdog. The choices themselves are functions of the match state (follow_up.h,
// card_choice.h, team_prefs.h, mate_turn.h, burn_choice.h); these steps call them, put the card down and
// hand it to the rules engine.
#include "board/match_part.h"
#include "computer/computer_burns.h"
#include "computer/computer_players.h"
#include "computer/follow_up.h"
#include "computer/team_mates.h"

namespace game {

class ComputerOpponent final : public MatchPart, public ComputerPlayers {
 public:
  explicit ComputerOpponent(const MatchContext& m) : MatchPart(m), burns_(m), mates_(m, burns_) {}

  void CompTurnStart() override;
  void CompDecide() override;
  void CompFollowUp() override;
  void CompChooseCard() override;
  void CompPlayCard() override;
  void CompMateFollowUp() override;
  void CompMateTurn() override { mates_.CompMateTurn(); }
  void CompDiscard() override { burns_.CompDiscard(); }
  void CompMateDiscard() override { burns_.CompMateDiscard(); }
  void MateDiscard() override { mates_.MateDiscard(); }
  void CompStallOverride() override;

  // The pause's tick and its end; one chain candidate examined.
  void TimerCompSlow_Timer();
  void CompThinkOver();
  void CompChainCheck();

  // The board's events: the team-mate button and the watchdog's tick.
  void LblEndTurn_Click() { mates_.LblEndTurn_Click(); }
  void TimerOveride_Timer();

  // The watchdog's forced plays, burns and hand-backs in the exercise so far: a turn that never stalls
  // needs none.
  int WatchdogRescues = 0;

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
  // The watchdog's steps: a stalled slide of new cards, and the forced play, burn or hand-back.
  bool FinishStalledSlide();
  bool ForcedPlay();
  void ForcedBurn();
  void ForcedHandOn();

  CompBurns burns_;
  TeamMates mates_;
};

}  // namespace game
