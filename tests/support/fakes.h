#pragma once
// Fake drivers of the ports: they record what the game asked for and answer as a test scripts them.
#include <deque>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/ports.h"

namespace harness {

class FakeSoundPlayer final : public platform::SoundPlayer {
 public:
  bool play(const std::string& name, const platform::Bytes& wav) override;
  void stop() override { stops.push_back(played.size()); }
  std::vector<std::string> played;
  std::vector<size_t> stops;
};

class FakeMidiDevice final : public platform::MidiDevice {
 public:
  bool open(const std::string& name, const platform::Bytes& midi) override;
  bool play() override;
  bool pause() override;
  bool rewind() override;
  void close() override;
  std::vector<std::string> commands;  // "open prdcane2m52s", "play", "pause", "rewind", "close"
  int failOpens = 0;                  // how many next opens fail
  bool failAll = false;
  std::string loaded;
};

class FakeUrlOpener final : public platform::UrlOpener {
 public:
  bool open(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
  std::vector<std::string> opened;
};

class FakeBeeper final : public platform::Beeper {
 public:
  void beep() override { ++beeps; }
  int beeps = 0;
};

class FakeInstanceGuard final : public platform::InstanceGuard {
 public:
  bool anotherIsRunning() override { return another; }
  bool another = false;
};

class FakeDataFolder final : public platform::DataFolder {
 public:
  explicit FakeDataFolder(std::filesystem::path p) : dir(std::move(p)) {}
  std::filesystem::path path() override { return dir; }
  std::filesystem::path dir;
};

// The real file store, with the failures a test arms: what the kernel answers to a user without the
// rights (tests may run as root, whom permissions do not stop), a full disk, an I/O error.
class FakeFileStore final : public platform::FileStore {
 public:
  FakeFileStore();
  ~FakeFileStore() override;
  FakeFileStore& operator=(FakeFileStore&&) = default;
  bool exists(const std::filesystem::path& file) override;
  bool createEmpty(const std::filesystem::path& file) override;
  std::optional<platform::Bytes> read(const std::filesystem::path& file, std::size_t limit) override;
  bool unreadable(const std::filesystem::path& file) override;
  bool replace(const std::filesystem::path& file, const platform::Bytes& content) override;
  bool makeFolder(const std::filesystem::path& folder) override { return !readOnlyFolder && real_->makeFolder(folder); }
  // The real growing file, whose keeping is waited for, so that virtual time finds it over at once (also
  // when the file is dropped while it is kept).
  std::unique_ptr<platform::GrowingFile> startFile(const std::filesystem::path& folder,
                                                   const std::string& name) override;
  std::set<std::string> unreadableFiles;  // file names that cannot be read, as another user's files
  std::set<std::string> failReplace;  // file names whose replacing fails
  bool readOnlyFolder = false;        // creating and replacing fail
  std::vector<std::string> replaced;  // file names replaced, in order
  std::vector<std::string> started;   // names of the files started, in order
  // A slow disk under the files kept beside the game: while it is held, their flushes wait and their keeps
  // are seen under way, also once dropped. A keep waited for, as the game waits for it as it ends, lets the
  // disk finish, as a slow disk does at last. Held for one name, only the flushes of that file wait.
  void holdFlushes(const std::string& only = {});
  void releaseFlushes();
  struct Disk;

 private:
  std::shared_ptr<Disk> disk_;
  std::unique_ptr<platform::FileStore> real_;
};

// A web site in virtual time: each request is answered through the scheduler by the site function, half
// its body halfway through its delay and the rest at its end (a request it gives no answer to hangs until
// cancelled); without one, every request fails.
class FakeHttpClient final : public platform::HttpClient {
 public:
  struct Answer {
    Reply reply;  // its body handed over in two halves to a request that takes it piece by piece
    std::int64_t delayMs = 20;
    bool hang = false;         // never answered
    std::int64_t total = -1;  // the size the site announces, when it is not the body's
  };
  FakeHttpClient();
  ~FakeHttpClient() override;
  int get(const std::string& url, std::function<void(const Reply&)> done,
          std::function<void(const Progress&)> progress, Arrived arrived) override;
  void cancel(int id) override;
  std::size_t pending() const { return pending_.size(); }

  std::function<Answer(const std::string& url)> site;
  std::vector<std::string> requested;
  std::vector<int> cancelled;

 private:
  struct Pending;
  std::vector<std::unique_ptr<Pending>> pending_;
  int finishing_ = 0;  // the request being answered, 0 once cancelled
  void step(Pending* p);
};

class FakeCalendar final : public platform::Calendar {
 public:
  std::string localStamp() override { return stamp; }
  std::string stamp = "2026121314";
};

}  // namespace harness
