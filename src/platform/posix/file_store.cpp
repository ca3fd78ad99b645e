#include "platform/posix/file_store.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <string>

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

bool writeAll(int fd, const Bytes& content) {
  size_t done = 0;
  while (done < content.size()) {
    ssize_t n = ::write(fd, content.data() + done, content.size() - done);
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

// The name of a temporary file that a write of file makes: the file's name, a dot and six letters or
// digits.
constexpr int TemporaryTail = 6;
std::string temporaryPattern(const fs::path& file) {
  return file.filename().string() + "." + std::string(TemporaryTail, 'X');
}
bool isTemporaryOf(const std::string& name, const std::string& filename) {
  if (name.size() != filename.size() + 1 + TemporaryTail || name.compare(0, filename.size(), filename) != 0 ||
      name[filename.size()] != '.')
    return false;
  for (size_t i = filename.size() + 1; i < name.size(); ++i)
    if (!std::isalnum(static_cast<unsigned char>(name[i]))) return false;
  return true;
}

// A write killed between making its temporary file and renaming it leaves the file behind. Only regular
// files are taken away: a link or anything else at such a name is not the game's.
void removeLeftovers(const fs::path& folder, const std::string& filename) {
  DIR* dir = ::opendir(folder.c_str());
  if (!dir) return;
  const int fd = ::dirfd(dir);
  while (const dirent* entry = ::readdir(dir)) {
    struct stat st;
    if (isTemporaryOf(entry->d_name, filename) && ::fstatat(fd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 &&
        S_ISREG(st.st_mode))
      ::unlinkat(fd, entry->d_name, 0);
  }
  ::closedir(dir);
}

class PosixFileStore final : public FileStore {
 public:
  bool exists(const fs::path& file) override {
    struct stat st;
    return ::lstat(file.c_str(), &st) == 0;
  }

  bool createEmpty(const fs::path& file) override {
    // O_EXCL refuses whatever stands at the name, a dangling link included.
    Descriptor fd(openNoFollow(file, O_WRONLY | O_CREAT | O_EXCL, 0600));
    return fd.ok() && fd.close();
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
    // A name of its own each time, created exclusively: nothing planted at a guessable name is used.
    std::string temporary = (folder / temporaryPattern(file)).string();
    Descriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (!fd.ok()) return false;
    bool written = writeAll(fd.get(), content) && ::fsync(fd.get()) == 0;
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

  bool createNew(const fs::path& file, const Bytes& content) override {
    Descriptor fd(openNoFollow(file, O_WRONLY | O_CREAT | O_EXCL, 0600));
    if (!fd.ok()) return false;
    bool written = writeAll(fd.get(), content) && ::fsync(fd.get()) == 0;
    written = fd.close() && written;
    if (!written) ::unlink(file.c_str());
    return written;
  }
};

}  // namespace

std::unique_ptr<FileStore> makeFileStore() { return std::make_unique<PosixFileStore>(); }

}  // namespace platform::posix
