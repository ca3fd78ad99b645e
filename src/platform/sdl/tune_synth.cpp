#include "platform/sdl/tune_synth.h"

#include <fluidsynth.h>

#include <algorithm>
#include <filesystem>
#include <vector>

namespace platform::sdl {

namespace {

// The sound fonts the tunes are played with, the first one present winning.
constexpr const char* SoundFonts[] = {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2"};

// How long a tune that has sent its last note may ring on before it counts as played out: its notes'
// faintest tails last for many seconds more.
constexpr int RingOnSeconds = 2;

// Silenced notes fade out rather than stop (no click), for a quarter of a second or so: that fade of the
// tune that played before is rendered away, for this long at most, before the next one starts.
constexpr int FadeOutMs = 500;

std::uint32_t bigEndian(const Bytes& b, std::size_t at, int n) {
  std::uint32_t v = 0;
  for (int i = 0; i < n; ++i) v = (v << 8) | b[at + static_cast<std::size_t>(i)];
  return v;
}

// The synthesiser reads the file only once it plays, from the mixing thread, and a file it cannot read
// just ends there: the header and the first track are checked here, so that garbage is refused at once.
bool standardMidiFile(const Bytes& b) {
  if (b.size() < 22 || !std::equal(b.begin(), b.begin() + 4, "MThd")) return false;
  const std::uint32_t headerSize = bigEndian(b, 4, 4);
  if (headerSize < 6 || headerSize > b.size() - 16) return false;
  const std::uint32_t format = bigEndian(b, 8, 2), tracks = bigEndian(b, 10, 2), division = bigEndian(b, 12, 2);
  if (format > 2 || tracks == 0 || division == 0) return false;
  const std::size_t track = 8 + headerSize;
  if (!std::equal(b.begin() + static_cast<long>(track), b.begin() + static_cast<long>(track) + 4, "MTrk")) return false;
  return bigEndian(b, track + 4, 4) <= b.size() - track - 8;
}

}  // namespace

struct TuneSynth::Fluid {
  int rate = 0;
  fluid_settings_t* settings = nullptr;
  fluid_synth_t* synth = nullptr;
  fluid_player_t* player = nullptr;
  long framesSinceSent = 0;
  int totalTicks = 0;  // the tune's length, once the player has read it
  std::vector<std::int16_t> stereo;  // for a device of one channel
};

TuneSynth::TuneSynth(int rate) : fluid_(std::make_unique<Fluid>()) {
  fluid_->rate = rate;
  const char* font = nullptr;
  for (const char* candidate : SoundFonts) {
    std::error_code ec;
    if (std::filesystem::exists(candidate, ec)) {
      font = candidate;
      break;
    }
  }
  if (!font || !(fluid_->settings = new_fluid_settings())) return;
  fluid_settings_t* s = fluid_->settings;
  // Nearly the loudness the players know (1.2, at which the loudest chord of "prdmapl2m52s" clips), without
  // the chorus (which costs as much as the voices of a busy tune) and with few, linearly interpolated
  // voices: the tunes never hold more, and sound the same.
  fluid_settings_setnum(s, "synth.sample-rate", rate);
  fluid_settings_setnum(s, "synth.gain", 1.1);
  fluid_settings_setint(s, "synth.chorus.active", 0);
  fluid_settings_setint(s, "synth.reverb.active", 1);
  fluid_settings_setint(s, "synth.polyphony", 64);
  fluid_settings_setint(s, "synth.cpu-cores", 1);
  // The player keeps time by the samples rendered: no timer thread, and a paused device stops the tune.
  fluid_settings_setstr(s, "player.timing-source", "sample");
  // A tune that ends lets its last notes ring out; the next tune silences them.
  fluid_settings_setint(s, "player.reset-synth", 0);
  fluid_->synth = new_fluid_synth(s);
  if (!fluid_->synth) return;
  fluid_synth_set_interp_method(fluid_->synth, -1, FLUID_INTERP_LINEAR);
  if (fluid_synth_sfload(fluid_->synth, font, 1) == FLUID_FAILED) {
    delete_fluid_synth(fluid_->synth);
    fluid_->synth = nullptr;
  }
}

TuneSynth::~TuneSynth() {
  if (fluid_->player) delete_fluid_player(fluid_->player);
  if (fluid_->synth) delete_fluid_synth(fluid_->synth);
  if (fluid_->settings) delete_fluid_settings(fluid_->settings);
}

// Whether the player has sent the tune's last event. It tells itself that it is done only once every
// voice has ended, the faintest tail included, and some seconds later still.
bool TuneSynth::allSent() {
  fluid_player_t* player = fluid_->player;
  // The length is asked once the player has read the file (it does so as it starts): the player walks every
  // event of every track to answer, which costs more than the voices of a quiet tune when asked each block.
  if (fluid_->totalTicks <= 0) fluid_->totalTicks = fluid_player_get_total_ticks(player);
  const int total = fluid_->totalTicks;
  return fluid_player_get_status(player) == FLUID_PLAYER_DONE || (total > 0 && fluid_player_get_current_tick(player) >= total);
}

bool TuneSynth::ready() const { return fluid_->synth != nullptr; }

bool TuneSynth::cue(const Bytes& midi) {
  silence();
  if (!ready() || !standardMidiFile(midi)) return false;
  fluid_->player = new_fluid_player(fluid_->synth);
  if (!fluid_->player) return false;
  // The player keeps its own copy of the bytes.
  if (fluid_player_add_mem(fluid_->player, midi.data(), midi.size()) != FLUID_OK) {
    silence();
    return false;
  }
  fluid_->framesSinceSent = 0;
  fluid_->totalTicks = 0;
  return true;
}

void TuneSynth::play() {
  if (fluid_->player) fluid_player_play(fluid_->player);
}

void TuneSynth::silence() {
  if (fluid_->player) {
    delete_fluid_player(fluid_->player);
    fluid_->player = nullptr;
  }
  if (!fluid_->synth) return;
  fluid_synth_system_reset(fluid_->synth);
  std::int16_t fade[2 * 256];
  for (int frames = 0; fluid_synth_get_active_voice_count(fluid_->synth) > 0 && frames < fluid_->rate * FadeOutMs / 1000;
       frames += 256)
    fluid_synth_write_s16(fluid_->synth, 256, fade, 0, 2, fade, 1, 2);
  // And what is left of it, in the reverberation too.
  fluid_synth_system_reset(fluid_->synth);
}

bool TuneSynth::render(std::int16_t* out, int frames, int channels) {
  if (!ready()) {
    std::fill(out, out + static_cast<long>(frames) * channels, std::int16_t{0});
    return false;
  }
  if (channels == 2) {
    fluid_synth_write_s16(fluid_->synth, frames, out, 0, 2, out, 1, 2);
  } else if (channels == 1) {
    // One speaker: both sides, mixed.
    auto& stereo = fluid_->stereo;
    stereo.resize(static_cast<std::size_t>(frames) * 2);
    fluid_synth_write_s16(fluid_->synth, frames, stereo.data(), 0, 2, stereo.data(), 1, 2);
    for (int i = 0; i < frames; ++i) out[i] = static_cast<std::int16_t>((stereo[2 * i] + stereo[2 * i + 1]) / 2);
  } else {
    // More speakers: the front pair plays the tune, the others stay silent.
    std::fill(out, out + static_cast<long>(frames) * channels, std::int16_t{0});
    fluid_synth_write_s16(fluid_->synth, frames, out, 0, channels, out, 1, channels);
  }
  if (!fluid_->player) return false;
  if (!allSent()) return true;
  fluid_->framesSinceSent += frames;
  return fluid_synth_get_active_voice_count(fluid_->synth) > 0 &&
         fluid_->framesSinceSent < static_cast<long>(RingOnSeconds) * fluid_->rate;
}

}  // namespace platform::sdl
