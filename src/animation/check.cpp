// The body check: a checker skates in a straight line at a skater standing on a random lane, the crowd
// reacts at the hit (on the path mover) and the checked skater shakes about the hit ring, a little less at
// every second frame, before the stage pause.
#include <algorithm>
#include <array>
#include <cstdlib>

#include "animation/path_kit.h"
#include "animation/play_routines.h"
#include "animation/skate_kit.h"
#include "shared/draws.h"
#include "shared/globals.h"
#include "shared/picture_library.h"

namespace game {

namespace {

using M = PuckMarker;
using P = PlayCodeWord;

// Where the checked skater and the checker stand, by code and pose: with pose 3 the checker comes from the
// right, with pose 4 from the left.
struct CheckRow {
  P code;
  int pose;
  Column skater;
  Column checker;
};

constexpr std::array<CheckRow, 6> Checks{{
    {P::CheckLeft, 3, {900, 60, 15, 1000, NoLimit}, {1760, 40, 20, 0, 2500}},
    {P::CheckLeft, 4, {1460, 40, 20, 0, 2200}, {760, 40, 20, 0, 1500}},
    {P::CheckNZ, 3, {2600, 50, 32}, {4100, 50, 34}},
    {P::CheckNZ, 4, {2800, 50, 32}, {1300, 50, 32}},
    {P::CheckRght, 3, {4800, 60, 15, 4900, NoLimit}, {5660, 40, 20, 0, 6400}},
    {P::CheckRght, 4, {5360, 40, 20, 0, 6100}, {4660, 40, 20, 0, 5400}},
}};

// In an end, a steep and short approach is pushed sideways by the checked skater's column.
struct EndPush {
  P code;
  int upTo;  // the checked skater's Left, up to this
  int fromRight, fromLeft;  // pose 3, pose 4
};

constexpr std::array<EndPush, 8> EndPushes{{
    {P::CheckLeft, 1500, 700, -400}, {P::CheckLeft, 1600, 600, -500},
    {P::CheckLeft, 1700, 500, -600}, {P::CheckLeft, 1800, 400, -700},
    {P::CheckRght, 5400, 700, -400}, {P::CheckRght, 5500, 600, -500},
    {P::CheckRght, 5600, 500, -600}, {P::CheckRght, 5700, 400, -700},
}};
constexpr std::array<int, 5> NeutralPushes{1000, 900, 800, 700, 600};

// The checker's speed by the shorter offset, in hundredths, coming more down or up than across, or not.
struct CheckSpeed {
  int upTo;
  int steep, flat;
};

constexpr std::array<CheckSpeed, 5> CheckSpeeds{{
    {300, 210, 200}, {400, 190, 180}, {500, 170, 160}, {600, 150, 140}, {NoLimit, 130, 130}}};

constexpr std::array<int, 4> LaneBases{100, 560, 1100, 1640};

// The shake: how far the checked skater is knocked off the ring at each frame from 20, by variant; the
// side flips at every frame, the reach falls at every second one. The shake ends past the last frame.
constexpr int ShakeFirst = 20;
constexpr std::array<int, 8> ShakeShort{120, 120, 90, 90, 60, 60, 30, 30};
constexpr std::array<int, 12> ShakeLong{120, 120, 100, 100, 80, 80, 60, 60, 40, 40, 20, 20};

M MarkerOf(P code) { return code == P::CheckLeft ? M::Left : code == P::CheckNZ ? M::Mid : M::Right; }

int Lane() {
  const int band = Draw(4);
  return 20 * Draw(28) + LaneBases[static_cast<std::size_t>(band - 1)];
}

const CheckRow* RowFor(P code, int pose) {
  for (const CheckRow& row : Checks)
    if (row.code == code && row.pose == pose) return &row;
  return nullptr;
}

// Steps 3 to 9: the checked skater's column, the ring on him, the checker's start, turned when flat and
// pushed aside when steep and short.
void PlaceChecker(const PlayStage& stage, const CheckRow& row) {
  MatchState& s = stage.match();
  Board& b = stage.rink();
  forms::Image& skater = b.ImgJoueur;
  forms::Shape& start = b.ShpePuckXample2;
  skater.setLeft(row.skater.Draw());
  stage.Marker(MarkerOf(row.code)).setLeft(LeftOf(skater) + (row.pose == 3 ? 480 : 180));
  b.ShapeCircumFO.move(skater.left(), skater.top());

  s.SpotY = Lane();
  start.setTop(s.SpotY);
  if (s.TableKind == kind::CHK) b.ImgJoueurREF.setPicture(library::Pose(row.pose == 3 ? 59 : 60));
  start.setLeft(row.checker.Draw());

  const int targetX = LeftOf(skater), targetY = TopOf(skater);
  const int dx = std::abs(targetX - LeftOf(start)), dy = std::abs(targetY - TopOf(start));
  if (dx >= dy && dy <= 500) {
    if (targetY > 1100 && LeftOf(start) >= 600 && LeftOf(start) <= 6500) start.setTop(targetY - 900);
    else if (targetY <= 1100) start.setTop(targetY + 900);
  }
  if (dx < dy && row.code == P::CheckNZ) {
    if (dx <= 400 && (row.pose == 3 || targetX >= 3001)) {
      const int push = DrawAmong(NeutralPushes);
      start.setLeft(LeftOf(start) + (row.pose == 3 ? push : -push));
    }
  } else if (dx < dy && dx <= 300) {
    for (const EndPush& push : EndPushes) {
      if (push.code != row.code || targetX > push.upTo) continue;
      start.setLeft(LeftOf(start) + (row.pose == 3 ? push.fromRight : push.fromLeft));
      break;
    }
  }
}

void SetUpCheck(const PlayStage& stage) {
  MatchState& s = stage.match();
  Board& b = stage.rink();
  const M marker = MarkerOf(s.PlayCode);
  s.SpotY = Lane();
  b.ImgJoueur.setVisible(false);
  for (M m : {M::Left, M::Mid, M::Right}) stage.Marker(m).setVisible(false);
  const CheckRow* row = RowFor(s.PlayCode, s.PoseIndex);
  if (s.TableKind == kind::CHK && row) {
    b.ImgJoueur.setPicture(library::Pose(s.PoseIndex));
    b.ImgJoueur.setTop(s.SpotY);
    stage.Marker(marker).setTop(s.SpotY + 1200);
    PlaceChecker(stage, *row);
  } else {
    // No check pose or no check card: the ring goes on the skater where he stands, and the checker starts
    // where it last stood.
    b.ShapeCircumFO.move(b.ImgJoueur.left(), b.ImgJoueur.top());
  }

  const forms::Shape& start = b.ShpePuckXample2;
  const int fromX = LeftOf(start), fromY = TopOf(start);
  const int toX = LeftOf(b.ImgJoueur), toY = TopOf(b.ImgJoueur);
  SetPath(s, fromX, fromY, toX, toY, PathDirWord::LeftM);
  const int dx = std::abs(toX - fromX), dy = std::abs(toY - fromY);
  for (const CheckSpeed& band : CheckSpeeds) {
    if (std::min(dx, dy) > band.upTo) continue;
    ScaleSteps(s, dy >= dx ? band.steep : band.flat);
    break;
  }
  ScaleSteps(s, settings().NoviceSpeed ? 150 : 200);
  s.DirX = s.DirY = PathDirWord::na;
  s.TmpPickA = s.TmpPickB = 0;
}

// The way the checked skater is knocked: the way the checker mostly travelled.
PathDirWord HitWay(const MatchState& s) {
  const bool across = s.StepX >= s.StepY;
  switch (s.PathDir) {
    case PathDirWord::LeftMTopP: return across ? PathDirWord::LEFT : PathDirWord::DOWN;
    case PathDirWord::LeftMTopM: return across ? PathDirWord::LEFT : PathDirWord::UPUP;
    case PathDirWord::LeftPTopP: return across ? PathDirWord::RIGHT : PathDirWord::DOWN;
    case PathDirWord::LeftPTopM: return across ? PathDirWord::RIGHT : PathDirWord::UPUP;
    default: return s.DirX;
  }
}

}  // namespace

// A check: set up on the first stage, then every stage launches the checker from the kept start.
void AnimCheck(const PlayStage& stage) {
  MatchState& s = stage.match();
  Board& b = stage.rink();
  if (s.PlayCode != P::CheckLeft && s.PlayCode != P::CheckRght && s.PlayCode != P::CheckNZ) return;
  b.ShpePuckXample2.setVisible(false);
  if (stage.FirstFrame()) SetUpCheck(stage);
  s.SpotY = TopOf(b.ShpePuckXample2);
  s.SpotX = LeftOf(b.ShpePuckXample2);
  b.ImgJoueurREF.move(s.SpotX, s.SpotY);
  stage.Marker(MarkerOf(s.PlayCode)).setVisible(false);
  b.ImgJoueurREF.setVisible(true);
  b.TimerGdPck.setInterval(100);
  b.TimerGdPck.setEnabled(true);
}

// One frame of the shake after the hit: from the path mover at the hit, then from the frame clock.
void AnimCheckHit(const PlayStage& stage) {
  MatchState& s = stage.match();
  Board& b = stage.rink();
  if (b.TimerGdPck.enabled()) b.TimerGdPck.setEnabled(false);
  s.DirX = HitWay(s);
  forms::Image& skater = b.ImgJoueur;
  const forms::Shape& ring = b.ShapeCircumFO;
  // The hit (the call before the frame clock runs) starts the shake at its first frame, wherever the
  // skater stands; a skater knocked no way stays on the ring and his shake still runs out.
  if (!b.TimerPukZoom2.enabled()) s.ZoomFrame = ShakeFirst;
  const bool shortShake = s.PlayVariant == 1;
  const int frames = shortShake ? static_cast<int>(ShakeShort.size()) : static_cast<int>(ShakeLong.size());
  if (s.ZoomFrame >= ShakeFirst + frames) {
    skater.move(ring.left(), ring.top());
    b.TimerPukZoom2.setEnabled(false);
    stage.PauseStage();
    return;
  }
  b.TimerPukZoom2.setInterval(60);
  const auto index = static_cast<std::size_t>(std::max(0, s.ZoomFrame - ShakeFirst));
  const int reach = shortShake ? ShakeShort[index] : ShakeLong[index];
  const int side = s.ZoomFrame % 2 == 0 ? 1 : -1;
  const PathDirWord way = s.DirX;
  const int knock = (way == PathDirWord::RIGHT || way == PathDirWord::DOWN ? 1 : -1) * side * reach;
  if (way == PathDirWord::LEFT || way == PathDirWord::RIGHT) skater.move(ring.left() + knock, ring.top());
  else if (way == PathDirWord::DOWN || way == PathDirWord::UPUP) skater.move(ring.left(), ring.top() + knock);
  if (s.ZoomFrame == ShakeFirst) b.TimerPukZoom2.setEnabled(true);
}

}  // namespace game
