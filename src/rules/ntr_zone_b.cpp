#include "rules/ntr_zone_b.h"

namespace game {

void NtrZoneB::Play() {
  kit_.ZonePrologue(Zone::Neutral);
  kit_.NoRule();
}

}  // namespace game
