/*
 * Every draw goes through the runtime's generator. A permutation fills each position by
 * re-drawing, with a counted pick over the unused values as a fallback.
 */
#include "shared/draws.h"

#include "forms/runtime.h"

namespace game {

int Draw(int n) { return forms::runtime().chance().uniform(n); }

Permutation DrawPermutation(int n) { return DrawPermutation(n, forms::runtime().chance()); }

Permutation DrawPermutation(int n, forms::Chance& chance) {
  const auto Draw = [&chance](int range) { return chance.uniform(range); };
  std::vector<int> values;
  // Indexed by value 1..n; cell 0 is never used.
  std::vector<bool> used(static_cast<std::size_t>(n) + 1, false);
  const int redrawLimit = 4 * n;
  for (int k = 1; k <= n; ++k) {
    int v = 0;
    for (int tries = 0; tries < redrawLimit; ++tries) {
      int candidate = Draw(n);
      if (!used[static_cast<std::size_t>(candidate)]) {
        v = candidate;
        break;
      }
    }
    // After 4n failed draws, pick counts down over the unused values: with n=4, k=3 and 1, 3 used,
    // Draw(2)=2 skips 2 and gives 4.
    if (v == 0) {
      int pick = Draw(n - k + 1);
      for (int c = 1; c <= n; ++c) {
        if (used[static_cast<std::size_t>(c)]) continue;
        if (--pick == 0) {
          v = c;
          break;
        }
      }
    }
    used[static_cast<std::size_t>(v)] = true;
    values.push_back(v);
  }
  return Permutation(std::move(values));
}

}  // namespace game
