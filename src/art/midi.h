#pragma once
// Note data written as a standard MIDI file (format 1, one track per part).
#include <cstdint>
#include <vector>

#include "art/catalogue.h"

namespace art {

struct Note {
  std::uint32_t start = 0;     // ticks
  std::uint32_t length = 0;    // ticks
  std::uint8_t pitch = 60;
  std::uint8_t velocity = 80;
};

struct Part {
  std::uint8_t channel = 0;
  std::uint8_t program = 0;  // General MIDI instrument, 0-based
  std::vector<Note> notes;
};

constexpr int TicksPerBeat = 480;

// A whole file: the tempo in beats per minute, then the parts.
Bytes makeMidi(int beatsPerMinute, const std::vector<Part>& parts);

}  // namespace art
