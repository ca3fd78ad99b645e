#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <thread>
#include <vector>

#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/tune_synth.h"

namespace {

using platform::Bytes;

void put(Bytes& b, std::uint32_t v, int size) {
  for (int i = 0; i < size; ++i) b.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
}

// A tenth of a second of a 440 Hz tone, 16-bit mono PCM.
Bytes toneWav() {
  const int rate = 22050, samples = rate / 10;
  Bytes b = {'R', 'I', 'F', 'F'};
  put(b, 36 + samples * 2, 4);
  for (char c : std::string("WAVEfmt ")) b.push_back(static_cast<std::uint8_t>(c));
  put(b, 16, 4);
  put(b, 1, 2);
  put(b, 1, 2);
  put(b, rate, 4);
  put(b, rate * 2, 4);
  put(b, 2, 2);
  put(b, 16, 2);
  for (char c : std::string("data")) b.push_back(static_cast<std::uint8_t>(c));
  put(b, samples * 2, 4);
  for (int i = 0; i < samples; ++i)
    put(b, static_cast<std::uint32_t>(static_cast<std::int16_t>(6000 * std::sin(2 * M_PI * 440 * i / rate))) & 0xFFFF, 2);
  return b;
}

// One track of three short notes, each a quarter (96 ticks) unless told otherwise.
Bytes scaleMidi(std::uint8_t ticks = 0x60) {
  const Bytes track = {0x00, 0xC0, 0x00,                                        // piano
                       0x00, 0x90, 60, 0x50, ticks, 0x80, 60, 0x00,              // C
                       0x00, 0x90, 64, 0x50, ticks, 0x80, 64, 0x00,              // E
                       0x00, 0x90, 67, 0x50, ticks, 0x80, 67, 0x00,              // G
                       0x00, 0xFF, 0x2F, 0x00};                                  // end of track
  Bytes b = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x00, 0x60, 'M', 'T', 'r', 'k'};
  for (int i = 3; i >= 0; --i) b.push_back(static_cast<std::uint8_t>((track.size() >> (8 * i)) & 0xFF));
  b.insert(b.end(), track.begin(), track.end());
  return b;
}

// A standard MIDI file of one track, 96 ticks a beat.
Bytes oneTrackMidi(const Bytes& track) {
  Bytes b = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x00, 0x60, 'M', 'T', 'r', 'k', 0, 0, 0,
             static_cast<std::uint8_t>(track.size())};
  for (std::uint8_t byte : track) b.push_back(byte);
  return b;
}

// One note of an organ that holds for four seconds.
Bytes heldNoteMidi() {
  return oneTrackMidi({0x00, 0xC0, 19,  0x00, 0x90, 72, 0x70,               // organ, C
                       0x86, 0x00, 0x80, 72, 0x00, 0x00, 0xFF, 0x2F, 0x00});  // held 768 ticks
}

// A second of rest, then a piano note held for two seconds.
Bytes restThenNoteMidi() {
  return oneTrackMidi({0x00, 0xC0, 0x00, 0x81, 0x40, 0x90, 60, 0x70,        // rest 192 ticks, C
                       0x83, 0x00, 0x80, 60, 0x00, 0x00, 0xFF, 0x2F, 0x00});  // held 384 ticks
}

const Bytes garbage = {'n', 'o', 't', ' ', 'a', ' ', 's', 'o', 'u', 'n', 'd', 0, 1, 2, 3, 4, 5, 6, 7, 8, 9};

struct AudioTest : ::testing::Test {
  // The dummy driver stands for a sound card; the device opens once, with the first player.
  static void SetUpTestSuite() { setenv("SDL_AUDIODRIVER", "dummy", 0); }
};

TEST_F(AudioTest, SoundsPlayFromMemoryAndGarbageFailsSoftly) {
  auto player = platform::sdl::makeSoundPlayer();
  const Bytes wav = toneWav();
  EXPECT_TRUE(player->play("Tone", wav));
  EXPECT_TRUE(player->play("Tone", {})) << "a sound heard once is kept by its name";
  EXPECT_TRUE(player->play("Other", wav)) << "a new sound cuts the one playing";
  EXPECT_FALSE(player->play("Noise", garbage));
  EXPECT_FALSE(player->play("Nothing", {}));
  player->stop();
  EXPECT_TRUE(player->play("Tone", {}));
}

TEST_F(AudioTest, TunesOpenPlayPauseAndRewind) {
  auto midi = platform::sdl::makeMidiDevice();
  EXPECT_FALSE(midi->play()) << "nothing is open";
  ASSERT_TRUE(midi->open("Scale", scaleMidi()));
  EXPECT_TRUE(midi->play());
  EXPECT_TRUE(midi->pause());
  EXPECT_TRUE(midi->play());
  EXPECT_TRUE(midi->rewind());
  EXPECT_TRUE(midi->play());
  EXPECT_FALSE(midi->open("Noise", garbage));
  EXPECT_FALSE(midi->play()) << "a failed open leaves nothing loaded";
  ASSERT_TRUE(midi->open("Scale", scaleMidi()));
  midi->close();
  EXPECT_FALSE(midi->pause());
}

// The device mixes only while something plays: it rests at the launcher and on the rink between tunes.
TEST_F(AudioTest, TheDeviceRestsWhileNothingPlays) {
  using platform::sdl::devicePaused;
  // The device plays in real time: these only bound the waits.
  auto restsWithin = [](std::chrono::seconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (!devicePaused() && std::chrono::steady_clock::now() < until)
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    return devicePaused();
  };
  auto player = platform::sdl::makeSoundPlayer();
  auto midi = platform::sdl::makeMidiDevice();
  ASSERT_TRUE(player->play("Tone", toneWav()));
  EXPECT_FALSE(devicePaused());
  EXPECT_TRUE(restsWithin(std::chrono::seconds(20))) << "once the sound has played out";
  ASSERT_TRUE(player->play("Tone", {}));
  player->stop();
  EXPECT_TRUE(devicePaused());

  ASSERT_TRUE(midi->open("Scale", scaleMidi(12)));
  EXPECT_TRUE(devicePaused()) << "an open tune is not playing yet";
  ASSERT_TRUE(midi->play());
  ASSERT_TRUE(player->play("Tone", {}));
  player->stop();
  EXPECT_FALSE(devicePaused()) << "the tune still plays";
  ASSERT_TRUE(midi->pause());
  EXPECT_TRUE(devicePaused());
  ASSERT_TRUE(midi->play());
  EXPECT_FALSE(devicePaused());
  EXPECT_TRUE(restsWithin(std::chrono::seconds(20))) << "once the tune has played out";
  ASSERT_TRUE(midi->rewind());
  ASSERT_TRUE(midi->play());
  midi->close();
  EXPECT_TRUE(devicePaused());
}

// A tune started anew, cued after another or again from its start while a note sounds, is heard from its
// start: its rest first, and nothing of what sounded before.
TEST(TuneSynth, ATuneStartedAnewSilencesWhatSoundedAndPlaysFromItsStart) {
  constexpr int Rate = 22050;
  platform::sdl::TuneSynth synth(Rate);
  ASSERT_TRUE(synth.ready());
  // The loudest sample of the first half second, and of the half second after the first second and a tenth.
  auto listen = [&synth] {
    std::vector<std::int16_t> out(static_cast<std::size_t>(Rate * 16 / 10 * 2));
    synth.render(out.data(), Rate * 16 / 10, 2);
    auto loudest = [&out](int from, int to) {
      int peak = 0;
      for (int i = 2 * from; i < 2 * to; ++i) peak = std::max(peak, std::abs(static_cast<int>(out[static_cast<std::size_t>(i)])));
      return peak;
    };
    return std::pair{loudest(0, Rate / 2), loudest(Rate * 11 / 10, Rate * 16 / 10)};
  };
  ASSERT_TRUE(synth.cue(heldNoteMidi()));
  synth.play();
  ASSERT_GT(listen().second, 1000) << "the held note sounds";
  for (const char* how : {"cued after another", "cued again while its note sounds"}) {
    SCOPED_TRACE(how);
    ASSERT_TRUE(synth.cue(restThenNoteMidi()));
    synth.play();
    const auto [early, late] = listen();
    EXPECT_LT(early, 64) << "only the rest, no note ringing on";
    EXPECT_GT(late, 1000) << "then the tune's note";
  }
}

// The device may settle for one speaker or several: one hears both sides mixed, several hear the tune on
// the front pair and nothing on the others.
TEST(TuneSynth, EverySpeakerLayoutHearsTheTune) {
  constexpr int Rate = 22050, Frames = Rate;
  auto render = [](int channels) {
    platform::sdl::TuneSynth synth(Rate);
    EXPECT_TRUE(synth.ready());
    EXPECT_TRUE(synth.cue(scaleMidi()));
    synth.play();
    std::vector<std::int16_t> out(static_cast<std::size_t>(Frames * channels), 123);
    synth.render(out.data(), Frames, channels);
    return out;
  };
  const auto stereo = render(2);
  ASSERT_GT(*std::max_element(stereo.begin(), stereo.end()), 1000) << "the scale sounds";
  struct Layout {
    int channels;
    std::function<int(int frame, int channel)> expected;
  };
  const Layout layouts[] = {
      {1, [&](int f, int) { return (stereo[2 * f] + stereo[2 * f + 1]) / 2; }},
      {4, [&](int f, int c) { return c < 2 ? int{stereo[2 * f + c]} : 0; }},
      {6, [&](int f, int c) { return c < 2 ? int{stereo[2 * f + c]} : 0; }},
  };
  for (const Layout& layout : layouts) {
    SCOPED_TRACE(layout.channels);
    const auto out = render(layout.channels);
    int wrong = 0;
    for (int f = 0; f < Frames; ++f)
      for (int c = 0; c < layout.channels; ++c) wrong += out[static_cast<std::size_t>(f * layout.channels + c)] != layout.expected(f, c);
    EXPECT_EQ(wrong, 0);
  }
}

}  // namespace
