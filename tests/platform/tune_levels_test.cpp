// Every tune of the catalogue rendered whole, as the device plays it: loud enough to be heard, never
// clipped, and played out soon after its last note.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "art/catalogue.h"
#include "platform/sdl/tune_synth.h"

namespace {

TEST(TuneLevels, EveryTuneRendersWholeWithoutClipping) {
  constexpr int Rate = 22050, Block = 1024;
  platform::sdl::TuneSynth synth(Rate);
  ASSERT_TRUE(synth.ready()) << "no sound font";
  std::vector<std::int16_t> block(Block * 2);
  for (const std::string& name : art::tuneNames()) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(synth.cue(*art::tune(name)));
    synth.play();
    const long length = static_cast<long>(art::tuneLengthMs(name)) * Rate / 1000;
    long frames = 0;
    int peak = 0;
    bool sounding = true;
    // Past its last note a tune rings for two seconds at most; the bound only keeps a fault from looping.
    while (sounding && frames < length + 5 * Rate) {
      sounding = synth.render(block.data(), Block, 2);
      for (std::int16_t v : block) peak = std::max(peak, std::abs(static_cast<int>(v)));
      frames += Block;
    }
    EXPECT_LT(peak, 32767) << "clipped";
    EXPECT_GT(peak, 8000) << "too quiet";
    EXPECT_FALSE(sounding) << "still sounding " << frames / Rate << " s in";
    EXPECT_GE(frames, length);
    EXPECT_LE(frames, length + 2 * Rate + Block);
  }
}

}  // namespace
