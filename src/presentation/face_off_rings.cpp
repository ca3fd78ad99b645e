/*
 * Holds the face-off staging's fixed positions, sizes and colours in constant tables and answers
 * lookups into them by dot, step, shade, disc or width. Steps, shades and discs count from 1, so
 * each lookup subtracts one before indexing. The shade and disc lookups use at(), which throws
 * std::out_of_range outside 1..8 or 1..13. A key that may be absent gives nullptr, an empty ring
 * or std::nullopt instead: a dot with no drop lines or no ring, or a goal-ring width not in its
 * table. Only the right top dot's trail is stored, and the other end-zone dots get shifted copies
 * of it.
 */
#include "presentation/face_off_rings.h"

#include <span>

namespace game {
namespace {

using F = FaceOffSpotCode;

// One row for each neutral-zone dot plus the centre, and none for the end-zone dots, so
// DropLinesOf returns nullptr for those. With the 120-twip step, a top dot's puck goes from 840
// through 960, 1080 and 1200 and ends on reaching 1320. The centre ends only past its line, so its
// puck reaches 2280, goes on, and ends at 2400.
constexpr std::array<DropLines, 5> Drops{{
    {F::NZCtrIce, 1800, 2280, true, 1800},
    {F::NZTL, 840, 1320, false, 840},
    {F::NZBL, 2880, 3240, false, 2880},
    {F::NZTR, 840, 1320, false, 840},
    {F::NZBR, 2880, 3240, false, 2880},
}};

using EndRing = std::array<TwipPoint, 16>;
using CentreRing = std::array<TwipPoint, 30>;

// Each ring clockwise from step 1, just right of its top; standard ice, then custom-colour ice. The left
// bottom ring is the one the others are laid out from, moved to their dots.
constexpr EndRing LeftBtmStd{{{1700, 2140}, {1880, 2300}, {1950, 2480}, {1980, 2680}, {1950, 2860}, {1840, 3040},
                              {1680, 3180}, {1440, 3230}, {1180, 3180}, {1000, 3030}, {900, 2860}, {870, 2660},
                              {900, 2440}, {1010, 2280}, {1180, 2130}, {1440, 2080}}};
constexpr EndRing LeftBtmCustom{{{1710, 2130}, {1890, 2300}, {1980, 2480}, {1990, 2680}, {1950, 2860}, {1830, 3040},
                                 {1660, 3150}, {1440, 3210}, {1190, 3150}, {1000, 3020}, {910, 2860}, {870, 2660},
                                 {890, 2440}, {990, 2260}, {1170, 2130}, {1420, 2060}}};
constexpr EndRing LeftTopStd{{{1700, 420}, {1880, 580}, {1950, 760}, {1990, 960}, {1950, 1140}, {1840, 1320},
                              {1680, 1460}, {1440, 1510}, {1180, 1460}, {1000, 1310}, {900, 1140}, {870, 940},
                              {900, 720}, {1010, 560}, {1180, 410}, {1440, 360}}};
constexpr EndRing LeftTopCustom{{{1710, 390}, {1890, 560}, {1980, 740}, {1990, 940}, {1950, 1120}, {1830, 1300},
                                 {1660, 1410}, {1440, 1470}, {1190, 1410}, {1000, 1280}, {910, 1120}, {870, 920},
                                 {890, 700}, {990, 520}, {1170, 390}, {1420, 320}}};
constexpr EndRing RightTopStd{{{6760, 420}, {6940, 580}, {7010, 760}, {7050, 960}, {7010, 1140}, {6900, 1320},
                               {6740, 1460}, {6500, 1510}, {6240, 1460}, {6060, 1310}, {5960, 1140}, {5930, 940},
                               {5960, 720}, {6070, 560}, {6240, 410}, {6500, 340}}};
constexpr EndRing RightTopCustom{{{6770, 390}, {6950, 560}, {7040, 740}, {7050, 940}, {7010, 1120}, {6890, 1300},
                                  {6720, 1410}, {6500, 1470}, {6250, 1410}, {6060, 1280}, {5970, 1120}, {5930, 920},
                                  {5950, 700}, {6050, 520}, {6230, 390}, {6480, 320}}};
constexpr EndRing RightBtmStd{{{6760, 2170}, {6940, 2330}, {7010, 2510}, {7050, 2710}, {7010, 2890}, {6900, 3070},
                               {6740, 3210}, {6500, 3280}, {6240, 3210}, {6060, 3060}, {5960, 2890}, {5930, 2690},
                               {5960, 2470}, {6070, 2310}, {6240, 2160}, {6500, 2110}}};
constexpr EndRing RightBtmCustom{{{6770, 2130}, {6950, 2300}, {7040, 2480}, {7050, 2680}, {7010, 2860}, {6890, 3040},
                                  {6720, 3150}, {6500, 3200}, {6250, 3150}, {6060, 3020}, {5970, 2860}, {5930, 2660},
                                  {5950, 2440}, {6050, 2260}, {6230, 2130}, {6480, 2060}}};
// The centre ring has 30 points, but the staging advances its light two steps a tick, so only the
// even-numbered points are visited.
constexpr CentreRing CentreStd{{{4120, 980},  {4270, 1010}, {4400, 1100}, {4520, 1220}, {4610, 1360}, {4670, 1530},
                                {4710, 1700}, {4710, 1800}, {4670, 2050}, {4610, 2220}, {4520, 2360}, {4400, 2480},
                                {4270, 2570}, {4120, 2620}, {3960, 2640}, {3800, 2620}, {3650, 2570}, {3520, 2480},
                                {3400, 2360}, {3310, 2220}, {3250, 2050}, {3210, 1800}, {3210, 1700}, {3250, 1530},
                                {3310, 1360}, {3400, 1220}, {3520, 1100}, {3650, 1010}, {3800, 960},  {3960, 940}}};
constexpr CentreRing CentreCustom{{{4120, 980},  {4270, 1010}, {4400, 1100}, {4530, 1220}, {4610, 1360}, {4670, 1530},
                                   {4710, 1700}, {4710, 1800}, {4670, 2050}, {4610, 2220}, {4520, 2370}, {4400, 2480},
                                   {4280, 2580}, {4120, 2620}, {3960, 2640}, {3800, 2620}, {3650, 2570}, {3520, 2480},
                                   {3380, 2360}, {3310, 2220}, {3250, 2050}, {3210, 1800}, {3210, 1700}, {3250, 1530},
                                   {3310, 1360}, {3400, 1210}, {3520, 1100}, {3650, 1010}, {3800, 960},  {3960, 940}}};

// The neutral-zone dots fall to the default and get an empty span, so FOLightPoint answers nothing
// for any step on them.
std::span<const TwipPoint> RingOf(FaceOffSpotCode spot, bool custom) {
  switch (spot) {
    case F::FOLeftBtm: return custom ? LeftBtmCustom : LeftBtmStd;
    case F::FOLeftTop: return custom ? LeftTopCustom : LeftTopStd;
    case F::FORightTop: return custom ? RightTopCustom : RightTopStd;
    case F::FORightBtm: return custom ? RightBtmCustom : RightBtmStd;
    case F::NZCtrIce: return custom ? CentreCustom : CentreStd;
    default: return {};
  }
}

// Shade n is entry n-1, with eight entries in each ramp.
constexpr std::array<forms::Color, 8> EndZoneRamp{245,      6908414,  10395390, 11382270,
                                                  11842814, 12961278, 14079742, 14737662};
constexpr std::array<forms::Color, 8> CentreRamp{8738311,  14717196, 16036934, 16238197,
                                                 16372110, 16506284, 16574144, 16708318};

// Disc 1 is the smallest and disc 13 the largest, and each size is used as both width and height.
constexpr std::array<int, TrailDiscs> DiscSizes{195, 255, 360, 480, 540, 660, 780, 900, 1020, 1140, 1275, 1395, 1515};
constexpr std::array<int, TrailDiscs> DiscBorders{2, 2, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4};
// At the right top dot, disc 1 first.
constexpr std::array<TwipPoint, TrailDiscs> RightTopDiscs{{{6400, 1090}, {6380, 1060}, {6320, 1000}, {6260, 940},
                                                            {6220, 880}, {6180, 820}, {6120, 760}, {6060, 680},
                                                            {6000, 600}, {5940, 500}, {5880, 400}, {5800, 340},
                                                            {5740, 260}}};

struct GoalRingRow {
  int width;
  TwipPoint left, right;
};
// Each row is 240 narrower than the one before, the step StepGoalRing takes. The left places move
// 120 right each row, half that step, so the left ring keeps its horizontal centre: 1815 at left
// 40 becomes 1575 at left 160.
constexpr std::array<GoalRingRow, 8> GoalRing{{
    {1815, {40, -160}, {10200, -160}},
    {1575, {160, -60}, {10340, -60}},
    {1335, {280, 60}, {10460, 60}},
    {1095, {400, 180}, {10580, 180}},
    {855, {520, 300}, {10700, 300}},
    {615, {640, 420}, {10820, 420}},
    {375, {760, 540}, {10940, 540}},
    {135, {880, 660}, {11060, 660}},
}};

}  // namespace

// A linear search over Drops. The pointer refers into the static table, so it stays valid after
// the call.
const DropLines* DropLinesOf(FaceOffSpotCode spot) {
  for (const DropLines& d : Drops)
    if (d.spot == spot) return &d;
  return nullptr;
}

std::optional<TwipPoint> FOLightPoint(FaceOffSpotCode spot, CircleWayWord way, int step, bool customIce) {
  const std::span<const TwipPoint> ring = RingOf(spot, customIce);
  const int n = static_cast<int>(ring.size());
  // A step outside 1..n gives nothing, and on an empty ring that is every step.
  if (step < 1 || step > n) return std::nullopt;
  // Counter-clockwise keeps step 1 and maps step s to n+2-s. On a 16-point ring, step 2 gives
  // point 16 and step 16 gives point 2.
  const int clockwiseStep = way == CircleWayWord::CounterClock && step > 1 ? n + 2 - step : step;
  return ring[static_cast<std::size_t>(clockwiseStep - 1)];
}

// Shades outside 1..8 throw instead of being clamped.
forms::Color EndZoneShade(int shade) { return EndZoneRamp.at(static_cast<std::size_t>(shade - 1)); }
forms::Color CentreShade(int shade) { return CentreRamp.at(static_cast<std::size_t>(shade - 1)); }

int TrailDiscSize(int disc) { return DiscSizes.at(static_cast<std::size_t>(disc - 1)); }
int TrailDiscBorder(int disc) { return DiscBorders.at(static_cast<std::size_t>(disc - 1)); }

// Bottom dots add 1910 to top and left dots subtract 5000 from left. For example, disc 1 at the
// left bottom dot moves from {6400, 1090} to {1400, 3000}.
TwipPoint TrailDiscPlace(FaceOffSpotCode spot, int disc) {
  TwipPoint p = RightTopDiscs.at(static_cast<std::size_t>(disc - 1));
  if (spot == F::FORightBtm || spot == F::FOLeftBtm) p.top += 1910;
  if (spot == F::FOLeftTop || spot == F::FOLeftBtm) p.left -= 5000;
  return p;
}

// Only a width listed in the table matches, and any other width gives nothing.
std::optional<TwipPoint> GoalRingPlace(int width, bool leftScore) {
  for (const GoalRingRow& row : GoalRing)
    if (row.width == width) return leftScore ? row.left : row.right;
  return std::nullopt;
}

}  // namespace game
