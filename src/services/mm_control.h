#pragma once
// The MIDI player of the services form, with the modes, position and length a media control device
// offers and a status notification every second while a piece is open. The sound itself goes through the
// MIDI port; position and length come from our own clock and our knowledge of each tune.
#include <cstdint>
#include <functional>
#include <string>

#include "forms/timer.h"

namespace game {

class MMControl : public forms::Component {
 public:
  MMControl(forms::Container* parent, std::string name);
  forms::ControlKind kind() const override { return forms::ControlKind::Other; }

  static constexpr int ModeNotOpen = 524;
  static constexpr int ModeStop = 525;
  static constexpr int ModePlay = 526;
  static constexpr int ModePause = 529;

  int Mode() const { return mode_; }
  std::int64_t Position() const;  // ms into the piece
  std::int64_t Length() const { return length_; }
  std::string DeviceType;
  std::string FileName;  // the tune's name: pieces play from memory
  std::string ToolTipText;

  // "Open", "Play", "Stop", "Pause", "Prev", "Close"; false when the command fails.
  bool Command(const std::string& command);

  std::function<void()> onPositionCheck;

 private:
  forms::Timer status_;
  int mode_ = ModeNotOpen;
  std::int64_t length_ = 0;
  std::int64_t position_ = 0;   // at the last start or stop
  std::int64_t playedFrom_ = 0;  // clock time of the last start
};

}  // namespace game
