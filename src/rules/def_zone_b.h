#pragma once
// The zone handler of situation "DefZoneB": the puck in the end the card side defends, the card side answering.
#include "rink/match_part.h"
#include "rules/zone_kit.h"

namespace game {

class DefZoneB : public MatchPart {
 public:
  DefZoneB(const MatchContext& m, ZoneKit& kit) : MatchPart(m), kit_(kit) {}
  void Play();

 private:
  ZoneKit& kit_;
};

}  // namespace game
