#pragma once
// The zone handler of situation "DefZoneC": the puck in the end the card side defends, the card side
// following up its own play.
#include "rules/def_zone.h"

namespace game {

class DefZoneC : public DefZone {
 public:
  using DefZone::DefZone;
  void Play();

 private:
  void Intercept();
  void SkateOut();
};

}  // namespace game
