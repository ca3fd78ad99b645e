#pragma once
// Sound and music on SDL2_mixer, the tunes synthesised by FluidSynth into the mixer's stream. The audio
// device opens once, on first use; without one (or on any decoding failure) both stay silent and answer
// false, and the game goes on.
#include <memory>

#include "platform/ports.h"

namespace platform::sdl {

std::unique_ptr<SoundPlayer> makeSoundPlayer();
std::unique_ptr<MidiDevice> makeMidiDevice();

// Whether the audio device is open and paused, as it is while neither a sound nor a tune plays.
bool devicePaused();

}  // namespace platform::sdl
