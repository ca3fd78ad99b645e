// The whole catalogue, every family together: each picture at its declared size, one definition per
// name and index, keys on the image lists, and sounds and tunes that the audio library really plays.
#include <SDL.h>
#include <SDL_mixer.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <set>
#include <string>

#include "art/catalogue.h"
#include "art/registry.h"
#include "art_fixture.h"

namespace {

struct Catalogue : arttest::QtArt {};

// Name and index together, used only in failure messages.
std::string label(const art::PictureDef& d) { return art::indexedName(d.name, d.index); }

// Little-endian. The top byte is widened to 32 bits before the shift by 24, so a byte of 0x80 or
// more does not shift into the sign bit of int. For example, 24 00 00 00 reads as 36.
std::uint32_t le32(const art::Bytes& b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::uint16_t le16(const art::Bytes& b, size_t at) { return static_cast<std::uint16_t>(b[at] | b[at + 1] << 8); }
// Big-endian, as MIDI headers are. For example, 00 00 00 06 reads as 6, the only header length
// that midiProblem accepts.
std::uint32_t be32(const art::Bytes& b, size_t at) {
  return static_cast<std::uint32_t>(b[at]) << 24 | b[at + 1] << 16 | b[at + 2] << 8 | b[at + 3];
}
std::uint16_t be16(const art::Bytes& b, size_t at) { return static_cast<std::uint16_t>(b[at] << 8 | b[at + 1]); }
// The bounds test comes first, so a file too short to hold the tag gives false rather than a read
// past its end.
bool tagAt(const art::Bytes& b, size_t at, const char* tag) {
  return at + 4 <= b.size() && std::string(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at) + 4) == tag;
}

// An empty string when `b` is a well-formed 16-bit PCM WAV file, else what is wrong with it.
std::string wavProblem(const art::Bytes& b) {
  // 44 bytes is the smallest such file: a 12-byte RIFF/WAVE header, an 8-byte chunk header with a
  // 16-byte fmt body, and an 8-byte data chunk header.
  if (b.size() < 44 || !tagAt(b, 0, "RIFF") || !tagAt(b, 8, "WAVE")) return "no RIFF/WAVE header";
  // The RIFF size counts everything after its own first 8 bytes, so a 1000-byte file must hold
  // 992.
  if (le32(b, 4) != b.size() - 8) return "RIFF size does not match the file";
  bool fmt = false, data = false;
  // Each chunk is a 4-byte tag and a little-endian size, then the body. Chunks other than fmt and
  // data are stepped over.
  for (size_t at = 12; at + 8 <= b.size();) {
    std::uint32_t size = le32(b, at + 4);
    if (at + 8 + size > b.size()) return "chunk runs past the end";
    if (tagAt(b, at, "fmt ")) {
      if (size < 16) return "short fmt chunk";
      // Body offsets: 0 is the format tag (1 is PCM), 2 is the channel count, and 14 is the bits
      // per sample.
      if (le16(b, at + 8) != 1) return "not PCM";
      std::uint16_t channels = le16(b, at + 10);
      if (channels < 1 || channels > 2) return "odd channel count";
      if (le16(b, at + 22) != 16) return "not 16-bit";
      fmt = true;
    } else if (tagAt(b, at, "data")) {
      if (!fmt) return "data before fmt";
      if (size == 0) return "no samples";
      data = true;
    }
    // A body of odd length is followed by one pad byte, so a 7-byte chunk at offset 12 puts the
    // next one at 28.
    at += 8 + size + (size & 1);
  }
  return fmt && data ? "" : "missing fmt or data chunk";
}

// An empty string when `b` is a well-formed standard MIDI file, else what is wrong with it.
std::string midiProblem(const art::Bytes& b) {
  // Header fields: format at offset 8, track count at 10, time division at 12.
  if (b.size() < 14 || !tagAt(b, 0, "MThd") || be32(b, 4) != 6) return "no MThd header";
  if (be16(b, 8) > 1) return "format above 1";
  int tracks = be16(b, 10);
  if (tracks < 1) return "no track";
  if (be16(b, 12) == 0) return "no time division";
  size_t at = 14;
  // Tracks follow one another directly. Each must close with the end-of-track event FF 2F 00 as
  // its last three bytes.
  for (int t = 0; t < tracks; ++t) {
    if (!tagAt(b, at, "MTrk")) return "track " + std::to_string(t) + " has no MTrk";
    std::uint32_t size = be32(b, at + 4);
    if (at + 8 + size > b.size()) return "track runs past the end";
    const size_t end = at + 8 + size;
    if (size < 3 || b[end - 3] != 0xFF || b[end - 2] != 0x2F || b[end - 1] != 0x00) return "track without end";
    at = end;
  }
  return at == b.size() ? "" : "bytes after the last track";
}

TEST_F(Catalogue, EveryPictureDrawsAtExactlyItsDeclaredSize) {
  for (const auto& def : art::registry().pictures) {
    ASSERT_TRUE(def.draw) << label(def) << " has no drawing";
    EXPECT_FALSE(def.size.isEmpty()) << label(def);
    // A picture tells its size before it is drawn, so the drawing must come out at that size (in picture
    // pixels: a drawing kept from a finer screen holds more device pixels).
    EXPECT_EQ(def.draw().deviceIndependentSize().toSize(), def.size) << label(def);
    forms::Picture pic = art::picture(def.name, def.index);
    ASSERT_TRUE(pic) << label(def);
    EXPECT_EQ(pic->width, def.size.width()) << label(def);
    EXPECT_EQ(pic->height, def.size.height()) << label(def);
  }
}

// Sound names are compared upper-cased, so two names that differ only in case count as a repeat;
// tune names are compared exactly.
TEST_F(Catalogue, NoTwoDefinitionsShareANameAndIndex) {
  std::map<std::pair<std::string, int>, int> seen;
  for (const auto& def : art::registry().pictures) ++seen[{def.name, def.index}];
  for (const auto& [id, count] : seen) EXPECT_EQ(count, 1) << id.first << "(" << id.second << ")";
  std::set<std::string> sounds, tunes;
  for (const auto& s : art::registry().sounds) {
    std::string up;
    for (char c : s.name) up += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    EXPECT_TRUE(sounds.insert(up).second) << "sound " << s.name << " twice";
  }
  for (const auto& t : art::registry().tunes) EXPECT_TRUE(tunes.insert(t.name).second) << "tune " << t.name;
}

TEST_F(Catalogue, ImageListsCarryAKeyOnEveryItem) {
  // A list is keyed when any of its items has a key; then every item needs its own, unique key.
  std::map<std::string, std::vector<const art::PictureDef*>> lists;
  // Items of one list share a name and differ by index, so grouping by name gathers each list.
  for (const auto& def : art::registry().pictures) lists[def.name].push_back(&def);
  for (const auto& [name, items] : lists) {
    bool keyed = false;
    for (const auto* d : items) keyed |= !d->key.empty();
    if (!keyed) continue;
    std::set<std::string> keys;
    for (const auto* d : items) {
      EXPECT_FALSE(d->key.empty()) << label(*d) << " has no key";
      EXPECT_TRUE(keys.insert(d->key).second) << label(*d) << " repeats key " << d->key;
    }
  }
  // These three lists must each hold 33 items, and every item needs both a key and a tag.
  for (const char* list : {"FrmPeriod.CardDeck", "HockeyRXForm.ChxClrCrds", "HockeyRXForm.SmPlyrCrds"}) {
    auto items = art::imageList(list);
    ASSERT_EQ(items.size(), 33u) << list;
    for (const auto& item : items) EXPECT_FALSE(item.key.empty() || item.tag.empty()) << list;
  }
}

struct CatalogueAudio : arttest::QtArt {
  bool opened = false;
  void SetUp() override {
    // The 0 leaves any driver already set in the environment in place. The dummy driver needs no
    // sound device.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_AUDIO), 0) << SDL_GetError();
    int freq = 0, channels = 0;
    Uint16 format = 0;
    // Mix_QuerySpec returns 0 when the mixer is not open. Only then does SetUp open it and set
    // opened, so TearDown closes only what SetUp opened.
    if (Mix_QuerySpec(&freq, &format, &channels) == 0) {
      ASSERT_EQ(Mix_OpenAudio(22050, MIX_DEFAULT_FORMAT, 2, 1024), 0) << Mix_GetError();
      opened = true;
    }
  }
  void TearDown() override {
    if (opened) Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
};

TEST_F(CatalogueAudio, EverySoundIsAPcmWaveThatTheMixerLoads) {
  ASSERT_FALSE(art::soundNames().empty());
  for (const std::string& name : art::soundNames()) {
    const art::Bytes* b = art::sound(name);
    ASSERT_NE(b, nullptr) << name;
    EXPECT_EQ(wavProblem(*b), "") << name;
    // The final 1 hands the memory stream to the mixer to close. The bytes themselves stay owned
    // by the catalogue.
    Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(b->data(), static_cast<int>(b->size())), 1);
    EXPECT_NE(chunk, nullptr) << name << ": " << Mix_GetError();
    if (chunk) Mix_FreeChunk(chunk);
  }
}

TEST_F(CatalogueAudio, EveryTuneIsAStandardMidiFileThatTheMixerLoads) {
  ASSERT_FALSE(art::tuneNames().empty());
  for (const std::string& name : art::tuneNames()) {
    const art::Bytes* b = art::tune(name);
    ASSERT_NE(b, nullptr) << name;
    EXPECT_EQ(midiProblem(*b), "") << name;
    EXPECT_GT(art::tuneLengthMs(name), 0) << name;
    Mix_Music* music = Mix_LoadMUS_RW(SDL_RWFromConstMem(b->data(), static_cast<int>(b->size())), 1);
    EXPECT_NE(music, nullptr) << name << ": " << Mix_GetError();
    if (music) Mix_FreeMusic(music);
  }
}

TEST(CatalogueFormats, TheHeaderChecksRefuseBrokenFiles) {
  // Twelve bytes are below the 44-byte minimum.
  art::Bytes wav = {'R', 'I', 'F', 'F', 0, 0, 0, 0, 'W', 'A', 'V', 'E'};
  EXPECT_NE(wavProblem(wav), "");
  // A header of length 6, format 1, one track and 480 ticks, then one 4-byte track: a zero delta
  // and FF 2F 00. Dropping the last byte leaves the track claiming 4 bytes with only 3 present, so
  // the check reports that it runs past the end.
  art::Bytes midi = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1, 0, 1, 1, 0xE0, 'M', 'T', 'r', 'k', 0, 0, 0, 4, 0, 0xFF, 0x2F, 0};
  EXPECT_EQ(midiProblem(midi), "");
  midi.pop_back();
  EXPECT_NE(midiProblem(midi), "");
}

}  // namespace
