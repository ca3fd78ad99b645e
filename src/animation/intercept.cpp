// The interception: the puck flies towards a point while a skater skates to the same point, so that both
// meet there; after an answered shot the interceptor comes down from the top boards and the puck comes up
// the ice to meet him. Every later stage he carries the puck on to a new point of the same zone.
#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>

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

// The interception in each zone: the marker the skater carries, the puck that flies to him, and the
// columns he and his target are drawn in, by his pose.
struct InterceptRow {
  P code;
  M carried, flying;
  Column facingRight, facingLeft;  // pose 15, pose 16
};

constexpr std::array<InterceptRow, 3> Intercepts{{
    {P::ItceptNtrlZn, M::Left, M::Right, {2350, 50, 39}, {2850, 50, 39}},
    {P::ItceptRight, M::Right, M::Left, {4760, 40, 36}, {5260, 40, 31}},
    {P::ItceptLeft, M::Left, M::Right, {660, 40, 31}, {860, 40, 34}},
}};

// After an answered shot: the interceptor's columns along the top boards, where his path ends at the end
// boards, and the way the puck comes up to meet him.
struct ShotInterceptRow {
  P code;
  int skaterBase;  // + 100 per column, 1..5
  int targetLeft;
  const char* puckWay;
};

constexpr std::array<ShotInterceptRow, 2> ShotIntercepts{{
    {P::ItceptLeft, 1000, 300, "LeftMTopM"},
    {P::ItceptRight, 5600, 6800, "LeftPTopM"},
}};

constexpr std::array<int, 3> LaneBases{80, 840, 1600};
constexpr std::array<int, 4> FlatShifts{1100, 1000, 900, 800};
constexpr std::array<int, 3> LeftEndTurns{800, 700, 600};
constexpr std::array<int, 5> NeutralTurns{1000, 900, 800, 700, 600};
constexpr std::array<int, 3> RightTurnsFacingRight{700, 600, 500};
constexpr std::array<int, 2> RightTurnsFacingLeft{600, 500};
constexpr std::array<int, 6> EndFactors{250, 260, 270, 280, 290, 300};
constexpr std::array<int, 4> NeutralFactors{250, 260, 270, 280};
constexpr int StickY = 960;

int Lane() {
  const int band = Draw(3);
  return 40 * Draw(20) + LaneBases[static_cast<std::size_t>(band - 1)];
}

int StickX(int pose) { return pose == 15 ? 620 : 60; }

bool Placed(const MatchState& s) { return s.TableKind == kind::ITCP && (s.PoseIndex == 15 || s.PoseIndex == 16); }

bool AnsweredShot(const MatchState& s) { return s.PrevCardCode == kind::BS || s.PrevCardCode == kind::WS; }

// A steep approach is turned aside, by zone, pose and the skater's column.
void TurnSteepApproach(const PlayStage& stage, const InterceptRow& row, int dx) {
  MatchState& s = stage.match();
  forms::Shape& target = stage.rink().ShpePuckMid;
  const int x = LeftOf(stage.rink().ImgJoueur);
  const bool facingRight = s.PoseIndex == 15;
  if (s.TmpPickA >= s.TmpPickB) return;
  if (row.code == P::ItceptLeft && dx <= 400) {
    if (x <= 1100) target.setLeft(x + DrawAmong(LeftEndTurns));
    else if (x >= 1700) target.setLeft(x - DrawAmong(LeftEndTurns));
    else if (x > 1200) target.setLeft(facingRight ? x - 500 : x + 500);
  } else if (row.code == P::ItceptNtrlZn && dx <= 500) {
    const int turn = DrawAmong(NeutralTurns);
    target.setLeft(x <= (facingRight ? 3400 : 3900) ? x + turn : x - turn);
  } else if (row.code == P::ItceptRight && facingRight && dx <= 500) {
    const int turn = DrawAmong(RightTurnsFacingRight);
    target.setLeft(x <= 5500 ? x + turn : x - turn);
  } else if (row.code == P::ItceptRight && s.PoseIndex == 16 && dx <= 400) {
    const int turn = DrawAmong(RightTurnsFacingLeft);
    target.setLeft(x > 5900 ? x - turn : x + turn);
  }
}

// The first run's flying puck after an answered shot: it starts below the landing point, as far again as
// the skater comes down, and comes up to it; the marker at the stick waits at the landing point.
int LaunchShotPuck(const PlayStage& stage, const InterceptRow& row, const ShotInterceptRow& shot) {
  MatchState& s = stage.match();
  Board& b = stage.rink();
  forms::Shape& carried = stage.Marker(row.carried);
  const forms::Shape& landing = b.ShpePuckXample2;
  const int targetTop = TopOf(b.ShpePuckMid);
  const int k = targetTop <= 800 || targetTop >= 1000 ? 150 : 160;
  const int gap = TopOf(landing) - TopOf(carried);
  stage.Marker(row.flying).move(carried.left(), TopOf(landing) + Scaled(gap, k));
  s.PlaySoundFile = shot.puckWay;
  carried.move(landing.left(), landing.top());
  return k;
}

// The first run's flying puck otherwise: as far beyond the landing point as the stick is before it,
// running back along the skater's path mirrored across.
void LaunchLoosePuck(const PlayStage& stage, const InterceptRow& row) {
  MatchState& s = stage.match();
  Board& b = stage.rink();
  forms::Shape& carried = stage.Marker(row.carried);
  const forms::Shape& landing = b.ShpePuckXample2;
  const bool rightwards = s.DirX == PathDirWord::LeftP;
  const int gap = rightwards ? LeftOf(landing) - LeftOf(carried) : LeftOf(carried) - LeftOf(landing);
  stage.Marker(row.flying).move(LeftOf(carried) + (rightwards ? 2 * gap : -2 * gap), carried.top());
  s.PlaySoundFile = std::string(rightwards ? "LeftM" : "LeftP") + (s.DirY == PathDirWord::TopM ? "TopM" : "TopP");
  carried.move(landing.left(), landing.top());
}

void AimInterception(const PlayStage& stage, const InterceptRow& row) {
  MatchState& s = stage.match();
  Board& b = stage.rink();
  forms::Image& skater = b.ImgJoueur;
  forms::Shape& target = b.ShpePuckMid;
  forms::Shape& carried = stage.Marker(row.carried);
  const bool first = stage.FirstFrame();
  const bool placed = Placed(s);
  const Column& columns = s.PoseIndex == 15 ? row.facingRight : row.facingLeft;

  if (first) {
    s.SpotY = Lane();
    if (placed) {
      skater.setPicture(library::Pose(s.PoseIndex));
      skater.setTop(s.SpotY);
      carried.setTop(s.SpotY + StickY);
    }
  }
  target.setTop(Lane());
  if (first) {
    const int left = columns.Draw();
    if (placed) {
      skater.setLeft(left);
      carried.setLeft(left + StickX(s.PoseIndex));
    }
  }
  target.setLeft(columns.Draw());

  const int dx = std::abs(LeftOf(skater) - LeftOf(target)), dy = std::abs(TopOf(skater) - TopOf(target));
  s.TmpPickA = dx;
  s.TmpPickB = dy;
  if (dx >= dy) {
    s.TmpPickB = DrawAmong(FlatShifts);
    const int y = TopOf(skater);
    if (y <= 1200 && dy <= 500) target.setTop(y + s.TmpPickB);
    else if (y > 1200 && dy <= 500 && LeftOf(target) >= 700 && LeftOf(target) <= 6500) target.setTop(y - s.TmpPickB);
  }
  TurnSteepApproach(stage, row, dx);

  const bool shot = first && AnsweredShot(s);
  const ShotInterceptRow* shotRow = shot ? RowOf(ShotIntercepts, row.code) : nullptr;
  if (shotRow) {
    skater.setLeft(shotRow->skaterBase + 100 * Draw(5));
    if (placed) {
      skater.setTop(120);
      carried.setTop(1080);
    }
    carried.setLeft(LeftOf(skater) + StickX(s.PoseIndex));
    target.setLeft(shotRow->targetLeft);
  }
  if (shot) target.setTop(700 + 100 * Draw(3));
  if (first) b.ShpePuckXample2.move(target.left() + StickX(s.PoseIndex), target.top() + StickY);

  const int fromX = LeftOf(skater), fromY = TopOf(skater);
  SetPath(s, fromX, fromY, LeftOf(target), TopOf(target), PathDirWord::LeftM);
  s.SpotX = fromX;
  s.SpotY = fromY;
  int k = 0;
  if (shotRow) k = LaunchShotPuck(stage, row, *shotRow);
  else if (first && !shot) LaunchLoosePuck(stage, row);

  const int shorter = std::min(std::abs(fromX - LeftOf(target)), std::abs(fromY - TopOf(target)));
  int factor = 0;
  if (shorter <= 1000) factor = row.code == P::ItceptNtrlZn ? DrawAmong(NeutralFactors) : DrawAmong(EndFactors);
  else if (shorter <= 1500) factor = DrawAmong(NeutralFactors);
  if (factor) {
    s.SpeedFactor = factor / 100.0;
    ScaleSteps(s, factor);
  }
  ScaleSteps(s, 85);
  if (shotRow) {
    s.TmpPickA = s.StepX;
    s.TmpPickB = Scaled(s.StepY, k);
  }
  if (!first) ClearPathScratch(s);
}

}  // namespace

// An interception: the first stage brings the puck and the skater together at the landing point; a later
// stage carries the puck on from where he stands.
void AnimIntercept(const PlayStage& stage) {
  MatchState& s = stage.match();
  Board& b = stage.rink();
  const InterceptRow* row = RowOf(Intercepts, s.PlayCode);
  if (!row) return;
  b.ShpePuckXample2.setVisible(false);
  b.ShpePuckMid.setVisible(false);
  AimInterception(stage, *row);
  b.ImgJoueur.move(s.SpotX, s.SpotY);
  if (stage.FirstFrame()) {
    stage.Marker(row->carried).setVisible(false);
    ShowThePuck(stage.match(), stage.rink(), stage.Marker(row->flying));
  } else {
    stage.Marker(row->flying).setVisible(false);
    stage.Marker(row->carried).move(s.SpotX + StickX(s.PoseIndex), s.SpotY + StickY);
  }
  b.TimerGdPck.setInterval(150);
  b.TimerGdPck.setEnabled(true);
  stage.Sound(stage.FirstFrame() ? "PokITCP" : "PokITCP2");
}

}  // namespace game
