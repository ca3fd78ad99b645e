#pragma once
// A stretch of the puck's course that two plays share: off the top boards near centre ice leftwards and
// slowly down into the top left corner, about 210 twips left and 50 down a frame. The dump along the top
// boards runs it from frame 29, the icing along the top boards to the left net one frame later.
#include <array>

#include "animation/glide.h"

namespace game {

constexpr std::array<std::array<int, 2>, 19> TopBoardsToLeftCornerPoints{{
    {4080, 120}, {3890, 170}, {3670, 220}, {3460, 270}, {3260, 320}, {3040, 370}, {2800, 420},
    {2580, 470}, {2370, 520}, {2150, 570}, {1920, 620}, {1700, 670}, {1470, 720}, {1250, 770},
    {1030, 820}, {830, 870},  {600, 920},  {380, 970},  {150, 1030},
}};

constexpr std::array<Spot, 19> TopBoardsToLeftCorner(int firstFrame) {
  std::array<Spot, 19> spots{};
  for (std::size_t i = 0; i < spots.size(); ++i)
    spots[i] = {firstFrame + static_cast<int>(i), TopBoardsToLeftCornerPoints[i][0], TopBoardsToLeftCornerPoints[i][1]};
  return spots;
}

// Two stretches of a course, one after the other.
template <std::size_t A, std::size_t B>
constexpr std::array<Spot, A + B> Then(const std::array<Spot, A>& a, const std::array<Spot, B>& b) {
  std::array<Spot, A + B> out{};
  for (std::size_t i = 0; i < A; ++i) out[i] = a[i];
  for (std::size_t i = 0; i < B; ++i) out[A + i] = b[i];
  return out;
}

}  // namespace game
