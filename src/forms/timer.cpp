#include "forms/timer.h"

#include <algorithm>

#include "forms/form.h"
#include "forms/runtime.h"

namespace forms {

Timer::Timer(Container* parent, std::string name, int index) : Component(parent, std::move(name), index) {
  if (form_) form_->timers_.push_back(this);
}

Timer::~Timer() {
  if (form_) {
    auto& list = form_->timers_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  }
  if (hasRuntime()) runtime().scheduler().disarm(this);
}

bool Timer::running() const { return hasRuntime() && runtime().scheduler().armed(this); }

void Timer::arm() {
  if (!hasRuntime()) return;
  auto& s = runtime().scheduler();
  if (enabled_ && interval_ > 0 && form_ && form_->loaded()) s.armAfter(this, interval_);
  else s.disarm(this);
}

void Timer::rearmIfRunning() { arm(); }

void Timer::setInterval(int ms) {
  interval_ = ms < 0 ? 0 : ms;
  if (enabled_) arm();
}

void Timer::setEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  arm();
}

void Timer::fire() {
  if (firing_) return;  // a tick never runs inside its own handler
  // The next tick is counted from this one; the handler may stop or re-arm the timer.
  arm();
  if (!onTimer) return;
  EventScope scope;
  firing_ = true;
  onTimer();
  firing_ = false;
}

}  // namespace forms
