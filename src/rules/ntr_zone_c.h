#pragma once
// The zone handler of situation "NtrZoneC": the puck in the neutral zone, the card side following up its own play.
#include "board/match_part.h"
#include "rules/ntr_zone_rules.h"
#include "rules/zone_kit.h"

namespace game {

class NtrZoneC : public MatchPart {
 public:
  NtrZoneC(const MatchContext& m, ZoneKit& kit) : MatchPart(m), kit_(kit), rules_(m, kit) {}
  void Play();

 private:
  // How far the side's own pass goes, after the card it follows and where the puck was.
  NtrZoneRules::PassReach Reach();

  ZoneKit& kit_;
  NtrZoneRules rules_;
};

}  // namespace game
