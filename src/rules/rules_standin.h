#pragma once
// Stands in for the rules engine (the real one replaces it), with the least that lets a card go round the
// turn: a card is "resolved" without a rule (the puck stays, the clock ticks; a scoring card scores, a
// stopping card calls a face-off), the Next Options are every kind the side to play holds (a face-off only
// when one is due and the side holds one), and the card's sound leads straight to the board update.
#include "rink/match_part.h"
#include "rules/rules_engine.h"

namespace game {

class RulesStandin final : public MatchPart, public RulesEngine {
 public:
  using MatchPart::MatchPart;

  void ResolvePlay() override;
  void FollowOutRink() override { ResolvePlay(); }
  void NextOpsFollowUp() override { BuildOptions(); }
  void NextOpsAnswer() override { BuildOptions(); }
  void CallPenalty() override {}
  void StallPenalty() override {}
  void ServePenalty() override {}
  void ResolveBurn() override {}
  void PlayCardSound() override;

 private:
  void BuildOptions();
};

}  // namespace game
