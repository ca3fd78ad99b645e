/*
 * Supplies the do-nothing drivers that a new Ports starts with, and the accessor for the program's
 * one Ports. The null drivers answer with failure or nothing: sounds, tunes, links and file-store
 * calls return false, null or empty; the beeper, stop, close and cancel do nothing; and the
 * instance guard never sees another copy. Only two of them touch the machine: the data folder
 * names a folder under the system's temporary directory, and the calendar reads the real clock.
 * ports() fetches the Ports that the forms runtime holds as a service.
 */
#include "platform/ports.h"

#include <chrono>
#include <ctime>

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
  // Only a name: nothing here creates the folder.
  std::filesystem::path path() override { return std::filesystem::temp_directory_path() / "rondelix"; }
};

class NullFileStore final : public FileStore {
 public:
  bool exists(const std::filesystem::path&) override { return false; }
  bool createEmpty(const std::filesystem::path&) override { return false; }
  std::optional<Bytes> read(const std::filesystem::path&, std::size_t) override { return std::nullopt; }
  bool replace(const std::filesystem::path&, const Bytes&) override { return false; }
  bool unreadable(const std::filesystem::path&) override { return false; }
  bool makeFolder(const std::filesystem::path&) override { return false; }
  std::unique_ptr<GrowingFile> startFile(const std::filesystem::path&, const std::string&) override { return nullptr; }
};

class NullHttp final : public HttpClient {
 public:
  // Answers within the call as a network failure: done runs before get returns, progress and
  // arrived are never called, and the id is always 0.
  int get(const std::string&, std::function<void(const Reply&)> done, std::function<void(const Progress&)>,
          Arrived) override {
    Reply r;
    r.error = "no network";
    r.failure = Failure::network;
    if (done) done(r);
    return 0;
  }
  void cancel(int) override {}
};

class SystemCalendar final : public Calendar {
 public:
  std::string localStamp() override {
    std::time_t t = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    // localtime_r gives the local date and hour without the shared buffer that std::localtime
    // uses.
    localtime_r(&t, &local);
    char buf[16];
    // Four digits of year and two each of month, day and hour make ten characters; with the
    // terminator that is 11 of the 16 bytes.
    std::strftime(buf, sizeof buf, "%Y%m%d%H", &local);
    return buf;
  }
};

}  // namespace

Ports::Ports()
    : sound(std::make_unique<NullSound>()),
      midi(std::make_unique<NullMidi>()),
      url(std::make_unique<NullUrl>()),
      beeper(std::make_unique<NullBeeper>()),
      instance(std::make_unique<NullInstance>()),
      data(std::make_unique<TempDataFolder>()),
      files(std::make_unique<NullFileStore>()),
      http(std::make_unique<NullHttp>()),
      calendar(std::make_unique<SystemCalendar>()) {}

Ports& ports() { return forms::runtime().service<Ports>(); }

}  // namespace platform
