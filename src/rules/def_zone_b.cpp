#include "rules/def_zone_b.h"

namespace game {

void DefZoneB::Play() {
  kit_.ZonePrologue(Zone::Defensive);
  kit_.NoRule();
}

}  // namespace game
