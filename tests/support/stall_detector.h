#pragma once
// A stall detector for whole exercises run in virtual time: the program has stalled when it is not over,
// no timer that carries it on is armed on any loaded form, and nobody can act. Animations and every other
// continuation run on timers, so a play on show counts as a timer armed. Decorations and clocks that tick
// for ever (ambient timers, named "Form.Timer") do not count. Once watching, the harness's runUntil and
// advance fail the test at the first stall.
#include <functional>
#include <set>
#include <string>
#include <unordered_map>

#include "forms/timer.h"
#include "support/harness.h"

namespace harness {

struct StallRules {
  std::function<bool()> someoneCanAct;  // a side can click something that moves the game on
  std::function<bool()> finished;       // nothing more is expected
  std::set<std::string> ambientTimers;
  // A timer that ticks for ever only in some states ("Form.Timer" in, true when it carries nothing on now).
  std::function<bool(const std::string&)> ambientNow;
};

class StallDetector {
 public:
  StallDetector(Harness& h, StallRules rules);
  ~StallDetector();
  StallDetector(const StallDetector&) = delete;
  StallDetector& operator=(const StallDetector&) = delete;

  // Empty while the program goes on; otherwise what it was left with.
  std::string stall() const;
  // The armed timers that carry the program on, as "Form.Timer" names.
  std::set<std::string> pendingTimers() const;

 private:
  bool anyPendingTimer() const;

  Harness& h_;
  StallRules rules_;
  struct Named {
    std::string form, timer;  // whose it is: a timer of a form gone may leave its place to another one's
    std::string name;
    bool ambient = false;  // in every state
  };
  mutable std::unordered_map<const forms::Timer*, Named> carriesOn_;
};

}  // namespace harness
