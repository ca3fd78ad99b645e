#pragma once
// Exact rounding of the game's fractions: halves go to the even neighbour, as the classic runtime rounds
// when it stores a fraction into an integer. Computed in integers, so 2.5 is never 2.4999... .
#include <cstdint>

namespace game {

// numerator / denominator rounded to the nearest integer, halves to even. The denominator is not 0.
std::int64_t RoundHalfEven(std::int64_t numerator, std::int64_t denominator);

// percent % of value, rounded as above (52 % of a picture box's width, for one).
std::int64_t PercentOf(std::int64_t value, std::int64_t percent);

}  // namespace game
