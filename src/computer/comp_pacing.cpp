/*
 * Turns chance draws into the computer's timer intervals and pause lengths: the permutation draws
 * give each outcome 1 in n, and a table maps a pause draw to ticks.
 */
#include "computer/comp_pacing.h"

#include <array>

#include "shared/draws.h"

namespace game {

namespace {

// A draw 1..n matched against the positions of a permutation of 1..n: the position it lands on.
int DrawPosition(int n, forms::Chance& chance) {
  // Each draw 1..n matches one position of the permutation, so every position is equally likely;
  // e.g. n 5 gives k 1..5, an interval of 300..700.
  const Permutation perm = DrawPermutation(n, chance);
  const int draw = chance.uniform(n);
  for (int k = 1; k <= n; ++k)
    if (perm(k) == draw) return k;
  return n;
}

struct PauseRow {
  std::array<int, 3> draws;
  int ticks;
};
constexpr std::array<PauseRow, 3> PauseRows{{{{1, 7, 8}, 1}, {{2, 5, 6}, 2}, {{3, 4, 9}, 3}}};

}  // namespace

int DrawRechaudInterval(forms::Chance& chance) { return 200 + 100 * DrawPosition(5, chance); }

int DrawShowValue(forms::Chance& chance) { return 100 * DrawPosition(3, chance); }

int FirstPauseInterval(bool noviceSpeed, int cardsThisTurn) {
  if (cardsThisTurn > 0) return 1000;
  return noviceSpeed ? 2000 : 1500;
}

int PauseLengthOfDraw(int draw) {
  for (const PauseRow& row : PauseRows)
    for (int d : row.draws)
      if (d == draw) return row.ticks;
  // A draw outside 1..9 gives 3 ticks.
  return 3;
}

int ForcedPauseLength(const MatchState& state) {
  if (state.TableKind != kind::PST) return 0;
  if (state.CardSide == TurnCode::CompTurn) return 5;
  if (state.CardSide == TurnCode::PlyrTurn) return 3;
  return 0;
}

}  // namespace game
