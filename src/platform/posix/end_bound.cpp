#include "platform/posix/end_bound.h"

#include <unistd.h>

#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>

namespace platform::posix {

namespace {

using Clock = std::chrono::steady_clock;

// Lives for the whole process and past its statics: the watching thread still reads it while exit()
// destroys them.
struct Watch {
  std::mutex mutex;
  std::condition_variable moved;
  bool armed = false;
  int status = 0;
  Clock::time_point deadline;
  bool lastStretch = false;
  // Made as the bound is armed: the end allocates nothing, whatever state the hung teardown left.
  std::string teardownLine, lastLine;
};

Watch& watch() {
  static Watch* const w = new Watch;
  return *w;
}

std::string seconds(std::chrono::milliseconds ms) { return std::to_string(ms.count() / 1000) + " s"; }

[[noreturn]] void endNow(int status, const std::string& line) {
  // Written through the descriptor: the hung teardown may hold stdio's lock. What the game left in
  // standard output's buffer goes out only if that lock is free.
  [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, line.data(), line.size());
  if (::ftrylockfile(stdout) == 0) {
    ::fflush_unlocked(stdout);
    ::funlockfile(stdout);
  }
  ::_exit(status);
}

void keep() {
  Watch& w = watch();
  std::unique_lock lock(w.mutex);
  for (;;) {
    const Clock::time_point until = w.deadline;
    if (Clock::now() >= until) break;
    w.moved.wait_until(lock, until);
  }
  endNow(w.status, w.lastStretch ? w.lastLine : w.teardownLine);
}

}  // namespace

EndBound& EndBound::install() {
  static EndBound bound;
  return bound;
}

void EndBound::arm(int status) {
  Watch& w = watch();
  const std::lock_guard lock(w.mutex);
  if (w.armed) return;
  w.armed = true;
  w.status = status;
  w.deadline = Clock::now() + TeardownMs;
  const std::string ends = "; the program ends without waiting for it\n";
  w.teardownLine = "rondelix: the toolkit's teardown did not end within " + seconds(TeardownMs) + ends;
  w.lastLine = "rondelix: the process's last end (the libraries' own, and the leak check where one runs) did not "
               "come within " + seconds(LastStretchMs) + ends;
  try {
    std::thread(keep).detach();
  } catch (const std::system_error&) {
    // No thread to be had: the end is as unbounded as it would have been without one.
  }
}

EndBound::~EndBound() {
  Watch& w = watch();
  const std::lock_guard lock(w.mutex);
  if (!w.armed) return;
  w.deadline = Clock::now() + LastStretchMs;
  w.lastStretch = true;
  w.moved.notify_all();
}

}  // namespace platform::posix
