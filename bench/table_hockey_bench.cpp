// Table hockey: one step of its physics, and one frame of the rink while a game runs (16 ms of play
// between frames, as a screen refreshed 60 times a second sees it). Goal: a frame takes a median of 1 ms or
// less at device pixel ratio 1.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <memory>

#include "forms/forms.h"
#include "platform/qt/painter.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_platform.h"
#include "presentation/table_hockey_physics.h"
#include "rink_loading.h"
#include "rink/hockey_rx_form.h"
#include "services/frm_period.h"

namespace {

using namespace forms;

void BM_TableHockeyStep(benchmark::State& state) {
  game::AirHockeyTable table;
  table.PuckX = 2000;
  table.PuckY = 1000;
  table.PuckVX = 180;
  table.PuckVY = 140;
  float stickTop = 1000;
  for (auto _ : state) {
    const game::AirStepResult r = game::AirHockeyStep(table, 6000, stickTop);
    stickTop = stickTop > 3000 ? 200 : stickTop + 7;
    benchmark::DoNotOptimize(r);
    benchmark::DoNotOptimize(table);
  }
}
BENCHMARK(BM_TableHockeyStep);

// The argument is the device pixel ratio.
void BM_PaintTableHockey(benchmark::State& state) {
  platform::qt::ensureGuiApplication();
  Runtime rt(std::make_unique<ScriptedChance>(12345));
  auto& rink = LoadRinkForPainting(rt);
  rink.match.IceAdvantage();
  for (Timer* t : runtime().armedTimers()) t->setEnabled(false);
  rink.show();
  rink.state.PeriodOver = true;
  rink.presentation.OpenTableHockey();
  rink.presentation.CmdAirHocky_Click();
  rink.presentation.PicBxPUCK_MouseMove(0, 0, 6000, 1800);
  const double ratio = static_cast<double>(state.range(0));
  QImage frame(static_cast<int>(rink.widthPx() * ratio), static_cast<int>(rink.heightPx() * ratio),
               QImage::Format_ARGB32_Premultiplied);
  platform::qt::setModelDpi(frame);
  frame.setDevicePixelRatio(ratio);
  auto paint = [&] {
    rt.scheduler().advance(16);
    QPainter painter(&frame);
    platform::qt::paintForm(painter, rink);
    painter.end();
    benchmark::DoNotOptimize(frame.constBits());
  };
  paint();
  for (auto _ : state) paint();
  game::session().AirHockeyOn = false;
}
BENCHMARK(BM_PaintTableHockey)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
