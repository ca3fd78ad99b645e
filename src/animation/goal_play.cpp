// The goal: the scorer skates a loop around the net where the goal went in, once, before the light show
// celebrates it. After a deflection the deflecting skater stands at the net and the scorer loops 300
// twips farther out.
#include <array>

#include "animation/dispatch_tables.h"
#include "animation/net_and_stoppage_routines.h"
#include "shared/globals.h"

namespace game {

namespace {

using P = PlayCodeWord;

struct LoopPoint {
  int left, top;
};

// The loops at the left net, frames 20 to 34, by PlayVariant: a half loop from high in the zone down past
// the net mouth and away along the bottom, and a full circle down the net side, across the bottom, up
// the slot and back to the top.
constexpr std::array<std::array<LoopPoint, 15>, 2> LeftLoops{{
    {{{1560, 360}, {1320, 480}, {1140, 600}, {960, 720}, {840, 840}, {780, 960}, {780, 1160}, {840, 1340},
      {880, 1560}, {1000, 1780}, {1180, 1960}, {1360, 2120}, {1560, 2160}, {1800, 2200}, {2040, 2240}}},
    {{{1000, 520}, {760, 720}, {620, 980}, {520, 1320}, {520, 1680}, {760, 1920}, {1120, 2040}, {1480, 2040},
      {1840, 1800}, {1960, 1560}, {2080, 1320}, {1960, 960}, {1840, 600}, {1600, 360}, {1240, 280}}},
}};
constexpr int FirstFrame = 20, EndFrame = 35;
constexpr int HalfLoopMirror = 7020;     // the right net's half loop: the mirror image
constexpr int FullLoopShift = 4400;      // the right net's circle: the same circle, turning the same way
constexpr int DeflectionFartherOut = 300;
constexpr int LeftRestLeft = 1160, RightRestLeft = 5940;  // where the looping figure is left, hidden

LoopPoint LoopAt(int variant, bool right, bool deflection, int frame) {
  const bool circle = variant == 2;
  LoopPoint p = LeftLoops[circle ? 1 : 0][static_cast<std::size_t>(frame - FirstFrame)];
  if (right) p.left = circle ? p.left + FullLoopShift : HalfLoopMirror - p.left;
  if (deflection) p.left += right ? -DeflectionFartherOut : DeflectionFartherOut;
  return p;
}

// On the two-people board a goal card keeps its own code on the table; it is the same goal.
CardCode GoalKindOf(CardCode kind) {
  if (kind == ScoresHumVsHum) return kind::SCRS;
  if (kind == DeflectionScoresHumVsHum) return kind::DS;
  return kind;
}

// The net of the goal stands over the rink's own, placed by the ice chosen in the menu (a colour
// swatch ice before the water-tinted one).
void PlaceNet(Board& b, bool right) {
  const Settings& ice = settings();
  int left = right ? 6960 : 400, top = 1490;
  if (!right && ice.IceWater) left = 390;
  if (ice.IceCustomColour) {
    left = right ? 6960 : 400;
    top = 1460;
  }
  b.ImgNETvrai.move(left, top);
  b.ImgNETvrai.setVisible(true);
}

}  // namespace

void AnimScores(const PlayStage& stage) {
  MatchState& s = stage.match();
  Board& b = stage.rink();
  const CardCode kind = GoalKindOf(s.TableKind);
  const bool plain = kind == kind::SCRS, deflection = kind == kind::DS;
  if (plain) b.ImgJoueur.zOrder(0);
  if (!IsGoalCode(s.PlayCode)) return;
  const bool right = s.PlayCode == P::ScresRght;
  if (stage.FirstFrame() || s.ZoomFrame < FirstFrame) s.ZoomFrame = FirstFrame;
  if (plain || deflection) {
    b.ImgJoueur.setVisible(true);
    if (deflection) b.ImgJoueurREF.setVisible(true);
    b.TimerPukZoom2.setInterval(s.ZoomTickAltMs);
  }
  if (s.ZoomFrame == FirstFrame) stage.SetFirstFrame(false);
  if (plain) PlaceNet(b, right);

  // Another card on the table moves no figure; its frames still run, so that the goal's stage ends.
  forms::Image* looper = plain ? &b.ImgJoueur : deflection ? &b.ImgJoueurREF : nullptr;
  if (s.ZoomFrame < EndFrame) {
    if (looper) {
      const LoopPoint p = LoopAt(s.PlayVariant, right, deflection, s.ZoomFrame);
      looper->move(p.left, p.top);
    }
    if (s.ZoomFrame == FirstFrame) b.TimerPukZoom2.setEnabled(true);
    return;
  }
  if (looper) {
    looper->setVisible(false);
    looper->setLeft(right ? RightRestLeft : LeftRestLeft);
  }
  b.TimerPukZoom2.setEnabled(false);
  stage.PauseStage();
}

}  // namespace game
