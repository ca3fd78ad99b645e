#include "rules/off_zone_c.h"

namespace game {

void OffZoneC::Play() {
  kit_.ZonePrologue(Zone::Offensive);
  kit_.NoRule();
}

}  // namespace game
