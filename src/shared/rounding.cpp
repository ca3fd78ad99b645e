#include "shared/rounding.h"

namespace game {

std::int64_t RoundHalfEven(std::int64_t numerator, std::int64_t denominator) {
  if (denominator < 0) {
    numerator = -numerator;
    denominator = -denominator;
  }
  std::int64_t q = numerator / denominator;
  std::int64_t r = numerator % denominator;  // same sign as the numerator
  if (r < 0) {
    q -= 1;
    r += denominator;
  }
  // Now numerator = q * denominator + r with 0 <= r < denominator.
  std::int64_t twice = 2 * r;
  if (twice > denominator || (twice == denominator && q % 2 != 0)) q += 1;
  return q;
}

std::int64_t PercentOf(std::int64_t value, std::int64_t percent) { return RoundHalfEven(value * percent, 100); }

}  // namespace game
