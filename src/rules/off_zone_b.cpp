#include "rules/off_zone_b.h"

namespace game {

void OffZoneB::Play() {
  kit_.ZonePrologue(Zone::Offensive);
  kit_.NoRule();
}

}  // namespace game
