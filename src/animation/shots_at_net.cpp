// What becomes of a shot at one of the nets: the backhand lifted off the ice before the path mover carries
// it to the net, the rebound off the goalie, the shot that misses the net and runs on behind it, and the
// save, where the puck shrinks into the goalie's glove.
#include <array>

#include "animation/glide.h"
#include "animation/net_and_stoppage_routines.h"
#include "animation/path_kit.h"
#include "board/carried_puck.h"

namespace game {

namespace {

using F = FrameControl;
using P = PlayCodeWord;

constexpr bool IsLeftEnd(P code) {
  return code == P::BSLft || code == P::BSdoLftdo || code == P::RbndLft || code == P::MNLftA || code == P::SaveLft;
}

forms::Shape& EndMarker(const PlayStage& stage, P code) {
  return stage.Marker(IsLeftEnd(code) ? PuckMarker::Left : PuckMarker::Right);
}

// A stage starts again from its first frame whenever the play's rest marker shows (after the stage pause,
// or when the turn hub shows it in mid-play); the first frame hides it again.
void RestartWhenShown(const PlayStage& stage, const forms::Shape& marker, int firstFrame) {
  if (!marker.visible()) return;
  stage.match().ZoomFrame = firstFrame;
  stage.rink().TimerPukZoom1.setEnabled(false);
}

constexpr std::array<KeyFrame, 2> Start(F marker, const char* sound = nullptr) {
  return {{{20, marker, Keep, Keep, Keep, Show::Off}, {20, F::Puck, Keep, Keep, Keep, Show::On, sound}}};
}

// The rebound: from the slot down to the crease, off the goalie back out a little, then up towards the
// top boards, 20 to 130 twips a frame on each axis (frames 22 and 26 at the left net, 22 and 28 at the
// right, shape the bounce).
constexpr auto ReboundLeft = std::to_array<Spot>(
    {{20, 1520, 1840}, {22, 1360, 1880}, {24, 1210, 1820}, {26, 1260, 1700}, {30, 1180, 1480}, {39, 880, 1020}});
constexpr auto ReboundRight = std::to_array<Spot>(
    {{20, 6260, 1860}, {22, 6400, 1900}, {26, 6680, 1760}, {28, 6720, 1640}, {30, 6620, 1520}, {39, 6320, 940}});
constexpr auto ReboundLeftRows = Join(Start(F::LeftMarker, "PokRBD"), Glide<F::Puck, ReboundLeft>());
constexpr auto ReboundRightRows = Join(Start(F::RightMarker, "PokRBD"), Glide<F::Puck, ReboundRight>());

constexpr std::array<KeyframedPlay, 2> Rebounds{{
    {P::RbndLft, false, 20, 40, 600, ReboundLeftRows},
    {P::RbndRght, false, 20, 40, 6500, ReboundRightRows},
}};

// The missed net: the puck crosses the goal line and runs on behind it.
constexpr std::array<Spot, 4> MissLeft1{{{20, 1200, 2240}, {25, 680, 2240}, {29, 380, 2160}, {33, 120, 2040}}};
constexpr std::array<Spot, 4> MissLeft2{{{20, 1920, 1500}, {25, 1440, 1840}, {32, 620, 2240}, {37, 100, 2480}}};
constexpr std::array<Spot, 5> MissRight1{
    {{20, 5880, 1320}, {21, 6000, 1440}, {25, 6360, 1845}, {34, 7060, 2240}, {40, 7680, 2240}}};
constexpr std::array<Spot, 5> MissRight2{
    {{20, 5860, 2880}, {25, 6380, 2540}, {31, 7080, 2200}, {34, 7400, 1980}, {37, 7680, 1800}}};
constexpr std::array<KeyFrame, 1> MissSound{{{22, F::Puck, Keep, Keep, Keep, Show::Keep, "PokMN"}}};
constexpr auto MissLeft1Rows = Join(Join(Start(F::LeftMarker), MissSound), Glide<F::Puck, MissLeft1>());
constexpr auto MissLeft2Rows = Join(Join(Start(F::LeftMarker), MissSound), Glide<F::Puck, MissLeft2>());
constexpr auto MissRight1Rows = Join(Join(Start(F::RightMarker), MissSound), Glide<F::Puck, MissRight1>());
constexpr auto MissRight2Rows = Join(Join(Start(F::RightMarker), MissSound), Glide<F::Puck, MissRight2>());

// By PlayVariant 1 and 2.
constexpr std::array<std::array<KeyframedPlay, 2>, 2> Misses{{
    {{{P::MNLftA, false, 20, 34, 600, MissLeft1Rows}, {P::MNRghtB, false, 20, 41, 6480, MissRight1Rows}}},
    {{{P::MNLftA, false, 20, 38, 600, MissLeft2Rows}, {P::MNRghtB, false, 20, 38, 6480, MissRight2Rows}}},
}};

// The save at the left net, frames 20 to 35: the shot comes down from the high slot and shrinks into the
// goalie's glove. The right net's Lefts are the mirror image (the two Lefts of a frame add up to 7880).
struct SavePoint {
  int left, top, size;
};
constexpr std::array<SavePoint, 16> SaveCourse{{
    {2360, 1080, 195}, {2280, 1140, 195}, {2200, 1200, 195}, {2120, 1240, 195}, {2000, 1320, 195},
    {1920, 1360, 195}, {1840, 1400, 195}, {1760, 1420, 195}, {1660, 1460, 195}, {1560, 1480, 195},
    {1500, 1520, 165}, {1420, 1560, 135}, {1380, 1580, 105}, {1360, 1580, 75},  {1380, 1580, 60},
    {1380, 1580, 60},
}};
constexpr int SaveMirror = 7880;

// Variant 2 runs the same course at double speed: its frame 20 + k is frame 20 + 2k of variant 1.
template <bool Right, int Speed>
constexpr auto SaveRows() {
  constexpr std::size_t frames = (SaveCourse.size() + Speed - 1) / Speed;
  std::array<KeyFrame, frames + 1> rows{};
  rows[0] = {20, Right ? F::RightMarker : F::LeftMarker, Keep, Keep, Keep, Show::Off};
  for (std::size_t k = 0; k < frames; ++k) {
    const SavePoint p = SaveCourse[k * Speed];
    rows[k + 1] = {20 + static_cast<int>(k), F::Puck, Right ? SaveMirror - p.left : p.left, p.top, p.size,
                   k == 0 ? Show::On : Show::Keep};
  }
  return rows;
}
constexpr auto SaveLeft1 = SaveRows<false, 1>();
constexpr auto SaveRight1 = SaveRows<true, 1>();
constexpr auto SaveLeft2 = SaveRows<false, 2>();
constexpr auto SaveRight2 = SaveRows<true, 2>();

constexpr std::array<std::array<KeyframedPlay, 2>, 2> Saves{{
    {{{P::SaveLft, false, 20, 36, 600, SaveLeft1}, {P::SaveRght, false, 20, 36, 6480, SaveRight1}}},
    {{{P::SaveLft, false, 20, 28, 600, SaveLeft2}, {P::SaveRght, false, 20, 28, 6480, SaveRight2}}},
}};

// The backhand's lift before the shot, from its start (SpotX, SpotY) towards the net (dx for the right
// net; the left net's is the other way): up 80 twips and down again, growing from 80 to 165.
struct Lift {
  int frame, dx, dy, size;
};
constexpr std::array<Lift, 5> Lifts{
    {{20, 0, 0, 80}, {21, 60, -40, 105}, {22, 60, -80, 135}, {23, 120, -40, 150}, {24, 120, 0, 165}}};
constexpr int LiftHandOver = 25;  // the path mover takes the puck from where the lift left it

// The backhand flies the path the rules engine left towards its net. A path that leads elsewhere (or
// nowhere) would never reach the net and never end the stage: the puck is then aimed at the middle of the
// net's mouth, in ten steps as every path.
constexpr int RightNetX = 7105, LeftNetX = 755, NetMouthTop = 1700;

void KeepOnTheNet(const PlayStage& stage, bool right) {
  MatchState& s = stage.match();
  const bool towards = IsDiagonal(s.PathDir) && GrowsX(s.PathDir) == right && s.StepX > 0;
  if (towards) return;
  const forms::Shape& puck = stage.rink().ShpePuckXample2;
  const PathSteps steps = StepsBetween(static_cast<int>(puck.left()), static_cast<int>(puck.top()),
                                       right ? RightNetX : LeftNetX, NetMouthTop);
  s.PathDir = JoinedDir(right ? PathDirWord::LeftP : PathDirWord::LeftM, steps.dirY);
  s.StepX = steps.stepX > 0 ? steps.stepX : 1;
  s.StepY = steps.stepY;
}

const std::array<KeyframedPlay, 2>& ByVariant(const std::array<std::array<KeyframedPlay, 2>, 2>& plays, int variant) {
  return plays[variant == 2 ? 1 : 0];
}

}  // namespace

void AnimBackhand(const PlayStage& stage) {
  MatchState& s = stage.match();
  Board& b = stage.rink();
  const P code = s.PlayCode;
  forms::Shape& marker = EndMarker(stage, code);
  forms::Shape& puck = b.ShpePuckXample2;
  // Straight to the path, from the marker, on every dispatch.
  if (code == P::BSdoRght || code == P::BSdoLftdo) {
    puck.move(marker.left(), marker.top());
    ShowThePuck(stage.match(), stage.rink(), puck);
    marker.setVisible(false);
    KeepOnTheNet(stage, code == P::BSdoRght);
    b.TimerPukZoom1.setEnabled(false);
    b.TimerGdPck.setInterval(100);
    b.TimerGdPck.setEnabled(true);
    return;
  }
  if (code != P::BSRght && code != P::BSLft) return;
  if (marker.visible()) {
    RestartWhenShown(stage, marker, 20);
    puck.move(marker.left(), marker.top());
  }
  const int towards = code == P::BSRght ? 1 : -1;
  std::array<KeyFrame, Lifts.size() + 2> rows{};
  rows[0] = {20, code == P::BSRght ? F::RightMarker : F::LeftMarker, Keep, Keep, Keep, Show::Off};
  rows[1] = {22, F::Puck, Keep, Keep, Keep, Show::Keep, "PokBS"};
  for (std::size_t i = 0; i < Lifts.size(); ++i) {
    const Lift& l = Lifts[i];
    rows[i + 2] = {l.frame, F::Puck, s.SpotX + towards * l.dx, s.SpotY + l.dy, l.size, i == 0 ? Show::On : Show::Keep};
  }
  PlayFrames(stage, {code, false, 20, LiftHandOver + 1, Keep, rows});
  if (s.ZoomFrame == LiftHandOver) {
    KeepOnTheNet(stage, code == P::BSRght);
    b.TimerPukZoom2.setEnabled(false);
    b.TimerGdPck.setInterval(100);
    b.TimerGdPck.setEnabled(true);
  }
}

void AnimRebound(const PlayStage& stage) {
  if (const KeyframedPlay* play = PlayOf(Rebounds, stage.match().PlayCode)) PlayFrames(stage, *play);
}

void AnimMissNet(const PlayStage& stage) {
  MatchState& s = stage.match();
  const KeyframedPlay* play = PlayOf(ByVariant(Misses, s.PlayVariant), s.PlayCode);
  if (!play) return;
  RestartWhenShown(stage, EndMarker(stage, s.PlayCode), play->firstFrame);
  PlayFrames(stage, *play);
}

void AnimSave(const PlayStage& stage) {
  MatchState& s = stage.match();
  const KeyframedPlay* play = PlayOf(ByVariant(Saves, s.PlayVariant), s.PlayCode);
  if (!play) return;
  // A save whose marker the turn hub shows again in mid-play starts again from its first frame, at
  // either net.
  RestartWhenShown(stage, EndMarker(stage, s.PlayCode), play->firstFrame);
  PlayFrames(stage, *play);
  // The goalie's stop sounds one frame into the save, or at once at double speed.
  const bool second = s.PlayVariant == 2;
  if (s.ZoomFrame == (second ? 20 : 21)) {
    s.PlaySoundFile = second ? "PokSVE2.wav" : "PokSVE1.wav";
    stage.Sound(second ? "PokSVE2" : "PokSVE1");
  }
}

}  // namespace game
