#pragma once
// The synthesiser that plays the tunes: FluidSynth with a General MIDI sound font, rendered on demand into
// 16-bit samples. The mixing thread drives it through the music hook; a test or a benchmark drives the
// same rendering offline, without a device.
#include <cstdint>
#include <memory>

#include "platform/ports.h"

namespace platform::sdl {

class TuneSynth {
 public:
  // Loads the sound font once; ready() is false when there is no font or no synthesiser to be had.
  explicit TuneSynth(int rate);
  ~TuneSynth();
  TuneSynth(const TuneSynth&) = delete;
  TuneSynth& operator=(const TuneSynth&) = delete;

  bool ready() const;
  // Silences whatever sounded and sets the tune at its start, not yet playing; false when the bytes are
  // not a standard MIDI file.
  bool cue(const Bytes& midi);
  // Starts the tune cued.
  void play();
  // Silences whatever sounded and lets the tune go.
  void silence();
  // Renders the next frames into interleaved samples of the given channels; false once the tune has played
  // out (all its notes sent and rung out, or two seconds after the last was sent).
  bool render(std::int16_t* out, int frames, int channels);

 private:
  bool allSent();

  struct Fluid;
  std::unique_ptr<Fluid> fluid_;
};

}  // namespace platform::sdl
