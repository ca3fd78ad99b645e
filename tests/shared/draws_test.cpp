/*
 * Tests of drawing permutations, of the scripted generator's queue, of looking values up in case
 * tables and of half-to-even rounding. Each draw test makes a forms::Runtime that owns the
 * generator, and DrawPermutation draws from that runtime's generator.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "forms/runtime.h"
#include "shared/draws.h"
#include "shared/rounding.h"

namespace {

using namespace game;

// Permutations are 1-based: sorting the values must give exactly 1..n, so a repeated or missing
// value fails.
bool IsPermutation(const Permutation& p, int n) {
  std::vector<int> v = p.values();
  std::sort(v.begin(), v.end());
  std::vector<int> expected(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i) expected[static_cast<size_t>(i)] = i + 1;
  return v == expected;
}

// A generator stuck on one value: re-drawing alone would never fill the second position.
class StuckChance : public forms::Chance {
 public:
  int uniform(int) override {
    ++draws;
    return 1;
  }
  double unit() override { return 0; }
  int draws = 0;
};

TEST(Draws, PermutationsAreDrawnByRedrawingAndNeverHang) {
  {
    // This runtime is scoped so that it is gone before the stuck one is made.
    forms::Runtime rt(std::make_unique<forms::SeededChance>(7));
    for (int n : {1, 4, 6, 22, 144}) EXPECT_TRUE(IsPermutation(DrawPermutation(n), n)) << n;
  }
  auto stuck = std::make_unique<StuckChance>();
  StuckChance* chance = stuck.get();
  forms::Runtime rt(std::move(stuck));
  Permutation p = DrawPermutation(144);
  EXPECT_TRUE(IsPermutation(p, 144));
  EXPECT_EQ(p(1), 1);
  // With every draw returning 1, the count must stay below 144 × (4 × 144 + 1) + 1 = 83089.
  EXPECT_LT(chance->draws, 144 * (4 * 144 + 1) + 1);
}

TEST(Draws, RedrawnValuesAreSkippedInOrder) {
  auto scripted = std::make_unique<forms::ScriptedChance>();
  // 3 is taken, the second 3 is skipped as already drawn, 1 is taken, 3 and 1 are skipped, then 4
  // and 2 are taken.
  scripted->push({3, 3, 1, 3, 1, 4, 2});
  forms::Runtime rt(std::move(scripted));
  EXPECT_EQ(DrawPermutation(4).values(), (std::vector<int>{3, 1, 4, 2}));
}

// A value scripted amid other draws waits for its range: the draws of other ranges before it take the
// generator's own, and are logged as such.
TEST(Draws, AValueScriptedAmidOtherDrawsWaitsForItsRange) {
  forms::ScriptedChance chance;
  chance.pushAmid(7, 12);
  chance.push(2, 6);
  chance.uniform(15);
  chance.uniform(3);
  EXPECT_EQ(chance.uniform(12), 7);
  EXPECT_EQ(chance.uniform(6), 2);
  EXPECT_TRUE(chance.mismatches().empty());
  // Four draws in all, and only the one for range 12 was taken from the script.
  ASSERT_EQ(chance.log().size(), 4u);
  EXPECT_FALSE(chance.log()[0].scripted);
  EXPECT_FALSE(chance.log()[1].scripted);
  EXPECT_TRUE(chance.log()[2].scripted);
}

TEST(Draws, CaseGroupsHoldFixedValuesAndPermutationEntries) {
  constexpr std::array<CaseGroup<char>, 3> table{{
      {{Perm(1), Val(8)}, 'a'},
      {{Perm(2), Perm(3), Val(7)}, 'b'},
      {{Val(9)}, 'c'},
  }};
  // With perm(1) = 3, perm(2) = 1 and perm(3) = 2, 'a' holds 3 and 8, 'b' holds 1, 2 and 7, and
  // 'c' holds 9.
  const Permutation perm({3, 1, 2});
  struct Case {
    int u;
    char outcome;
  };
  for (const Case& c : {Case{3, 'a'}, Case{8, 'a'}, Case{1, 'b'}, Case{2, 'b'}, Case{7, 'b'}, Case{9, 'c'}})
    EXPECT_EQ(FirstCase(table, c.u, perm), c.outcome) << c.u;
}

TEST(Rounding, HalvesGoToTheEvenNeighbourExactly) {
  struct Case {
    std::int64_t numerator, denominator, rounded;
  };
  // Exact halves go to the even neighbour: 5/2 gives 2 and 7/2 gives 4. 9/-2 is -4.5 and gives -4.
  // Anything off a half rounds to the nearest value, so 251/100 gives 3.
  const Case cases[] = {
      {5, 2, 2},    {7, 2, 4},   {-5, 2, -2}, {-7, 2, -4}, {10, 4, 2}, {14, 4, 4}, {1, 3, 0},
      {2, 3, 1},    {-2, 3, -1}, {9, -2, -4}, {0, 5, 0},   {25, 10, 2}, {35, 10, 4}, {251, 100, 3},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RoundHalfEven(c.numerator, c.denominator), c.rounded) << c.numerator << "/" << c.denominator;
  EXPECT_EQ(PercentOf(1020, 52), 530);  // 530.4
  EXPECT_EQ(PercentOf(50, 1), 0);       // 0.5
  EXPECT_EQ(PercentOf(150, 1), 2);      // 1.5
  EXPECT_EQ(PercentOf(1815, 52), 944);  // 943.8
}

}  // namespace
