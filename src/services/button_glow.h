#pragma once
// The button-glow service: one picture button at a time glows while the pointer is over it. A form writes
// which button (GlowTarget) and which frames and motion (GlowStyle); every 80 ms the end-of-period form's
// TimerButonAnim copies one frame of its button pictures (ImgBtnz) into that button, or of the button's own
// frames where it has them (the menu's light buttons glow pale).
#include <optional>
#include <string>

#include "shared/game_forms.h"

namespace game {

// One tick of the frames: brings `frame` into the style's range (an unknown, "NA" or empty style holds it
// at 0), returns the frame to show, then steps `frame` by one in the motion's direction.
int GlowTick(const std::string& style, int& frame, bool& stepDown);

// Where a target's frame goes: the form, the picture control and its index (-1 outside an array); no form
// for a target with no button of its own.
struct GlowPlace {
  std::optional<GameForm> form;
  const char* control = "";
  int index = -1;
};
GlowPlace GlowTargetPlace(const std::string& target);

// The tick of FrmPeriod.TimerButonAnim: the frame on the target's button when its form is loaded, and the
// menu's goal net waving with the sun frames.
void TimerButonAnim_Timer();

}  // namespace game
