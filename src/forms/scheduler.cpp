/*
 * Keeps armed items in a std::set ordered by due time, then by an arming sequence number, so
 * begin() is always the next tick. When an item is armed it gets a fresh sequence number; this is
 * how items due at the same instant fire in the order they were armed. The set node each item last
 * held is parked in the item and reinserted at its next arming. Virtual-time runs (advance, step,
 * runUntil) fire each tick at its own instant. catchUp jumps to a real time and fires each item
 * that is due by then once.
 */
#include "forms/scheduler.h"

#include <vector>

namespace forms {

void Scheduler::arm(Scheduled* item, std::int64_t due) {
  // Disarming first keeps at most one key per item in the queue and parks that key's node for
  // reuse below.
  disarm(item);
  item->armed_ = true;
  item->due_ = due;
  item->seq_ = nextSeq_++;
  const ScheduleKey key{{due, item->seq_}, item};
  if (!item->place_) {
    queue_.insert(key);
    return;
  }
  item->place_.value() = key;
  queue_.insert(std::move(item->place_));
}

void Scheduler::armAfter(Scheduled* item, std::int64_t interval) {
  std::int64_t late = 0;
  if (lateTicks_ && interval > 1) {
    const auto most = static_cast<std::uint64_t>(interval / 2);
    // The delay is drawn uniformly from 0 to half the interval: an interval of 100 gives most = 50
    // and a delay of 0..50. An interval of 1 or less is never delayed.
    late = static_cast<std::int64_t>(lateness_() % (most + 1));
  }
  arm(item, now_ + interval + late);
}

void Scheduler::setLateTicks(std::uint64_t seed) {
  lateTicks_ = true;
  lateness_.seed(seed);
}

void Scheduler::disarm(Scheduled* item) {
  if (!item->armed_) return;
  item->place_ = queue_.extract({{item->due_, item->seq_}, item});
  item->armed_ = false;
}

std::optional<std::int64_t> Scheduler::nextDue() const {
  if (queue_.empty() || halted_) return std::nullopt;
  return queue_.begin()->first.first;
}

void Scheduler::fireEarliest() {
  auto it = queue_.begin();
  Scheduled* item = it->second;
  // The clock never moves back, and it moves to the tick's own instant before the handler runs.
  if (it->first.first > now_) now_ = it->first.first;
  // The key is removed before fire(), so a handler that re-arms the item gets a new key and not a
  // duplicate.
  item->place_ = queue_.extract(it);
  item->armed_ = false;
  item->fire();
}

void Scheduler::advance(std::int64_t ms) {
  // A negative ms counts as 0, and the clock ends at the target even when the scheduler halts on
  // the way.
  std::int64_t target = now_ + (ms < 0 ? 0 : ms);
  while (!halted_ && !queue_.empty() && queue_.begin()->first.first <= target) fireEarliest();
  now_ = target;
}

bool Scheduler::step(std::int64_t limitMs) {
  auto due = nextDue();
  if (!due || *due > now_ + limitMs) return false;
  advance(*due - now_);
  return true;
}

bool Scheduler::runUntil(const std::function<bool()>& condition, std::int64_t limitMs) {
  std::int64_t end = now_ + limitMs;
  while (!condition()) {
    auto due = nextDue();
    if (!due || *due > end) {
      now_ = end;
      // The limit ran out with the clock moved to its end, so the condition is checked one last
      // time.
      return condition();
    }
    advance(*due - now_);
  }
  return true;
}

void Scheduler::catchUp(std::int64_t t) {
  if (t > now_) now_ = t;
  // Keys are collected first, so an item that a handler re-arms at or before now waits for the
  // next catchUp.
  std::vector<ScheduleKey> due;
  for (const auto& key : queue_) {
    if (key.first.first > now_) break;
    due.push_back(key);
  }
  for (const auto& key : due) {
    if (halted_) return;
    // A handler that ran before may have stopped or re-armed this one.
    const auto it = queue_.find(key);
    if (it == queue_.end()) continue;
    key.second->place_ = queue_.extract(it);
    key.second->armed_ = false;
    key.second->fire();
  }
}

}  // namespace forms
