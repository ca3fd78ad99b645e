#pragma once
// The zone handler of situation "OffZoneC": the puck in the end the card side attacks, the card side following up: shots, deflections and goals.
#include "rink/match_part.h"
#include "rules/zone_kit.h"

namespace game {

class OffZoneC : public MatchPart {
 public:
  OffZoneC(const MatchContext& m, ZoneKit& kit) : MatchPart(m), kit_(kit) {}
  void Play();

 private:
  ZoneKit& kit_;
};

}  // namespace game
