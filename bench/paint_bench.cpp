// One frame painted into an image, as the screen paints it, at device pixel ratios 1 and 2: a busy
// 800 x 600 form (about 300 pictures, labels and shapes), and the rink after the first deal. Goals: a
// median of 2 ms or less for the busy form at ratio 1, and at ratio 2 no more than four times the time
// at ratio 1 (four times the pixels), the pictures being drawn finer rather than enlarged. The rink is also
// painted as the screen window shows it in a large window, scaled 2.4 times (a maximised window on a
// 1920 x 1080 desktop): no more than four times the frame at scale 1. The launcher over the backdrop, the
// whole 1024 x 768 screen, is painted with the backdrop tiled (its smallest tile, the most copies) and with
// the silver picture stretched across it: 2 ms or less at ratio 1. And one frame of the rink while a play
// animates (a pass of side 1 shown again and again, the clock moving 20 ms a frame), and one while a goal
// is celebrated (the scorer over the spot-lit rink, celebrated again whenever it is over): a median of 1 ms
// or less at ratio 1, no more than four times that at ratio 2.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <memory>
#include <string>
#include <vector>

#include "forms/forms.h"
#include "platform/qt/changed_area.h"
#include "platform/qt/painter.h"
#include "platform/qt/qt_convert.h"
#include "platform/qt/qt_platform.h"
#include "rink_loading.h"
#include "rink/hockey_rx_form.h"
#include "services/form2.h"
#include "services/backdrop.h"
#include "services/frm_period.h"
#include "services/launcher.h"

namespace {

using namespace forms;

constexpr int Each = 100;

// A card-like picture drawn at whatever scale the screen asks, as the catalogue's pictures are.
Picture cardPicture(int i) {
  return std::make_shared<PictureData>(48, 64, "card", [i](int scale) {
    Bitmap b{48 * scale, 64 * scale, {}};
    for (int y = 0; y < b.height; ++y)
      for (int x = 0; x < b.width; ++x) {
        const int px = x / scale, py = y / scale;
        bool edge = px < 2 || py < 2 || px >= 46 || py >= 62;
        b.pixels.push_back(edge ? 0xFF202020u : 0xFF000000u | static_cast<std::uint32_t>((i * 40 + px * 3) & 0xFF) << 16 |
                                                    static_cast<std::uint32_t>((py * 4) & 0xFF) << 8 | 0xC0u);
      }
    return b;
  });
}

class Table : public FormOf<Table> {
 public:
  Table() : FormOf("Table") {
    move(0, 0, 800 * 15, 600 * 15);
    setBackColor(rgb(0, 70, 20));
    for (int i = 0; i < Each; ++i) {
      const int x = (i % 10) * 80, y = (i / 10) * 60;
      auto& img = *images.emplace_back(std::make_unique<Image>(this, "Card", i));
      img.move(x * 15, y * 15, 40 * 15, 54 * 15);
      img.setStretch(i % 2 == 0);
      img.setPicture(cardPicture(i % 8));
      auto& shape = *shapes.emplace_back(std::make_unique<Shape>(this, "Spot", i));
      shape.move((x + 44) * 15, (y + 4) * 15, 30 * 15, 24 * 15);
      shape.setShape(static_cast<ShapeKind>(i % 6));
      shape.setFillStyle(i % 3 == 0 ? FillStyle::Solid : FillStyle::Transparent);
      shape.setFillColor(rgb(200, 40 + i, 40));
      auto& label = *labels.emplace_back(std::make_unique<Label>(this, "Name", i));
      label.move((x + 42) * 15, (y + 30) * 15, 36 * 15, 26 * 15);
      label.setTransparent(i % 2 == 1);
      label.setWordWrap(i % 4 == 0);
      label.setCaption(i % 4 == 0 ? "Ailier gauche" : "No " + std::to_string(i));
    }
  }
  std::vector<std::unique_ptr<Image>> images;
  std::vector<std::unique_ptr<Shape>> shapes;
  std::vector<std::unique_ptr<Label>> labels;
};

QImage frameFor(const Form& form, double ratio) {
  QImage frame(static_cast<int>(form.widthPx() * ratio), static_cast<int>(form.heightPx() * ratio),
               QImage::Format_ARGB32_Premultiplied);
  platform::qt::setModelDpi(frame);
  frame.setDevicePixelRatio(ratio);
  return frame;
}

// Paints the form once before timing, so that its pictures are drawn (at the frame's ratio) already, as
// they are after the first frame on the screen.
void paintFrames(benchmark::State& state, const Form& form) {
  QImage frame = frameFor(form, static_cast<double>(state.range(0)));
  auto paint = [&] {
    QPainter painter(&frame);
    platform::qt::paintForm(painter, form);
    painter.end();
    benchmark::DoNotOptimize(frame.constBits());
  };
  paint();
  for (auto _ : state) paint();
}

void BM_PaintBusyForm(benchmark::State& state) {
  platform::qt::ensureGuiApplication();
  Runtime rt;
  rt.setTextMeasurer(platform::qt::makeTextMeasurer());
  Table& table = Table::get();
  table.show();
  paintFrames(state, table);
  state.counters["controls"] = static_cast<double>(3 * Each);
}
BENCHMARK(BM_PaintBusyForm)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

// The rink as the count-down loads it, its show run in virtual time, "Brasser" and "RÉPARTIR CARTES"
// pressed, with a deck as the fixed seed gives it; false when the board never gets there.
bool dealFirstHand(Runtime& rt, game::HockeyRXForm& rink) {
  Scheduler& clock = rt.scheduler();
  rink.match.IceAdvantage();
  if (!clock.runUntil([&] { return rink.LblShuffle.visible() && rink.LblShuffle.enabled(); }, 30000)) return false;
  rt.clickControl(rink.LblShuffle);
  if (!clock.runUntil([&] { return rink.lblPlayerDeal.visible(); }, 20000)) return false;
  rt.clickControl(rink.lblPlayerDeal);
  if (!clock.runUntil([&] { return rink.state.CardsDrawn >= 32 && !rink.cards.flying(); }, 60000)) return false;
  clock.advance(3000);
  return true;
}

// The rink loaded in a runtime that measures text with Qt, after its first deal; null when it never gets
// there.
game::HockeyRXForm* RinkAfterTheDeal(Runtime& rt) {
  auto& rink = LoadRinkForPainting(rt);
  return dealFirstHand(rt, rink) ? &rink : nullptr;
}

// The rink after its first deal, or null with the benchmark skipped.
game::HockeyRXForm* DealtOrSkipped(benchmark::State& state, Runtime& rt) {
  game::HockeyRXForm* dealt = RinkAfterTheDeal(rt);
  if (!dealt) state.SkipWithError("the rink never reached the first deal");
  return dealt;
}

void BM_PaintRinkAfterTheDeal(benchmark::State& state) {
  platform::qt::ensureGuiApplication();
  Runtime rt(std::make_unique<ScriptedChance>(12345));
  game::HockeyRXForm* dealt = DealtOrSkipped(state, rt);
  if (!dealt) return;
  auto& rink = *dealt;
  paintFrames(state, rink);
}
BENCHMARK(BM_PaintRinkAfterTheDeal)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

// The argument is the device pixel ratio.
void BM_PaintRinkWhileAPlayAnimates(benchmark::State& state) {
  platform::qt::ensureGuiApplication();
  Runtime rt(std::make_unique<ScriptedChance>(12345));
  game::HockeyRXForm* dealt = DealtOrSkipped(state, rt);
  if (!dealt) return;
  auto& rink = *dealt;
  auto& s = rink.state;
  s.TurnSide = s.CardSide = game::TurnCode::PlyrTurn;
  s.TableKind = 27;
  s.PlayCode = game::PlayCodeWord::PASSRght;
  s.PuckPaceTag = game::PuckPaceWord::OldCard;
  s.GameFlags[game::flag::FirstFrame] = true;
  rink.animation.LancePuckMove();
  QImage frame = frameFor(rink, static_cast<double>(state.range(0)));
  auto paint = [&] {
    rt.scheduler().advance(20);
    QPainter painter(&frame);
    platform::qt::paintForm(painter, rink);
    painter.end();
    benchmark::DoNotOptimize(frame.constBits());
  };
  paint();
  for (auto _ : state) paint();
}
BENCHMARK(BM_PaintRinkWhileAPlayAnimates)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

// Side 1 has scored: the celebration starts on the sequencer's next tick, a second later.
void CelebrateAGoal(game::HockeyRXForm& rink) {
  for (Timer* t : runtime().armedTimers()) t->setEnabled(false);
  auto& s = rink.state;
  s.TableKind = 14;
  s.CardSide = game::TurnCode::PlyrTurn;
  s.PuckNowCode = game::PuckNowWord::Scores;
  rink.TimerToutUsage.setInterval(1000);
  s.ShowState = game::ShowStateWord::LanceCompte;
  rink.presentation.CelebrateGoal();
  runtime().scheduler().advance(1000);
}

// The argument is the device pixel ratio.
void BM_PaintRinkWhileAGoalIsCelebrated(benchmark::State& state) {
  platform::qt::ensureGuiApplication();
  Runtime rt(std::make_unique<ScriptedChance>(12345));
  game::HockeyRXForm* dealt = DealtOrSkipped(state, rt);
  if (!dealt) return;
  auto& rink = *dealt;
  CelebrateAGoal(rink);
  QImage frame = frameFor(rink, static_cast<double>(state.range(0)));
  auto paint = [&] {
    rt.scheduler().advance(20);
    QPainter painter(&frame);
    platform::qt::paintForm(painter, rink);
    painter.end();
    benchmark::DoNotOptimize(frame.constBits());
  };
  paint();
  for (auto _ : state) {
    if (rink.state.ShowState != game::ShowStateWord::LanceCompte) {
      state.PauseTiming();
      CelebrateAGoal(rink);
      state.ResumeTiming();
    }
    paint();
  }
}
BENCHMARK(BM_PaintRinkWhileAGoalIsCelebrated)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

// The rink before the deal while the opening comet runs round it (started again whenever it has run its
// laps). The argument is the device pixel ratio.
void BM_PaintRinkWhileTheCometRuns(benchmark::State& state) {
  platform::qt::ensureGuiApplication();
  Runtime rt(std::make_unique<ScriptedChance>(12345));
  auto& rink = LoadRinkForPainting(rt);
  rink.match.IceAdvantage();
  auto& s = rink.state;
  auto startComet = [&] {
    rink.TimerToutUsage.setEnabled(false);
    s.ShowState = game::ShowStateWord::YELLOW;
    s.CometTag = game::CometTagWord::YLWrimFirst;
    s.CometLap = 3;
    s.PathStep = 0;
    rink.TimerRnkShowRim.setInterval(500);
    rink.TimerRnkShowRim.setEnabled(true);
  };
  startComet();
  rt.scheduler().advance(1000);
  QImage frame = frameFor(rink, static_cast<double>(state.range(0)));
  auto paint = [&] {
    rt.scheduler().advance(30);
    if (!rink.TimerRnkShowRim.enabled()) {
      startComet();
      rt.scheduler().advance(500);
    }
    QPainter painter(&frame);
    platform::qt::paintForm(painter, rink);
    painter.end();
    benchmark::DoNotOptimize(frame.constBits());
  };
  paint();
  for (auto _ : state) paint();
}
BENCHMARK(BM_PaintRinkWhileTheCometRuns)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

// The argument is the window's scale in tenths.
void BM_PaintRinkScaled(benchmark::State& state) {
  platform::qt::ensureGuiApplication();
  Runtime rt(std::make_unique<ScriptedChance>(12345));
  game::HockeyRXForm* dealt = DealtOrSkipped(state, rt);
  if (!dealt) return;
  auto& rink = *dealt;
  const double scale = static_cast<double>(state.range(0)) / 10;
  QImage frame(static_cast<int>(rink.widthPx() * scale), static_cast<int>(rink.heightPx() * scale),
               QImage::Format_ARGB32_Premultiplied);
  platform::qt::setModelDpi(frame);
  auto paint = [&] {
    QPainter painter(&frame);
    painter.scale(scale, scale);
    platform::qt::paintForm(painter, rink);
    painter.end();
    benchmark::DoNotOptimize(frame.constBits());
  };
  paint();
  for (auto _ : state) paint();
}
BENCHMARK(BM_PaintRinkScaled)->Arg(10)->Arg(24)->Unit(benchmark::kMillisecond)->Repetitions(10)->ReportAggregatesOnly(true);

// The pixels of a screen window showing the whole screen at a scale, and its view of the screen.
struct WindowImage {
  QImage window;
  platform::qt::ScreenView view;
};
WindowImage WindowAt(Runtime& rt, double scale) {
  const QSizeF screen(rt.screen().widthPx(), rt.screen().heightPx());
  QImage window(static_cast<int>(screen.width() * scale), static_cast<int>(screen.height() * scale),
                QImage::Format_ARGB32_Premultiplied);
  platform::qt::setModelDpi(window);
  const platform::qt::ScreenView view = platform::qt::ScreenView::fit(QSizeF(window.size()), screen);
  return {std::move(window), view};
}

// The rink after the deal on the screen, in a window that shows the screen at a scale (the argument, in
// tenths), as the screen window paints it: the window keeps its pixels from one frame to the next and
// paints again only where the model changed. At rest nothing changes and nothing is painted; each frame
// here follows one change, a card of the hand taken away or put back. Counted: the window pixels painted
// a frame.
void BM_PaintRinkWindowFrame(benchmark::State& state) {
  platform::qt::ensureGuiApplication();
  Runtime rt(std::make_unique<ScriptedChance>(12345));
  game::HockeyRXForm* dealt = DealtOrSkipped(state, rt);
  if (!dealt) return;
  dealt->show();
  auto [window, view] = WindowAt(rt, static_cast<double>(state.range(0)) / 10);
  platform::qt::ChangedArea changed;
  double pixels = 0;
  auto frame = [&] {
    const QRegion region = changed.take(view, window.rect());
    QPainter painter(&window);
    platform::qt::paintWindow(painter, region, view);
    painter.end();
    benchmark::DoNotOptimize(window.constBits());
    for (const QRect& r : region) pixels += static_cast<double>(r.width()) * r.height();
  };
  frame();
  forms::Image& card = dealt->imgIPyrCard(1);
  pixels = 0;
  for (auto _ : state) {
    card.setVisible(!card.visible());
    frame();
  }
  state.counters["pixels"] = benchmark::Counter(pixels, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_PaintRinkWindowFrame)
    ->Arg(10)
    ->Arg(24)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

// One second of the rink at rest after the deal, waiting for the player's card, in frames of 16 ms as the
// screen window takes them, scaled 1.92 times (the 1536 x 1152 window of bench/idle.sh): the timers of the
// board's animations tick (the banner's colour pulse, the ice shimmer, the button glow and the others), and
// what they changed is painted. The time a second is the share of a core the game's own work at rest takes,
// the window system's aside (the idle goals, for the whole game at rest: 3 % of a core with a tune
// playing, 1.5 % with no sound device). Counted: frames painted a second.
void BM_RinkAtRestOneSecond(benchmark::State& state) {
  platform::qt::ensureGuiApplication();
  Runtime rt(std::make_unique<ScriptedChance>(12345));
  game::HockeyRXForm* dealt = DealtOrSkipped(state, rt);
  if (!dealt) return;
  dealt->show();
  if (!rt.scheduler().runUntil([&] { return dealt->state.TurnSide == game::TurnCode::PlyrTurn; }, 120000)) {
    state.SkipWithError("the player's turn never came");
    return;
  }
  rt.scheduler().advance(5000);
  // The turn's banner pulses, as on the board waiting for its player; its first hold over, it fades.
  forms::Label& banner = dealt->LblPeriodOver;
  banner.setFontSize(14);
  banner.setCaption("JOUÉZ, Essoreurs");
  banner.setVisible(true);
  dealt->state.PulseBaseTag = game::PulseBaseWord::BLACK;
  dealt->state.PulseCueTag = game::PulseCueWord::GO;
  dealt->TimerMSGcolor.setEnabled(true);
  rt.scheduler().advance(3000);
  constexpr int FrameMs = 16;
  auto [window, view] = WindowAt(rt, 1.92);
  platform::qt::ChangedArea changed;
  std::uint64_t seen = rt.changes();
  double frames = 0;
  auto frame = [&] {
    rt.scheduler().advance(FrameMs);
    if (rt.changes() == seen) return;
    seen = rt.changes();
    const QRegion region = changed.take(view, window.rect());
    if (region.isEmpty()) return;
    QPainter painter(&window);
    platform::qt::paintWindow(painter, region, view);
    painter.end();
    benchmark::DoNotOptimize(window.constBits());
    ++frames;
  };
  frame();
  frames = 0;
  for (auto _ : state)
    for (int t = 0; t < 1000; t += FrameMs) frame();
  state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_RinkAtRestOneSecond)->Unit(benchmark::kMillisecond)->Iterations(20)->Repetitions(5)->ReportAggregatesOnly(true);

// The argument: 0 the tiled backdrop, 1 the silver one; then the device pixel ratio.
void BM_PaintLauncherOverBackdrop(benchmark::State& state) {
  platform::qt::ensureGuiApplication();
  auto chance = std::make_unique<ScriptedChance>(12345);
  if (state.range(0) == 0) chance->push({9, 8, 1, 4, 1});  // tiled: the 56 x 32 tile; stars, all but four
  else chance->push({2, 4, 1});                             // black with silver; stars, all but four
  Runtime rt(std::move(chance));
  rt.setTextMeasurer(platform::qt::makeTextMeasurer());
  auto& services = game::Form2::get();
  rt.setStartupForm(&services);
  services.load();
  Scheduler& clock = rt.scheduler();
  if (!clock.runUntil([] { return game::Form1::get().LblLtsPlay.visible(); }, 20000)) {
    state.SkipWithError("the launcher never got ready");
    return;
  }
  rt.clickControl(game::Form1::get().Option1Agree);
  game::Form3::get().show();
  const double ratio = static_cast<double>(state.range(1));
  QImage frame(static_cast<int>(rt.screen().widthPx() * ratio), static_cast<int>(rt.screen().heightPx() * ratio),
               QImage::Format_ARGB32_Premultiplied);
  platform::qt::setModelDpi(frame);
  frame.setDevicePixelRatio(ratio);
  const QSizeF screen(rt.screen().widthPx(), rt.screen().heightPx());
  auto paint = [&] {
    QPainter painter(&frame);
    platform::qt::paintScreen(painter, screen);
    painter.end();
    benchmark::DoNotOptimize(frame.constBits());
  };
  paint();
  for (auto _ : state) paint();
  state.counters["tiles"] = static_cast<double>(game::Form3::get().Drawing.drawing().size());
}
BENCHMARK(BM_PaintLauncherOverBackdrop)
    ->Args({0, 1})
    ->Args({1, 1})
    ->Args({0, 2})
    ->Args({1, 2})
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(10)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
