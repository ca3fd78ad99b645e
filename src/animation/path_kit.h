#pragma once
// The arithmetic of the straight paths: a path takes a tenth of each offset as its step a tick (halves to
// the even neighbour), in a direction word per axis joined into PathDir, and one tick moves a control by
// the steps of its direction word.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdlib>

#include "forms/forms.h"
#include "shared/match_state.h"
#include "shared/match_words.h"

namespace game {

struct PathSteps {
  int stepX = 0, stepY = 0;
  PathDirWord dirX = PathDirWord::LeftP, dirY = PathDirWord::TopP;
};

// From a start to a target; a level axis gets step 0 with "LeftP" or "TopP".
PathSteps StepsBetween(int fromX, int fromY, int toX, int toY);

// "LeftP" joined with "TopM" gives "LeftPTopM".
PathDirWord JoinedDir(PathDirWord x, PathDirWord y);

// The four diagonal words, the only ones that move a skater.
bool IsDiagonal(PathDirWord dir);
// Whether the word makes x or y grow.
bool GrowsX(PathDirWord dir);
bool GrowsY(PathDirWord dir);

// The path from a start to a target written into the state: StepX, StepY, DirX, DirY and PathDir. A level
// horizontal axis takes `levelX` ("LeftP" for some plays, "LeftM" for the skating ones).
void SetPath(MatchState& s, int fromX, int fromY, int toX, int toY, PathDirWord levelX = PathDirWord::LeftP);

// A step times a factor given in hundredths (0.85 is 85), halves to the even neighbour.
int Scaled(int step, int hundredths);
// Both steps of the path times the factor.
void ScaleSteps(MatchState& s, int hundredths);

// Draws one of the listed values, each with equal chance (factors in hundredths, amounts in twips).
template <std::size_t N>
int DrawAmong(const std::array<int, N>& values);

// A puck sent along a path (a pass, a breakaway) flies faster the shorter it is: short when its longer
// offset is at most 1000 and the offsets differ, middle when it runs 1001..1800 more down than across or
// 1001..2000 more across than down, long otherwise (equal offsets too).
enum class FlightBand { Short, Middle, Long };
FlightBand FlightBandOf(int dx, int dy);
// The path's steps quickened by its band: a short flight times `shortFactor` (hundredths), a middle one
// by 30, 50 or 70 % more, drawn; a long one keeps a tenth of its offsets a tick.
void QuickenFlight(MatchState& s, int dx, int dy, int shortFactor);

// The row of a play code in a family's table; nullptr when the family has none for it.
template <class Row, std::size_t N>
const Row* RowOf(const std::array<Row, N>& rows, PlayCodeWord code) {
  for (const Row& row : rows)
    if (row.code == code) return &row;
  return nullptr;
}

// A control's place in whole twips.
inline int LeftOf(const forms::Control& c) { return static_cast<int>(c.left()); }
inline int TopOf(const forms::Control& c) { return static_cast<int>(c.top()); }

// The path set-ups' clean-up: the direction scratch words "na", the scratch picks and the speed 0.
void ClearPathScratch(MatchState& s);

// One tick: x and y by the steps of the word; "LRght" / "RLeft" by levelStep in x alone; other words
// nothing.
void MoveAlong(forms::Control& c, PathDirWord dir, int stepX, int stepY, int levelStep);

int DrawIndex(int n);

template <std::size_t N>
int DrawAmong(const std::array<int, N>& values) {
  return values[static_cast<std::size_t>(DrawIndex(static_cast<int>(N)))];
}

// A skater's path from his spot to the target at 85 % of its steps: a skate short on its shorter axis is
// quickened by a factor drawn among `shortFactors` (up to 1000 twips) or `middleFactors` (up to 1500).
template <std::size_t N, std::size_t M>
void LaySkatePath(MatchState& s, int skaterX, int skaterY, const forms::Control& target,
                  const std::array<int, N>& shortFactors, const std::array<int, M>& middleFactors) {
  SetPath(s, skaterX, skaterY, LeftOf(target), TopOf(target), PathDirWord::LeftM);
  ScaleSteps(s, 85);
  s.SpotX = skaterX;
  s.SpotY = skaterY;
  const int shorter = std::min(std::abs(skaterX - LeftOf(target)), std::abs(skaterY - TopOf(target)));
  int factor = 0;
  if (shorter <= 1000) factor = DrawAmong(shortFactors);
  else if (shorter <= 1500) factor = DrawAmong(middleFactors);
  if (factor) {
    s.SpeedFactor = factor / 100.0;
    ScaleSteps(s, factor);
  }
  ClearPathScratch(s);
}

}  // namespace game
