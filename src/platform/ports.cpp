#include "platform/ports.h"

#include "forms/runtime.h"

namespace platform {

namespace {

class NullSound final : public SoundPlayer {
 public:
  bool play(const std::string&, const Bytes&) override { return false; }
  void stop() override {}
};

class NullMidi final : public MidiDevice {
 public:
  bool open(const std::string&, const Bytes&) override { return false; }
  bool play() override { return false; }
  bool pause() override { return false; }
  bool rewind() override { return false; }
  void close() override {}
};

class NullUrl final : public UrlOpener {
 public:
  bool open(const std::string&) override { return false; }
};

class NullBeeper final : public Beeper {
 public:
  void beep() override {}
};

class NullInstance final : public InstanceGuard {
 public:
  bool anotherIsRunning() override { return false; }
};

class TempDataFolder final : public DataFolder {
 public:
  std::filesystem::path path() override { return std::filesystem::temp_directory_path() / "rondelix"; }
};

class NullHttp final : public HttpClient {
 public:
  int get(const std::string&, std::function<void(const Reply&)> done, std::function<void(const Progress&)>) override {
    Reply r;
    r.error = "no network";
    if (done) done(r);
    return 0;
  }
  void cancel(int) override {}
};

}  // namespace

Ports::Ports()
    : sound(std::make_unique<NullSound>()),
      midi(std::make_unique<NullMidi>()),
      url(std::make_unique<NullUrl>()),
      beeper(std::make_unique<NullBeeper>()),
      instance(std::make_unique<NullInstance>()),
      data(std::make_unique<TempDataFolder>()),
      http(std::make_unique<NullHttp>()) {}

Ports& ports() { return forms::runtime().service<Ports>(); }

}  // namespace platform
