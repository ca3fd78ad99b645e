#include "platform/qt/quit_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <atomic>
#include <cerrno>

namespace platform::qt {

namespace {

// The pipe's write end, for the handler: one set of routes at a time.
std::atomic<int> wakeUpFd{-1};
static_assert(std::atomic<int>::is_always_lock_free, "read from a signal handler");

extern "C" void onQuitSignal(int) {
  const int saved = errno;
  const char byte = 1;
  // A full pipe already holds a request: the byte may be dropped.
  [[maybe_unused]] ssize_t written = ::write(wakeUpFd.load(std::memory_order_relaxed), &byte, 1);
  errno = saved;
}

void route(int signal, struct sigaction* previous) {
  struct sigaction action {};
  action.sa_handler = onQuitSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  ::sigaction(signal, &action, previous);
}

void routeUnlessIgnored(int signal, struct sigaction* previous) {
  ::sigaction(signal, nullptr, previous);
  if (previous->sa_handler != SIG_IGN) route(signal, previous);
}

}  // namespace

QuitSignals::QuitSignals() {
  // Without a pipe the signals keep their default: they end the process at once.
  if (::pipe2(pipe_, O_CLOEXEC | O_NONBLOCK) != 0) return;
  wakeUpFd.store(pipe_[1]);
  route(SIGTERM, &previousTerm_);
  route(SIGINT, &previousInt_);
  routeUnlessIgnored(SIGHUP, &previousHup_);
}

void QuitSignals::listen(std::function<void()> onQuitRequest) {
  onQuitRequest_ = std::move(onQuitRequest);
  if (pipe_[0] < 0 || notifier_) return;
  // The notifier reports a byte already in the pipe as soon as the loop runs.
  notifier_ = std::make_unique<QSocketNotifier>(pipe_[0], QSocketNotifier::Read);
  QObject::connect(notifier_.get(), &QSocketNotifier::activated, notifier_.get(), [this] { deliver(); });
}

QuitSignals::~QuitSignals() {
  if (pipe_[0] < 0) return;
  ::sigaction(SIGTERM, &previousTerm_, nullptr);
  ::sigaction(SIGINT, &previousInt_, nullptr);
  ::sigaction(SIGHUP, &previousHup_, nullptr);
  notifier_.reset();
  wakeUpFd.store(-1);
  ::close(pipe_[0]);
  ::close(pipe_[1]);
}

void QuitSignals::deliver() {
  // Several signals before the loop came round make one request.
  char bytes[64];
  while (::read(pipe_[0], bytes, sizeof bytes) > 0) {
  }
  if (onQuitRequest_) onQuitRequest_();
}

}  // namespace platform::qt
