/*
 * Serves the catalogue's sounds and tunes without synthesis. A sound name yields a 0.2 s WAV tone
 * whose pitch comes from a hash of the name. A tune name yields a one-track MIDI file of stepwise
 * notes lasting as long as the name's minute/second suffix. Lookups ignore case against two fixed
 * name lists and resolve to the listed spelling. That spelling keys a mutex-guarded cache in a
 * function-local static Store, so each file is built at most once per name. picture and imageList
 * return nothing.
 */
#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <mutex>

#include "art/catalogue.h"

namespace art {

namespace {

std::string upper(std::string_view s) {
  std::string out(s);
  // Casting to unsigned char keeps toupper's argument in its defined range for bytes above 127.
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

// Little-endian, low byte first. A negative sample such as −1 gives 0xFF 0xFF, its 16-bit
// two's-complement pattern.
void put16(Bytes& b, int v) {
  b.push_back(static_cast<std::uint8_t>(v & 0xFF));
  b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}
void put32(Bytes& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>((v >> (8 * i)) & 0xFF));
}

// A short soft tone whose pitch follows the name, so every sound is told apart until the real ones exist.
Bytes toneWav(std::string_view name) {
  const int rate = 22050;
  const int samples = rate / 5;
  unsigned h = 0;
  // A multiply-by-31 hash over the bytes. unsigned arithmetic wraps, so long names never overflow.
  for (char c : name) h = h * 31 + static_cast<unsigned char>(c);
  // Pitches run from 300 Hz to 899 Hz, one per hash value modulo 600.
  double freq = 300.0 + (h % 600);
  Bytes b;
  b.insert(b.end(), {'R', 'I', 'F', 'F'});
  // The RIFF size counts everything after this field: 36 header bytes plus 4410 × 2 data bytes,
  // which is 8856.
  put32(b, 36 + samples * 2);
  b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
  put32(b, 16);
  put16(b, 1);
  put16(b, 1);
  put32(b, rate);
  // 16-bit mono, so bytes per second is rate × 2 and each frame is 2 bytes.
  put32(b, rate * 2);
  put16(b, 2);
  put16(b, 16);
  b.insert(b.end(), {'d', 'a', 't', 'a'});
  put32(b, samples * 2);
  for (int i = 0; i < samples; ++i) {
    double env = 1.0 - static_cast<double>(i) / samples;
    // The tone fades linearly from an amplitude of 8000 to zero over its 4410 samples.
    int v = static_cast<int>(8000 * env * std::sin(2 * M_PI * freq * i / rate));
    put16(b, v);
  }
  return b;
}

// The tune's length as its name gives it ("prdcane2m52s" lasts 2 min 52 s).
int lengthFromName(std::string_view name) {
  std::string n(name);
  int minutes = 0, seconds = 0;
  // Reads the digits just before the last 's' as seconds. If an 'm' precedes them, the digits
  // before that 'm' are the minutes. "menucmoll1m7s" gives 67000; "miditata57s" has no 'm' and
  // gives 57000. A name without any 's' gives 0.
  auto s = n.rfind('s');
  if (s == std::string::npos) return 0;
  size_t i = s;
  while (i > 0 && std::isdigit(static_cast<unsigned char>(n[i - 1]))) --i;
  seconds = std::stoi(n.substr(i, s - i));
  if (i > 0 && n[i - 1] == 'm') {
    size_t m = i - 1, j = m;
    while (j > 0 && std::isdigit(static_cast<unsigned char>(n[j - 1]))) --j;
    // If the 'm' has no digits before it, minutes stays 0.
    if (j < m) minutes = std::stoi(n.substr(j, m - j));
  }
  return (minutes * 60 + seconds) * 1000;
}

// At 120 bpm a beat is 500 ms, so the note count is the length divided by 500, at least one.
// "midinquiet36s" gives 72 notes.
Bytes scaleMidi(int lengthMs) {
  // One track, 120 bpm, 480 ticks a beat: a note every beat until the length is reached.
  Bytes track;
  // Writes a variable-length quantity: 7 bits per byte, high group first, with the top bit set on
  // every byte but the last. 480 becomes 0x83 0x60.
  auto varlen = [&track](std::uint32_t v) {
    std::uint8_t buf[4];
    int n = 0;
    buf[n++] = v & 0x7F;
    while ((v >>= 7) != 0) buf[n++] = static_cast<std::uint8_t>(0x80 | (v & 0x7F));
    while (n > 0) track.push_back(buf[--n]);
  };
  int beats = std::max(1, lengthMs / 500);
  const int notes[] = {60, 62, 64, 65, 67, 65, 64, 62};
  for (int i = 0; i < beats; ++i) {
    // Each note-on comes with zero delay after the previous note-off, and its note-off 480 ticks
    // (one beat) later, so notes follow back to back. The pitch steps through the eight-entry
    // table.
    varlen(0);
    track.insert(track.end(), {0x90, static_cast<std::uint8_t>(notes[i % 8]), 0x50});
    varlen(480);
    track.insert(track.end(), {0x80, static_cast<std::uint8_t>(notes[i % 8]), 0x00});
  }
  varlen(0);
  // The end-of-track meta event, required to close the track chunk.
  track.insert(track.end(), {0xFF, 0x2F, 0x00});
  Bytes b = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xE0, 'M', 'T', 'r', 'k'};
  std::uint32_t len = static_cast<std::uint32_t>(track.size());
  // The track length is written big-endian, unlike the WAV fields above.
  for (int i = 3; i >= 0; --i) b.push_back(static_cast<std::uint8_t>((len >> (8 * i)) & 0xFF));
  b.insert(b.end(), track.begin(), track.end());
  return b;
}

// Caches built files by their listed spelling. std::map nodes never move on later insertions, and
// nothing erases them, so pointers handed out stay valid.
struct Store {
  std::mutex mutex;
  std::map<std::string, Bytes> sounds, tunes;
};
Store& store() {
  // A function-local static is initialized once, even with concurrent first calls.
  static Store s;
  return s;
}

// Case-insensitive search that returns a pointer into the static list, so callers key the cache by
// the listed spelling. For duplicate matches the first wins.
const std::string* findName(const std::vector<std::string>& names, std::string_view name) {
  std::string key = upper(name);
  for (const auto& n : names)
    if (upper(n) == key) return &n;
  return nullptr;
}

}  // namespace

const std::vector<std::string>& soundNames() {
  static const std::vector<std::string> names = {
      "PokBS", "PokBRK", "PokDNZ", "PokDOZ", "PokDS", "PokHP", "PokICG", "PokITCP", "PokITCP2", "PokMN", "PokMP",
      "PokNZ1", "PokNZOZ", "PokOZ1", "PokOZ2", "PokOOR1", "PokOOR2", "PokOOR3", "PokOS", "PokPSTxxx", "PokRBD",
      "PokRCVR", "PokSCRS", "PokSLP1", "PokSLP2", "PokSPass1", "PokSPass2", "PokSVE1", "PokSVE2", "PokTLP", "PokWA",
      "PokWS1", "PokWS2", "PokCHKCrowdBoo", "PokCHKCrowdRoar", "PokCHKCrowdX", "PokFO1ohh", "PokFO2Crwd",
      "PokFO3Crwd", "PokFO4Crwd", "PokPTYr1", "PokPTYr2", "PokPTYr3", "PokPTYBox1", "PokPTYBox2", "PokPRD",
      "Pokboo2mn", "PokSCheer1", "PokSCheer2", "PokEndT1", "PokEndT2", "PokEndT3oh", "PokFrmz", "PokCancel1",
      "PokDscrd", "PokMNU", "PokOpsNext", "PokScardeal", "PokSshuffle", "PokZoomCrd", "PokIceMchne1",
      "PokIceMchne2"};
  return names;
}

const std::vector<std::string>& tuneNames() {
  static const std::vector<std::string> names = {
      "prdrondo1m27s", "prdcane2m52s", "prd5th6m30s",  "prdmapl2m52s", "prdmoon6m27s", "midinquiet36s", "malegro1m15s",
      "miditata57s",   "mididfois40s", "menupre1m16s", "menucmoll1m7s", "menucar1m6s", "mididing22s",  "midiinstr25s"};
  return names;
}

// Returns null for an unlisted name. Otherwise it builds the tone under the lock on first request
// and returns the cached bytes from then on.
const Bytes* sound(std::string_view name) {
  const std::string* n = findName(soundNames(), name);
  if (!n) return nullptr;
  auto& s = store();
  std::lock_guard lock(s.mutex);
  auto it = s.sounds.find(*n);
  if (it == s.sounds.end()) it = s.sounds.emplace(*n, toneWav(*n)).first;
  return &it->second;
}

const Bytes* tune(std::string_view name) {
  const std::string* n = findName(tuneNames(), name);
  if (!n) return nullptr;
  auto& s = store();
  std::lock_guard lock(s.mutex);
  auto it = s.tunes.find(*n);
  // A tune's MIDI length comes from its listed name, so "PRDCANE2M52S" and "prdcane2m52s" share
  // one entry.
  if (it == s.tunes.end()) it = s.tunes.emplace(*n, scaleMidi(lengthFromName(*n))).first;
  return &it->second;
}

// Parses the listed name again each time, without the cache or the lock. It returns 0 for an
// unknown name.
int tuneLengthMs(std::string_view name) {
  const std::string* n = findName(tuneNames(), name);
  return n ? lengthFromName(*n) : 0;
}

// Every name and size get a null picture.
forms::Picture picture(std::string_view, int) { return nullptr; }

std::vector<ListItem> imageList(std::string_view) { return {}; }

}  // namespace art
