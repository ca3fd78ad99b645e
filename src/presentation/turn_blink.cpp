/*
 * Runs the turn blink on two timers that stop each other. The first half shows colour for 1.5 s,
 * or 0.75 s when no pose is set; the second shows black and white for 0.5 s. Each half steps the
 * new-cards label, then the pose pictures, then the rest-marker colours. BlinkPlayerPic picks the
 * next half by enabling the timer that matches the picture it has just shown. The blink's place
 * comes from the match state (BlinkPhase, PoseIndex, PoseBlinking) and from the controls' own
 * colours and pictures.
 */
#include "presentation/turn_blink.h"

#include "shared/globals.h"
#include "shared/home_ice.h"
#include "shared/picture_library.h"

namespace game {

namespace blink {

forms::Color TwoSidedNewCardsColour(bool homeInTurn, forms::Color now) {
  using namespace forms::colors;
  // Any colour but yellow goes to yellow, so a label in an unexpected colour joins the cycle at
  // its next step.
  if (now != Yellow) return Yellow;
  return homeInTurn ? White : Black;
}

MarkerColours MarkerColoursOf(int half, bool twoSided) {
  // The second half greys both borders and the first lights them yellow; on the two-sided board
  // the puck example stays grey in both halves.
  if (half == 2) return {LightGrey, LightGrey};
  return {forms::colors::Yellow, twoSided ? LightGrey : forms::colors::Yellow};
}

}  // namespace blink

namespace {
constexpr const char* DefaultBack = "IceAge BACK";
TurnCode OtherSide(TurnCode side) { return side == TurnCode::PlyrTurn ? TurnCode::CompTurn : TurnCode::PlyrTurn; }
}  // namespace

void TurnBlink::NewCardsStep() {
  auto& s = state;
  auto& label = board.LblNewCards;
  if (!label.visible()) return;
  using namespace forms::colors;
  if (!session().CombatMode) {
    const forms::Color now = label.foreColor();
    // The phase is read back from the label's colour. White or black means the dark half is
    // showing, so the label turns yellow. Any other colour keeps the earlier phase, and with a
    // phase of 0 or 44 nothing changes.
    if (now == White || now == Black) s.BlinkPhase = 22;
    else if (now == Yellow) s.BlinkPhase = 11;
    if (s.BlinkPhase == 11) {
      board.imgPack.setBorderStyle(1);
      // The dark colour follows the card back: black on the default back, white on any other.
      label.setForeColor(settings().CardBack == DefaultBack ? Black : White);
    } else if (s.BlinkPhase == 22) {
      board.imgPack.setBorderStyle(0);
      label.setForeColor(Yellow);
    }
    return;
  }
  // In the two-sided mode the phase drops to 0 and stays there unless the label changes colour
  // below.
  s.BlinkPhase = 0;
  label.setTransparent(true);
  const bool turnSide = s.TurnSide == TurnCode::PlyrTurn || s.TurnSide == TurnCode::CompTurn;
  if (!turnSide) return;
  const bool homeInTurn = SideHasHomeIce(s.TurnSide);
  // When neither side has home ice, the label keeps its colour.
  if (!homeInTurn && !SideHasHomeIce(OtherSide(s.TurnSide))) return;
  label.setForeColor(blink::TwoSidedNewCardsColour(homeInTurn, label.foreColor()));
  s.BlinkPhase = 44;
}

void TurnBlink::TimerSmPicBk1_Timer() {
  auto& s = state;
  auto& b = board;
  NewCardsStep();
  // A PoseIndex above NoPose keeps the interval set before. The second timer is stopped and reset
  // to 0.5 s, so enabling it later starts a full black-and-white half.
  if (s.PoseIndex < blink::NoPose) b.TimerSmPicBk1.setInterval(blink::ColourMs);
  else if (s.PoseIndex == blink::NoPose) b.TimerSmPicBk1.setInterval(blink::NoPoseMs);
  b.TimerSmPicBk2.setEnabled(false);
  b.TimerSmPicBk2.setInterval(blink::BlackAndWhiteMs);
  if (PoseSteps()) MarkerStep(1);
}

void TurnBlink::TimerSmPicBk2_Timer() {
  board.TimerSmPicBk1.setEnabled(false);
  NewCardsStep();
  if (PoseSteps()) MarkerStep(2);
}

bool TurnBlink::PoseSteps() {
  auto& s = state;
  auto& b = board;
  // When the pose blinks over the rink picture, this tick skips the marker step; the penalty-shot
  // picture alone still lets it run.
  if (s.PoseIndex == blink::NoPose) return false;
  if (s.PoseIndex == blink::PenaltyShotPose) Sonne("PokPSTxxx");
  if (b.PicBxPUCK.visible() && b.ImgJoueur.visible() && s.PoseBlinking) {
    BlinkPlayerPic();
    return false;
  }
  if (b.ImgHiYlw.visible() && s.PoseBlinking) BlinkPlayerPic();
  return true;
}

// Against the computer the blink serves side 1; on the two-sided board, the home side.
bool TurnBlink::ServedSidesCard() const {
  const TurnCode whose = state.WhosCard;
  if (!session().CombatMode) return whose == TurnCode::PlyrTurn;
  return (whose == TurnCode::PlyrTurn || whose == TurnCode::CompTurn) && SideHasHomeIce(whose);
}

void TurnBlink::MarkerStep(int half) {
  if (!ServedSidesCard()) return;
  auto& b = board;
  forms::Shape* marker = nullptr;
  switch (state.PuckSide) {
    case PuckSideWord::RghtPck: marker = &b.ShpePuckRight; break;
    case PuckSideWord::LeftPck: marker = &b.ShpePuckLeft; break;
    case PuckSideWord::PckNZ: marker = &b.ShpePuckMid; break;
    default: break;
  }
  // A PuckSide outside the three rest zones lights no marker, but the puck example's border still
  // changes.
  const blink::MarkerColours colours = blink::MarkerColoursOf(half, session().CombatMode);
  if (marker) marker->setBorderColor(colours.marker);
  b.ShpePuckXample2.setBorderColor(colours.puck);
}

void TurnBlink::BlinkPlayerPic() {
  auto& s = state;
  auto& b = board;
  const int n = s.PoseIndex;
  // Both timers stop first, so after the swap at most one runs: the one whose half matches the
  // picture now shown.
  b.TimerSmPicBk1.setEnabled(false);
  b.TimerSmPicBk2.setEnabled(false);
  const forms::Picture colour = library::Pose(n), blackAndWhite = library::PoseBW(n);
  // A picture that matches neither version is left as it is and starts no timer.
  if (b.ImgJoueur.picture() == blackAndWhite) {
    b.ImgJoueur.setPicture(colour);
    b.TimerSmPicBk1.setEnabled(true);
  } else if (b.ImgJoueur.picture() == colour) {
    b.ImgJoueur.setPicture(blackAndWhite);
    b.TimerSmPicBk2.setEnabled(true);
  }
  if (s.TableKind == kind::PST) {
    if (b.ImgHiYlw.picture() == blackAndWhite) {
      b.ImgHiYlw.setPicture(colour);
      b.TimerSmPicBk1.setEnabled(true);
      b.LblIceAdv.setForeColor(blink::CaptionCyan);
    } else if (b.ImgHiYlw.picture() == colour) {
      b.ImgHiYlw.setPicture(blackAndWhite);
      b.TimerSmPicBk2.setEnabled(true);
      b.LblIceAdv.setForeColor(forms::colors::Yellow);
    }
  }
  // If neither picture started a half, the first timer restarts while the new-cards label shows,
  // so the label keeps blinking.
  if (b.LblNewCards.visible() && !b.TimerSmPicBk1.enabled() && !b.TimerSmPicBk2.enabled())
    b.TimerSmPicBk1.setEnabled(true);
}

}  // namespace game
