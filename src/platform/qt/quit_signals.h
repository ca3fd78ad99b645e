#pragma once
// Turns the system's requests to stop (SIGTERM, SIGINT from the terminal, and SIGHUP when the terminal
// closes) into one call on the event loop's thread. The signal handler itself only writes a byte into a pipe whose read end the loop watches.
#include <csignal>
#include <functional>
#include <memory>

class QSocketNotifier;

namespace platform::qt {

class QuitSignals {
 public:
  // Routes the signals at once, before the application exists: a request that comes while the program
  // starts waits in the pipe for the loop. A SIGHUP the program was started ignoring (nohup) stays
  // ignored: whoever started it asked it to outlive its terminal.
  QuitSignals();
  // Puts the handlers that were there before back in place.
  ~QuitSignals();
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

  // From the loop's next round on, each request, those that came before included, calls onQuitRequest.
  // Needs the application.
  void listen(std::function<void()> onQuitRequest);

 private:
  void deliver();
  int pipe_[2] = {-1, -1};
  struct sigaction previousTerm_ {};
  struct sigaction previousInt_ {};
  struct sigaction previousHup_ {};
  std::unique_ptr<QSocketNotifier> notifier_;
  std::function<void()> onQuitRequest_;
};

}  // namespace platform::qt
