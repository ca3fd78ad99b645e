#include "rules/ntr_zone_c.h"

namespace game {

void NtrZoneC::Play() {
  kit_.ZonePrologue(Zone::Neutral);
  kit_.NoRule();
}

}  // namespace game
