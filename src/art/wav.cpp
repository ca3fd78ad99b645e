/*
 * Builds a whole WAV file in memory: a 44-byte RIFF header for mono 16-bit PCM, then each sample
 * clamped to [-1, 1], scaled by 32767 and rounded. Helpers append 16- and 32-bit fields
 * little-endian, and four-character tags, in header order.
 */
#include "art/wav.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace art {

namespace {
void put16(Bytes& b, int v) {
  b.push_back(static_cast<std::uint8_t>(v & 0xFF));
  b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}
void put32(Bytes& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
}
void putTag(Bytes& b, std::string_view tag) {
  for (char c : tag) b.push_back(static_cast<std::uint8_t>(c));
}
}  // namespace

Bytes makeWav(const std::vector<float>& samples, int sampleRate) {
  // Two bytes per sample: 22050 samples give 44100, and the RIFF size below becomes 36 + 44100 =
  // 44136.
  auto dataSize = static_cast<std::uint32_t>(samples.size() * 2);
  Bytes b;
  b.reserve(44 + dataSize);
  putTag(b, "RIFF");
  put32(b, 36 + dataSize);
  putTag(b, "WAVEfmt ");
  put32(b, 16);
  put16(b, 1);  // PCM
  put16(b, 1);  // mono
  put32(b, static_cast<std::uint32_t>(sampleRate));
  // Byte rate is the sample rate times the 2-byte frame: 22050 gives 44100.
  put32(b, static_cast<std::uint32_t>(sampleRate * 2));
  put16(b, 2);
  put16(b, 16);
  putTag(b, "data");
  put32(b, dataSize);
  // 0.5 gives 16383.5, rounded to 16384; -1 gives -32767, written as bytes 0x01, 0x80.
  for (float s : samples) put16(b, static_cast<int>(std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f)));
  return b;
}

}  // namespace art
