#pragma once
// The rules engine as the match sees it: the resolution of every card put down, the Next Options of the
// side to play, and the card's sound. The penalty steps and the burn resolution stand in until their own
// steps are built.
#include "rules/card_resolution.h"
#include "rules/next_ops.h"
#include "rules/penalties_standin.h"
#include "rules/play_sounds.h"
#include "rules/rules_engine.h"

namespace game {

class RulesSubsystem final : public RulesEngine {
 public:
  explicit RulesSubsystem(const MatchContext& m) : resolution_(m), nextOps_(m), sounds_(m), penalties_(m) {}

  void ResolvePlay() override { resolution_.ResolvePlay(); }
  void FollowOutRink() override { resolution_.FollowOutRink(); }
  void NextOpsFollowUp() override { nextOps_.NextOpsFollowUp(); }
  void NextOpsAnswer() override { nextOps_.NextOpsAnswer(); }
  void CallPenalty() override { penalties_.CallPenalty(); }
  void StallPenalty() override { penalties_.StallPenalty(); }
  void ServePenalty() override { penalties_.ServePenalty(); }
  void ResolveBurn() override { penalties_.ResolveBurn(); }
  void PlayCardSound() override { sounds_.PlayCardSound(); }

  const CardResolution& resolution() const { return resolution_; }

 private:
  CardResolution resolution_;
  NextOps nextOps_;
  PlaySounds sounds_;
  PenaltiesStandin penalties_;
};

}  // namespace game
