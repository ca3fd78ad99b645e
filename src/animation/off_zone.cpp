// The skate into the offensive zone: a skater carries the puck from the edge of the zone to a spot drawn
// in it, and at every later stage on from where he stopped to a new spot of the same zone.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "animation/path_kit.h"
#include "animation/play_routines.h"
#include "animation/skate_kit.h"
#include "shared/draws.h"
#include "shared/picture_library.h"

namespace game {

namespace {

using M = PuckMarker;
using P = PlayCodeWord;

// A steep approach is turned aside by the skater's column: a drawn amount (or a fixed one when the row
// draws nothing) added or taken from his Left. Columns that no row holds are not turned.
struct SteepTurn {
  int above, upTo;  // the skater's Left: above `above` and up to `upTo`
  int sign;
  std::array<int, 5> amounts;
  int count;  // 0: the first amount, with no draw
};

struct OffZoneRow {
  P code;
  int pose;
  int firstColumn;
  M carried;
  int stickX;
  Column target;
  CornerRule corner;
  std::array<SteepTurn, 4> turns;
};

constexpr int StickY = 1200;

// The corners of the attacking ends, where a spot drawn too high or too low is brought back.
constexpr std::array<Corner, 7> LeftCorners{{
    {100, 1600, 1600, 1100, 1600}, {200, 1800, 1800, 1100, 1800}, {300, 1900, 1900, 1100, 1900},
    {400, 2000, 2000, 1100, 2000}, {500, NoLimit, 0, 1100, 2000}, {600, NoLimit, 0, 1100, 2100},
    {700, NoLimit, 0, 1000, 2200},
}};
constexpr std::array<Corner, 7> RightCorners{{
    {7200, 1600, 1600, 1100, 1600}, {7100, 1800, 1800, 1100, 1800}, {7000, 1900, 1900, 1100, 1900},
    {6900, 2000, 2000, 1100, 2000}, {6800, NoLimit, 0, 1100, 2000}, {6700, NoLimit, 0, 1100, 2100},
    {6600, NoLimit, 0, 1000, 2200},
}};

// The turns leave the skater's columns at 1401, above 1800 and below 2000 (left end) and 5601 (right end)
// untouched.
constexpr std::array<OffZoneRow, 2> OffZones{{
    {P::OZoneLeft, 25, 2700, M::Left, 260, {0, 100, 24}, {LeftCorners},
     {{{-NoLimit, 1000, 1, {1400, 1300, 1200, 1100, 1000}, 5},
       {1999, NoLimit, -1, {1300, 1200, 1100, 1000, 900}, 5},
       {1000, 1400, 1, {1000, 900, 800, 700}, 4},
       {1401, 1800, 1, {600}, 0}}}},
    {P::OZoneRght, 24, 4600, M::Right, 280, {4900, 100, 23}, {RightCorners},
     {{{-NoLimit, 5600, 1, {1100, 1000, 900, 800}, 4},
       {6099, NoLimit, -1, {1100, 1000, 900, 800}, 4},
       {5601, 6099, -1, {600}, 0},
       {0, 0, 1, {}, 0}}}},
}};

constexpr std::array<int, 4> LaneBases{100, 600, 1120, 1640};
constexpr std::array<int, 6> ShortFactors{250, 260, 270, 280, 290, 300};
constexpr std::array<int, 4> MiddleFactors{250, 260, 270, 280};

int Lane() {
  const int band = Draw(4);
  return 20 * Draw(27) + LaneBases[static_cast<std::size_t>(band - 1)];
}

void TurnSteepApproach(const OffZoneRow& row, int skaterX, forms::Shape& target) {
  for (const SteepTurn& turn : row.turns) {
    if (skaterX <= turn.above || skaterX > turn.upTo) continue;
    const int amount = turn.count == 0 ? turn.amounts[0] : turn.amounts[static_cast<std::size_t>(Draw(turn.count) - 1)];
    target.setLeft(skaterX + turn.sign * amount);
    return;
  }
}

}  // namespace

// A skate into the offensive zone: the first stage from the zone's edge on a drawn lane, each later one
// from where the skater stopped; the puck at his stick all the way.
void AnimOffZone(const PlayStage& stage) {
  MatchState& s = stage.match();
  Board& b = stage.rink();
  const OffZoneRow* row = RowOf(OffZones, s.PlayCode);
  if (!row) return;
  if (b.ShpePuckXample2.visible()) b.ShpePuckXample2.setVisible(false);
  forms::Image& skater = b.ImgJoueur;
  forms::Shape& carried = stage.Marker(row->carried);
  forms::Shape& target = b.ShpePuckMid;
  if (stage.FirstFrame()) {
    s.SpotY = Lane();
    if (s.TableKind == kind::OZ) {
      skater.setPicture(library::Pose(row->pose));
      skater.move(row->firstColumn, s.SpotY);
      carried.move(row->firstColumn + row->stickX, s.SpotY + StickY);
    }
  }
  target.setTop(Lane());
  const int column = row->target.Draw();
  target.setLeft(column);
  target.setTop(row->corner.Apply(column, TopOf(target)));

  const int skaterX = LeftOf(skater), skaterY = TopOf(skater);
  const int dx = std::abs(skaterX - LeftOf(target)), dy = std::abs(skaterY - TopOf(target));
  if (dx >= dy && dy <= 500) {
    if (skaterY > 1140 && LeftOf(target) >= 800 && LeftOf(target) <= 6500) target.setTop(skaterY - 1000);
    else if (skaterY <= 1140) target.setTop(skaterY + 900);
  }
  if (dx < dy && dx <= 500) TurnSteepApproach(*row, skaterX, target);

  LaySkatePath(s, skaterX, skaterY, target, ShortFactors, MiddleFactors);
  b.ShpePuckXample2.zOrder(0);

  stage.SoundOfFile({"PokOZ1", "PokOZ2", "PokNZOZ"});
  skater.move(s.SpotX, s.SpotY);
  carried.move(s.SpotX + row->stickX, s.SpotY + StickY);
  b.TimerGdPck.setInterval(150);
  b.TimerGdPck.setEnabled(true);
}

}  // namespace game
