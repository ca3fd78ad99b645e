#pragma once
// One clock for the whole program. Tests drive it in virtual time with advance(); the screen driver
// feeds it real time with catchUp(), which fires a late timer only once. A test may make every tick come
// late, as on a busy machine.
#include <cstdint>
#include <functional>
#include <optional>
#include <random>
#include <set>
#include <utility>

namespace forms {

class Scheduled;

// The armed items by due time, then by the order they were armed in.
using ScheduleKey = std::pair<std::pair<std::int64_t, std::uint64_t>, Scheduled*>;
using ScheduleQueue = std::set<ScheduleKey>;

class Scheduled {
 public:
  virtual ~Scheduled() = default;
  virtual void fire() = 0;

 private:
  friend class Scheduler;
  bool armed_ = false;
  std::int64_t due_ = 0;
  std::uint64_t seq_ = 0;
  // The queue's place the item held last, kept for its next arming: a timer that ticks for ever is armed
  // again at every tick without asking for memory.
  ScheduleQueue::node_type place_;
};

class Scheduler {
 public:
  std::int64_t now() const { return now_; }

  // Arms (or re-arms) an item to fire at the given time; items due at the same instant fire in the
  // order they were armed.
  void arm(Scheduled* item, std::int64_t due);
  // Arms an item to fire an interval from now: late by a random 0..50 % of the interval in late-ticks mode.
  void armAfter(Scheduled* item, std::int64_t interval);
  void disarm(Scheduled* item);
  bool armed(const Scheduled* item) const { return item->armed_; }
  std::optional<std::int64_t> nextDue() const;
  size_t armedCount() const { return queue_.size(); }

  // Virtual time: moves the clock by ms, firing every tick that falls due, each at its own instant.
  void advance(std::int64_t ms);
  // Moves the clock to the next due tick (if it lies within limit ms) and fires what is due then.
  bool step(std::int64_t limitMs);
  // Advances until the condition holds or limitMs have passed; true when the condition holds.
  bool runUntil(const std::function<bool()>& condition, std::int64_t limitMs);
  // Real time: the clock jumps to t; every item due by then fires once, in due order.
  void catchUp(std::int64_t t);

  // Once the program ends nothing fires any more.
  void halt() { halted_ = true; }
  bool halted() const { return halted_; }

  // Late ticks: from now on every interval runs late by a random 0..50 % of itself. The delays come from a
  // generator of their own, seeded here, so that the program's chance draws the same as without them.
  void setLateTicks(std::uint64_t seed);
  bool lateTicks() const { return lateTicks_; }

 private:
  void fireEarliest();
  ScheduleQueue queue_;
  std::int64_t now_ = 0;
  std::uint64_t nextSeq_ = 0;
  bool halted_ = false;
  bool lateTicks_ = false;
  std::mt19937_64 lateness_;
};

}  // namespace forms
