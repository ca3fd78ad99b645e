#pragma once
// Never two pucks on the ice, checked at the change that would show the second: the test fails there, with
// the stack of whoever showed it, rather than at the next look of a watch, on the seeds that reach it.
#include <cstdint>

#include "forms/forms.h"

namespace harness {

class OnePuckCheck {
 public:
  // After a control's place, size or visibility changed, at `now` ms of the test's clock.
  void changed(const forms::Control& c, std::int64_t now);
  // A test that counts two pucks on purpose (what the pixel count reads of them) turns the check off.
  void setOn(bool on) { on_ = on; }

 private:
  bool on_ = true;
  bool two_ = false;  // two stand now: told once, at the change that showed the second
};

}  // namespace harness
