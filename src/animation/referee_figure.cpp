// The linesman on the ice: each tick shows the next picture of the cycle that the puck's zone and the
// referee's pose choose, and the figure stops when a penalty, a stoppage or a goal asks it to.
#include <algorithm>
#include <array>
#include <span>

#include "animation/puck_move.h"
#include "shared/picture_library.h"

namespace game {

namespace {

using Z = PuckZoneWord;
using R = RefereePoseWord;

struct RefereeCycle {
  Z zone;
  R pose;
  std::array<int, 6> frames;
  int length;
  std::span<const int> cycle() const { return std::span(frames).first(static_cast<std::size_t>(length)); }
};

constexpr std::array<RefereeCycle, 8> Cycles{{
    {Z::NEUTzone, R::LookLeft, {34, 35, 36, 37}, 4},
    {Z::NEUTzone, R::LookRight, {38, 39, 40, 41}, 4},
    {Z::LEFTzone, R::LeftAAA, {34, 37, 36, 38}, 4},
    {Z::LEFTzone, R::LeftBBB, {34, 37, 36, 41}, 4},
    {Z::LEFTzone, R::LeftCCC, {34, 35, 38, 36, 37, 39}, 6},
    {Z::RIGHTzone, R::RightAAA, {38, 41, 40, 34}, 4},
    {Z::RIGHTzone, R::RightBBB, {38, 41, 39, 34}, 4},
    {Z::RIGHTzone, R::RightCCC, {38, 39, 34, 40, 41, 35}, 6},
}};

const RefereeCycle* CycleOf(Z zone, R pose) {
  for (const RefereeCycle& c : Cycles)
    if (c.zone == zone && c.pose == pose) return &c;
  return nullptr;
}

bool InRange(int f, int first, int last) { return f >= first && f <= last; }

}  // namespace

void PuckMove::TimerREFLRpx_Timer() {
  auto& s = state;
  auto& b = board;
  const Z zone = s.PuckZone;
  int& f = s.RefereeFrame;
  // Into the pose's set: an end zone starts from its end's first picture, a neutral look from its own.
  if (zone == Z::LEFTzone || zone == Z::RIGHTzone) {
    if (!InRange(f, 34, 41)) f = zone == Z::LEFTzone ? 34 : 38;
  } else if (zone == Z::NEUTzone) {
    if (s.RefereePose == R::LookLeft && !InRange(f, 34, 37)) f = 34;
    if (s.RefereePose == R::LookRight && !InRange(f, 38, 41)) f = 38;
  }
  const RefereeCycle* cycle = CycleOf(zone, s.RefereePose);
  if (InRange(f, 34, 41) && (zone == Z::NEUTzone || zone == Z::LEFTzone || zone == Z::RIGHTzone)) {
    b.ImgREFLR.setPicture(library::RefereeFrame(f));
    // A pose of another zone holds the figure still; a frame outside the cycle counts as its first.
    if (cycle) {
      const auto frames = cycle->cycle();
      const auto at = std::find(frames.begin(), frames.end(), f);
      const std::size_t k = at == frames.end() ? 0 : static_cast<std::size_t>(at - frames.begin());
      f = frames[(k + 1) % frames.size()];
    }
  }
  if (!s.RefereeOff) {
    b.ImgREFLR.setTop(2080);
    b.ImgREFLR.zOrder(0);
    b.ShowLinesman();
  } else {
    b.TimerREFLRpx.setEnabled(false);
    s.RefereeOff = false;
  }
}

}  // namespace game
