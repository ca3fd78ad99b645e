/*
 * SeededChance draws from a 64-bit Mersenne Twister; ScriptedChance first serves values a test
 * queued and hands every other draw to its own seeded fallback. Each draw, scripted or not, goes
 * into the log with its range.
 */
#include "forms/chance.h"

#include <string>

namespace forms {

SeededChance::SeededChance(std::uint64_t seed) : engine_(seed) {}

int SeededChance::uniform(int n) {
  if (n < 1) n = 1;
  std::uniform_int_distribution<int> dist(1, n);
  return dist(engine_);
}

double SeededChance::unit() {
  std::uniform_real_distribution<double> dist(0.0, 1.0);
  return dist(engine_);
}

void ScriptedChance::push(int value, int expectedN) { queue_.push_back({false, value, expectedN, 0}); }

void ScriptedChance::push(std::initializer_list<int> values) {
  for (int v : values) push(v);
}

void ScriptedChance::pushAmid(int value, int n) { queue_.push_back({false, value, n, 0, true}); }

void ScriptedChance::pushUnit(double value) { queue_.push_back({true, 0, 0, value}); }

int ScriptedChance::uniform(int n) {
  if (n < 1) n = 1;
  // A value queued with pushAmid stays at the front while draws from other ranges go to the
  // fallback. A unit value at the front also sends a uniform draw to the fallback.
  const bool otherRange = !queue_.empty() && queue_.front().amid && queue_.front().expectedN != n;
  if (!queue_.empty() && !queue_.front().isUnit && !otherRange) {
    Item item = queue_.front();
    queue_.pop_front();
    // A range mismatch is recorded, but the queued value is still used.
    if (item.expectedN != 0 && item.expectedN != n)
      mismatches_.push_back("expected a draw from 1.." + std::to_string(item.expectedN) + ", drew from 1.." +
                            std::to_string(n));
    // The scripted value is clamped into 1..n: 9 queued for uniform(6) returns 6, and 0 returns 1.
    int v = item.value < 1 ? 1 : (item.value > n ? n : item.value);
    log_.push_back({n, v, 0, true});
    return v;
  }
  int v = fallback_.uniform(n);
  log_.push_back({n, v, 0, false});
  return v;
}

double ScriptedChance::unit() {
  if (!queue_.empty() && queue_.front().isUnit) {
    double v = queue_.front().unitValue;
    queue_.pop_front();
    log_.push_back({0, 0, v, true});
    return v;
  }
  double v = fallback_.unit();
  log_.push_back({0, 0, v, false});
  return v;
}

}  // namespace forms
