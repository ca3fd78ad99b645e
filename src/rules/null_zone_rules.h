#pragma once
// Zone handlers that know no rule: every card is one of a kind without a rule in its situation, which
// returns at once, with no effect and no clock tick.
#include "rules/zone_rules.h"

namespace game {

class NullZoneRules : public ZoneRules {
 public:
  void PlayDefZoneC() override {}
  void PlayDefZoneB() override {}
  void PlayNtrZoneC() override {}
  void PlayNtrZoneB() override {}
  void PlayOffZoneC() override {}
  void PlayOffZoneB() override {}
  void ShotOutcomeA() override {}
  void ShotOutcomeB() override {}
};

}  // namespace game
