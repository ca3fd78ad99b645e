#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <filesystem>
#include <map>

namespace platform::sdl {

namespace {

// The sound fonts the tunes are played with, the first one present winning.
constexpr const char* SoundFonts[] = {"/usr/share/sounds/sf2/TimGM6mb.sf2", "/usr/share/sounds/sf2/default-GM.sf2"};

// The one audio device of the process, opened on first use and closed at exit. It is paused while
// neither a sound nor a tune plays: a paused device mixes nothing.
class AudioDevice {
 public:
  enum Source { Sound = 1, Tune = 2 };

  // Opens the device the first time; false when there is none to be had.
  static bool ready() {
    static AudioDevice device;
    return device.ready_;
  }
  // Whether the device is open, without trying to open it.
  static bool open() { return open_; }
  static bool paused() { return open_ && SDL_GetAudioDeviceStatus(id_) == SDL_AUDIO_PAUSED; }

  // Holds off the mixing thread while a source starts or stops, so that its end, told from that thread,
  // cannot cross the start.
  class Lock {
   public:
    Lock() { SDL_LockAudioDevice(id_); }
    ~Lock() { SDL_UnlockAudioDevice(id_); }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
  };
  // Under the Lock, or from the mixer's callbacks (which run under it).
  static void playing(Source source, bool on) {
    sources_ = on ? sources_ | source : sources_ & ~source;
    SDL_PauseAudioDevice(id_, sources_ == 0);
  }

 private:
  AudioDevice() {
    // SDL would turn SIGINT and SIGTERM into quit events that nobody reads, and the program would no
    // longer stop on them: the program routes them itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    oneSynthesiserThread();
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
    id_ = mixerDevice();
    Mix_ChannelFinished([](int) { playing(Sound, false); });
    Mix_HookMusicFinished([] { playing(Tune, false); });
    {
      Lock lock;
      playing(Sound, false);  // nothing plays yet
    }
    ready_ = open_ = true;
  }
  ~AudioDevice() {
    if (!ready_) return;
    open_ = false;
    Mix_ChannelFinished(nullptr);
    Mix_HookMusicFinished(nullptr);
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  // The synthesiser of the tunes (FluidSynth) loads its sound font with OpenMP, whose worker threads, one
  // a core, then linger for the whole run; one thread loads a General MIDI font in a blink. The font loads
  // on this thread, as each tune opens, so its OpenMP setting is the one that counts.
  static void oneSynthesiserThread() {
    using SetThreads = void (*)(int);
    if (auto set = reinterpret_cast<SetThreads>(dlsym(RTLD_DEFAULT, "omp_set_num_threads"))) set(1);
  }

  // The mixer does not tell which device it opened; it is the one output device open in the process.
  static SDL_AudioDeviceID mixerDevice() {
    for (SDL_AudioDeviceID id = 1; id < 64; ++id)
      if (SDL_GetAudioDeviceStatus(id) != SDL_AUDIO_STOPPED) return id;
    return 0;
  }

  bool ready_ = false;
  static inline bool open_ = false;
  static inline SDL_AudioDeviceID id_ = 0;
  static inline int sources_ = 0;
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
    AudioDevice::Lock lock;
    Mix_HaltChannel(0);
    const bool started = Mix_PlayChannel(0, chunk, 0) == 0;
    AudioDevice::playing(AudioDevice::Sound, started);
    return started;
  }

  void stop() override {
    if (!AudioDevice::open()) return;
    AudioDevice::Lock lock;
    Mix_HaltChannel(-1);
    AudioDevice::playing(AudioDevice::Sound, false);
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
    AudioDevice::Lock lock;
    bool playing = true;
    if (fromStart_ || !Mix_PlayingMusic()) {
      fromStart_ = false;
      playing = Mix_PlayMusic(music_, 1) == 0;
    } else if (Mix_PausedMusic()) {
      Mix_ResumeMusic();
    }
    AudioDevice::playing(AudioDevice::Tune, playing);
    return playing;
  }

  bool pause() override {
    if (!music_) return false;
    AudioDevice::Lock lock;
    if (Mix_PlayingMusic()) Mix_PauseMusic();
    AudioDevice::playing(AudioDevice::Tune, false);
    return true;
  }

  bool rewind() override {
    if (!music_) return false;
    halt();
    fromStart_ = true;
    return true;
  }

  void close() override {
    if (!music_) return;
    halt();
    Mix_FreeMusic(music_);
    music_ = nullptr;
    bytes_.clear();
  }

 private:
  void halt() {
    AudioDevice::Lock lock;
    Mix_HaltMusic();
    AudioDevice::playing(AudioDevice::Tune, false);
  }

  Mix_Music* music_ = nullptr;
  Bytes bytes_;
  bool fromStart_ = false;
};

}  // namespace

bool devicePaused() { return AudioDevice::paused(); }

std::unique_ptr<SoundPlayer> makeSoundPlayer() { return std::make_unique<MixerSound>(); }
std::unique_ptr<MidiDevice> makeMidiDevice() { return std::make_unique<MixerMidi>(); }

}  // namespace platform::sdl
