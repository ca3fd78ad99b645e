#pragma once
// The zone handler of situation "NtrZoneB": the puck in the neutral zone, the card side answering the other side's card.
#include "board/match_part.h"
#include "rules/ntr_zone_rules.h"
#include "rules/zone_kit.h"

namespace game {

class NtrZoneB : public MatchPart {
 public:
  NtrZoneB(const MatchContext& m, ZoneKit& kit) : MatchPart(m), kit_(kit), rules_(m, kit) {}
  void Play();

 private:
  void MisdirectedPass();
  void AnsweringPass();

  ZoneKit& kit_;
  NtrZoneRules rules_;
};

}  // namespace game
