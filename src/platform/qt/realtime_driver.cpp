/*
 * Drives the scheduler from a single-shot precise QTimer and from the dispatcher's aboutToBlock
 * signal, both of which call pump. Each pump catches the scheduler up to the clock inside an
 * EventScope, syncs the screen, then rearm aims the timer at the next due tick, never sooner than
 * FrameMs after the last catch-up.
 */
#include "platform/qt/realtime_driver.h"

#include <QAbstractEventDispatcher>
#include <QCoreApplication>
#include <algorithm>

#include "forms/runtime.h"
#include "platform/qt/screen_window.h"

namespace platform::qt {

RealTimeDriver::RealTimeDriver(ScreenWindow* screen, Clock clock) : screen_(screen), clock_(std::move(clock)) {
  if (!clock_) {
    base_ = forms::hasRuntime() ? forms::runtime().scheduler().now() : 0;
    elapsed_.start();
    clock_ = [this] { return base_ + elapsed_.elapsed(); };
  }
  wake_.setSingleShot(true);
  wake_.setTimerType(Qt::PreciseTimer);
  QObject::connect(&wake_, &QTimer::timeout, &wake_, [this] { pump(); });
  // Whatever ran in the loop (input, network answers, ticks) may have armed timers or changed the model:
  // catch up each time the loop is about to sleep.
  if (auto* dispatcher = QAbstractEventDispatcher::instance())
    idle_ = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &wake_, [this] { pump(); });
}

RealTimeDriver::~RealTimeDriver() { QObject::disconnect(idle_); }

void RealTimeDriver::pump() {
  // A tick or sync that spins the event loop again would reach pump through aboutToBlock; the flag
  // turns that inner call back.
  if (pumping_ || !forms::hasRuntime()) return;
  pumping_ = true;
  forms::Scheduler& scheduler = forms::runtime().scheduler();
  const std::int64_t now = clock_();
  // Example: ticks were last taken at 1000, one is due at 1005, and now is 1010; 1010 is under
  // 1016, so nothing fires and rearm aims at max(1005, 1016) = 1016.
  if (auto due = scheduler.nextDue(); due && *due <= now && (!lastTicks_ || now >= *lastTicks_ + FrameMs)) {
    forms::EventScope scope;
    scheduler.catchUp(now);
    lastTicks_ = now;
  }
  if (screen_) screen_->syncWithModel();
  rearm();
  pumping_ = false;
}

void RealTimeDriver::rearm() {
  std::optional<std::int64_t> due = forms::hasRuntime() ? forms::runtime().scheduler().nextDue() : std::nullopt;
  if (!due) {
    wake_.stop();
    wakeAt_.reset();
    return;
  }
  if (lastTicks_) due = std::max(*due, *lastTicks_ + FrameMs);
  if (wakeAt_ == due && wake_.isActive()) return;
  wakeAt_ = due;
  const std::int64_t wait = std::max<std::int64_t>(0, *due - clock_());
  // QTimer takes int milliseconds, so a wait is capped at one day; that wake-up then rearms from
  // the clock.
  wake_.start(static_cast<int>(std::min<std::int64_t>(wait, 24LL * 3600 * 1000)));
}

std::optional<std::int64_t> RealTimeDriver::sleepMs() const {
  if (!wakeAt_ || !wake_.isActive()) return std::nullopt;
  return std::max<std::int64_t>(0, *wakeAt_ - clock_());
}

}  // namespace platform::qt
