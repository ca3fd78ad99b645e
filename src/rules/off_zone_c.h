#pragma once
// The zone handler of situation "OffZoneC": the puck in the end the card side attacks, the card side
// following up its own play.
#include "rules/end_zone.h"

namespace game {

class OffZoneC : public EndZone {
 public:
  using EndZone::EndZone;
  void Play();

 private:
  void Check();
  void Intercept();
  void OutOfRink();
  void Pass();
  void Regain();

  // The shots (off_zone_shots.cpp).
  void BackhandOrGoal();
  void DeflectionGoal();
  void SlapShot();
  void WrapAround();
  void WristShot();
  void CountShot();
};

}  // namespace game
