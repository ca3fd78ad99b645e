/*
 * Runs the animated card cursor, one step per timer tick. The callout is drawn for the current
 * frame first; then the frame moves on and its picture becomes the custom mouse icon on eight
 * cards. Those are the hand of the side in turn on the two-sided board, or the pyramid cards
 * otherwise, where the lights also blink.
 */
#include "presentation/card_cursor.h"

#include "art/catalogue.h"
#include "shared/globals.h"

namespace game {

namespace cursor {

forms::Color CalloutBackground(bool twoSided, int frame) {
  // Frames 1 and 4 take the first colour and all others the second: on the two-sided board, frame
  // 4 gives CalloutPale and frame 2 gives CalloutBlue.
  const bool first = frame == 1 || frame == 4;
  if (!twoSided) return first ? CalloutBlue : forms::colors::White;
  return first ? CalloutPale : CalloutBlue;
}

int NextCursorFrame(int frame) {
  const int next = frame + 1;
  // Wraps 6 back to 1, and sends 0 or any negative frame to 1.
  return next > Frames || next <= 0 ? 1 : next;
}

}  // namespace cursor

namespace {
void ShowCursor(forms::Image& card, const forms::Picture& frame) {
  card.setMouseIcon(frame);
  card.setMousePointer(forms::MousePointer::Custom);
}
}  // namespace

void CardCursor::TimerCardIcoAnim_Timer() {
  auto& s = state;
  auto& b = board;
  const bool twoSided = session().CombatMode;
  ShowCallout(s.CursorFrame);
  s.CursorFrame = cursor::NextCursorFrame(s.CursorFrame);
  const forms::Picture frame = b.ImgAnimCur(s.CursorFrame).picture();
  if (twoSided) {
    // With neither side in turn no cursor is set; ShowCallout has also left the label untouched in
    // this case.
    if (s.TurnSide != TurnCode::PlyrTurn && s.TurnSide != TurnCode::CompTurn) return;
    auto& hand = s.TurnSide == TurnCode::PlyrTurn ? b.Img1Human : b.Img2Human;
    for (int n = 1; n <= 8; ++n) ShowCursor(hand(n), frame);
    return;
  }
  for (int n = 1; n <= 8; ++n) ShowCursor(b.imgIPyrCard(n), frame);
  BlinkLights();
}

// The team-mate button turns into a callout box that flashes with the cursor.
void CardCursor::ShowCallout(int frame) {
  auto& s = state;
  auto& b = board;
  const bool twoSided = session().CombatMode;
  auto& label = b.LblEndTurn;
  b.ImgEndTurn.setVisible(false);
  label.setBorderStyle(1);
  label.setHeight(cursor::CalloutHeight);
  label.setTransparent(false);
  if (!twoSided) {
    WriteOnMateButton(label, s.MateCalloutTag);
    label.move(7480, 1100);
    b.ImgEndTurn.move(7460, 1020);
  } else if (s.TurnSide == TurnCode::PlyrTurn) {
    WriteOnMateButton(label, s.MateCalloutTag);
  } else if (s.TurnSide == TurnCode::CompTurn) {
    WriteOnMateButton(label, s.TwoSidedCalloutTag);
  } else {
    return;
  }
  label.setBackColor(cursor::CalloutBackground(twoSided, frame));
  // The button's white ink would vanish on the callout's pale box.
  label.setForeColor(cursor::CalloutInk);
}

// The lights of the playable cards blink, and the playable card under the cursor is framed.
void CardCursor::BlinkLights() {
  auto& s = state;
  auto& b = board;
  // Alternates between 1 and 2; a phase of 0 or 2 goes to 1.
  s.LightPhase = s.LightPhase + 1 > 2 ? 1 : s.LightPhase + 1;
  const forms::Picture light = art::picture("FrmPeriod.ImgLghtGlow", s.LightPhase);
  for (int n = 1; n <= 8; ++n) b.ImgValide(n).setPicture(light);
  const int slot = s.HoveredSlot;
  const bool playable = slot >= 1 && slot <= 8 && s.GameFlags[flag::Playable(slot)];
  auto& frame = b.ShapeValide;
  if (playable) {
    const auto& card = b.imgIPyrCard(slot);
    frame.move(card.left(), card.top() - 10);
    frame.setBorderColor(s.LightPhase == 1 ? cursor::FrameGold : cursor::FrameGrey);
    frame.setVisible(true);
  }
  // Runs after the block above, so the frame is hidden again when the lights are off, even over a
  // playable card.
  if (!playable || !s.CardLightsOn) frame.setVisible(false);
}

}  // namespace game
