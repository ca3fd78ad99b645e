#pragma once
// The zone handler of situation "OffZoneB": the puck in the end the card side attacks, the card side answering.
#include "board/match_part.h"
#include "rules/zone_kit.h"

namespace game {

class OffZoneB : public MatchPart {
 public:
  OffZoneB(const MatchContext& m, ZoneKit& kit) : MatchPart(m), kit_(kit) {}
  void Play();

 private:
  bool RightVariant() const;
  void Move(CardCode kind, const ZonePlay& right, const ZonePlay& left);
  void FaceOff();
  void Intercept();
  void MisdirectedPass();
  void OutOfRink();
  void WrapAround();

  ZoneKit& kit_;
};

}  // namespace game
