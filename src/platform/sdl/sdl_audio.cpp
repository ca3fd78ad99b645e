#include "platform/sdl/sdl_audio.h"

#include "platform/sdl/tune_synth.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <cstdint>
#include <map>

namespace platform::sdl {

namespace {

// The one audio device of the process, opened on first use and closed at exit. It is paused while
// neither a sound nor a tune plays: a paused device mixes nothing.
class AudioDevice {
 public:
  enum Source { Sound = 1, Tune = 2 };
  // Where the one tune of the process stands. A tune belongs to the music device that opened it last.
  enum class TuneState { None, Cued, Playing, Paused, PlayedOut };

  // Opens the device the first time; false when there is none to be had.
  static bool ready() { return device().ready_; }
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

  // The synthesiser of the tunes, made with the first tune and kept to the end: the sound font loads once.
  // Nullptr when it cannot be had. Not under the Lock: the font takes a while to load.
  static TuneSynth* synth() {
    AudioDevice& d = device();
    if (!d.ready_) return nullptr;
    if (!d.synthTried_) {
      d.synthTried_ = true;
      auto synth = std::make_unique<TuneSynth>(d.rate_);
      if (synth->ready()) {
        Lock lock;
        d.synth_ = std::move(synth);
      }
    }
    return d.synth_.get();
  }
  // Under the Lock.
  static TuneState& tune() { return tune_; }
  static const void*& tuneOwner() { return owner_; }

 private:
  static AudioDevice& device() {
    static AudioDevice device;
    return device;
  }

  AudioDevice() {
    // SDL would turn SIGINT and SIGTERM into quit events that nobody reads, and the program would no
    // longer stop on them: the program routes them itself.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    oneSynthesiserThread();
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
    // The game's own sounds are all made at 22050 Hz; the tunes are rendered at that rate too, which
    // halves what the synthesiser costs.
    if (Mix_OpenAudio(22050, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      return;
    }
    // The mixer may have settled for another rate or number of speakers; its samples stay 16-bit.
    Uint16 format = 0;
    Mix_QuerySpec(&rate_, &format, &channels_);
    // One channel: a new sound cuts the one playing.
    Mix_AllocateChannels(1);
    id_ = mixerDevice();
    Mix_ChannelFinished([](int) { playing(Sound, false); });
    Mix_HookMusic(renderTune, nullptr);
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
    Mix_HookMusic(nullptr, nullptr);
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    // The mixing thread is gone: the synthesiser can go.
    synth_.reset();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }

  // The music hook, on the mixing thread under the Lock: the tune playing is rendered into the stream
  // (silence until then; the sounds are mixed on top afterwards), and once it has played out the device
  // may rest.
  static void renderTune(void*, Uint8* stream, int bytes) {
    if (tune_ != TuneState::Playing || !device().synth_) return;
    const int frames = bytes / static_cast<int>(sizeof(std::int16_t)) / device().channels_;
    if (!device().synth_->render(reinterpret_cast<std::int16_t*>(stream), frames, device().channels_)) {
      tune_ = TuneState::PlayedOut;
      playing(Tune, false);
    }
  }

  // The synthesiser of the tunes (FluidSynth) loads its sound font with OpenMP, whose worker threads, one
  // a core, then linger for the whole run; one thread loads a General MIDI font in a blink. The font loads
  // on this thread, with the first tune, so its OpenMP setting is the one that counts.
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
  int rate_ = 0, channels_ = 0;
  bool synthTried_ = false;
  std::unique_ptr<TuneSynth> synth_;
  static inline bool open_ = false;
  static inline SDL_AudioDeviceID id_ = 0;
  static inline int sources_ = 0;
  static inline TuneState tune_ = TuneState::None;
  static inline const void* owner_ = nullptr;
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
    TuneSynth* synth = AudioDevice::synth();
    if (!synth) return false;
    AudioDevice::Lock lock;
    if (!cue(*synth, midi)) return false;
    // Kept to play again from the start.
    bytes_ = midi;
    return true;
  }

  bool play() override {
    if (bytes_.empty()) return false;
    TuneSynth& synth = *AudioDevice::synth();
    AudioDevice::Lock lock;
    auto& tune = AudioDevice::tune();
    if ((!mine() || tune == AudioDevice::TuneState::PlayedOut) && !cue(synth, bytes_)) return false;
    if (tune != AudioDevice::TuneState::Paused) synth.play();
    tune = AudioDevice::TuneState::Playing;
    AudioDevice::playing(AudioDevice::Tune, true);
    return true;
  }

  bool pause() override {
    if (bytes_.empty()) return false;
    AudioDevice::Lock lock;
    if (mine() && AudioDevice::tune() == AudioDevice::TuneState::Playing) {
      AudioDevice::tune() = AudioDevice::TuneState::Paused;
      AudioDevice::playing(AudioDevice::Tune, false);
    }
    return true;
  }

  bool rewind() override {
    if (bytes_.empty()) return false;
    TuneSynth& synth = *AudioDevice::synth();
    AudioDevice::Lock lock;
    return cue(synth, bytes_);
  }

  void close() override {
    if (bytes_.empty()) return;
    bytes_.clear();
    if (!AudioDevice::open()) return;
    TuneSynth& synth = *AudioDevice::synth();
    AudioDevice::Lock lock;
    if (!mine()) return;
    synth.silence();
    AudioDevice::tune() = AudioDevice::TuneState::None;
    AudioDevice::tuneOwner() = nullptr;
    AudioDevice::playing(AudioDevice::Tune, false);
  }

 private:
  // Under the Lock: whatever played before stops, and this tune waits at its start.
  bool cue(TuneSynth& synth, const Bytes& midi) {
    const bool cued = synth.cue(midi);
    AudioDevice::tune() = cued ? AudioDevice::TuneState::Cued : AudioDevice::TuneState::None;
    AudioDevice::tuneOwner() = cued ? this : nullptr;
    AudioDevice::playing(AudioDevice::Tune, false);
    return cued;
  }
  bool mine() const { return AudioDevice::tuneOwner() == this; }

  Bytes bytes_;
};

}  // namespace

bool devicePaused() { return AudioDevice::paused(); }

std::unique_ptr<SoundPlayer> makeSoundPlayer() { return std::make_unique<MixerSound>(); }
std::unique_ptr<MidiDevice> makeMidiDevice() { return std::make_unique<MixerMidi>(); }

}  // namespace platform::sdl
