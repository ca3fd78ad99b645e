#include "art/midi.h"
#include "art/registry.h"

namespace art {

namespace {

// A plain scale in the tune's length, until its own music exists.
Bytes placeholderTune(int lengthMs) {
  Part piano;
  const std::uint8_t steps[] = {60, 62, 64, 65, 67, 65, 64, 62};
  int beats = std::max(1, lengthMs / 500);  // 120 beats a minute
  for (int i = 0; i < beats; ++i)
    piano.notes.push_back({static_cast<std::uint32_t>(i * TicksPerBeat), TicksPerBeat, steps[i % 8], 70});
  return makeMidi(120, {piano});
}

}  // namespace

void addTunes(Registry& r) {
  struct Def {
    const char* name;
    int seconds;
  };
  static const Def defs[] = {{"prdrondo1m27s", 87}, {"prdcane2m52s", 172}, {"prd5th6m30s", 390},
                             {"prdmapl2m52s", 172}, {"prdmoon6m27s", 387}, {"midinquiet36s", 36},
                             {"malegro1m15s", 75},  {"miditata57s", 57},   {"mididfois40s", 40},
                             {"menupre1m16s", 76},  {"menucmoll1m7s", 67}, {"menucar1m6s", 66},
                             {"mididing22s", 22},   {"midiinstr25s", 25}};
  for (const Def& d : defs)
    r.tunes.push_back({d.name, d.seconds * 1000, [ms = d.seconds * 1000] { return placeholderTune(ms); }});
}

}  // namespace art
