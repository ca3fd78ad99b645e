#include "platform/posix/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>

namespace platform::posix {

namespace fs = std::filesystem;

namespace {

enum class Outcome { held, byAnother, impossible };

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Anything but a regular file at the lock's name (a link, a pipe, an empty folder) holds no process: it
// is taken away, never followed. A folder with something in it is left alone.
bool clearAway(const fs::path& place, const struct stat& st) {
  return (S_ISDIR(st.st_mode) ? ::rmdir(place.c_str()) : ::unlink(place.c_str())) == 0;
}

class LockFileGuard final : public InstanceGuard {
 public:
  explicit LockFileGuard(std::vector<fs::path> places) : places_(std::move(places)) {}
  ~LockFileGuard() override {
    if (fd_ < 0) return;
    // Only the file this copy locked goes: another copy may have made a new one at the name meanwhile.
    struct stat atName, locked;
    if (::lstat(held_.c_str(), &atName) == 0 && ::fstat(fd_, &locked) == 0 && sameFile(atName, locked))
      ::unlink(held_.c_str());
    ::close(fd_);
  }

  bool anotherIsRunning() override {
    if (fd_ >= 0) return false;
    for (const fs::path& place : places_) {
      switch (take(place)) {
        case Outcome::held: return false;
        case Outcome::byAnother: return true;
        case Outcome::impossible: break;
      }
    }
    if (!warned_) {
      warned_ = true;
      std::string folders;
      for (const fs::path& place : places_) folders += (folders.empty() ? "" : " or ") + place.parent_path().string();
      std::fprintf(stderr, "rondelix: no lock file could be made in %s; a second copy of the game will not be "
                   "detected\n", folders.c_str());
    }
    return false;
  }

 private:
  Outcome take(const fs::path& place) {
    // A copy that quits removes its file between another's opening and locking it: that other then holds
    // a file no longer at the name, and tries again.
    for (int attempt = 0; attempt < 3; ++attempt) {
      struct stat st;
      const bool found = ::lstat(place.c_str(), &st) == 0;
      if (found && !S_ISREG(st.st_mode) && !clearAway(place, st)) return Outcome::impossible;
      // Opened for reading only: nothing is ever written into the file, whatever it is.
      int fd;
      do fd = ::open(place.c_str(), O_RDONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0600);
      while (fd < 0 && errno == EINTR);
      if (fd < 0) {
        if (errno == ELOOP || errno == EISDIR) continue;  // a link or a folder put there meanwhile
        // A file of the user's own that a crash left without rights is the user's to take over, whatever
        // its mode; a live copy holding it still keeps its lock.
        if (errno == EACCES && found && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
            ::fchmodat(AT_FDCWD, place.c_str(), S_IRUSR | S_IWUSR, AT_SYMLINK_NOFOLLOW) == 0)
          continue;
        return Outcome::impossible;
      }
      // Another user's file is no copy of this user's game.
      if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid()) {
        ::close(fd);
        return Outcome::impossible;
      }
      if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const bool locked = errno == EWOULDBLOCK;
        ::close(fd);
        return locked ? Outcome::byAnother : Outcome::impossible;
      }
      struct stat atName;
      if (::lstat(place.c_str(), &atName) == 0 && sameFile(atName, st)) {
        fd_ = fd;
        held_ = place;
        return Outcome::held;
      }
      ::close(fd);
    }
    return Outcome::impossible;
  }

  std::vector<fs::path> places_;
  fs::path held_;
  int fd_ = -1;
  bool warned_ = false;
};

}  // namespace

std::unique_ptr<InstanceGuard> makeInstanceLock(std::vector<fs::path> places) {
  return std::make_unique<LockFileGuard>(std::move(places));
}

}  // namespace platform::posix
