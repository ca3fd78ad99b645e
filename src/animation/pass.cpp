#include <array>
#include <cstdlib>

#include "animation/path_kit.h"
#include "animation/play_routines.h"
#include "board/carried_puck.h"
#include "shared/draws.h"
#include "shared/globals.h"
#include "shared/picture_library.h"

namespace game {

namespace {

// One pass: the receiver's column (base + 100 r, r in 1..range; range 0: the base alone), the rest marker
// at its stick that the puck flies to, and the marker the puck leaves from with its own column.
struct PassRow {
  PlayCodeWord code;
  bool rightwards;
  int picture;  // the receiver's pose: 26 faces left, 27 right
  int receiverBase, receiverRange;
  PuckMarker target;
  int targetLeft;  // the target's fixed column; 0: the receiver's Left + 440 (pose 26) or + 300 (pose 27)
  int targetTopOffset;
  PuckMarker start;
  int startBase, startRange;
};

using M = PuckMarker;
using P = PlayCodeWord;

constexpr std::array<PassRow, 12> Passes{{
    {P::PASSLft, false, 26, 700, 13, M::Left, 0, 1120, M::Right, 2800, 10},
    {P::PASSRght, true, 27, 5000, 13, M::Right, 0, 1080, M::Left, 3900, 10},
    {P::NZPSSLft, true, 27, 2500, 11, M::Mid, 0, 1120, M::Left, 900, 15},
    {P::NZPSSRght, false, 26, 3500, 10, M::Mid, 0, 1080, M::Right, 5300, 15},
    {P::NzPSSBluLeft, false, 26, 2200, 0, M::Left, 2640, 1120, M::Mid, 3800, 12},
    {P::NzPSSBluRght, true, 27, 5000, 0, M::Right, 5300, 1080, M::Mid, 2600, 13},
    {P::NZLftPssNZRght, true, 27, 3800, 9, M::Mid, 0, 1120, M::Left, 2800, 9},
    {P::NZRghtPssNZLft, false, 26, 2300, 9, M::Mid, 0, 1080, M::Right, 4000, 9},
    {P::LeftPSSLeft, true, 26, 1700, 4, M::Left, 0, 1120, M::Mid, 500, 10},
    {P::RghtPSSRght, false, 27, 4800, 4, M::Right, 0, 1080, M::Mid, 6200, 10},
    {P::OZPSSLeft, false, 26, 700, 6, M::Left, 0, 1120, M::Mid, 2200, 4},
    {P::OZPSSRight, true, 27, 5600, 6, M::Right, 0, 1080, M::Mid, 5100, 4},
}};

// The short pass's speed in hundredths, by its draw.
constexpr std::array<int, 6> SlowFactors{200, 220, 280, 300, 260, 240};
constexpr std::array<int, 4> QuickFactors{260, 240, 280, 300};
// The receiver's lane: four bands of 27 steps of 20 twips.
constexpr std::array<int, 4> LaneBases{100, 640, 1180, 1740};

const PassRow* PassOf(PlayCodeWord code) {
  for (const PassRow& row : Passes)
    if (row.code == code) return &row;
  return nullptr;
}

int Column(int base, int range) { return range == 0 ? base : base + 100 * Draw(range); }

// Steps 1 to 7: where the receiver stands, where the puck leaves from, and how fast it flies.
void SetUpPass(const PlayStage& stage, const PassRow& pass) {
  MatchState& s = stage.match();
  Board& b = stage.rink();
  const int factor = settings().NoviceSpeed ? DrawAmong(SlowFactors) : DrawAmong(QuickFactors);
  s.SpeedFactor = factor / 100.0;

  const int band = Draw(4);
  s.SpotY = 20 * Draw(27) + LaneBases[static_cast<std::size_t>(band - 1)];
  b.ImgJoueur.setTop(s.SpotY);
  forms::Shape& target = stage.Marker(pass.target);
  target.setTop(s.SpotY + pass.targetTopOffset);

  s.SpotX = Draw(5);
  const int startTop = 120 * Draw(14) + (s.SpotX <= 2 ? 0 : 1680);
  s.SpotX = 0;

  const int receiverLeft = Column(pass.receiverBase, pass.receiverRange);
  if (s.TableKind == kind::PSS) {
    b.ImgJoueur.setPicture(library::Pose(pass.picture));
    b.ImgJoueur.setLeft(receiverLeft);
  }
  target.setLeft(pass.targetLeft != 0 ? pass.targetLeft : receiverLeft + (pass.picture == 26 ? 440 : 300));
  forms::Shape& start = stage.Marker(pass.start);
  start.move(Column(pass.startBase, pass.startRange), startTop);

  const int startX = static_cast<int>(start.left()), startY = static_cast<int>(start.top());
  const int targetX = static_cast<int>(target.left()), targetY = static_cast<int>(target.top());
  const PathSteps steps = StepsBetween(startX, startY, targetX, targetY);
  s.StepX = steps.stepX;
  s.StepY = steps.stepY;
  s.DirX = pass.rightwards ? PathDirWord::LeftP : PathDirWord::LeftM;
  s.DirY = steps.dirY;
  s.PathDir = JoinedDir(s.DirX, s.DirY);
  s.SpotX = startX;
  s.SpotY = startY;

  QuickenFlight(s, std::abs(targetX - startX), std::abs(targetY - startY), factor);

  s.DirX = s.DirY = PathDirWord::na;
  s.TmpPickA = s.TmpPickB = 0;
  s.SpeedFactor = 0;
  b.ShpePuckXample2.zOrder(0);
  stage.SetFirstFrame(false);
}

}  // namespace

// A pass: the puck flies from its start marker to the receiver's stick, the receiver hidden until it
// arrives. A later stage of the same pass flies the same path again.
void AnimPass(const PlayStage& stage) {
  MatchState& s = stage.match();
  Board& b = stage.rink();
  b.TimerPukZoom1.setEnabled(false);
  const PassRow* pass = PassOf(s.PlayCode);
  if (!pass) return;
  if (stage.FirstFrame()) SetUpPass(stage, *pass);
  b.ShpePuckXample2.move(s.SpotX, s.SpotY);
  b.TimerGdPck.setInterval(100);
  stage.Marker(pass->target).setVisible(false);
  ShowThePuck(stage.match(), stage.rink(), b.ShpePuckXample2);
  b.ImgJoueur.setVisible(false);
  b.TimerGdPck.setEnabled(true);
  stage.SoundOfFile({"PokSPass1", "PokSPass2"});
}

}  // namespace game
