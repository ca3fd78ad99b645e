/*
 * Plays tunes held in memory through the MIDI port while keeping its own mode, position and
 * length. Command drives the port and the mode, and Position derives the playing time from the
 * scheduler clock. A one-second status timer, running only between Open and Close, calls
 * onPositionCheck.
 */
#include "services/mm_control.h"

#include <algorithm>

#include "art/catalogue.h"
#include "forms/runtime.h"
#include "platform/ports.h"

namespace game {

MMControl::MMControl(forms::Container* parent, std::string name)
    : Component(parent, name, -1), status_(parent, name + "_Status") {
  status_.setInterval(1000);
  status_.onTimer = [this] {
    if (onPositionCheck) onPositionCheck();
  };
}

std::int64_t MMControl::Position() const {
  if (mode_ != ModePlay) return position_;
  std::int64_t now = forms::runtime().scheduler().now();
  // For example, with 1000 held, a start at clock 5000 and now at 8000, the result is 4000, never
  // more than the length.
  return std::min(length_, position_ + (now - playedFrom_));
}

bool MMControl::Command(const std::string& command) {
  auto& midi = *platform::ports().midi;
  std::int64_t now = forms::runtime().scheduler().now();
  if (command == "Open") {
    const art::Bytes* bytes = art::tune(FileName);
    if (!bytes || !midi.open(FileName, *bytes)) return false;
    mode_ = ModeStop;
    position_ = 0;
    length_ = art::tuneLengthMs(FileName);
    status_.setEnabled(true);
    return true;
  }
  if (mode_ == ModeNotOpen) return false;
  if (command == "Play") {
    if (!midi.play()) return false;
    // Play while already playing leaves the start time alone.
    if (mode_ != ModePlay) {
      playedFrom_ = now;
      mode_ = ModePlay;
    }
    return true;
  }
  if (command == "Stop" || command == "Pause") {
    // Position is read while mode_ still says playing, so the elapsed time is kept.
    position_ = Position();
    midi.pause();
    mode_ = command == "Stop" ? ModeStop : ModePause;
    return true;
  }
  if (command == "Prev") {
    if (!midi.rewind()) return false;
    position_ = 0;
    playedFrom_ = now;
    return true;
  }
  if (command == "Close") {
    midi.close();
    mode_ = ModeNotOpen;
    position_ = 0;
    length_ = 0;
    status_.setEnabled(false);
    return true;
  }
  return false;
}

}  // namespace game
