/*
 * Draws a picture's pixels on demand and keeps one bitmap per scale, clamped to 1..4. Pictures
 * given fixed pixels answer every scale with their scale-1 bitmap. A producer's result of the
 * wrong size is swapped for all-zero pixels at the asked size. release drops only drawn bitmaps
 * and bumps both counters.
 */
#include "forms/picture.h"

#include <algorithm>
#include <utility>

namespace forms {

namespace {

// Counts the releases of every picture; PictureData::releases reports it.
int releaseCount = 0;

// True only for a positive size holding exactly width times height pixels, so an empty Bitmap
// fails.
bool fits(const Bitmap& b) {
  return b.width > 0 && b.height > 0 &&
         b.pixels.size() == static_cast<size_t>(b.width) * static_cast<size_t>(b.height);
}

}  // namespace

PictureData::PictureData(int width, int height, std::string name, PictureProducer produce)
    : width(std::max(0, width)), height(std::max(0, height)), name(std::move(name)), produce_(std::move(produce)) {}

PictureData::PictureData(Bitmap pixels, std::string name)
    : width(pixels.width), height(pixels.height), name(std::move(name)) {
  drawn_.emplace(1, std::move(pixels));
}

const Bitmap& PictureData::at(int scale) const {
  scale = std::clamp(scale, 1, 4);
  if (auto it = drawn_.find(scale); it != drawn_.end()) return it->second;
  // Fixed pixels serve every scale.
  if (!produce_) {
    if (scale != 1) return at(1);
    return drawn_.emplace(1, Bitmap{}).first->second;
  }
  Bitmap b = produce_(scale);
  // A drawing that failed, or came out at neither the asked size nor the picture's own, shows nothing
  // rather than pixels at the wrong place.
  const bool asked = b.width == width * scale && b.height == height * scale;
  const bool own = b.width == width && b.height == height;
  if (!fits(b) || !(asked || own)) {
    // For example, a 16x8 picture asked at scale 2 that draws 20x20 becomes 32x16 zero pixels.
    const int w = width * scale, h = height * scale;
    b = Bitmap{w, h, std::vector<std::uint32_t>(static_cast<size_t>(w) * static_cast<size_t>(h), 0u)};
  }
  return drawn_.emplace(scale, std::move(b)).first->second;
}

void PictureData::release() const {
  // Pictures without a producer, or with nothing drawn yet, are neither cleared nor counted.
  if (!produce_ || drawn_.empty()) return;
  drawn_.clear();
  ++generation_;
  ++releaseCount;
}

int PictureData::releases() { return releaseCount; }

Picture solidPicture(int width, int height, std::uint32_t argb, std::string name) {
  return std::make_shared<PictureData>(width, height, std::move(name), [width, height, argb](int scale) {
    const int w = width * scale, h = height * scale;
    // A negative width or height yields no pixels rather than a huge vector.
    return Bitmap{w, h, std::vector<std::uint32_t>(static_cast<size_t>(std::max(0, w)) * static_cast<size_t>(std::max(0, h)), argb)};
  });
}

}  // namespace forms
