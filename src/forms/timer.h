#pragma once
// The timer control. Interval 0 never fires. Enabling a stopped timer, or setting the interval of a running
// one, arms it from now; enabling a running timer changes nothing. A timer only runs while its form is
// loaded, hidden or disabled forms included.
#include <functional>

#include "forms/control.h"
#include "forms/scheduler.h"

namespace forms {

class Timer : public Component, public Scheduled {
 public:
  Timer(Container* parent, std::string name, int index = -1);
  ~Timer() override;
  ControlKind kind() const override { return ControlKind::Timer; }

  int interval() const { return interval_; }
  void setInterval(int ms);
  bool enabled() const { return enabled_; }
  void setEnabled(bool on);
  bool running() const;  // armed on the scheduler

  std::function<void()> onTimer;
  void fire() override;

 private:
  friend class Form;
  void rearmIfRunning();
  void arm();
  int interval_ = 0;
  bool enabled_ = false;
  bool firing_ = false;
};

}  // namespace forms
