#pragma once
// The two outcomes of a shot handed on by a zone handler: where the shot ends (in the net, on the
// goalie, wide, off the post) and what the rink shows of it.
#include "rink/match_part.h"
#include "rules/zone_kit.h"

namespace game {

class ShotOutcomes : public MatchPart {
 public:
  ShotOutcomes(const MatchContext& m, ZoneKit& kit) : MatchPart(m), kit_(kit) {}
  void ShotOutcomeA();
  void ShotOutcomeB();

 private:
  ZoneKit& kit_;
};

}  // namespace game
