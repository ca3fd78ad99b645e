#pragma once
// Once the game's own work is done (its record written, its lock released), nothing the toolkit does as it
// is torn down may keep the process alive: Qt 6.4's Wayland client can wait for ever in its display's end
// for an event thread that itself waits for ever, and a terminal, a logout or a second start would wait on
// a program whose window is long gone. The bound ends the process with the status it would have had.
//
// The rest of the end is in two stretches. The first, the application's destruction and the statics that
// the toolkit and the game made as they ran, ends within `TeardownMs` or is cut short. The second begins
// once those statics are gone: what remains is the sanitizer's leak check (in the test build) and the
// libraries' own ends. The leak check is not to be cut short on a busy machine, so that stretch has a
// bound of its own, far longer, only there so that a library's end cannot hang the process either.
#include <chrono>

namespace platform::posix {

class EndBound {
 public:
  static constexpr std::chrono::milliseconds TeardownMs{5000};
  static constexpr std::chrono::milliseconds LastStretchMs{60000};

  // The process's one bound, made at the first call. Call it first thing in main: statics made after it
  // are gone before its own end, which opens the last stretch.
  static EndBound& install();

  // From now on the process ends within the bound with `status`, whatever its teardown does. Once only.
  void arm(int status);

  EndBound(const EndBound&) = delete;
  EndBound& operator=(const EndBound&) = delete;

 private:
  EndBound() = default;
  ~EndBound();
};

}  // namespace platform::posix
