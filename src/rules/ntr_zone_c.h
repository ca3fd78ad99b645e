#pragma once
// The zone handler of situation "NtrZoneC": the puck in the neutral zone, the card side following up its own play.
#include "rink/match_part.h"
#include "rules/zone_kit.h"

namespace game {

class NtrZoneC : public MatchPart {
 public:
  NtrZoneC(const MatchContext& m, ZoneKit& kit) : MatchPart(m), kit_(kit) {}
  void Play();

 private:
  ZoneKit& kit_;
};

}  // namespace game
