// The long shots at the net, shown as puck paths: the slap shot and the wrist shot from the zone (the
// shooter's spot and the target at the net drawn, faster the shorter the shot), the wrist shot along the
// top of the zone (straight sideways), and the deflected shots, which fly the path the rules laid.
#include <array>
#include <cstdlib>
#include <span>

#include "animation/path_kit.h"
#include "animation/play_routines.h"
#include "animation/shot_speeds.h"
#include "board/carried_puck.h"
#include "shared/draws.h"
#include "shared/picture_library.h"

namespace game {

namespace {

using M = PuckMarker;
using P = PlayCodeWord;

// The speed of a zone shot by its dominant axis and length, in hundredths: the shorter, the faster, the
// slap faster than the wrist shot but in the shortest band.
struct ShotSpeed {
  bool vertical;
  int upTo;  // the band's longest dominant distance
  std::array<int, 6> slap;
  std::array<int, 6> wrist;
  int count;  // the factors of the band
};

constexpr int Beyond = 1 << 20;

constexpr std::array<ShotSpeed, 7> ShotSpeeds{{
    {true, 600, {200, 210, 220, 230, 240, 250}, {200, 210, 220, 230, 240, 250}, 6},
    {true, 1000, {170, 180, 190, 200}, {150, 160, 170, 180}, 4},
    {true, 1500, {150, 160, 170, 180}, {120, 130, 140, 150}, 4},
    {false, 700, {200, 210, 220, 230, 240, 250}, {200, 210, 220, 230, 240, 250}, 6},
    {false, 1000, {170, 180, 190, 200}, {150, 160, 170, 180}, 4},
    {false, 1400, {150, 160, 170, 180}, {120, 130, 140, 150}, 4},
    {false, Beyond, {130, 140, 150, 160}, {110, 120, 130, 140}, 4},
}};

// A zone shot at each net: the marker at the shooter's stick and where the target stands at the net.
struct ZoneShot {
  M start;
  int netLeft;
};

// The slap from the zone: the shooter's pose and where its puck lies from the shooter.
struct SlapRow {
  P code;
  ZoneShot shot;
  int pose;
  int wideBase, narrowBase;  // + 100 per column: 1..14 high or low on the ice, 1..9 in between
  int stickX, stickY;
};

constexpr std::array<SlapRow, 2> Slaps{{
    {P::SlpLftZone, {M::Left, 480}, 62, 700, 1200, 120, 360},
    {P::SlpRghtZone, {M::Right, 7160}, 61, 4400, 4400, 1080, 240},
}};

// The wrist shot from the zone: the shooter's pose and its puck, by lanes above or below 1100.
struct WristRow {
  P code;
  ZoneShot shot;
  int highPose, lowPose;
  int lowShooterRaise;  // a shooter low on the ice stands this much higher than his lane
  int highStickY, lowStickY;
  int wideBase, narrowBase;  // + 100 per column: 1..11 high or low on the ice, 1..9 in between
  int highStickX, lowStickX;
};

constexpr std::array<WristRow, 2> Wrists{{
    {P::WSLftZone, {M::Left, 480}, 47, 50, 60, 1220, 820, 1000, 1200, 0, -120},
    {P::WSRghtZone, {M::Right, 7160}, 46, 51, 0, 1125, 820, 4400, 4400, 600, 880},
}};

// The shots that fly a path laid elsewhere, from the end's marker towards the net.
struct LaidShot {
  P code;
  M from;
  int netLeft;
};

constexpr std::array<LaidShot, 4> LaidShots{{{P::SlapLftDiv, M::Left, 480},
                                              {P::SlapDivRt, M::Right, 7160},
                                              {P::WSDivLeft, M::Left, 480},
                                              {P::WSDivRgt, M::Right, 7160}}};

// The wrist shot along the top of the zone: its start and its way.
struct TopShot {
  P code;
  int startLeft;
  PathDirWord way;
  M hidden;
};

constexpr std::array<TopShot, 2> TopShots{{
    {P::WSRghtTop, 6000, PathDirWord::LRght, M::Right}, {P::WSLftTop, 1560, PathDirWord::RLeft, M::Left}}};
constexpr std::array<int, 3> TopShotSteps{100, 200, 300};

constexpr std::array<int, 4> SlapBases{100, 700, 1300, 1920};
constexpr std::array<int, 4> WristBases{100, 640, 1180, 1740};

int Lane(const std::array<int, 4>& bases, int steps) {
  const int band = Draw(4);
  return Draw(steps) * 20 + bases[static_cast<std::size_t>(band - 1)];
}

bool HighOrLow(int top) { return top < 700 || top > 2100; }

// The path from the marker at the shooter's stick to the target at the net, sped by its length.
void AimAtNet(const PlayStage& stage, const ZoneShot& shot, bool slap) {
  MatchState& s = stage.match();
  Board& b = stage.rink();
  const forms::Shape& start = stage.Marker(shot.start);
  b.ShpePuckMid.setLeft(shot.netLeft);
  const int fromX = LeftOf(start), fromY = TopOf(start);
  const int toX = LeftOf(b.ShpePuckMid), toY = TopOf(b.ShpePuckMid);
  SetPath(s, fromX, fromY, toX, toY);
  s.SpotX = fromX;
  s.SpotY = fromY;
  const std::span<const int> factors = ZoneShotFactors(std::abs(toX - fromX), std::abs(toY - fromY), slap);
  if (!factors.empty()) ScaleSteps(s, factors[static_cast<std::size_t>(DrawIndex(static_cast<int>(factors.size())))]);
  ClearPathScratch(s);
  b.ShpePuckXample2.zOrder(0);
  stage.SetFirstFrame(false);
}

void SetUpSlap(const PlayStage& stage, const SlapRow& row) {
  MatchState& s = stage.match();
  Board& b = stage.rink();
  forms::Shape& start = stage.Marker(row.shot.start);
  s.SpotY = Lane(SlapBases, 32);
  b.ImgJoueur.setTop(s.SpotY);
  start.setTop(s.SpotY + row.stickY);
  const int k = Draw(25);
  b.ShpePuckMid.setTop(k <= 5 ? 1600 : k * 10 + 1550);
  const int left = HighOrLow(s.SpotY) ? Draw(14) * 100 + row.wideBase : Draw(9) * 100 + row.narrowBase;
  if (s.TableKind == kind::SLP) {
    b.ImgJoueur.setPicture(library::Pose(row.pose));
    b.ImgJoueur.setLeft(left);
  }
  start.setLeft(left + row.stickX);
  AimAtNet(stage, row.shot, true);
}

void SetUpWrist(const PlayStage& stage, const WristRow& row) {
  MatchState& s = stage.match();
  Board& b = stage.rink();
  forms::Shape& start = stage.Marker(row.shot.start);
  const int lane = Lane(WristBases, 27);
  if (s.TableKind == kind::WS) {
    const bool high = lane < 1100;
    b.ImgJoueur.setPicture(library::Pose(high ? row.highPose : row.lowPose));
    b.ImgJoueur.setTop(high ? lane : lane - row.lowShooterRaise);
    start.setTop(lane + (high ? row.highStickY : row.lowStickY));
  }
  b.ShpePuckMid.setTop(Draw(5) * 50 + 1550);
  const int top = TopOf(b.ImgJoueur);
  const int left = HighOrLow(top) ? Draw(11) * 100 + row.wideBase : Draw(9) * 100 + row.narrowBase;
  b.ImgJoueur.setLeft(left);
  start.setLeft(left + (top < 1100 ? row.highStickX : row.lowStickX));
  AimAtNet(stage, row.shot, false);
}

// A zone shot's launch: from the kept spot, the marker at the stick gone with the puck.
void LaunchZoneShot(const PlayStage& stage, M start) {
  MatchState& s = stage.match();
  Board& b = stage.rink();
  stage.Marker(start).setVisible(false);
  b.ShpePuckXample2.move(s.SpotX, s.SpotY);
  ShowThePuck(stage.match(), stage.rink(), b.ShpePuckXample2);
  b.ImgJoueur.setVisible(true);
  b.TimerGdPck.setInterval(100);
  b.TimerGdPck.setEnabled(true);
}

// A deflected shot's launch: from where the end's marker stands, along the path the rules laid. With no
// path laid towards its net (none, or one left by another play) it goes straight across to the net, so
// that its stage still ends.
void LaunchLaidShot(const PlayStage& stage, const LaidShot& shot) {
  MatchState& s = stage.match();
  Board& b = stage.rink();
  forms::Shape& marker = stage.Marker(shot.from);
  const bool towardsNet = IsDiagonal(s.PathDir) && s.StepX > 0 && GrowsX(s.PathDir) == (shot.netLeft > LeftOf(marker));
  if (!towardsNet) SetPath(s, LeftOf(marker), TopOf(marker), shot.netLeft, TopOf(marker));
  b.ShpePuckXample2.move(marker.left(), marker.top());
  marker.setVisible(false);
  b.TimerPukZoom1.setEnabled(false);
  ShowThePuck(stage.match(), stage.rink(), b.ShpePuckXample2);
  b.TimerGdPck.setInterval(100);
  b.TimerGdPck.setEnabled(true);
}

}  // namespace

std::span<const int> ZoneShotFactors(int dx, int dy, bool slap) {
  const bool vertical = dx < dy;
  for (const ShotSpeed& band : ShotSpeeds) {
    if (band.vertical != vertical || (vertical ? dy : dx) > band.upTo) continue;
    const std::array<int, 6>& factors = slap ? band.slap : band.wrist;
    return std::span<const int>(factors.data(), static_cast<std::size_t>(band.count));
  }
  return {};
}

// A slap shot: from the zone, set up once and fired again from the same spot at every stage; deflected,
// fired along the rules' path from the end's marker.
void AnimSlapShot(const PlayStage& stage) {
  MatchState& s = stage.match();
  if (const SlapRow* row = RowOf(Slaps, s.PlayCode)) {
    if (stage.FirstFrame()) SetUpSlap(stage, *row);
    LaunchZoneShot(stage, row->shot.start);
  } else if (const LaidShot* laid = RowOf(LaidShots, s.PlayCode)) {
    LaunchLaidShot(stage, *laid);
    stage.rink().ImgJoueur.setVisible(true);
  } else {
    return;
  }
  stage.SoundOfFile({"PokSLP1", "PokSLP2"});
}

// A wrist shot: from the zone as the slap; from the top, sideways at a step drawn each stage, its sound
// played by the path mover on the way; deflected, along the rules' path.
void AnimWristShot(const PlayStage& stage) {
  MatchState& s = stage.match();
  Board& b = stage.rink();
  if (const WristRow* row = RowOf(Wrists, s.PlayCode)) {
    if (stage.FirstFrame()) SetUpWrist(stage, *row);
    LaunchZoneShot(stage, row->shot.start);
    stage.SoundOfFile({"PokWS1", "PokWS2"});
  } else if (const TopShot* top = RowOf(TopShots, s.PlayCode)) {
    s.ZoomTickMs = DrawAmong(TopShotSteps);
    s.PathDir = top->way;
    b.ShpePuckXample2.move(top->startLeft, s.StepY);
    stage.Marker(top->hidden).setVisible(false);
    ShowThePuck(stage.match(), stage.rink(), b.ShpePuckXample2);
    b.TimerPukZoom1.setEnabled(false);
    b.TimerGdPck.setInterval(100);
    b.TimerGdPck.setEnabled(true);
  } else if (const LaidShot* laid = RowOf(LaidShots, s.PlayCode)) {
    LaunchLaidShot(stage, *laid);
    stage.SoundOfFile({"PokWS1", "PokWS2"});
  }
}

}  // namespace game
