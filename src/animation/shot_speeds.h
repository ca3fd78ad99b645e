#pragma once
// The zone shots' speed: the factors (hundredths) one is drawn among, by the shot's dominant axis (down
// when it runs more down than across, else across) and its length there; none past the longest band.
#include <span>

namespace game {

std::span<const int> ZoneShotFactors(int dx, int dy, bool slap);

}  // namespace game
