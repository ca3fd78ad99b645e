#include "menu/series_border.h"

#include <cstddef>

#include "shared/draws.h"

namespace game {

namespace {

// A primary bar as it stands in the frame: its size, the coordinate it never leaves, the coordinate it
// travels along (Left for the top and bottom edges, Top for the side edges) and where that one rests.
struct BarDesign {
  double width, height;
  bool horizontal;
  double fixed;
  double extent;  // the length of its travel in or out: its own length, so that it starts and ends outside
};
constexpr std::array<BarDesign, Edges> Bars{{
    {5400, 140, true, -80, 5400},    // top: LblFlyHORTop
    {140, 3500, false, 5260, 3500},  // right: LblFLYVert2
    {5400, 140, true, 3360, 5400},   // bottom: LblFlyHORBot
    {140, 3500, false, -80, 3500},   // left: LblFLYVert1
}};
constexpr double Home = 0;

const BarDesign& design(Edge e) { return Bars[static_cast<std::size_t>(e)]; }

// Clockwise the top bar travels right, the right bar down, the bottom bar left and the left bar up;
// counter-clockwise every bar travels the other way.
int direction(FlyWay way, Edge e) {
  const int clockwise = e == Edge::Top || e == Edge::Right ? 1 : -1;
  return way == FlyWay::Clockwise ? clockwise : -clockwise;
}

FlyLeg legOf(FlyWay way, Edge e) {
  const bool forward = direction(way, e) > 0;
  if (design(e).horizontal) return forward ? FlyLeg::Right : FlyLeg::Left;
  return forward ? FlyLeg::Down : FlyLeg::Up;
}

FlyLeg firstLeg(FlyWay way) { return way == FlyWay::Clockwise ? FlyLeg::Right : FlyLeg::Left; }

// One bar after another in the order of travel.
constexpr std::array<Edge, Edges> ClockwiseOrder{Edge::Top, Edge::Right, Edge::Bottom, Edge::Left};
constexpr std::array<Edge, Edges> CounterOrder{Edge::Top, Edge::Left, Edge::Bottom, Edge::Right};

BarPlace& barOf(SeriesBorder& b, Edge e) { return b.primaries[static_cast<std::size_t>(e)]; }

double& travelled(BarPlace& p, Edge e) { return design(e).horizontal ? p.left : p.top; }

BarPlace startBar(FlyWay way, Edge e) {
  BarPlace p = AssembledBar(e);
  travelled(p, e) = Home - direction(way, e) * design(e).extent;
  p.visible = true;
  return p;
}

// Flying off counter-clockwise one bar at a time, the side bars go on 100 twips further out.
double exitLimit(const SeriesBorder& b, Edge e) {
  double extent = design(e).extent;
  if (b.mode == FlyMode::FRAME && b.way == FlyWay::UnClockwise && !design(e).horizontal) extent += 100;
  return direction(b.way, e) * extent;
}

bool finished(SeriesBorder& b, Edge e) {
  BarPlace& p = barOf(b, e);
  return b.step == FlyStep::ShowOne ? travelled(p, e) == Home : !p.visible;
}

// Moves one bar by the speed; true once it is in its place (assembling) or gone (flying off).
bool advance(SeriesBorder& b, Edge e) {
  if (finished(b, e)) return true;
  BarPlace& p = barOf(b, e);
  double& at = travelled(p, e);
  const int dir = direction(b.way, e);
  at += dir * b.speed;
  if (b.step == FlyStep::ShowOne) {
    bool arrived = dir > 0 ? at >= Home : at <= Home;
    // One bar at a time clockwise, the right bar snaps into place from 200 twips short of it.
    if (b.mode == FlyMode::FRAME && b.way == FlyWay::Clockwise && e == Edge::Right && at >= Home - 200) arrived = true;
    if (arrived) at = Home;
    return arrived;
  }
  const double limit = exitLimit(b, e);
  if (dir > 0 ? at < limit : at > limit) return false;
  p.visible = false;
  if (b.mode != FlyMode::FRAME) at = limit;
  return true;
}

void finishMotion(SeriesBorder& b) {
  b.step = FlyStep::wait;
  b.leg = firstLeg(b.way);
}

void moveOneAtATime(SeriesBorder& b) {
  const auto& order = b.way == FlyWay::Clockwise ? ClockwiseOrder : CounterOrder;
  std::size_t k = 0;
  while (k < order.size() && legOf(b.way, order[k]) != b.leg) ++k;
  if (k == order.size()) k = 0;
  // When one bar is done, the next starts in the same tick.
  while (advance(b, order[k])) {
    if (++k == order.size()) {
      finishMotion(b);
      return;
    }
    b.leg = legOf(b.way, order[k]);
  }
}

void moveInPairs(SeriesBorder& b) {
  if (b.leg != FlyLeg::DownUp) {
    const bool top = advance(b, Edge::Top);
    const bool bottom = advance(b, Edge::Bottom);
    if (!top || !bottom) return;
    b.leg = FlyLeg::DownUp;
  }
  const bool right = advance(b, Edge::Right);
  const bool left = advance(b, Edge::Left);
  if (right && left) finishMotion(b);
}

void moveAllFour(SeriesBorder& b) {
  bool all = true;
  for (Edge e : ClockwiseOrder) all = advance(b, e) && all;
  if (all) finishMotion(b);
}

bool clockwise(const SeriesBorder& b) { return b.way == FlyWay::Clockwise; }

// Draws a colour of the cycle other than the last one: a draw equal to it moves on by `skip`, wrapping
// past 22 to the start of the table.
int drawCycleColour(int last, int skip, forms::Chance& chance) {
  int n = chance.uniform(22);
  if (n != last) return n;
  n += skip;
  return n <= 22 ? n : n == 23 ? 1 : n == 24 ? 2 : 3;
}

constexpr std::array<CaseGroup<FlyMode>, 3> Modes{{
    {{Val(1), Val(3)}, FlyMode::TwoFRAME},
    {{Val(2), Val(6)}, FlyMode::FRAME},
    {{Val(4), Val(5)}, FlyMode::FourFRAME},
}};
constexpr std::array<CaseGroup<int>, 3> Speeds{{
    {{Val(1), Val(3)}, 200},
    {{Val(2), Val(6)}, 150},
    {{Val(4), Val(5)}, 250},
}};

}  // namespace

forms::Color OpeningFlyColour(int draw) {
  static constexpr std::array<CaseGroup<forms::Color>, 11> Colours{{
      {{Val(1), Val(4)}, 16576984},
      {{Val(2), Val(14)}, 16503420},
      {{Val(3), Val(11)}, 15785162},
      {{Val(5), Val(16)}, 15771648},
      {{Val(6), Val(17)}, 11908533},
      {{Val(7), Val(8)}, 16758784},
      {{Val(9), Val(10)}, 14717196},
      {{Val(12), Val(18)}, 16777215},
      {{Val(13), Val(15)}, 65535},
      {{Val(19), Val(24)}, 8080949},
      {{Val(20), Val(21), Val(22), Val(23)}, 12950136},
  }};
  return FirstCase(Colours, draw);
}

forms::Color CycleFlyColour(int n) {
  static constexpr std::array<forms::Color, 22> Cycle{
      16560254, 11908533, 11971504, 14717196, 16503420, 16758784, 16777215, 65535,    15771648, 16636849, 16711379,
      16511982, 13017762, 10789525, 14986160, 11772038, 12297662, 16576984, 15785162, 8080949,  12950136, 12950136};
  return Cycle[static_cast<std::size_t>(n - 1)];
}

BarPlace AssembledBar(Edge e) {
  const BarDesign& d = design(e);
  BarPlace p{Home, Home, d.width, d.height, true};
  if (d.horizontal) p.top = d.fixed;
  else p.left = d.fixed;
  return p;
}

FlyStep AssemblyStart(FlyWay way) { return way == FlyWay::Clockwise ? FlyStep::setupCK1 : FlyStep::UnClock1; }

BarPlace RowHighlight(SeriesRow row, double rowTop) {
  return {row == SeriesRow::Standings ? 20.0 : 3260.0, rowTop, 2400, 220, true};
}

void OpenSeriesBorder(SeriesBorder& b, forms::Chance& chance) {
  b.way = chance.uniform(8) <= 4 ? FlyWay::Clockwise : FlyWay::UnClockwise;
  b.leg = firstLeg(b.way);
  b.primaryColour = OpeningFlyColour(chance.uniform(24));
  b.step = AssemblyStart(b.way);
  b.mode = FirstCase(Modes, chance.uniform(6));
  b.speed = FirstCase(Speeds, chance.uniform(6));
}

void HideSeriesBorder(SeriesBorder& b) {
  for (BarPlace& p : b.primaries) p.visible = false;
  for (BarPlace& p : b.secondaries) p.visible = false;
}

FlyTimer TimerFlyTick(SeriesBorder& b, bool panelShown, forms::Chance& chance) {
  FlyTimer t;
  if (b.step == FlyStep::setupCK1 || b.step == FlyStep::UnClock1) {
    for (Edge e : ClockwiseOrder) barOf(b, e) = startBar(b.way, e);
    b.leg = firstLeg(b.way);
    b.phase = FlyPhase::Visible;
    b.step = FlyStep::ShowOne;
    t.interval = 10;
  }
  if (b.step == FlyStep::setupCK2 || b.step == FlyStep::UnClock2) {
    b.leg = firstLeg(b.way);
    b.phase = FlyPhase::inVisible;
    b.step = FlyStep::HideOne;
    t.interval = 10;
  }
  if (b.step == FlyStep::ShowOne || b.step == FlyStep::HideOne) {
    switch (b.mode) {
      case FlyMode::FRAME: moveOneAtATime(b); break;
      case FlyMode::TwoFRAME: moveInPairs(b); break;
      case FlyMode::FourFRAME: moveAllFour(b); break;
    }
  }
  // A frame of a new colour goes up beneath the one just assembled.
  if (b.phase == FlyPhase::Visible && b.step == FlyStep::wait) {
    const int n = drawCycleColour(b.lastColour, 3, chance);
    b.secondaryColour = CycleFlyColour(n);
    b.secondaries = b.primaries;
    for (BarPlace& p : b.secondaries) p.visible = true;
    b.lastColour = n;
  }
  // The bars gone, they take a new colour for their next flight in.
  if (b.phase == FlyPhase::inVisible && b.step == FlyStep::wait) {
    const int n = drawCycleColour(b.lastColour, 2, chance);
    b.primaryColour = CycleFlyColour(n);
    b.lastColour = n;
  }
  if (b.step == FlyStep::wait) {
    t.interval = 4000;
    if (b.phase == FlyPhase::Visible) b.step = clockwise(b) ? FlyStep::setupCK2 : FlyStep::UnClock2;
    else b.step = AssemblyStart(b.way);
  }
  if (!panelShown) {
    HideSeriesBorder(b);
    t.interval = 500;
    t.stop = true;
  }
  return t;
}

}  // namespace game
