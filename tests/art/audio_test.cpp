// The game's sounds and tunes: valid files of the right length and loudness, the same every time, and
// playable by the mixer. Every sound and tune is also written out for a listen.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "art/catalogue.h"
#include "art/registry.h"

namespace {

using art::Bytes;

// Reads RDX_TEST_OUTPUT on each call, falls back to a fixed folder under /tmp when it is unset or
// empty, and creates the "audio" subfolder beneath it before returning it.
std::filesystem::path reviewDir() {
  const char* env = std::getenv("RDX_TEST_OUTPUT");
  std::filesystem::path dir = env && *env ? std::filesystem::path(env) : std::filesystem::path("/tmp/rondelix-review");
  dir /= "audio";
  std::filesystem::create_directories(dir);
  return dir;
}

void writeOut(const std::string& file, const Bytes& bytes) {
  std::ofstream out(reviewDir() / file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// Little-endian read of n bytes starting at at, for n up to 4: the bytes 0x34 0x12 give 0x1234.
// b.at throws std::out_of_range instead of reading past the end.
std::uint32_t le(const Bytes& b, size_t at, int n) {
  std::uint32_t v = 0;
  for (int i = n - 1; i >= 0; --i) v = (v << 8) | b.at(at + static_cast<size_t>(i));
  return v;
}

// Big-endian read of n bytes, as MIDI stores its numbers: the bytes 0x00 0x06 give 6.
std::uint32_t be(const Bytes& b, size_t at, int n) {
  std::uint32_t v = 0;
  for (int i = 0; i < n; ++i) v = (v << 8) | b.at(at + static_cast<size_t>(i));
  return v;
}

// Samples are stored one value after another, whatever the channel count, so seconds() is the true
// length only for mono; the sound test checks channels is 1.
struct Wav {
  int rate = 0, channels = 0, bits = 0;
  std::vector<double> samples;  // [-1, 1]
  double seconds() const { return static_cast<double>(samples.size()) / rate; }
};

// A RIFF/WAVE file read chunk by chunk, as a player would; nullopt when it is not one.
std::optional<Wav> readWav(const Bytes& b) {
  if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" || std::string(b.begin() + 8, b.begin() + 12) != "WAVE")
    return std::nullopt;
  // The RIFF size field counts everything after its own first 8 bytes. A file that is cut short or
  // has trailing bytes is rejected.
  if (le(b, 4, 4) + 8 != b.size()) return std::nullopt;
  Wav w;
  bool format = false;
  // Walks the chunks while a full 8-byte header still fits; each chunk is its 4-character id, a
  // 4-byte little-endian size, then its body.
  for (size_t at = 12; at + 8 <= b.size();) {
    std::string id(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at) + 4);
    size_t size = le(b, at + 4, 4);
    if (at + 8 + size > b.size()) return std::nullopt;
    if (id == "fmt ") {
      if (le(b, at + 8, 2) != 1) return std::nullopt;  // PCM
      w.channels = static_cast<int>(le(b, at + 10, 2));
      w.rate = static_cast<int>(le(b, at + 12, 4));
      // In the fmt chunk body, channels sit at offset 2, the rate at 4 and the bits per sample at
      // 14, which is where the at + 10, 12 and 22 offsets come from.
      w.bits = static_cast<int>(le(b, at + 22, 2));
      format = true;
    } else if (id == "data" && format && w.bits == 16) {
      // An odd trailing byte in the data chunk is dropped, because a 16-bit sample needs two
      // bytes.
      for (size_t i = 0; i + 1 < size; i += 2)
        w.samples.push_back(static_cast<std::int16_t>(le(b, at + 8 + i, 2)) / 32768.0);
    }
    // Chunk bodies are padded to an even length, so a 5-byte chunk moves the cursor 8 + 5 + 1 = 14
    // bytes.
    at += 8 + size + (size & 1);
  }
  if (!format || w.samples.empty()) return std::nullopt;
  return w;
}

// Loudness as the ear takes a short sound: the RMS of its loudest 200 ms.
double loudness(const std::vector<double>& s, int rate) {
  // A fifth of a second: 4410 samples at 22050 Hz. A shorter sound uses its whole length as the
  // window.
  const size_t window = std::min(s.size(), static_cast<size_t>(rate / 5));
  double sum = 0, best = 0;
  // A running sum of squares: each new sample is added and the one leaving the window is taken
  // off. best is only recorded once the first full window has been summed.
  for (size_t i = 0; i < s.size(); ++i) {
    sum += s[i] * s[i];
    if (i >= window) sum -= s[i - window] * s[i - window];
    if (i + 1 >= window) best = std::max(best, sum);
  }
  return std::sqrt(best / static_cast<double>(window));
}

// The sound's outline: its level every 20 ms, scaled to its loudest moment.
std::vector<double> outline(const Wav& w) {
  // One frame per 20 ms, which is 441 samples at 22050 Hz. A partial frame at the end is not
  // measured.
  const size_t frame = static_cast<size_t>(w.rate / 50);
  std::vector<double> out;
  for (size_t i = 0; i + frame <= w.samples.size(); i += frame) {
    double e = 0;
    for (size_t j = i; j < i + frame; ++j) e += w.samples[j] * w.samples[j];
    out.push_back(std::sqrt(e / static_cast<double>(frame)));
  }
  double top = *std::max_element(out.begin(), out.end());
  for (double& v : out) v /= top;
  return out;
}

// Zero crossings a second: a rough measure of how bright a sound is.
double crossings(const Wav& w) {
  int n = 0;
  // Counts the sign changes between neighbouring samples; a zero counts as positive.
  for (size_t i = 1; i < w.samples.size(); ++i) n += (w.samples[i - 1] < 0) != (w.samples[i] < 0);
  return n / w.seconds();
}

const std::vector<std::string> soundNames = {
    "PokBS", "PokBRK", "PokDNZ", "PokDOZ", "PokDS", "PokHP", "PokICG", "PokITCP", "PokITCP2", "PokMN", "PokMP",
    "PokNZ1", "PokNZOZ", "PokOZ1", "PokOZ2", "PokOOR1", "PokOOR2", "PokOOR3", "PokOS", "PokPSTxxx", "PokRBD",
    "PokRCVR", "PokSCRS", "PokSLP1", "PokSLP2", "PokSPass1", "PokSPass2", "PokSVE1", "PokSVE2", "PokTLP", "PokWA",
    "PokWS1", "PokWS2", "PokCHKCrowdBoo", "PokCHKCrowdRoar", "PokCHKCrowdX", "PokFO1ohh", "PokFO2Crwd",
    "PokFO3Crwd", "PokFO4Crwd", "PokPTYr1", "PokPTYr2", "PokPTYr3", "PokPTYBox1", "PokPTYBox2", "PokPRD",
    "Pokboo2mn", "PokSCheer1", "PokSCheer2", "PokEndT1", "PokEndT2", "PokEndT3oh", "PokFrmz", "PokCancel1",
    "PokDscrd", "PokMNU", "PokOpsNext", "PokScardeal", "PokSshuffle", "PokZoomCrd", "PokIceMchne1",
    "PokIceMchne2"};

// The crowd may swell and fade for up to five seconds; everything else is over within three.
const std::set<std::string> crowdSounds = {"PokDS",      "PokSCRS",    "PokCHKCrowdBoo", "PokCHKCrowdRoar",
                                           "PokFO2Crwd", "PokFO3Crwd", "Pokboo2mn",      "PokSCheer1",
                                           "PokSCheer2"};
// The clicks of the table and the screens sit under the sounds of the ice.
const std::set<std::string> tableSounds = {"PokEndT1", "PokFrmz",     "PokCancel1",  "PokDscrd",  "PokMNU",
                                           "PokOpsNext", "PokScardeal", "PokSshuffle", "PokZoomCrd"};

// With the 62 names listed, 53 are not table sounds, so the median taken below is the 27th
// quietest of those.
TEST(AudioArt, EverySoundIsAShortCleanMonoWavOfEvenLoudness) {
  std::map<std::string, double> level;
  for (const std::string& name : soundNames) {
    SCOPED_TRACE(name);
    const Bytes* bytes = art::sound(name);
    ASSERT_NE(bytes, nullptr);
    // Written out before any check, so a file that fails can still be listened to.
    writeOut(name + ".wav", *bytes);
    auto wav = readWav(*bytes);
    ASSERT_TRUE(wav.has_value());
    EXPECT_EQ(wav->rate, 22050);
    EXPECT_EQ(wav->channels, 1);
    EXPECT_EQ(wav->bits, 16);
    EXPECT_GE(wav->seconds(), 0.2);
    EXPECT_LE(wav->seconds(), crowdSounds.count(name) ? 5.0 : 3.0);
    double peak = 0;
    for (double v : wav->samples) peak = std::max(peak, std::fabs(v));
    // 16-bit full scale is 32767 / 32768, about 0.99997, so a sound that reaches full scale fails
    // this check.
    EXPECT_LT(peak, 0.999) << "clipped";
    // Fades at both ends: no click when it starts or stops.
    EXPECT_LT(std::fabs(wav->samples.front()), 0.01);
    EXPECT_LT(std::fabs(wav->samples.back()), 0.01);
    level[name] = loudness(wav->samples, wav->rate);
  }
  std::vector<double> ice;
  for (const auto& [name, l] : level)
    if (!tableSounds.count(name)) ice.push_back(l);
  std::sort(ice.begin(), ice.end());
  // ice.size() / 2 picks the middle value; for an even count it takes the upper of the two middle
  // values.
  const double median = ice[ice.size() / 2];
  for (const auto& [name, l] : level) {
    SCOPED_TRACE(name);
    if (tableSounds.count(name)) {
      // Table clicks must be quieter than the ice sounds but still audible: between a quarter and
      // 0.9 of the median. Other sounds must fall between half and double the median.
      EXPECT_GT(l, median / 4);
      EXPECT_LT(l, median * 0.9);
    } else {
      EXPECT_GT(l, median / 2);
      EXPECT_LT(l, median * 2);
    }
  }
}

TEST(AudioArt, SoundsAreFoundWhateverTheCaseAndMadeTheSameEveryTime) {
  // The lookup ignores case, and both spellings must return the very same stored buffer, since it
  // is the pointers that are compared.
  EXPECT_EQ(art::sound("POKSVE1"), art::sound("PokSVE1"));
  EXPECT_EQ(art::sound("PokNoSuchSound"), nullptr);
  EXPECT_EQ(art::soundNames().size(), soundNames.size());
  for (const art::SoundDef& def : art::registry().sounds) {
    SCOPED_TRACE(def.name);
    // Building a sound afresh must give the bytes held in the catalogue, byte for byte.
    EXPECT_EQ(def.make(), *art::sound(def.name));
  }
}

TEST(AudioArt, NumberedVariantsSoundDifferent) {
  const std::vector<std::vector<std::string>> families = {
      {"PokITCP", "PokITCP2"},   {"PokOZ1", "PokOZ2"},       {"PokOOR1", "PokOOR2", "PokOOR3"},
      {"PokSLP1", "PokSLP2"},    {"PokSPass1", "PokSPass2"}, {"PokSVE1", "PokSVE2"},
      {"PokWS1", "PokWS2"},      {"PokPTYr1", "PokPTYr2", "PokPTYr3"}, {"PokPTYBox1", "PokPTYBox2"},
      {"PokSCheer1", "PokSCheer2"}, {"PokEndT1", "PokEndT2", "PokEndT3oh"}, {"PokIceMchne1", "PokIceMchne2"},
      {"PokFO1ohh", "PokFO2Crwd", "PokFO3Crwd", "PokFO4Crwd"}, {"PokDS", "PokSCRS"}};
  // Told apart by the ear either by how they unfold (their outlines) or by their colour (how often the
  // wave crosses zero: a whistle far more than a boo).
  for (const auto& family : families)
    for (size_t i = 0; i < family.size(); ++i)
      for (size_t j = i + 1; j < family.size(); ++j) {
        SCOPED_TRACE(family[i] + " / " + family[j]);
        auto a = *readWav(*art::sound(family[i]));
        auto b = *readWav(*art::sound(family[j]));
        auto oa = outline(a), ob = outline(b);
        double apart = 0;
        // The mean absolute difference of the two outlines, with the shorter padded with silence.
        // For [1, 0.5] against [1], the sum is 0.5 over 2 frames, giving 0.25, which counts as
        // apart.
        for (size_t k = 0; k < std::max(oa.size(), ob.size()); ++k)
          apart += std::fabs((k < oa.size() ? oa[k] : 0.0) - (k < ob.size() ? ob[k] : 0.0));
        apart /= static_cast<double>(std::max(oa.size(), ob.size()));
        // The log of the ratio of the two crossing rates. 0.2 means one sound crosses zero about
        // 22% more often than the other, in either direction.
        double colour = std::fabs(std::log(crossings(a) / crossings(b)));
        EXPECT_TRUE(apart > 0.1 || colour > 0.2) << "outlines " << apart << ", colours " << colour;
      }
}

// A standard MIDI file read as a player reads it: the tempo map, the notes and their programs.
struct Midi {
  // format stays -1 until a header is read.
  int format = -1, division = 0;
  std::map<std::uint32_t, std::uint32_t> tempo;  // tick -> microseconds a beat
  // The tick of the latest note-off in any track, which marks where the music ends.
  std::uint32_t lastOff = 0;
  int danglingNotes = 0;
  // Starts true and is ANDed with each track's result, so a single track without an end-of-track
  // event clears it.
  bool tracksEnded = true;
  std::set<int> melodicChannels;
  // Start inverted, so the first melodic note sets both bounds.
  int lowest = 127, highest = 0;
  std::vector<double> onsets;  // seconds
  // Adds up the time segment by segment through the tempo map, at 500000 µs a beat until the first
  // tempo event. With division 480, tempo 500000 at tick 0 and 250000 at tick 960, tick 1440 gives
  // 960 ticks at 1/960 s each (1.0 s) plus 480 at 1/1920 s each (0.25 s), 1.25 s in all.
  double secondsAt(std::uint32_t tick) const {
    double s = 0;
    std::uint32_t at = 0, us = 500000;
    for (const auto& [t, v] : tempo) {
      if (t >= tick) break;
      s += (t - at) * static_cast<double>(us) / division / 1e6;
      at = t, us = v;
    }
    return s + (tick - at) * static_cast<double>(us) / division / 1e6;
  }
};

std::optional<Midi> readMidi(const Bytes& b) {
  // The MThd header body must be exactly 6 bytes long.
  if (b.size() < 14 || std::string(b.begin(), b.begin() + 4) != "MThd" || be(b, 4, 4) != 6) return std::nullopt;
  Midi m;
  m.format = static_cast<int>(be(b, 8, 2));
  const std::uint32_t tracks = be(b, 10, 2);
  m.division = static_cast<int>(be(b, 12, 2));
  // A division with its top bit set is SMPTE timing, which is not ticks per beat. Zero would
  // divide by zero in secondsAt.
  if (m.division <= 0 || m.division >= 0x8000) return std::nullopt;
  // Onsets are kept as ticks and turned into seconds only after every track is read, because tempo
  // events from any track feed the one shared map.
  std::vector<std::pair<std::uint32_t, int>> onTicks;
  size_t at = 14;
  for (std::uint32_t t = 0; t < tracks; ++t) {
    if (at + 8 > b.size() || std::string(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at) + 4) != "MTrk")
      return std::nullopt;
    const size_t end = at + 8 + be(b, at + 4, 4);
    if (end > b.size()) return std::nullopt;
    size_t p = at + 8;
    std::uint32_t tick = 0;
    // The status byte lives across events, so running status works: an event that starts with a
    // data byte reuses the last status.
    std::uint8_t status = 0;
    bool ended = false;
    std::map<int, int> sounding;  // channel * 128 + key -> notes held
    // A variable-length number: 7 bits from each byte, high byte first, continuing while the top
    // bit is set, at most 4 bytes. 0x81 0x00 gives 128.
    auto varlen = [&] {
      std::uint32_t v = 0;
      for (int i = 0; i < 4; ++i) {
        std::uint8_t c = b.at(p++);
        v = (v << 7) | (c & 0x7F);
        if (!(c & 0x80)) break;
      }
      return v;
    };
    while (p < end && !ended) {
      tick += varlen();
      if (b.at(p) & 0x80) status = b.at(p++);
      if (status == 0xFF) {
        std::uint8_t type = b.at(p++);
        std::uint32_t len = varlen();
        // A tempo meta event holds 3 big-endian bytes of microseconds per beat. A later one at the
        // same tick replaces it.
        if (type == 0x51 && len == 3) m.tempo[tick] = be(b, p, 3);
        if (type == 0x2F) ended = true;
        p += len;
      } else if (status == 0xF0 || status == 0xF7) {
        p += varlen();
      } else {
        const int kind = status & 0xF0, channel = status & 0x0F;
        const int key = b.at(p++);
        // Program change and channel pressure carry one data byte; all other channel messages
        // carry two.
        const int velocity = (kind == 0xC0 || kind == 0xD0) ? 0 : b.at(p++);
        // A note-on with velocity 0 falls through to the next branch and counts as a note-off.
        if (kind == 0x90 && velocity > 0) {
          ++sounding[channel * 128 + key];
          onTicks.push_back({tick, channel});
          // Channel 9 is the General MIDI percussion channel, so drum hits count as onsets but not
          // toward the melodic channels or the pitch range.
          if (channel != 9) {
            m.melodicChannels.insert(channel);
            m.lowest = std::min(m.lowest, key);
            m.highest = std::max(m.highest, key);
          }
        } else if (kind == 0x80 || kind == 0x90) {
          // The map starts a missing key at 0, so a note-off with nothing held goes negative and
          // the file is rejected.
          if (--sounding[channel * 128 + key] < 0) return std::nullopt;  // an off without an on
          m.lastOff = std::max(m.lastOff, tick);
        }
      }
    }
    for (const auto& [k, n] : sounding) m.danglingNotes += n;
    m.tracksEnded = m.tracksEnded && ended;
    // The next track starts at the chunk's declared end, whatever bytes follow the end-of-track
    // event.
    at = end;
  }
  for (const auto& [tick, channel] : onTicks) m.onsets.push_back(m.secondsAt(tick));
  std::sort(m.onsets.begin(), m.onsets.end());
  return m;
}

// "prdcane2m52s" lasts 172 seconds, "mididing22s" 22.
int namedSeconds(const std::string& name) {
  // Scans leftward from end over digits and returns their value, with begin moved to the first
  // digit; it returns 0 when there are none.
  auto numberBefore = [&](size_t end, size_t& begin) {
    begin = end;
    while (begin > 0 && std::isdigit(static_cast<unsigned char>(name[begin - 1]))) --begin;
    return begin < end ? std::stoi(name.substr(begin, end - begin)) : 0;
  };
  size_t begin = 0, minutesBegin = 0;
  // For "prdcane2m52s", end is 11 and the digits "52" begin at index 9. name[8] is 'm', so the "2"
  // before it is read as minutes, giving 2 * 60 + 52 = 172. In "prd5th6m30s" the 't' stops the
  // scan, so the result is 390.
  int seconds = numberBefore(name.size() - 1, begin);  // the digits before the final "s"
  int minutes = begin > 0 && name[begin - 1] == 'm' ? numberBefore(begin - 1, minutesBegin) : 0;
  return minutes * 60 + seconds;
}

const std::vector<std::string> tuneNames = {"prdrondo1m27s", "prdcane2m52s", "prd5th6m30s",  "prdmapl2m52s", "prdmoon6m27s",
                                            "midinquiet36s", "malegro1m15s", "miditata57s",  "mididfois40s", "menupre1m16s",
                                            "menucmoll1m7s", "menucar1m6s",  "mididing22s",  "midiinstr25s"};

TEST(AudioArt, EveryTuneIsAFullMidiPieceOfTheLengthItsNameSays) {
  EXPECT_EQ(namedSeconds("prdcane2m52s"), 172);
  EXPECT_EQ(namedSeconds("mididing22s"), 22);
  EXPECT_EQ(art::tuneNames().size(), tuneNames.size());
  for (const std::string& name : tuneNames) {
    SCOPED_TRACE(name);
    const Bytes* bytes = art::tune(name);
    ASSERT_NE(bytes, nullptr);
    writeOut(name + ".mid", *bytes);
    auto midi = readMidi(*bytes);
    ASSERT_TRUE(midi.has_value());
    EXPECT_EQ(midi->format, 1);
    EXPECT_TRUE(midi->tracksEnded);
    EXPECT_EQ(midi->danglingNotes, 0);
    // A tune's length runs to its last note-off, and it must match the name within 5 s and the
    // catalogue's own length within 1 ms.
    const double seconds = midi->secondsAt(midi->lastOff);
    EXPECT_NEAR(seconds, namedSeconds(name), 5.0);
    EXPECT_NEAR(seconds * 1000.0, art::tuneLengthMs(name), 1.0);
    std::string capitals = name;
    for (char& c : capitals) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_EQ(art::tune(capitals), bytes);
    EXPECT_EQ(art::tuneLengthMs(capitals), art::tuneLengthMs(name));
    // A melody, a bass and a harmony at least, from the bass register to the treble.
    EXPECT_GE(midi->melodicChannels.size(), 3u);
    EXPECT_GE(midi->highest - midi->lowest, 24);
    // Music all the way through: never more than a few seconds without a new note.
    double gap = midi->onsets.front();
    for (size_t i = 1; i < midi->onsets.size(); ++i) gap = std::max(gap, midi->onsets[i] - midi->onsets[i - 1]);
    EXPECT_LT(gap, 4.5);
  }
  EXPECT_EQ(art::registry().tunes.size(), tuneNames.size());
  for (const art::TuneDef& def : art::registry().tunes) EXPECT_EQ(def.make(), *art::tune(def.name)) << def.name;
}

// The mixer the game plays them with takes every sound and every tune.
TEST(AudioArt, TheMixerLoadsEverySoundAndTune) {
  ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError();
  // Opens the device at 22050 Hz, signed 16-bit in native byte order, two channels, with a
  // 1024-sample buffer.
  ASSERT_EQ(Mix_OpenAudio(22050, AUDIO_S16SYS, 2, 1024), 0) << Mix_GetError();
  for (const std::string& name : soundNames) {
    const Bytes* bytes = art::sound(name);
    ASSERT_NE(bytes, nullptr) << name;
    // The final 1 hands the memory stream to the loader, which closes it whether or not loading
    // succeeds.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), 1);
    EXPECT_NE(chunk, nullptr) << name << ": " << Mix_GetError();
    if (chunk) Mix_FreeChunk(chunk);
  }
  for (const std::string& name : tuneNames) {
    const Bytes* bytes = art::tune(name);
    ASSERT_NE(bytes, nullptr) << name;
    // MUS_MID makes the mixer decode the buffer as MIDI rather than guess its type.
    Mix_Music* music = Mix_LoadMUSType_RW(SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size())), MUS_MID, 1);
    EXPECT_NE(music, nullptr) << name << ": " << Mix_GetError();
    if (music) Mix_FreeMusic(music);
  }
  // Closes the mixer before the audio subsystem is shut down.
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace
