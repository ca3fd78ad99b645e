#pragma once
// Feeds the scheduler real time from the Qt event loop: it sleeps until the next tick is due (not at all
// when nothing is armed), fires what is due, and lets the screen catch up with the model. Ticks are taken
// at most once a frame: a timer asked for a shorter interval ticks once a frame, as a desktop timer of old
// did at its own resolution; the screen could not show more, and the machine sleeps between frames.
#include <QElapsedTimer>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <optional>

namespace platform::qt {

class ScreenWindow;

class RealTimeDriver {
 public:
  using Clock = std::function<std::int64_t()>;  // milliseconds on the scheduler's time line
  // By default the clock runs from the scheduler's present time at real speed.
  explicit RealTimeDriver(ScreenWindow* screen, Clock clock = {});
  ~RealTimeDriver();
  RealTimeDriver(const RealTimeDriver&) = delete;
  RealTimeDriver& operator=(const RealTimeDriver&) = delete;

  // Fires every tick due by now, syncs the screen and sets the wake-up for the next tick.
  void pump();
  // How long the driver sleeps before its next wake-up; empty while nothing is armed.
  std::optional<std::int64_t> sleepMs() const;

  static constexpr std::int64_t FrameMs = 16;

 private:
  void rearm();
  ScreenWindow* screen_;
  Clock clock_;
  QElapsedTimer elapsed_;
  std::int64_t base_ = 0;
  QTimer wake_;
  std::optional<std::int64_t> wakeAt_;
  std::optional<std::int64_t> lastTicks_;  // when ticks were last taken
  QMetaObject::Connection idle_;
  bool pumping_ = false;
};

}  // namespace platform::qt
