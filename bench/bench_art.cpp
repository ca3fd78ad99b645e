// How long the game's own pictures, sounds and tunes take to make: the whole catalogue (at its own size and
// twice as fine), the slowest picture, and one card face; and what asking again for a figure's carrying
// picture costs a paint.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "art/carrying_poses.h"
#include "art/registry.h"
#include "art/rink_geometry.h"

namespace {

void BM_AllPictures(benchmark::State& state) {
  const auto& defs = art::registry().pictures;
  for (auto _ : state)
    for (const auto& def : defs) benchmark::DoNotOptimize(def.draw());
  state.counters["pictures"] = static_cast<double>(defs.size());
}
BENCHMARK(BM_AllPictures)->Unit(benchmark::kMillisecond);

// The slowest single picture: each is drawn when first shown, so none may hold up a screen. Each
// picture's best time over the iterations is kept (the first drawing also loads fonts); the label names
// the slowest.
void BM_SlowestPicture(benchmark::State& state) {
  const auto& defs = art::registry().pictures;
  std::vector<double> best(defs.size(), 1e9);
  for (auto _ : state) {
    for (size_t i = 0; i < defs.size(); ++i) {
      const auto start = std::chrono::steady_clock::now();
      benchmark::DoNotOptimize(defs[i].draw());
      const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
      best[i] = std::min(best[i], ms);
    }
  }
  const size_t worst = static_cast<size_t>(std::max_element(best.begin(), best.end()) - best.begin());
  state.counters["slowest_ms"] = best[worst];
  const art::PictureDef& def = defs[worst];
  state.SetLabel(art::indexedName(def.name, def.index));
}
BENCHMARK(BM_SlowestPicture)->Unit(benchmark::kMillisecond)->Iterations(5);

// The same, drawn as a screen of twice the density asks for them.
void BM_AllPicturesAtRatio2(benchmark::State& state) {
  const auto& defs = art::registry().pictures;
  art::CanvasScale finer(2);
  for (auto _ : state)
    for (const auto& def : defs) benchmark::DoNotOptimize(def.draw());
  state.counters["pictures"] = static_cast<double>(defs.size());
}
BENCHMARK(BM_AllPicturesAtRatio2)->Unit(benchmark::kMillisecond);

void BM_AllSoundsAndTunes(benchmark::State& state) {
  const auto& r = art::registry();
  for (auto _ : state) {
    for (const auto& s : r.sounds) benchmark::DoNotOptimize(s.make());
    for (const auto& t : r.tunes) benchmark::DoNotOptimize(t.make());
  }
}
BENCHMARK(BM_AllSoundsAndTunes)->Unit(benchmark::kMillisecond);

const art::PictureDef* find(const char* name, int index) {
  for (const auto& def : art::registry().pictures)
    if (def.name == name && def.index == index) return &def;
  return nullptr;
}

void BM_OneCardFace(benchmark::State& state) {
  const art::PictureDef* def = find("FrmPeriod.CardDeck", 17);
  if (!def) {
    state.SkipWithError("no card face");
    return;
  }
  for (auto _ : state) benchmark::DoNotOptimize(def->draw());
}
BENCHMARK(BM_OneCardFace)->Unit(benchmark::kMicrosecond);

void BM_CardDeck(benchmark::State& state) {
  for (auto _ : state)
    for (int i = 1; i <= 33; ++i) benchmark::DoNotOptimize(find("FrmPeriod.CardDeck", i)->draw());
}
BENCHMARK(BM_CardDeck)->Unit(benchmark::kMillisecond);

// The board asks for a figure's carrying picture at every paint of it: asked again, each pose, twin and rim
// the markers wear is a lookup, drawn once and kept.
void BM_CarryingPoseAskedAgain(benchmark::State& state) {
  const forms::Color rims[] = {forms::rgb(art::rink::PuckRim.red, art::rink::PuckRim.green, art::rink::PuckRim.blue),
                               0x00FFFF, 0xC0C0C0, 0xE0E0E0};
  for (int n = 0; n <= 62; ++n)
    for (bool grey : {false, true})
      for (forms::Color rim : rims) benchmark::DoNotOptimize(art::CarryingPose(n, grey, rim));
  int n = 0, asked = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(art::CarryingPose(n, asked % 2 == 0, rims[asked % 4]));
    n = (n + 7) % 63;
    ++asked;
  }
}
BENCHMARK(BM_CarryingPoseAskedAgain)->Unit(benchmark::kNanosecond);

}  // namespace

int main(int argc, char** argv) {
  // The pictures need the fonts of a GUI application; no window is shown.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
