#include "presentation/face_off_staging.h"

#include "board/carried_puck.h"
#include "board/turn_kit.h"
#include "match/turn_flow.h"
#include "presentation/face_off_rings.h"
#include "shared/globals.h"

namespace game {
namespace {

using F = FaceOffSpotCode;

bool IsEndZoneDot(F spot) { return spot == F::FORightTop || spot == F::FORightBtm || spot == F::FOLeftTop || spot == F::FOLeftBtm; }
bool IsNeutralDot(F spot) { return spot == F::NZTL || spot == F::NZBL || spot == F::NZTR || spot == F::NZBR; }

}  // namespace

// One step of the drop, every 200 ms.
void FaceOffStaging::TimerPTY2_Timer() {
  auto& s = state;
  auto& b = board;
  const bool customIce = settings().IceCustomColour;
  if (customIce && !IsNeutralDot(s.FaceOffSpot)) {
    s.FaceOffRingTag = FaceOffRingWord::invisible;
    b.TimerFOCircum.setEnabled(true);
  }
  if (s.FaceOffRingTag == FaceOffRingWord::showME) {
    b.TimerFOCircum.setEnabled(false);
    b.ShapeCircumFO.setVisible(false);
    s.FOLightStep = 0;
  }
  if (s.FaceOffSpot == F::NZCtrIce) {
    b.ShapeFOff.move(3210, 1050);
    b.ShapeFOff.setBorderWidth(14);
  } else {
    b.ShapeFOff.setBorderWidth(12);
  }
  if (s.TableKind != FaceOffCode) {
    b.ShapeFOff.setVisible(false);
    s.FaceOffRingTag = FaceOffRingWord::invisible;
    b.TimerPTY2.setEnabled(false);
    return;
  }
  if (!s.FaceOffStaged) return;
  b.ShapeFOff.setBorderColor(forms::colors::Yellow);
  const DropLines* lines = DropLinesOf(s.FaceOffSpot);
  if (!lines) return;
  forms::Shape& puck = b.ShpePuckMid;
  // The highlight changes once a drop, on the tick the puck starts from its re-drop height.
  if (puck.top() <= lines->blinkAtOrAbove) {
    const bool wasOn = b.ShapeFOff.borderStyle() != forms::LineStyle::Transparent;
    b.ShapeFOff.setBorderStyle(wasOn ? forms::LineStyle::Transparent : forms::LineStyle::Solid);
    b.ShapeFOff.setFillStyle(wasOn ? forms::FillStyle::Transparent : forms::FillStyle::Solid);
    if (!wasOn) b.ShapeFOff.setFillColor(forms::colors::White);
  }
  puck.move(puck.left(), puck.top() + DropStep);
  // Dropped, the puck is on the ice: the face-off skater's picture no longer holds it over his blade.
  HandThePuck(s, b, false);
  const int top = static_cast<int>(puck.top());
  if (lines->endStrictlyBelow ? top > lines->endLine : top >= lines->endLine) EndPuckDrop();
}

// The end of one drop, or of one trail after its pause.
void FaceOffStaging::EndPuckDrop() {
  auto& s = state;
  auto& b = board;
  if (HandOverDue()) {
    HandOver();
    return;
  }
  const bool counts = !session().CombatMode && s.TurnSide == TurnCode::CompTurn && s.TableKind == FaceOffCode &&
                      s.FaceOffStaged && s.PenaltyTeamTag == PenaltyTeamWord::none && !s.FaceOffLoopTag;
  if (counts) ++s.StageCount;
  forms::Shape& puck = b.ShpePuckMid;
  const int top = static_cast<int>(puck.top());
  if (s.FaceOffSpot == F::NZCtrIce && top >= 2160 && !s.FaceOffPlay) {
    puck.move(3900, 1800);
    ShowThePuck(s, b, puck);
    b.TimerPTY2.setEnabled(true);
  } else if ((s.FaceOffSpot == F::NZTR || s.FaceOffSpot == F::NZTL) && top >= 1320) {
    puck.move(puck.left(), 840);
    b.TimerPTY2.setEnabled(true);
  } else if ((s.FaceOffSpot == F::NZBR || s.FaceOffSpot == F::NZBL) && top >= 3240) {
    puck.move(puck.left(), 2880);
    b.TimerPTY2.setEnabled(true);
  }
  if (s.FaceOffPlay) StartFOTrail();
}

// Against the computer, once it is to play and no penalty step is under way, the drawn number of drops has
// been shown: the turn hub takes over.
bool FaceOffStaging::HandOverDue() const {
  const auto& s = state;
  return !session().CombatMode && s.StageCount == s.PathStep && s.TurnSide == TurnCode::CompTurn &&
         s.PenaltyTeamTag == PenaltyTeamWord::none && !s.FaceOffLoopTag;
}

bool FaceOffStaging::HandsOn() const {
  const auto& s = state;
  if (session().CombatMode || !s.FaceOffStaged || s.TableKind != FaceOffCode || s.FaceOffLoopTag) return false;
  return board.TimerPTY2.enabled() || board.TimerSLPandWS2.enabled() || (s.FaceOffPlay && board.TimerPukZoom1.enabled());
}

void FaceOffStaging::HandOver() {
  auto& s = state;
  auto& b = board;
  if (s.FaceOffSpot == F::NZCtrIce || IsNeutralDot(s.FaceOffSpot)) {
    b.ShapeFOff.setVisible(false);
    s.FaceOffRingTag = FaceOffRingWord::invisible;
  }
  if (s.FaceOffSpot == F::NZCtrIce) b.ShpePuckMid.move(b.ShpePuckMid.left(), 2160);
  if (s.FaceOffPlay) {
    b.TimerPukZoom1.setEnabled(false);
    b.TimerSLPandWS2.setEnabled(false);
    // The trail has led the puck to its dot: the end's marker takes over.
    b.ShpeLargPuck.forEach([](forms::Shape& disc) { disc.setVisible(false); });
    if (s.ZoneNow == PuckZoneWord::LEFTzone) ShowThePuck(s, b, b.ShpePuckLeft);
    if (s.ZoneNow == PuckZoneWord::RIGHTzone) ShowThePuck(s, b, b.ShpePuckRight);
  }
  s.FaceOffLoopTag = true;
  s.CompDeciding = false;
  s.CompState = CompStateWord::waiting;
  turnFlow().DispatchTurn();
}

// One step of the circling light: 400 ms before its first step, then 50 ms.
void FaceOffStaging::TimerFOCircum_Timer() {
  auto& s = state;
  auto& b = board;
  if (s.FaceOffRingTag == FaceOffRingWord::invisible) b.ShapeFOff.setVisible(false);
  const bool centre = s.FaceOffSpot == F::NZCtrIce;
  const bool endZone = s.FaceOffStaged && s.FaceOffPlay;
  if (centre || s.FaceOffPlay) b.TimerFOCircum.setInterval(50);
  if (centre) s.FOLightStep += 2;
  if (endZone) s.FOLightStep += 1;
  MoveFOLight();
  if (endZone) {
    if (s.FOLightStep > 15) s.FOLightStep = 0;
    if (s.FOLightStep == 1) RampStep(false);
  }
  if (s.FaceOffStaged && centre) {
    if (s.FOLightStep >= 30) s.FOLightStep = 0;
    if (s.FOLightStep == 2) RampStep(true);
  }
  b.ShapeCircumFO.setVisible(true);
}

void FaceOffStaging::MoveFOLight() {
  const auto& s = state;
  const auto point = FOLightPoint(s.FaceOffSpot, s.FOLightWay, s.FOLightStep, settings().IceCustomColour);
  if (point) board.ShapeCircumFO.move(point->left, point->top);
}

// The ramp climbs 1..8, comes back 7, 5, 3, 1, shows 1 again and climbs anew; it goes on from the last
// face-off's shade.
void FaceOffStaging::RampStep(bool centre) {
  auto& s = state;
  if (s.FOLightShade == 0) s.FOLightRamp = RampWayWord::PLUS;
  if (s.FOLightRamp == RampWayWord::PLUS) ++s.FOLightShade;
  if (s.FOLightRamp == RampWayWord::MINUS) --s.FOLightShade;
  if (s.FOLightShade >= 1 && s.FOLightShade <= 8)
    board.ShapeCircumFO.setFillColor(centre ? CentreShade(s.FOLightShade) : EndZoneShade(s.FOLightShade));
  if (s.FOLightRamp == RampWayWord::MINUS) --s.FOLightShade;
  if (s.FOLightShade >= 8) s.FOLightRamp = RampWayWord::MINUS;
}

void FaceOffStaging::StartFOTrail() {
  auto& s = state;
  auto& b = board;
  s.FOTrailCount = TrailDiscs;
  b.TimerSLPandWS2.setEnabled(false);
  b.TimerSLPandWS2.setInterval(50);
  b.ShpePuckRight.setVisible(false);
  b.ShpePuckLeft.setVisible(false);
  if (s.FaceOffStaged && IsEndZoneDot(s.FaceOffSpot)) PlaceFOTrail();
}

// The discs lie largest on top, so that hiding them from the largest shrinks a big puck down to the puck.
void FaceOffStaging::PlaceFOTrail() {
  auto& b = board;
  for (int disc = TrailDiscs; disc >= 1; --disc) {
    const TwipPoint at = TrailDiscPlace(state.FaceOffSpot, disc);
    b.ShpeLargPuck(disc).move(at.left, at.top, TrailDiscSize(disc), TrailDiscSize(disc));
    b.ShpeLargPuck(disc).setBorderWidth(TrailDiscBorder(disc));
  }
  for (int disc = 1; disc <= TrailDiscs; ++disc) b.ShpeLargPuck(disc).zOrder(0);
  // The trail is the puck now: no marker shows beside it.
  b.ShpeLargPuck.forEach([this, &b](forms::Shape& disc) { ShowThePuck(state, b, disc); });
  HandThePuck(state, b, false);
  b.TimerSLPandWS2.setEnabled(true);
}

void FaceOffStaging::TimerSLPandWS2_Timer() {
  auto& s = state;
  if (!IsScoringKind(s.TableKind) && s.FaceOffStaged && IsEndZoneDot(s.FaceOffSpot)) {
    if (s.FOTrailCount >= 1 && s.FOTrailCount <= TrailDiscs && board.ShpeLargPuck(s.FOTrailCount).visible())
      board.ShpeLargPuck(s.FOTrailCount).setVisible(false);
    CountDownFOTrail();
    return;
  }
  StepGoalRing();
}

void FaceOffStaging::CountDownFOTrail() {
  auto& s = state;
  auto& b = board;
  if (!IsEndZoneDot(s.FaceOffSpot) || !s.FaceOffStaged) return;
  if (s.FOTrailCount > 1) --s.FOTrailCount;
  if (s.FOTrailCount == 1) {
    b.TimerSLPandWS2.setEnabled(false);
    b.TimerPukZoom1.setInterval(3000);
    b.TimerPukZoom1.setEnabled(true);
  }
}

// The goal ring shrinks over the scorer's score, keeping its centre, and starts again at full size.
void FaceOffStaging::StepGoalRing() {
  auto& s = state;
  forms::Shape& ring = board.ShapeCompte;
  if (IsScoringKind(s.TableKind)) {
    int width = static_cast<int>(ring.width());
    if (width <= 135) width = GoalRingWidth;
    width -= GoalRingStep;
    ring.move(ring.left(), ring.top(), width, width);
  }
  const bool leftScore = (s.CardSide == TurnCode::PlyrTurn) == (s.SideLayout == SideLayoutWord::ODD) &&
                         (s.CardSide == TurnCode::PlyrTurn || s.CardSide == TurnCode::CompTurn);
  if (const auto at = GoalRingPlace(static_cast<int>(ring.width()), leftScore)) ring.move(at->left, at->top);
}

}  // namespace game
