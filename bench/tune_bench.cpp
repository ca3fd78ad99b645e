// What a tune costs the sound thread: one second of the heaviest match tune rendered by the game's
// synthesiser with the game's settings, past its quiet opening. The share of a core it means is the
// processor time per second rendered (the game at rest, a tune playing, stays under 1 % of a core).
#include <benchmark/benchmark.h>

#include <time.h>

#include <cstdint>
#include <vector>

#include "art/catalogue.h"
#include "platform/sdl/tune_synth.h"

namespace {

constexpr int Rate = 22050, Block = 1024;

double threadSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

void renderSeconds(platform::sdl::TuneSynth& synth, std::vector<std::int16_t>& block, int seconds) {
  for (long frames = 0; frames < static_cast<long>(seconds) * Rate; frames += Block)
    synth.render(block.data(), Block, 2);
}

void BM_HeaviestMatchTuneOneSecond(benchmark::State& state) {
  const char* name = "prdcane2m52s";
  platform::sdl::TuneSynth synth(Rate);
  if (!synth.ready()) {
    state.SkipWithError("no sound font");
    return;
  }
  std::vector<std::int16_t> block(Block * 2);
  const int length = art::tuneLengthMs(name) / 1000;
  int at = length;
  double rendering = 0;
  for (auto _ : state) {
    if (at + 1 >= length) {
      state.PauseTiming();
      synth.cue(*art::tune(name));
      synth.play();
      renderSeconds(synth, block, 30);
      at = 30;
      state.ResumeTiming();
    }
    const double start = threadSeconds();
    renderSeconds(synth, block, 1);
    rendering += threadSeconds() - start;
    benchmark::DoNotOptimize(block.data());
    ++at;
  }
  // Processor time per second of music, in % of a core.
  state.counters["core_percent"] = 100 * rendering / static_cast<double>(state.iterations());
}
BENCHMARK(BM_HeaviestMatchTuneOneSecond)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
