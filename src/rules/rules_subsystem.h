#pragma once
// The rules engine as the match sees it: the resolution of every card put down, the Next Options of the
// side to play, the card's sound, the penalty cards, the serving of penalties, and the burned cards with
// the stalling penalty.
#include "rules/burns.h"
#include "rules/card_resolution.h"
#include "rules/next_ops.h"
#include "rules/penalty_cards.h"
#include "rules/play_sounds.h"
#include "rules/rules_engine.h"
#include "rules/serve_penalty.h"
#include "rules/stall_penalty.h"

namespace game {

class RulesSubsystem final : public RulesEngine {
 public:
  explicit RulesSubsystem(const MatchContext& m)
      : resolution_(m), nextOps_(m), sounds_(m), penaltyCards_(m), serving_(m), burns_(m), stalling_(m) {}

  void ResolvePlay() override { resolution_.ResolvePlay(); }
  void FollowOutRink() override { resolution_.FollowOutRink(); }
  void NextOpsFollowUp() override { nextOps_.NextOpsFollowUp(); }
  void NextOpsAnswer() override { nextOps_.NextOpsAnswer(); }
  void CallPenalty() override { penaltyCards_.CallPenalty(); }
  void StallPenalty() override { stalling_.StallPenalty(); }
  void ServePenalty() override { serving_.ServePenalty(); }
  void ResolveBurn() override { burns_.ResolveBurn(); }
  void PlayCardSound() override { sounds_.PlayCardSound(); }

  const CardResolution& resolution() const { return resolution_; }

 private:
  CardResolution resolution_;
  NextOps nextOps_;
  PlaySounds sounds_;
  PenaltyCards penaltyCards_;
  ServingPenalty serving_;
  Burns burns_;
  StallPenalties stalling_;
};

}  // namespace game
