/*
 * Fails the test at the first control change that leaves two or more pucks on the rink form and
 * prints the stack of that change. The failure is reported once for each stretch of time in which
 * two pucks stand.
 */
#include "support/one_puck_check.h"

#include <execinfo.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "board/carried_puck.h"
#include "rink/hockey_rx_form.h"

// The sanitizer's own symbolised stack where the build has it; else glibc's.
extern "C" void __sanitizer_print_stack_trace() __attribute__((weak));

namespace harness {

namespace {

void PrintStack() {
  // The weak symbol is null when no sanitizer runtime is linked in, and then glibc's backtrace is
  // used.
  if (__sanitizer_print_stack_trace) {
    __sanitizer_print_stack_trace();
    return;
  }
  void* frames[64];
  // At most 64 frames are captured, and backtrace's count bounds what is printed.
  backtrace_symbols_fd(frames, backtrace(frames, 64), STDERR_FILENO);
}

}  // namespace

void OnePuckCheck::changed(const forms::Control& c, std::int64_t now) {
  if (!on_) return;
  // Changes to controls on any other form are ignored.
  const auto* rink = dynamic_cast<const game::HockeyRXForm*>(c.form());
  if (!rink) return;
  // Dropping below two clears the flag, so a later second puck is reported again.
  if (game::PucksOnTheIce(*rink) < 2) {
    two_ = false;
    return;
  }
  if (two_) return;
  two_ = true;
  ADD_FAILURE() << "a second puck on the ice at " << now << " ms, as " << c.path()
                << (c.visible() ? " shows or moves" : " hides")
                << ": the stack of the change follows on standard error";
  PrintStack();
}

}  // namespace harness
