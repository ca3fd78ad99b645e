// How many timer ticks the scheduler delivers per second with the game's load: 60 timers armed at
// intervals from 1 ms to 15 s.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "forms/forms.h"

namespace {

constexpr int TimerCount = 60;

class Clocks : public forms::FormOf<Clocks> {
 public:
  Clocks() : FormOf("Clocks") {
    for (int i = 0; i < TimerCount; ++i) timers.push_back(std::make_unique<forms::Timer>(this, "Clock", i));
  }
  std::vector<std::unique_ptr<forms::Timer>> timers;
};

// Arms every timer, spreading the intervals evenly over 1..15000 ms; returns the tick counter.
std::shared_ptr<std::int64_t> armClocks() {
  auto fired = std::make_shared<std::int64_t>(0);
  Clocks& clocks = Clocks::get();
  clocks.load();
  for (int i = 0; i < TimerCount; ++i) {
    forms::Timer& t = *clocks.timers[static_cast<size_t>(i)];
    t.setInterval(1 + (14999 * i) / (TimerCount - 1));
    t.onTimer = [fired] { ++*fired; };
    t.setEnabled(true);
  }
  return fired;
}

// Virtual time, as the tests drive it: every tick fires at its own instant.
void BM_TimersVirtualTime(benchmark::State& state) {
  forms::Runtime rt;
  auto fired = armClocks();
  for (auto _ : state) rt.scheduler().advance(1000);
  state.SetItemsProcessed(*fired);
  state.counters["ticks_per_virtual_s"] = benchmark::Counter(static_cast<double>(*fired) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_TimersVirtualTime)->Unit(benchmark::kMicrosecond);

// Real time, as the screen driver feeds it: the clock jumps one 60 Hz frame at a time.
void BM_TimersRealTimeFrames(benchmark::State& state) {
  forms::Runtime rt;
  auto fired = armClocks();
  for (auto _ : state) rt.scheduler().catchUp(rt.scheduler().now() + 16);
  state.SetItemsProcessed(*fired);
}
BENCHMARK(BM_TimersRealTimeFrames);

}  // namespace

BENCHMARK_MAIN();
