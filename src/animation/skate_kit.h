#pragma once
// What the skating plays draw their spots with: a column drawn in even steps and kept within bounds, and
// the corner rules of the ends, which bring a spot drawn too high or too low in a corner column back onto
// the ice.
#include <span>

namespace game {

inline constexpr int NoLimit = 1 << 20;

// base + step r, r drawn in 1..range, then kept within [floor, cap].
struct Column {
  int base, step, range;
  int floor = 0, cap = NoLimit;
  int Draw() const;
};

// In one column: a Top above `above` becomes `aboveTo`, then a Top below `below` becomes `belowTo`.
struct Corner {
  int column;
  int above, aboveTo;
  int below, belowTo;
};

struct CornerRule {
  std::span<const Corner> corners;
  // The Top of a spot in `column` after the rule of that column; other columns keep it.
  int Apply(int column, int top) const;
};

}  // namespace game
