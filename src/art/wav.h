#pragma once
// 16-bit PCM samples wrapped as a WAV file.
#include <cstdint>
#include <vector>

#include "art/catalogue.h"

namespace art {

constexpr int SampleRate = 22050;

// Mono samples in [-1, 1], clipped, as a 16-bit WAV file.
Bytes makeWav(const std::vector<float>& samples, int sampleRate = SampleRate);

}  // namespace art
