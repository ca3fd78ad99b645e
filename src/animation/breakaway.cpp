// Two plays that carry the puck forward without a whistle: the breakaway (the puck sent from the neutral
// zone up to a skater already waiting in the end) and the skate through the neutral zone (the skater
// carries the puck at his stick to a point drawn in the zone, a new one at every stage).
#include <algorithm>
#include <array>
#include <cstdlib>

#include "animation/path_kit.h"
#include "animation/play_routines.h"
#include "board/carried_puck.h"
#include "shared/draws.h"
#include "shared/picture_library.h"

namespace game {

namespace {

using M = PuckMarker;

// The breakaway towards each end: the waiting skater's columns and the marker at his stick, the
// neutral-zone start's columns.
struct BreakawayRow {
  PlayCodeWord code;
  int pose;
  int skaterBase;  // + 100 per column, 1..9
  M marker;
  int markerFromSkater;
  int startBase;   // + 100 per column, 1..10
};

constexpr std::array<BreakawayRow, 2> Breakaways{{
    {PlayCodeWord::BAwayLeft, 1, 1400, M::Left, 320, 2800},
    {PlayCodeWord::BAwayRght, 2, 4700, M::Right, 520, 3900},
}};

// The skate from each side of the neutral zone: the skater's first place, the marker he carries and its
// place at his stick, the target's columns and the column past which a straight skate turns back.
struct SkateRow {
  PlayCodeWord code;
  int pose;
  int skaterLeft;
  M carried;
  int stickX;
  int targetBase, targetCap;
  int turnBackPast;
};

constexpr std::array<SkateRow, 2> Skates{{
    {PlayCodeWord::NeutZfrLeft, 20, 2300, M::Left, 60, 2750, 4400, 3600},
    {PlayCodeWord::NeutZfrRght, 21, 4800, M::Right, 640, 2650, 4300, 3500},
}};
constexpr int SkateStickY = 1160;

// Speeds, in hundredths.
constexpr std::array<int, 6> BreakawayFactors{200, 220, 240, 260, 280, 300};
constexpr std::array<int, 6> ShortSkateFactors{250, 260, 270, 280, 290, 300};
constexpr std::array<int, 4> MiddleSkateFactors{200, 220, 230, 240};
// Lanes: the breakaway skater's four bands of 30 steps, the skate's four bands of 28 steps, of 20 twips.
constexpr std::array<int, 4> BreakawayBases{100, 660, 1240, 1700};
constexpr std::array<int, 4> SkateBases{100, 560, 1100, 1640};
// A straight skate is turned by one of these.
constexpr std::array<int, 3> SkateTurns{800, 700, 600};

int Lane(const std::array<int, 4>& bases, int steps) {
  const int band = Draw(4);
  return Draw(steps) * 20 + bases[static_cast<std::size_t>(band - 1)];
}

void SetUpBreakaway(const PlayStage& stage, const BreakawayRow& row) {
  MatchState& s = stage.match();
  Board& b = stage.rink();
  const int factor = DrawAmong(BreakawayFactors);
  s.SpeedFactor = factor / 100.0;
  s.SpotY = Lane(BreakawayBases, 30);
  b.ImgJoueur.setTop(s.SpotY);
  forms::Shape& marker = stage.Marker(row.marker);
  marker.setTop(s.SpotY + 1060);
  const int half = Draw(5), step = Draw(14);
  b.ShpePuckMid.setTop(step * 120 + (half <= 2 ? 0 : 1680));

  const int skaterLeft = Draw(9) * 100 + row.skaterBase;
  const int startLeft = Draw(10) * 100 + row.startBase;
  if (s.TableKind == kind::BRK) {
    b.ImgJoueur.setPicture(library::Pose(row.pose));
    b.ImgJoueur.setLeft(skaterLeft);
  }
  marker.setLeft(skaterLeft + row.markerFromSkater);
  b.ShpePuckMid.setLeft(startLeft);

  const int fromX = LeftOf(b.ShpePuckMid), fromY = TopOf(b.ShpePuckMid);
  const int toX = LeftOf(marker), toY = TopOf(marker);
  SetPath(s, fromX, fromY, toX, toY);
  s.SpotX = fromX;
  s.SpotY = fromY;

  QuickenFlight(s, std::abs(toX - fromX), std::abs(toY - fromY), factor);

  ClearPathScratch(s);
  b.ShpePuckXample2.zOrder(0);
  stage.SetFirstFrame(false);
}

// Steps 2 to 8 of every stage of the skate: a new target in the neutral zone, turned when the skate would
// run flat or straight, and the path to it from where the skater stands.
void AimSkate(const PlayStage& stage, const SkateRow& row) {
  MatchState& s = stage.match();
  Board& b = stage.rink();
  forms::Shape& target = b.ShpePuckMid;
  target.setTop(Lane(SkateBases, 28));
  target.setLeft(std::min(Draw(34) * 50 + row.targetBase, row.targetCap));

  const int skaterX = LeftOf(b.ImgJoueur), skaterY = TopOf(b.ImgJoueur);
  const int dx = std::abs(skaterX - LeftOf(target)), dy = std::abs(skaterY - TopOf(target));
  if (dx >= dy && dy <= 500) {
    if (skaterY > 1150 && LeftOf(target) >= 2700 && LeftOf(target) <= 4500) target.setTop(skaterY - 1000);
    else if (skaterY <= 1150) target.setTop(skaterY + 1000);
  }
  if (dx < dy && dx <= 500) {
    const int turn = DrawAmong(SkateTurns);
    target.setLeft(skaterX > row.turnBackPast ? skaterX - turn : skaterX + turn);
  }

  LaySkatePath(s, skaterX, skaterY, target, ShortSkateFactors, MiddleSkateFactors);
  b.ShpePuckXample2.zOrder(0);
  stage.SetFirstFrame(false);
}

}  // namespace

// A breakaway: set up once; every stage sends the puck again from the same start to the waiting skater,
// who shows with the marker as it arrives.
void AnimBreakaway(const PlayStage& stage) {
  MatchState& s = stage.match();
  Board& b = stage.rink();
  const BreakawayRow* row = RowOf(Breakaways, s.PlayCode);
  if (!row) return;
  if (stage.FirstFrame()) SetUpBreakaway(stage, *row);
  b.ShpePuckXample2.move(s.SpotX, s.SpotY);
  b.TimerGdPck.setInterval(100);
  stage.Marker(row->marker).setVisible(false);
  ShowThePuck(stage.match(), stage.rink(), b.ShpePuckXample2);
  b.ImgJoueur.setVisible(false);
  b.TimerGdPck.setEnabled(true);
  stage.SoundOfFile({"PokBRK"});
}

// A skate through the neutral zone: the skater takes his lane on the first stage, then every stage skates
// on from where he stands to a new point, the puck at his stick.
void AnimNeutralZone(const PlayStage& stage) {
  MatchState& s = stage.match();
  Board& b = stage.rink();
  const SkateRow* row = RowOf(Skates, s.PlayCode);
  if (!row) return;
  if (stage.FirstFrame()) {
    const int lane = Lane(SkateBases, 28);
    if (s.TableKind == kind::NZ) {
      b.ImgJoueur.setPicture(library::Pose(row->pose));
      b.ImgJoueur.move(row->skaterLeft, lane);
      stage.Marker(row->carried).move(row->skaterLeft + row->stickX, lane + SkateStickY);
    }
    for (M m : {M::Left, M::Mid, M::Right}) stage.Marker(m).setVisible(false);
    b.ShpePuckXample2.setVisible(false);
  }
  AimSkate(stage, *row);
  b.ImgJoueur.move(s.SpotX, s.SpotY);
  forms::Shape& carried = stage.Marker(row->carried);
  carried.move(s.SpotX + row->stickX, s.SpotY + SkateStickY);
  ShowThePuck(stage.match(), stage.rink(), carried);
  b.TimerGdPck.setInterval(150);
  b.TimerGdPck.setEnabled(true);
  stage.SoundOfFile({"PokNZ1", "PokNZOZ"});
}

}  // namespace game
