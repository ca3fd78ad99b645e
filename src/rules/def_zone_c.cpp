#include "rules/def_zone_c.h"

namespace game {

void DefZoneC::Play() {
  kit_.ZonePrologue(Zone::Defensive);
  kit_.NoRule();
}

}  // namespace game
