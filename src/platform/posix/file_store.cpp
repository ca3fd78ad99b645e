#include "platform/posix/file_store.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform::posix {

namespace fs = std::filesystem;

namespace {

// A descriptor closed when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  bool ok() const { return fd_ >= 0; }
  // Closes now, for the writer who must know that the close went well.
  bool close() {
    int fd = fd_;
    fd_ = -1;
    return ::close(fd) == 0;
  }

 private:
  int fd_;
};

int openNoFollow(const fs::path& file, int flags, mode_t mode = 0) {
  int fd;
  do fd = ::open(file.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, mode);
  while (fd < 0 && errno == EINTR);
  return fd;
}

bool writeAll(int fd, const std::uint8_t* data, size_t size) {
  size_t done = 0;
  while (done < size) {
    ssize_t n = ::write(fd, data + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

// Makes a rename in the folder survive a power cut. A file system that cannot flush a folder says so
// with EINVAL: there the rename is as lasting as it can be made.
bool syncFolder(const fs::path& folder) {
  Descriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  return fd.ok() && (::fsync(fd.get()) == 0 || errno == EINVAL);
}

// The name of a temporary file that a write of file makes: hidden, the file's name, the game's own mark
// and six letters or digits. No player names a copy so ("RDXsimple.bin.backup" is a copy of theirs), so a
// file of that shape is one of the game's.
constexpr std::string_view TemporaryMark = ".rondelix-temp-";
constexpr std::size_t TemporaryTail = 6;
std::string temporaryPrefix(const std::string& filename) { return "." + filename + std::string(TemporaryMark); }
std::string temporaryPattern(const fs::path& file) {
  return temporaryPrefix(file.filename().string()) + std::string(TemporaryTail, 'X');
}
bool isTemporaryOf(std::string_view name, const std::string& filename) {
  const std::string prefix = temporaryPrefix(filename);
  if (name.size() != prefix.size() + TemporaryTail || name.substr(0, prefix.size()) != prefix) return false;
  return std::all_of(name.begin() + static_cast<std::ptrdiff_t>(prefix.size()), name.end(),
                     [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; });
}

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// A temporary file is held locked (flock, on its open file, so that the lock counts within this copy of
// the game as between copies) from its making until it has its name or is gone: a clean-up meanwhile,
// this copy's or another's, leaves it to its write. Where the disk takes no lock at all, no clean-up can
// take one either, and the file goes unlocked.
bool lockedAtName(int fd, const std::string& name) {
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) return false;
  struct stat held, named;
  return ::fstat(fd, &held) == 0 && ::lstat(name.c_str(), &named) == 0 && sameFile(held, named);
}

// A fresh temporary file for file, made exclusively (nothing planted at a guessable name is used) and
// locked; -1 when none can be made. A clean-up may take the file between its making and its locking: the
// name then no longer stands for it, and another is made.
int makeTemporary(const fs::path& folder, const fs::path& file, std::string& temporary) {
  constexpr int Tries = 8;
  for (int tries = 0; tries < Tries; ++tries) {
    temporary = (folder / temporaryPattern(file)).string();
    const int fd = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (fd < 0) return -1;
    if (lockedAtName(fd, temporary)) return fd;
    ::close(fd);
  }
  return -1;
}

// A second descriptor of the same open file: it holds the lock once the writer's descriptor is closed,
// until the file has its name or is gone.
Descriptor lockHolder(int fd) { return Descriptor(::fcntl(fd, F_DUPFD_CLOEXEC, 0)); }

// A write killed between making its temporary file and renaming it leaves the file behind. Only a regular
// file that no write holds is taken away: the one standing at the name (opened without following it and
// without blocking, and still the same file when it goes) whose lock can be taken. A link or anything else
// at such a name is not the game's; a file that a write still holds is that write's.
void removeLeftovers(const fs::path& folder, const std::string& filename) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  const int at = ::dirfd(dir);
  while (const dirent* entry = ::readdir(dir)) {
    struct stat named, held;
    if (!isTemporaryOf(entry->d_name, filename) || ::fstatat(at, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) != 0 ||
        !S_ISREG(named.st_mode))
      continue;
    Descriptor fd(::openat(at, entry->d_name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (!fd.ok() || ::fstat(fd.get(), &held) != 0 || !sameFile(named, held) ||
        ::flock(fd.get(), LOCK_EX | LOCK_NB) != 0)
      continue;
    if (::fstatat(at, entry->d_name, &named, AT_SYMLINK_NOFOLLOW) == 0 && sameFile(named, held))
      ::unlinkat(at, entry->d_name, 0);
  }
  ::closedir(dir);
}

// Gives the file at from the name to unless anything stands there: 1 when taken, 0 when the name is not
// free, -1 when it failed.
int renameNoReplace(const fs::path& from, const fs::path& to) {
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 1;
  if (errno == EEXIST) return 0;
  if (errno != EINVAL && errno != ENOSYS) return -1;
  // A file system that cannot rename without replacing (a network one, say) can still make a second name
  // where nothing stands, and drop the first.
  if (::link(from.c_str(), to.c_str()) != 0) return errno == EEXIST ? 0 : -1;
  ::unlink(from.c_str());
  return 1;
}

// The end of a growing file, away from the caller: its content flushed to disk before it takes a name, so
// that a name never stands for a file that a power cut could leave short.
std::string keepAs(int fd, const fs::path& temporary, const std::vector<std::string>& names, bool inPlace,
                   const FlushFile& flush) {
  const Descriptor lock = lockHolder(fd);
  bool flushed = lock.ok() && ::fchmod(fd, S_IRUSR | S_IWUSR) == 0 && flush(fd);
  flushed = ::close(fd) == 0 && flushed;
  if (flushed)
    for (const std::string& name : names) {
      const fs::path target = temporary.parent_path() / name;
      const int taken = inPlace ? (::rename(temporary.c_str(), target.c_str()) == 0 ? 1 : -1)
                                : renameNoReplace(temporary, target);
      if (taken < 0) break;
      if (taken == 0) continue;
      syncFolder(temporary.parent_path());
      return name;
    }
  ::unlink(temporary.c_str());
  return {};
}

// Keeps whose file was dropped before they were over: each finishes in its own thread, beside the game,
// and they are waited for only when the store and its last file have gone, as the game ends.
using LetGo = std::vector<std::future<std::string>>;

class PosixGrowingFile final : public GrowingFile {
 public:
  PosixGrowingFile(int fd, fs::path temporary, std::shared_ptr<LetGo> letGo, FlushFile flush)
      : fd_(fd), temporary_(std::move(temporary)), letGo_(std::move(letGo)), flush_(std::move(flush)) {}
  ~PosixGrowingFile() override {
    // A keep under way is let finish without its caller, who never waits for its flush: the file,
    // whole, still takes its name.
    if (keeping_.valid()) {
      std::erase_if(*letGo_, [](const std::future<std::string>& keep) {
        return keep.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
      });
      letGo_->push_back(std::move(keeping_));
      return;
    }
    // Once kept, the file is no longer ours: the keep closed it, and its number may be another's now.
    if (fd_ < 0) return;
    // Gone before its lock goes: no clean-up takes a file of the same name in its place.
    ::unlink(temporary_.c_str());
    ::close(fd_);
  }
  bool append(const std::uint8_t* data, std::size_t size) override { return fd_ >= 0 && writeAll(fd_, data, size); }
  void keep(std::vector<std::string> names) override { keepAway(std::move(names), false); }
  void keepInPlaceOf(const std::string& name) override { keepAway({name}, true); }
  std::optional<std::string> kept() override {
    if (!outcome_ && keeping_.valid() && keeping_.wait_for(std::chrono::seconds(0)) == std::future_status::ready)
      outcome_ = keeping_.get();
    return outcome_;
  }
  std::string waitKept() override {
    if (!outcome_ && keeping_.valid()) outcome_ = keeping_.get();
    return outcome_.value_or(std::string());
  }

 private:
  // The descriptor goes to the keep, which closes it: nothing here closes it again.
  void keepAway(std::vector<std::string> names, bool inPlace) {
    if (fd_ < 0) return;
    keeping_ = std::async(std::launch::async, keepAs, std::exchange(fd_, -1), temporary_, std::move(names), inPlace,
                          flush_);
  }

  int fd_;
  fs::path temporary_;
  std::shared_ptr<LetGo> letGo_;
  FlushFile flush_;
  std::future<std::string> keeping_;
  std::optional<std::string> outcome_;
};

class PosixFileStore final : public FileStore {
 public:
  explicit PosixFileStore(FlushFile flush) : flush_(std::move(flush)) {}
  bool exists(const fs::path& file) override {
    struct stat st;
    return ::lstat(file.c_str(), &st) == 0;
  }

  bool createEmpty(const fs::path& file) override {
    // O_EXCL refuses whatever stands at the name, a dangling link included.
    Descriptor fd(openNoFollow(file, O_WRONLY | O_CREAT | O_EXCL, 0600));
    return fd.ok() && fd.close();
  }

  bool unreadable(const fs::path& file) override {
    struct stat st;
    if (::lstat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    Descriptor fd(openNoFollow(file, O_RDONLY));
    if (!fd.ok()) return errno == EACCES || errno == EPERM;
    std::uint8_t first[512];
    ssize_t n;
    do n = ::read(fd.get(), first, sizeof first);
    while (n < 0 && errno == EINTR);
    return n < 0;
  }

  std::optional<Bytes> read(const fs::path& file, std::size_t limit) override {
    Descriptor fd(openNoFollow(file, O_RDONLY));
    struct stat st;
    if (!fd.ok() || ::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) return std::nullopt;
    if (static_cast<std::uintmax_t>(st.st_size) > limit) return std::nullopt;
    // One byte more than the limit tells a file that grew while it was read.
    Bytes bytes(limit + 1);
    size_t got = 0;
    while (got < bytes.size()) {
      ssize_t n = ::read(fd.get(), bytes.data() + got, bytes.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) return std::nullopt;
      if (n == 0) break;
      got += static_cast<size_t>(n);
    }
    if (got > limit) return std::nullopt;
    bytes.resize(got);
    return bytes;
  }

  bool replace(const fs::path& file, const Bytes& content) override {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    removeLeftovers(folder, file.filename().string());
    std::string temporary;
    Descriptor fd(makeTemporary(folder, file, temporary));
    if (!fd.ok()) return false;
    const Descriptor lock = lockHolder(fd.get());
    bool written = lock.ok() && writeAll(fd.get(), content.data(), content.size()) && flush_(fd.get());
    written = fd.close() && written;
    if (!written || ::rename(temporary.c_str(), file.c_str()) != 0) {
      ::unlink(temporary.c_str());
      return false;
    }
    return syncFolder(folder);
  }

  bool makeFolder(const fs::path& folder) override {
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return false;
    struct stat st;
    return ::lstat(folder.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
  }

  std::unique_ptr<GrowingFile> startFile(const fs::path& folder, const std::string& name) override {
    struct stat st;
    if (::lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return nullptr;
    removeLeftovers(folder, name);
    std::string temporary;
    const int fd = makeTemporary(folder, folder / name, temporary);
    if (fd < 0) return nullptr;
    return std::make_unique<PosixGrowingFile>(fd, temporary, letGo_, flush_);
  }

 private:
  FlushFile flush_;
  std::shared_ptr<LetGo> letGo_ = std::make_shared<LetGo>();
};

}  // namespace

std::unique_ptr<FileStore> makeFileStore(FlushFile flush) {
  if (!flush) flush = [](int fd) { return ::fsync(fd) == 0; };
  return std::make_unique<PosixFileStore>(std::move(flush));
}

}  // namespace platform::posix
