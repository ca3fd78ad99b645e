// The regain: a skater skates to a loose puck lying by a ring and takes it; every later stage he carries
// it from where he stands to a new point of the same zone.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "animation/path_kit.h"
#include "animation/play_routines.h"
#include "animation/skate_kit.h"
#include "board/carried_puck.h"
#include "shared/draws.h"
#include "shared/picture_library.h"

namespace game {

namespace {

using M = PuckMarker;
using P = PlayCodeWord;

// The regain in each zone: the marker the skater carries and the columns he and the ring are drawn in.
struct RegainRow {
  P code;
  M carried;
  Column column;
  CornerRule corner;
};

// The corners of the ends, where a spot drawn too high or too low is brought back onto the ice.
constexpr std::array<Corner, 6> RightCorners{{
    {7100, 1800, 1800, 1000, 1800}, {7000, 1800, 1900, 1000, 1900}, {6900, 2000, 2000, 1000, 2000},
    {6800, 2000, 2000, 1000, 2000}, {6700, NoLimit, 0, 1000, 2100}, {6600, NoLimit, 0, 1000, 2100},
}};
constexpr std::array<Corner, 5> LeftCorners{{
    {100, 1900, 1900, 1000, 1900}, {200, 2000, 2000, 1000, 2000}, {300, 2000, 2000, 1000, 2000},
    {400, NoLimit, 0, 1000, 2100}, {500, NoLimit, 0, 1000, 2100},
}};

constexpr std::array<RegainRow, 3> Regains{{
    {P::RcverZoneLft, M::Left, {0, 100, 21}, {LeftCorners}},
    {P::RcverZoneRght, M::Right, {4900, 100, 22}, {RightCorners}},
    {P::RcverNtrlZne, M::Mid, {2550, 50, 40, 0, 4500}, {}},
}};

constexpr std::array<int, 3> LaneBases{80, 740, 1400};
constexpr std::array<int, 4> NeutralTurns{900, 800, 700, 600};
constexpr std::array<int, 4> NeutralFactors{250, 260, 270, 280};
constexpr std::array<int, 6> ZoneFactors{250, 260, 290, 300, 270, 280};
constexpr std::array<int, 4> MiddleFactors{250, 260, 270, 280};
constexpr int StickY = 1200;

int Lane() {
  const int band = Draw(3);
  return 20 * Draw(35) + LaneBases[static_cast<std::size_t>(band - 1)];
}

// Where the puck lies from the skater's Left: at his stick as he takes it (pose 32 reaches further).
int StickX(int pose) { return pose == 32 ? 400 : 280; }

bool Placed(const MatchState& s) { return s.TableKind == kind::RCVR && (s.PoseIndex == 32 || s.PoseIndex == 33); }

void PlaceSkater(const PlayStage& stage, const RegainRow& row) {
  MatchState& s = stage.match();
  Board& b = stage.rink();
  s.SpotY = Lane();
  const bool placed = Placed(s);
  forms::Shape& carried = stage.Marker(row.carried);
  if (placed) {
    b.ImgJoueur.setPicture(library::Pose(s.PoseIndex));
    b.ImgJoueur.setTop(s.SpotY);
    carried.setTop(s.SpotY + StickY);
  }
  const int left = row.column.Draw();
  if (!placed) return;
  b.ImgJoueur.setLeft(left);
  b.ImgJoueur.setTop(row.corner.Apply(left, TopOf(b.ImgJoueur)));
  carried.setLeft(left + (s.PoseIndex == 32 ? 420 : 280));
}

// Steps 3 to 10 of every stage: a new ring, turned when the skate would run flat or straight, and the
// path to it.
void AimAtRing(const PlayStage& stage, const RegainRow& row) {
  MatchState& s = stage.match();
  Board& b = stage.rink();
  forms::Shape& ring = b.ShapeCircumFO;
  ring.setTop(Lane());
  const int ringLeft = row.column.Draw();
  ring.setLeft(ringLeft);
  ring.setTop(row.corner.Apply(ringLeft, TopOf(ring)));

  const int skaterX = LeftOf(b.ImgJoueur), skaterY = TopOf(b.ImgJoueur);
  const int dx = std::abs(skaterX - LeftOf(ring)), dy = std::abs(skaterY - TopOf(ring));
  if (dx >= dy && dy <= 500) {
    if (skaterY > 1000 && LeftOf(ring) >= 600 && LeftOf(ring) <= 6500) ring.setTop(skaterY - 900);
    else if (skaterY <= 1000) ring.setTop(skaterY + 900);
  }
  if (dx < dy && dx <= 500) {
    if (row.code == P::RcverNtrlZne) {
      const int turn = DrawAmong(NeutralTurns);
      ring.setLeft(skaterX <= 3550 ? skaterX + turn : skaterX - turn);
    } else {
      const int past = row.code == P::RcverZoneRght ? 5750 : 1350;
      ring.setLeft(skaterX > past ? skaterX - 700 : skaterX + 700);
    }
  }
  if (stage.FirstFrame()) b.ShpePuckXample2.move(ring.left() + StickX(s.PoseIndex), ring.top() + StickY);

  SetPath(s, skaterX, skaterY, LeftOf(ring), TopOf(ring), PathDirWord::LeftM);
  ScaleSteps(s, 85);
  s.SpotX = skaterX;
  s.SpotY = skaterY;
  const int shorter = std::min(std::abs(skaterX - LeftOf(ring)), std::abs(skaterY - TopOf(ring)));
  int factor = 0;
  if (shorter <= 1000)
    factor = row.code == P::RcverNtrlZne ? DrawAmong(NeutralFactors) : DrawAmong(ZoneFactors);
  else if (shorter <= 1500)
    factor = DrawAmong(MiddleFactors);
  if (factor) {
    s.SpeedFactor = factor / 100.0;
    ScaleSteps(s, factor);
  }
  ClearPathScratch(s);
  b.ShpePuckXample2.zOrder(0);
}

}  // namespace

// A regain: the first stage skates to the loose puck; a later stage carries it on to a new ring.
void AnimRecover(const PlayStage& stage) {
  MatchState& s = stage.match();
  Board& b = stage.rink();
  const RegainRow* row = RowOf(Regains, s.PlayCode);
  if (!row) return;
  for (M m : {M::Left, M::Mid, M::Right}) stage.Marker(m).setVisible(false);
  b.ShpePuckXample2.setVisible(false);
  const bool first = stage.FirstFrame();
  if (first) PlaceSkater(stage, *row);
  AimAtRing(stage, *row);
  b.ImgJoueur.move(s.SpotX, s.SpotY);
  if (first) {
    ShowThePuck(stage.match(), stage.rink(), b.ShpePuckXample2);
  } else {
    const double x = s.SpotX + StickX(s.PoseIndex), y = s.SpotY + StickY;
    for (M m : {M::Left, M::Mid, M::Right}) stage.Marker(m).move(x, y);
    ShowThePuck(stage.match(), stage.rink(), stage.Marker(row->carried));
  }
  b.TimerGdPck.setInterval(150);
  b.TimerGdPck.setEnabled(true);
  stage.Sound("PokRCVR");
}

}  // namespace game
