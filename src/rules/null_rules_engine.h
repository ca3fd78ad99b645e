#pragma once
// A rules engine that does nothing: no card is resolved, no option built, no penalty called or served, no
// burn counted, no sound played.
#include "rules/rules_engine.h"

namespace game {

class NullRulesEngine : public RulesEngine {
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
