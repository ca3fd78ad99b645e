#pragma once
// Random draws of the match: every draw goes through the program's one generator, which is seeded once
// and never reseeded. A draw takes an integer uniformly from 1..N; a table of case groups then maps it to
// an outcome, a group holding fixed values or entries of a permutation drawn earlier in the procedure.
#include <array>
#include <cstddef>
#include <vector>

namespace forms {
class Chance;
}

namespace game {

// Uniform 1..n.
int Draw(int n);

// A uniformly random order of 1..n, read 1-based: perm(1) .. perm(n).
class Permutation {
 public:
  Permutation() = default;
  explicit Permutation(std::vector<int> values) : values_(std::move(values)) {}
  int operator()(int k) const { return values_[static_cast<std::size_t>(k - 1)]; }
  int size() const { return static_cast<int>(values_.size()); }
  const std::vector<int>& values() const { return values_; }

 private:
  std::vector<int> values_;
};

// Draws a permutation of 1..n by re-drawing: each position draws from the whole range until a value not
// yet used comes up. A position that has re-drawn 4n times takes one of the unused values uniformly
// instead, so a generator stuck on used values cannot hold the game; every order stays equally likely.
Permutation DrawPermutation(int n);
// The same from a given generator, for a choice that takes the generator as an argument.
Permutation DrawPermutation(int n, forms::Chance& chance);

// One member of a case group: a fixed value, or the k-th entry of the procedure's permutation.
struct Pick {
  bool fromPermutation = false;
  int n = 0;  // 0: no member
  constexpr bool holds(int u, const Permutation& perm) const {
    if (n == 0) return false;
    return fromPermutation ? perm(n) == u : n == u;
  }
};
constexpr Pick Val(int v) { return {false, v}; }
constexpr Pick Perm(int k) { return {true, k}; }

// A group of drawn values that share one outcome.
template <class T>
struct CaseGroup {
  std::array<Pick, 4> picks;
  T outcome;
  bool holds(int u, const Permutation& perm) const {
    for (const Pick& p : picks)
      if (p.holds(u, perm)) return true;
    return false;
  }
};

// The outcome of the first group that holds u. The game's tables cover every value of their draw; a
// value no group holds takes the last group's outcome.
template <class T, std::size_t N>
const T& FirstCase(const std::array<CaseGroup<T>, N>& table, int u, const Permutation& perm = {}) {
  for (const auto& group : table)
    if (group.holds(u, perm)) return group.outcome;
  return table.back().outcome;
}

// Draws 1..n and maps the value through the table.
template <class T, std::size_t N>
const T& DrawCase(int n, const std::array<CaseGroup<T>, N>& table, const Permutation& perm = {}) {
  return FirstCase(table, Draw(n), perm);
}

// Draws one of the listed values, each with equal chance.
template <class T, std::size_t N>
const T& DrawOneOf(const std::array<T, N>& values) {
  return values[static_cast<std::size_t>(Draw(static_cast<int>(N)) - 1)];
}

}  // namespace game
