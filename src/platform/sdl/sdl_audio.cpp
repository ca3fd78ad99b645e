#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <filesystem>
#include <map>

namespace platform::sdl {

namespace {

// The sound fonts the tunes are played with, the first one present winning.
constexpr const char* SoundFonts[] = {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2"};

// The one audio device of the process, opened on first use and closed at exit.
class AudioDevice {
 public:
  // Opens the device the first time; false when there is none to be had.
  static bool ready() {
    static AudioDevice device;
    return device.ready_;
  }
  // Whether the device is open, without trying to open it.
  static bool open() { return open_; }

 private:
  AudioDevice() {
    // SDL would turn SIGINT and SIGTERM into quit events that nobody reads, and the program would no
    // longer stop on them: the program routes them itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    Mix_Init(MIX_INIT_MID);
    for (const char* font : SoundFonts) {
      std::error_code ec;
      if (std::filesystem::exists(font, ec)) {
        Mix_SetSoundFonts(font);
        break;
      }
    }
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
      Mix_Quit();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return;
    }
    // One channel: a new sound cuts the one playing.
    Mix_AllocateChannels(1);
    ready_ = open_ = true;
  }
  ~AudioDevice() {
    if (!ready_) return;
    open_ = false;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  bool ready_ = false;
  static inline bool open_ = false;
};

class MixerSound final : public SoundPlayer {
 public:
  ~MixerSound() override {
    if (!AudioDevice::open()) return;
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : chunks_) Mix_FreeChunk(chunk);
  }

  bool play(const std::string& name, const Bytes& wav) override {
    if (!AudioDevice::ready()) return false;
    Mix_Chunk* chunk = find(name, wav);
    if (!chunk) return false;
    Mix_HaltChannel(0);
    return Mix_PlayChannel(0, chunk, 0) == 0;
  }

  void stop() override {
    if (AudioDevice::open()) Mix_HaltChannel(-1);
  }

 private:
  Mix_Chunk* find(const std::string& name, const Bytes& wav) {
    if (auto it = chunks_.find(name); it != chunks_.end()) return it->second;
    if (wav.empty()) return nullptr;
    // The chunk decodes the whole sound into its own buffer; the bytes need not outlive the call.
    SDL_RWops* rw = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
    if (chunk) chunks_[name] = chunk;
    return chunk;
  }
  std::map<std::string, Mix_Chunk*> chunks_;
};

class MixerMidi final : public MidiDevice {
 public:
  ~MixerMidi() override { close(); }

  bool open(const std::string&, const Bytes& midi) override {
    close();
    if (midi.empty() || !AudioDevice::ready()) return false;
    // Music is decoded while it plays, from these bytes: they stay with the device.
    bytes_ = midi;
    SDL_RWops* rw = SDL_RWFromConstMem(bytes_.data(), static_cast<int>(bytes_.size()));
    music_ = rw ? Mix_LoadMUS_RW(rw, 1) : nullptr;
    if (!music_) {
      bytes_.clear();
      return false;
    }
    fromStart_ = true;
    return true;
  }

  bool play() override {
    if (!music_) return false;
    if (fromStart_ || !Mix_PlayingMusic()) {
      fromStart_ = false;
      return Mix_PlayMusic(music_, 1) == 0;
    }
    if (Mix_PausedMusic()) Mix_ResumeMusic();
    return true;
  }

  bool pause() override {
    if (!music_) return false;
    if (Mix_PlayingMusic()) Mix_PauseMusic();
    return true;
  }

  bool rewind() override {
    if (!music_) return false;
    Mix_HaltMusic();
    fromStart_ = true;
    return true;
  }

  void close() override {
    if (!music_) return;
    Mix_HaltMusic();
    Mix_FreeMusic(music_);
    music_ = nullptr;
    bytes_.clear();
  }

 private:
  Mix_Music* music_ = nullptr;
  Bytes bytes_;
  bool fromStart_ = false;
};

}  // namespace

std::unique_ptr<SoundPlayer> makeSoundPlayer() { return std::make_unique<MixerSound>(); }
std::unique_ptr<MidiDevice> makeMidiDevice() { return std::make_unique<MixerMidi>(); }

}  // namespace platform::sdl
