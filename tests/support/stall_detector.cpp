#include "support/stall_detector.h"

#include "forms/timer.h"

namespace harness {

StallDetector::StallDetector(Harness& h, StallRules rules) : h_(h), rules_(std::move(rules)) {
  h_.setStallCheck([this] { return stall(); });
}

StallDetector::~StallDetector() { h_.setStallCheck(nullptr); }

std::set<std::string> StallDetector::pendingTimers() const {
  std::set<std::string> names;
  for (const forms::Timer* t : h_.rt().armedTimers()) {
    std::string name = t->form()->name() + "." + t->name();
    if (rules_.ambientTimers.count(name) || (rules_.ambientNow && rules_.ambientNow(name))) continue;
    names.insert(std::move(name));
  }
  return names;
}

// Checked before every tick of a whole exercise: it stops at the first timer that carries the program on,
// and names a timer only the first time it sees it at its place, so that the check costs little beside the
// tick. A timer that is ambient only in some states is asked about each time.
bool StallDetector::anyPendingTimer() const {
  return h_.rt().anyArmedTimer([this](const forms::Timer& t) {
    auto [it, fresh] = carriesOn_.try_emplace(&t);
    Named& named = it->second;
    if (fresh || named.timer != t.name() || named.form != t.form()->name()) {
      named.form = t.form()->name();
      named.timer = t.name();
      named.name = named.form + "." + named.timer;
      named.ambient = rules_.ambientTimers.count(named.name) > 0;
    }
    if (named.ambient) return false;
    return !(rules_.ambientNow && rules_.ambientNow(named.name));
  });
}

std::string StallDetector::stall() const {
  if (rules_.finished && rules_.finished()) return {};
  if (anyPendingTimer()) return {};
  if (rules_.someoneCanAct && rules_.someoneCanAct()) return {};
  std::string ambient;
  for (const forms::Timer* t : h_.rt().armedTimers()) ambient += " " + t->form()->name() + "." + t->name();
  return "no timer carries the program on and nobody can act (ticking:" + ambient + ")";
}

}  // namespace harness
