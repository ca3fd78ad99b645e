#pragma once
// The zone handlers behind the card resolution: one per situation of the puck seen from the side in turn,
// and the two shot outcomes. Each applies the rule of the card's kind, writes the play state and ends in
// the play clock's tick (or hands the card on: to another handler, a shot outcome or the penalty call).
namespace game {

class ZoneRules {
 public:
  virtual ~ZoneRules() = default;

  virtual void PlayDefZoneC() = 0;
  virtual void PlayDefZoneB() = 0;
  virtual void PlayNtrZoneC() = 0;
  virtual void PlayNtrZoneB() = 0;
  virtual void PlayOffZoneC() = 0;
  virtual void PlayOffZoneB() = 0;
  virtual void ShotOutcomeA() = 0;
  virtual void ShotOutcomeB() = 0;
};

}  // namespace game
