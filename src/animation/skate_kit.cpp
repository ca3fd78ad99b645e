/*
 * Draws a column's value in even steps clamped to its bounds, and brings a spot's Top back by each
 * corner of its column, in order.
 */
#include "animation/skate_kit.h"

#include <algorithm>

#include "shared/draws.h"

namespace game {

int Column::Draw() const { return std::clamp(base + step * game::Draw(range), floor, cap); }

int CornerRule::Apply(int column, int top) const {
  for (const Corner& c : corners) {
    if (c.column != column) continue;
    if (top > c.above) top = c.aboveTo;
    if (top < c.below) top = c.belowTo;
  }
  return top;
}

}  // namespace game
