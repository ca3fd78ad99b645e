#pragma once
// The zone handler of situation "DefZoneB": the puck in the end the card side defends, the card side answering.
#include "rules/def_zone.h"

namespace game {

class DefZoneB : public DefZone {
 public:
  using DefZone::DefZone;
  void Play();

 private:
  void Intercept();
  void MissedNet();
  void Post();
  void Rebound();
  void StrayPass();
  void TwoLinePass();
};

}  // namespace game
