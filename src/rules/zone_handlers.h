/*
 * ZoneHandlers implements ZoneRules by forwarding each call to one dedicated handler object. All
 * seven handlers are built from the same MatchContext and share a reference to the one public
 * ZoneKit, so state such as the zone permutation and NoRules is common to them.
 */
#pragma once
// The zone handlers behind the card resolution, each in its own file, sharing the zone kit.
#include "rules/def_zone_b.h"
#include "rules/def_zone_c.h"
#include "rules/ntr_zone_b.h"
#include "rules/ntr_zone_c.h"
#include "rules/off_zone_b.h"
#include "rules/off_zone_c.h"
#include "rules/shot_outcomes.h"
#include "rules/zone_kit.h"
#include "rules/zone_rules.h"

namespace game {

class ZoneHandlers final : public ZoneRules {
 public:
  // The handlers take kit by reference, which works only because kit is declared before them and
  // is therefore built first.
  explicit ZoneHandlers(const MatchContext& m)
      : kit(m), defC_(m, kit), defB_(m, kit), ntrC_(m, kit), ntrB_(m, kit), offC_(m, kit), offB_(m, kit),
        shots_(m, kit) {}

  void PlayDefZoneC() override { defC_.Play(); }
  void PlayDefZoneB() override { defB_.Play(); }
  void PlayNtrZoneC() override { ntrC_.Play(); }
  void PlayNtrZoneB() override { ntrB_.Play(); }
  void PlayOffZoneC() override { offC_.Play(); }
  void PlayOffZoneB() override { offB_.Play(); }
  void ShotOutcomeA() override { shots_.ShotOutcomeA(); }
  void ShotOutcomeB() override { shots_.ShotOutcomeB(); }

  // This member must stay declared above the handler members, or they would receive a kit that is
  // not yet constructed.
  ZoneKit kit;

 private:
  DefZoneC defC_;
  DefZoneB defB_;
  NtrZoneC ntrC_;
  NtrZoneB ntrB_;
  OffZoneC offC_;
  OffZoneB offB_;
  ShotOutcomes shots_;
};

}  // namespace game
