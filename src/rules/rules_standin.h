#pragma once
// Stands in for the rules engine (the real one replaces it): no card is put down yet, so none of its
// steps has anything to do.
#include "rules/rules_engine.h"

namespace game {

class RulesStandin final : public RulesEngine {
 public:
  void ResolvePlay() override {}
  void FollowOutRink() override {}
  void NextOpsFollowUp() override {}
  void NextOpsAnswer() override {}
  void CallPenalty() override {}
  void StallPenalty() override {}
  void ServePenalty() override {}
  void ResolveBurn() override {}
  void PlayCardSound() override {}
};

}  // namespace game
