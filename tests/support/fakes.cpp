/*
 * Fake drivers that record what the game asks of the sound, MIDI, file and web ports. The sound
 * and MIDI fakes log each call and refuse short data. The file store wraps the real POSIX store.
 * It fails by file name where a test says so, and through a shared Disk (a mutex and condition
 * variable) it can hold back the fsyncs made off the constructing thread. Its growing files are
 * wrapped so that their keeps are waited for. The web fake answers each request through the
 * runtime scheduler in two steps, and it takes the request out of its list while calling back.
 */
#include "support/fakes.h"

#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "forms/runtime.h"
#include "platform/posix/file_store.h"

namespace harness {

bool FakeSoundPlayer::play(const std::string& name, const platform::Bytes& wav) {
  // Data under 44 bytes is refused and not recorded as played.
  if (wav.size() < 44) return false;
  played.push_back(name);
  return true;
}

bool FakeMidiDevice::open(const std::string& name, const platform::Bytes& midi) {
  // The open is logged before any check, so failed opens show in commands. failAll or short data
  // fail without using up one of failOpens.
  commands.push_back("open " + name);
  if (failAll || midi.size() < 14) return false;
  if (failOpens > 0) {
    --failOpens;
    return false;
  }
  loaded = name;
  return true;
}

bool FakeMidiDevice::play() {
  commands.push_back("play");
  // play and rewind fail under failAll or with nothing loaded, while pause only needs something
  // loaded.
  return !failAll && !loaded.empty();
}

bool FakeMidiDevice::pause() {
  commands.push_back("pause");
  return !loaded.empty();
}

bool FakeMidiDevice::rewind() {
  commands.push_back("rewind");
  return !failAll && !loaded.empty();
}

void FakeMidiDevice::close() {
  commands.push_back("close");
  loaded.clear();
}

struct FakeFileStore::Disk {
  std::mutex m;
  std::condition_variable cv;
  bool held = false;
  std::string only;  // the name whose flushes wait, or every file's when empty
  // Whether the flushes of the file started under `name` wait.
  bool holds(const std::string& name) {
    std::lock_guard lock(m);
    // The name held for matches any file whose name contains it.
    return held && (only.empty() || name.find(only) != std::string::npos);
  }
  void hold(bool on, const std::string& name = {}) {
    {
      std::lock_guard lock(m);
      held = on;
      only = name;
    }
    cv.notify_all();
  }
  // This is called from the flush's wait predicate with m already locked, so it must not lock
  // again as holds does. The fd is turned into a path through /proc/self/fd. readlink adds no
  // terminator, so only n bytes are used, and a failed readlink means no wait.
  bool waits(int fd) {
    if (only.empty()) return held;
    char path[4096] = {};
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t n = ::readlink(link.c_str(), path, sizeof path - 1);
    return held && n > 0 && std::string(path, static_cast<std::size_t>(n)).find(only) != std::string::npos;
  }
};

// Only the flushes beside the game's thread wait: the record, replaced on that thread, is never held up.
FakeFileStore::FakeFileStore()
    : disk_(std::make_shared<Disk>()),
      real_(platform::posix::makeFileStore([disk = disk_, game = std::this_thread::get_id()](int fd) {
        if (std::this_thread::get_id() != game) {
          std::unique_lock lock(disk->m);
          disk->cv.wait(lock, [&disk, fd] { return !disk->waits(fd); });
        }
        // The result is whether fsync succeeded, after any wait for the disk.
        return ::fsync(fd) == 0;
      })) {}

// The keeps let go finish before the store goes.
FakeFileStore::~FakeFileStore() {
  // A moved-from store has a null disk_. Otherwise releasing wakes any flush still held.
  if (disk_) releaseFlushes();
}

void FakeFileStore::holdFlushes(const std::string& only) { disk_->hold(true, only); }
void FakeFileStore::releaseFlushes() { disk_->hold(false); }

bool FakeFileStore::exists(const std::filesystem::path& file) { return real_->exists(file); }

bool FakeFileStore::createEmpty(const std::filesystem::path& file) {
  return !readOnlyFolder && real_->createEmpty(file);
}

std::optional<platform::Bytes> FakeFileStore::read(const std::filesystem::path& file, std::size_t limit) {
  // Unreadable files are matched by file name alone, in any folder.
  if (unreadableFiles.count(file.filename().string())) return std::nullopt;
  return real_->read(file, limit);
}

bool FakeFileStore::unreadable(const std::filesystem::path& file) {
  return unreadableFiles.count(file.filename().string()) || real_->unreadable(file);
}

namespace {

class WaitedGrowingFile final : public platform::GrowingFile {
 public:
  WaitedGrowingFile(std::unique_ptr<platform::GrowingFile> real, std::shared_ptr<FakeFileStore::Disk> disk,
                    std::string name)
      : real_(std::move(real)), disk_(std::move(disk)), name_(std::move(name)) {}
  // Dropped while its keep runs, it is over all the same when the dropping is, unless the disk is held.
  ~WaitedGrowingFile() override {
    if (!disk_->holds(name_)) real_->waitKept();
  }
  bool append(const std::uint8_t* data, std::size_t size) override { return real_->append(data, size); }
  void keep(std::vector<std::string> names) override { real_->keep(std::move(names)); }
  void keepInPlaceOf(const std::string& name) override { real_->keepInPlaceOf(name); }
  // While the disk is held for this file the real state is reported, which may still be under way.
  // Otherwise it waits and returns the finished keep.
  std::optional<std::string> kept() override { return disk_->holds(name_) ? real_->kept() : real_->waitKept(); }
  std::string waitKept() override {
    // This releases the whole disk, not only this file, so the keep being waited for can finish.
    disk_->hold(false);
    return real_->waitKept();
  }

 private:
  std::unique_ptr<platform::GrowingFile> real_;
  std::shared_ptr<FakeFileStore::Disk> disk_;
  std::string name_;
};

}  // namespace

std::unique_ptr<platform::GrowingFile> FakeFileStore::startFile(const std::filesystem::path& folder,
                                                                const std::string& name) {
  // A read-only folder gives null without recording the name. A null from the real store is passed
  // on the same way.
  if (readOnlyFolder) return nullptr;
  started.push_back(name);
  auto real = real_->startFile(folder, name);
  return real ? std::make_unique<WaitedGrowingFile>(std::move(real), disk_, name) : nullptr;
}

bool FakeFileStore::replace(const std::filesystem::path& file, const platform::Bytes& content) {
  // A failed replace is neither recorded nor removed from unreadableFiles.
  if (readOnlyFolder || failReplace.count(file.filename().string())) return false;
  if (!real_->replace(file, content)) return false;
  // A new file, which its writer can read.
  unreadableFiles.erase(file.filename().string());
  replaced.push_back(file.filename().string());
  return true;
}

struct FakeHttpClient::Pending final : forms::Scheduled {
  FakeHttpClient* owner = nullptr;
  int id = 0;
  Answer answer;
  bool halfway = false;  // the first half of the body has come
  std::function<void(const Reply&)> done;
  std::function<void(const Progress&)> progress;
  Arrived arrived;
  void fire() override { owner->step(this); }
};

FakeHttpClient::FakeHttpClient() = default;

FakeHttpClient::~FakeHttpClient() {
  // Without a runtime there is no scheduler to disarm. The pending entries are freed with pending_
  // either way.
  if (!forms::hasRuntime()) return;
  for (auto& p : pending_) forms::runtime().scheduler().disarm(p.get());
}

int FakeHttpClient::get(const std::string& url, std::function<void(const Reply&)> done,
                        std::function<void(const Progress&)> progress, Arrived arrived) {
  requested.push_back(url);
  // Ids are 1-based positions in requested, so none is 0, the value finishing_ uses for "none".
  const int id = static_cast<int>(requested.size());
  auto p = std::make_unique<Pending>();
  p->owner = this;
  p->id = id;
  if (site) p->answer = site(url);
  else {
    p->answer.reply.error = "no site";
    p->answer.reply.failure = Failure::network;
  }
  p->done = std::move(done);
  p->progress = std::move(progress);
  p->arrived = std::move(arrived);
  auto& scheduler = forms::runtime().scheduler();
  // A hanging request is never armed and stays pending until cancelled. The first step comes at
  // half the delay: 10 ms of the default 20.
  if (!p->answer.hang) scheduler.arm(p.get(), scheduler.now() + p->answer.delayMs / 2);
  pending_.push_back(std::move(p));
  return id;
}

void FakeHttpClient::cancel(int id) {
  cancelled.push_back(id);
  // A cancel made inside a callback zeroes finishing_, which tells step to drop the rest. The id
  // is logged even when no such request is pending.
  if (id == finishing_) finishing_ = 0;
  for (auto it = pending_.begin(); it != pending_.end(); ++it) {
    if ((*it)->id != id) continue;
    forms::runtime().scheduler().disarm(it->get());
    pending_.erase(it);
    return;
  }
}

// The first half of the body halfway through the delay, the rest and the answer at its end. While it is
// answered the request is out of the list, so that a cancel from within the progress or the hand-over
// drops the answer, as a real client does.
void FakeHttpClient::step(Pending* p) {
  std::unique_ptr<Pending> own;
  for (auto it = pending_.begin(); it != pending_.end(); ++it)
    if (it->get() == p) {
      own = std::move(*it);
      pending_.erase(it);
      break;
    }
  const platform::Bytes& body = own->answer.reply.body;
  const auto size = static_cast<std::int64_t>(body.size());
  // total is the announced size, or the body's size when none is announced. A total of 0 sends no
  // progress.
  const std::int64_t total = own->answer.total >= 0 ? own->answer.total : size;
  const std::size_t from = own->halfway ? body.size() / 2 : 0;
  // For a 7-byte body the first step hands over bytes 0 to 3 and the second bytes 3 to 7.
  const std::size_t upTo = own->halfway ? body.size() : body.size() / 2;
  finishing_ = own->id;
  if (own->progress && total > 0) own->progress({static_cast<std::int64_t>(upTo), total});
  // The bytes are handed over only if the progress callback did not cancel, and only when this
  // step has any.
  if (finishing_ == own->id && own->arrived && upTo > from) own->arrived(body.data() + from, upTo - from);
  const bool live = finishing_ == own->id;
  finishing_ = 0;
  if (!live) return;
  if (!own->halfway) {
    own->halfway = true;
    auto& scheduler = forms::runtime().scheduler();
    // The second step is armed at the delay minus its first half, so a 21 ms delay becomes 10 then
    // 11 ms.
    scheduler.arm(own.get(), scheduler.now() + own->answer.delayMs - own->answer.delayMs / 2);
    pending_.push_back(std::move(own));
    return;
  }
  if (!own->done) return;
  Reply reply = own->answer.reply;
  // A body already handed over through arrived is not sent again with done.
  if (own->arrived) reply.body.clear();
  own->done(reply);
}

}  // namespace harness
