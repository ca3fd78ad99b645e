#pragma once
// The game counts its arrays from 1 (hand places 1..32, deck positions 1..144, flags 1..33): a 1-based
// array indexed with the game's own numbers. Cell 0 exists but is never used, so that a table typed from
// the game's numbering reads the same in code.
#include <algorithm>
#include <array>
#include <cassert>
#include <cstddef>

namespace game {

template <class T, int Last>
class OneBased {
 public:
  static constexpr int first = 1;
  static constexpr int last = Last;

  constexpr T& operator[](int n) {
    assert(n >= 0 && n <= Last);
    return cells_[static_cast<std::size_t>(n)];
  }
  constexpr const T& operator[](int n) const {
    assert(n >= 0 && n <= Last);
    return cells_[static_cast<std::size_t>(n)];
  }
  // Every cell 1..Last.
  constexpr void fill(const T& value) { std::fill(cells_.begin() + 1, cells_.end(), value); }
  // Cells from..to.
  constexpr void fill(int from, int to, const T& value) {
    for (int n = from; n <= to; ++n) (*this)[n] = value;
  }
  constexpr T* begin() { return cells_.data() + 1; }
  constexpr T* end() { return cells_.data() + Last + 1; }
  constexpr const T* begin() const { return cells_.data() + 1; }
  constexpr const T* end() const { return cells_.data() + Last + 1; }

  friend constexpr bool operator==(const OneBased&, const OneBased&) = default;

 private:
  std::array<T, static_cast<std::size_t>(Last) + 1> cells_{};
};

}  // namespace game
