#pragma once
// The zone handler of situation "DefZoneC": the puck in the end the card side defends, the card side following up its own play.
#include "rink/match_part.h"
#include "rules/zone_kit.h"

namespace game {

class DefZoneC : public MatchPart {
 public:
  DefZoneC(const MatchContext& m, ZoneKit& kit) : MatchPart(m), kit_(kit) {}
  void Play();

 private:
  ZoneKit& kit_;
};

}  // namespace game
