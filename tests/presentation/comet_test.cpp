// The opening comet and the rim light: the comet's path and laps as tables, the comet's ticks both ways
// round the rink, its end, the rim light's runs and the table-hockey buttons' blink, in virtual time.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "match/turn_fixture.h"
#include "presentation/comet.h"
#include "services/frm_period.h"
#include "shared/globals.h"
#include "support/render.h"

namespace {

using namespace game;
using forms::Color;

// Builds an inclusive run from from to to in steps of by, either way: Stretch(115, 7, -4) gives
// 115, 111, ..., 7, twenty-eight values.
std::vector<int> Stretch(int from, int to, int by) {
  std::vector<int> run;
  for (int n = from; by > 0 ? n <= to : n >= to; n += by) run.push_back(n);
  return run;
}
void Append(std::vector<int>& to, const std::vector<int>& more) { to.insert(to.end(), more.begin(), more.end()); }

// The 118 points of the comet's path, in order from step 1; steps 0 and 119 have no point.
TEST(CometPath, EveryPointRunsRoundTheBoards) {
  std::vector<TwipPoint> want;
  for (int left : {5790, 5950, 6110, 6290, 6470, 6650, 6830, 7010, 7190, 7370, 7550, 7730, 7910, 8090, 8270, 8450,
                   8630, 8810, 8990})
    want.push_back({left, 5360});
  for (TwipPoint p : {TwipPoint{9160, 5320}, {9310, 5250}, {9450, 5160}, {9550, 5060}, {9670, 4940}, {9750, 4800},
                      {9820, 4640}, {9850, 4460}, {9870, 4280}, {9870, 4100}, {9870, 3920}, {9870, 3740}, {9870, 3560},
                      {9870, 3400}, {9870, 3220}, {9870, 3040}, {9870, 2860}, {9850, 2660}, {9810, 2500}, {9730, 2340},
                      {9630, 2200}, {9520, 2080}, {9370, 1970}, {9210, 1880}, {9030, 1840}})
    want.push_back(p);
  for (int left : {8830, 8650, 8470, 8290, 8110, 7910, 7750, 7550, 7390, 7230, 7050, 6870, 6710, 6530, 6370, 6190, 6010,
                   5830, 5670, 5490, 5310, 5130, 4950, 4770, 4590, 4410, 4230, 4050, 3870, 3690, 3510, 3330, 3150, 2970})
    want.push_back({left, 1820});
  for (TwipPoint p : {TwipPoint{2770, 1850}, {2610, 1910}, {2470, 1980}, {2360, 2070}, {2190, 2300}, {2110, 2420},
                      {2050, 2560}, {2000, 2720}, {2000, 2900}, {1990, 3080}, {1990, 3260}, {1990, 3440}, {1990, 3620},
                      {1990, 3800}, {1990, 3980}, {1990, 4160}, {1990, 4340}, {2020, 4540}, {2080, 4720}, {2170, 4880},
                      {2270, 5000}, {2390, 5120}, {2550, 5240}, {2710, 5300}, {2890, 5340}})
    want.push_back(p);
  for (int left : {3070, 3270, 3430, 3630, 3790, 3990, 4150, 4330, 4510, 4670, 4850, 5030, 5230, 5430, 5610})
    want.push_back({left, 5360});
  ASSERT_EQ(want.size(), 118u);
  for (int n = 1; n <= 118; ++n) {
    const auto at = CometPoint(n);
    ASSERT_TRUE(at) << n;
    EXPECT_EQ(at->left, want[static_cast<std::size_t>(n - 1)].left) << n;
    EXPECT_EQ(at->top, want[static_cast<std::size_t>(n - 1)].top) << n;
  }
  EXPECT_FALSE(CometPoint(0));
  EXPECT_FALSE(CometPoint(119));
}

// Laps 3 to 5 each set a step, a timer interval and five colours. Laps 6 and 7 keep step 6 and set
// nothing.
TEST(CometLaps, EachLapsStepPaceAndColours) {
  struct Row {
    int lap, step, interval;
    Color red, green, blue, grey, yellow;
  };
  const Row rows[] = {{3, 4, 35, 206, 55040, 14115072, 10132122, 50886},
                      {4, 5, 30, 234, 63744, 16741894, 12369084, 57311},
                      {5, 5, 25, 987135, 4128574, 16758651, 13553358, 63993}};
  for (const Row& r : rows) {
    const CometLapRow& lap = CometLapOf(r.lap);
    EXPECT_EQ(lap.step, r.step) << r.lap;
    EXPECT_TRUE(lap.sets) << r.lap;
    EXPECT_EQ(lap.intervalMs, r.interval) << r.lap;
    EXPECT_EQ(lap.red, r.red) << r.lap;
    EXPECT_EQ(lap.green, r.green) << r.lap;
    EXPECT_EQ(lap.blue, r.blue) << r.lap;
    EXPECT_EQ(lap.grey, r.grey) << r.lap;
    EXPECT_EQ(lap.yellow, r.yellow) << r.lap;
  }
  for (int lap : {6, 7}) {
    EXPECT_EQ(CometLapOf(lap).step, 6) << lap;
    EXPECT_FALSE(CometLapOf(lap).sets) << lap;
  }
}

// Wraps both rim timers' handlers, keeping the originals and calling them inside. Each show-rim
// tick is recorded after its step, with its time, path step, the shape's look and whether
// LblShuffle is enabled. Each restart tick's time is recorded before it runs.
struct Comet : matchtest::TurnFixture {
  struct Tick {
    std::int64_t at;
    int pathStep;
    bool shown;
    double left, top;
    Color fill, border;
    bool shuffleEnabled;
  };
  std::vector<Tick> ticks;
  std::vector<std::int64_t> restarts;

  void SetUp() override {
    Prepare();
    rink->TimerToutUsage.setEnabled(false);
    auto step = rink->TimerRnkShowRim.onTimer;
    rink->TimerRnkShowRim.onTimer = [this, step] {
      rink->LblShuffle.setEnabled(true);  // something enables "Brasser" between the comet's ticks
      step();
      const auto& c = rink->ShapeComet;
      // LblShuffle is enabled before each step and read after it, so a false shuffleEnabled means
      // the step itself disabled it on that tick.
      ticks.push_back({h.now(), rink->state.PathStep, c.visible(), c.left(), c.top(), c.fillColor(), c.borderColor(),
                       rink->LblShuffle.enabled()});
    };
    auto restart = rink->TimerRnkRimPS.onTimer;
    rink->TimerRnkRimPS.onTimer = [this, restart] {
      restarts.push_back(h.now());
      restart();
    };
  }

  // The count-down's start of the opening comet, in a colour word, one way round.
  void StartComet(ShowStateWord colour, CometWayWord way) {
    auto& s = rink->state;
    s.ShowState = colour;
    s.CometWay = way;
    s.CometTag = CometTagWord::YLWrimFirst;
    s.CometLap = 3;
    s.PathStep = 0;
    ticks.clear();
    // start is taken as the timer is switched on, so the first tick's time can be checked against
    // the 500 ms interval set next.
    start = h.now();
    rink->TimerRnkShowRim.setInterval(500);
    rink->TimerRnkShowRim.setEnabled(true);
  }
  // Runs virtual time until the show-rim timer turns itself off, failing after 60 s.
  void RunComet() { ASSERT_TRUE(h.runUntil([&] { return !rink->TimerRnkShowRim.enabled(); }, 60000)); }
  std::vector<int> Positions() const {
    std::vector<int> out;
    for (const Tick& t : ticks) out.push_back(t.pathStep);
    return out;
  }
  std::int64_t start = 0;
};

TEST_F(Comet, CountingUpShows112PositionsIn113Ticks) {
  StartComet(ShowStateWord::RED, CometWayWord::TopLeft);
  RunComet();
  // Laps 3 to 7 count up by 4, 5, 5, 6 and 6, giving 29 + 23 + 23 + 19 + 18 = 112 positions.
  std::vector<int> want = Stretch(4, 116, 4);
  Append(want, Stretch(5, 115, 5));
  Append(want, Stretch(5, 115, 5));
  Append(want, Stretch(6, 114, 6));
  Append(want, Stretch(6, 108, 6));
  ASSERT_EQ(want.size(), 112u);
  want.push_back(0);  // the tick that reaches 114 again ends the comet, placing nothing
  EXPECT_EQ(Positions(), want);

  // Shown at each point of its path, in lap 3's red up to 112, lap 4's from 116, lap 5's from 115 on.
  for (std::size_t k = 0; k + 1 < ticks.size(); ++k) {
    const Tick& t = ticks[k];
    const auto at = CometPoint(t.pathStep);
    ASSERT_TRUE(at && t.shown) << k;
    EXPECT_EQ(t.left, at->left) << k;
    EXPECT_EQ(t.top, at->top) << k;
    // A lap's colour first shows on the last point of the lap before. k 0 to 27 are steps 4 to
    // 112; k 28 is step 116, still lap 3's run but in lap 4's colour; k 51 is step 115, the last
    // of lap 4's run, already in lap 5's.
    const Color red = k < 28 ? 206 : k < 51 ? 234 : 987135;
    EXPECT_EQ(t.fill, red) << k;
    EXPECT_EQ(t.border, red) << k;
  }
}

TEST_F(Comet, CountingDownPausesBeyondTheEndAndTakes117Ticks) {
  rink->ShapeComet.move(0, 0);
  StartComet(ShowStateWord::GREEN, CometWayWord::TopRight);
  RunComet();
  // Counting down, each lap opens with a pause at 119, past the path's end, then runs down in that
  // lap's step: 1 + 28 + 1 + 23 + 1 + 23 + 1 + 19 + 1 + 18 + 1 = 117 ticks.
  std::vector<int> want{119};
  Append(want, Stretch(115, 7, -4));
  want.push_back(119);
  Append(want, Stretch(114, 4, -5));
  want.push_back(119);
  Append(want, Stretch(114, 4, -5));
  want.push_back(119);
  Append(want, Stretch(113, 5, -6));
  want.push_back(119);
  Append(want, Stretch(113, 11, -6));
  want.push_back(0);  // reaching 5 again ends it
  EXPECT_EQ(want.size(), 117u);
  EXPECT_EQ(Positions(), want);

  // Its first tick shows it where it stood, the form's corner; later pauses where it last stood.
  ASSERT_TRUE(ticks[0].shown);
  EXPECT_EQ(ticks[0].left, 0);
  EXPECT_EQ(ticks[0].top, 0);
  EXPECT_EQ(ticks[0].fill, 55040u);
  int shown = 0;
  for (std::size_t k = 0; k + 1 < ticks.size(); ++k) {
    shown += ticks[k].shown;
    // A pause tick at 119 has no point of its own and is expected where the tick before left the
    // comet. The first tick has no tick before it and is checked against the form's corner above.
    const int at = ticks[k].pathStep == 119 ? (k == 0 ? -1 : ticks[k - 1].pathStep) : ticks[k].pathStep;
    if (at < 0) continue;
    EXPECT_EQ(ticks[k].left, CometPoint(at)->left) << k;
    EXPECT_EQ(ticks[k].top, CometPoint(at)->top) << k;
  }
  // Every tick but the last, the one that ends the comet, shows it: 116 of 117.
  EXPECT_EQ(shown, 116);
}

TEST_F(Comet, FirstTickAfterHalfASecondThenEverFasterAndNoShuffleMeanwhile) {
  const struct {
    ShowStateWord word;
    Color lap3;
  } words[] = {{ShowStateWord::RED, 206},
               {ShowStateWord::GREEN, 55040},
               {ShowStateWord::BLUE, 14115072},
               {ShowStateWord::GREY, 10132122},
               {ShowStateWord::YELLOW, 50886}};
  for (const auto& w : words) {
    StartComet(w.word, CometWayWord::TopLeft);
    RunComet();
    ASSERT_FALSE(ticks.empty());
    EXPECT_EQ(ticks[0].at - start, 500);
    EXPECT_EQ(ticks[0].fill, w.lap3);
    // Gaps may only shrink, and each must be one of the lap intervals 35, 30 or 25; laps 6 and 7
    // set no pace, so the 25 ms stays.
    std::int64_t last = 500;
    for (std::size_t k = 1; k < ticks.size(); ++k) {
      const std::int64_t gap = ticks[k].at - ticks[k - 1].at;
      EXPECT_LE(gap, last) << k;
      EXPECT_TRUE(gap == 35 || gap == 30 || gap == 25) << gap;
      last = gap;
    }
    for (const Tick& t : ticks) EXPECT_FALSE(t.shuffleEnabled);
  }
}

TEST_F(Comet, ItsEndShowsBrasserDisabledAndHandsOverToTheShow) {
  auto& s = rink->state;
  // TimerButonAnim is switched off and Brasser's label and image hidden first, so that the comet's
  // end can be seen turning each of them on.
  FrmPeriod::get().TimerButonAnim.setEnabled(false);
  rink->LblShuffle.setVisible(false);
  rink->ImgShuffle.setVisible(false);
  StartComet(ShowStateWord::BLUE, CometWayWord::TopLeft);
  RunComet();
  EXPECT_FALSE(rink->ShapeComet.visible());
  EXPECT_EQ(rink->TimerRnkShowRim.interval(), 50);
  EXPECT_TRUE(rink->LblShuffle.visible());
  EXPECT_FALSE(rink->LblShuffle.enabled());
  EXPECT_TRUE(rink->ImgShuffle.visible());
  EXPECT_TRUE(FrmPeriod::get().TimerButonAnim.enabled());
  EXPECT_EQ(s.ShowState, ShowStateWord::Vedettes);
  EXPECT_EQ(s.PathStep, 0);
  EXPECT_EQ(s.CometLap, 0);
  EXPECT_EQ(rink->ImgHiYlw.left(), 2000);
  EXPECT_EQ(rink->ImgHiYlw.top(), 1820);
  EXPECT_EQ(s.CometTag, CometTagWord::RINKrimNow);
  EXPECT_TRUE(rink->TimerToutUsage.enabled());
  EXPECT_EQ(rink->TimerToutUsage.interval(), 1500);
}

TEST_F(Comet, OutsideAColourWordItKeepsItsColourAndPace) {
  rink->ShapeComet.setFillColor(6184703);
  StartComet(ShowStateWord::Patinez, CometWayWord::TopLeft);
  // 1600 ms gives ticks at 500, 1000 and 1500. The 500 ms pace and the shape's own fill stay, and
  // three of lap 3's steps of 4 bring the path to 12.
  h.advance(1600);
  ASSERT_EQ(ticks.size(), 3u);
  EXPECT_EQ(ticks[2].at - ticks[1].at, 500);
  EXPECT_EQ(ticks[2].fill, 6184703u);
  EXPECT_EQ(ticks[2].pathStep, 12);
}

// The comet runs over the rink picture, on the top boards as on the ends; its frames go to the review folder.
TEST_F(Comet, ItIsSeenOverTheRinkPicture) {
  review::useRealText();
  rink->PicBxPUCK.setVisible(true);
  StartComet(ShowStateWord::YELLOW, CometWayWord::TopLeft);
  for (int position : {60, 96}) {
    ASSERT_TRUE(h.runUntil([&] { return rink->state.PathStep == position; }, 10000)) << position;
    const forms::Bitmap shot = review::snapshot(*rink, "rink_comet_at_" + std::to_string(position));
    const auto at = CometPoint(position);
    // Takes a point 67 twips right of and below the path point, in form pixels, and checks it lies
    // inside the rink picture before comparing its colour.
    const int x = (at->left + 67) / forms::TwipsPerPixel, y = (at->top + 67) / forms::TwipsPerPixel;
    const forms::RectF ice = rink->PicBxPUCK.rectInForm();
    ASSERT_TRUE(x > ice.x && x < ice.x + ice.width && y > ice.y && y < ice.y + ice.height) << position;
    EXPECT_EQ(review::colorAt(shot, x, y), rink->ShapeComet.fillColor()) << position;
  }
}

// The rim light: the restart timer's first tick after 4 s puts it at the top boards' left end.
struct Rim : Comet {
  std::vector<std::vector<double>> runs;  // the lefts shown in each run, the restart's place first

  // Wraps the Comet wrappers again. After each restart, a run opens at the shape's left, with its
  // top noted and its close time set to -1. Each show-rim tick adds the shape's left while
  // visible; when that timer turns itself off, it records how long after the latest restart the
  // run closed.
  void StartRim() {
    rink->state.CometTag = CometTagWord::RINKrimNow;
    rink->state.RimLightWay = RimLightWayWord::LRght;
    rink->ShapeRnkRim.setVisible(false);
    rink->TimerRnkRimPS.setInterval(4000);
    rink->TimerRnkRimPS.setEnabled(true);
    auto restart = rink->TimerRnkRimPS.onTimer;
    rink->TimerRnkRimPS.onTimer = [this, restart] {
      restart();
      runs.push_back({rink->ShapeRnkRim.left()});
      tops.push_back(rink->ShapeRnkRim.top());
      closes.push_back(-1);
    };
    auto step = rink->TimerRnkShowRim.onTimer;
    rink->TimerRnkShowRim.onTimer = [this, step] {
      step();
      if (rink->ShapeRnkRim.visible()) runs.back().push_back(rink->ShapeRnkRim.left());
      if (!rink->TimerRnkShowRim.enabled()) closes.back() = h.now() - restarts.back();
    };
  }
  std::vector<double> tops;
  std::vector<std::int64_t> closes;
};

TEST_F(Rim, RunsAlternateTopAndBottomBoardsFifteenPlacesEach) {
  StartRim();
  // Restarts come 3000 ms after a run closes, not 4000 ms after the previous restart: 4000, then
  // 4000 + 800 + 3000, and so on, each run taking 800 ms.
  h.advance(4000 + 800 + 3000 + 800 + 3000 + 100);
  ASSERT_EQ(restarts.size(), 3u);
  EXPECT_EQ(restarts[0], 4000);
  EXPECT_EQ(restarts[1], 4000 + 800 + 3000);
  EXPECT_EQ(restarts[2], 4000 + 800 + 3000 + 800 + 3000);
  std::vector<double> top, bottom;
  // Top runs go from 840 to 6440 by 400 at top 20, and bottom runs from 6700 to 1100 by -400 at
  // top 3560, fifteen places each.
  for (int left = 840; left <= 6440; left += 400) top.push_back(left);
  for (int left = 6700; left >= 1100; left -= 400) bottom.push_back(left);
  ASSERT_EQ(top.size(), 15u);
  ASSERT_EQ(bottom.size(), 15u);
  EXPECT_EQ(runs[0], top);
  EXPECT_EQ(runs[1], bottom);
  EXPECT_EQ(tops, (std::vector<double>{20, 3560, 20}));
  EXPECT_EQ(closes[0], 800);
  EXPECT_EQ(closes[1], 800);
  EXPECT_EQ(rink->ShapeRnkRim.fillColor(), 15724527u);
  rink->PicBxPUCK.setVisible(true);
  review::useRealText();
  h.advance(300);
  review::snapshot(*rink, "rink_rim_light_top");
  EXPECT_EQ(rink->ShapeRnkRim.borderColor(), 15724527u);
}

TEST_F(Rim, EachRunLeavesTheOtherWayForTheNext) {
  StartRim();
  h.advance(4000 + 800);
  // One 800 ms run leaves the way reversed and the shape hidden until the next restart.
  EXPECT_EQ(rink->state.RimLightWay, RimLightWayWord::RLeft);
  EXPECT_FALSE(rink->ShapeRnkRim.visible());
  h.advance(3000 + 800);
  EXPECT_EQ(rink->state.RimLightWay, RimLightWayWord::LRght);
}

TEST_F(Rim, TheRestartStartsARunUnderWayAfresh) {
  StartRim();
  h.advance(4000 + 300);
  ASSERT_TRUE(rink->TimerRnkShowRim.enabled());
  ASSERT_GT(rink->ShapeRnkRim.left(), 840);
  // Calling the restart handler mid-run puts the shape back at the run's first place, 840 at top
  // 20, with the show-rim timer still on at 50 ms.
  rink->TimerRnkRimPS.onTimer();
  EXPECT_TRUE(rink->ShapeRnkRim.visible());
  EXPECT_EQ(rink->ShapeRnkRim.left(), 840);
  EXPECT_EQ(rink->ShapeRnkRim.top(), 20);
  EXPECT_TRUE(rink->TimerRnkShowRim.enabled());
  EXPECT_EQ(rink->TimerRnkShowRim.interval(), 50);
}

// While the comet is still due the restart lights nothing.
TEST_F(Rim, NothingBeforeTheCometIsOver) {
  rink->state.CometTag = CometTagWord::YLWrimFirst;
  rink->TimerRnkRimPS.setInterval(4000);
  rink->TimerRnkRimPS.setEnabled(true);
  // 8100 ms spans two 4000 ms restart ticks; while the comet is still due, neither lights the rim
  // nor makes a show-rim tick.
  h.advance(8100);
  EXPECT_FALSE(rink->ShapeRnkRim.visible());
  EXPECT_TRUE(ticks.empty());
}

// Table hockey lights the rim; its end puts the whole light out, a run under way included, so that
// nothing lights up again behind the end-of-period screen.
TEST_F(Rim, TableHockeyLightsTheRimUntilItsEnd) {
  rink->state.CometTag = CometTagWord::RINKrimNow;
  rink->TimerRnkRimPS.setInterval(4000);
  rink->presentation.OpenTableHockey();
  EXPECT_TRUE(rink->TimerRnkRimPS.enabled());
  h.advance(4000 + 300);
  ASSERT_TRUE(rink->ShapeRnkRim.visible());
  rink->presentation.CmdAirHockyEnd_Click();
  // The restart count at the end is kept, so that any restart tick in the next 20 s would show as
  // a larger count.
  const std::size_t restartsAtEnd = restarts.size();
  h.advance(20000);
  EXPECT_EQ(restarts.size(), restartsAtEnd);
  EXPECT_FALSE(rink->ShapeRnkRim.visible());
  EXPECT_FALSE(rink->TimerRnkRimPS.enabled());
  EXPECT_FALSE(rink->TimerRnkShowRim.enabled());
}

TEST_F(Rim, TableHockeyButtonsBlinkByTheRestartsTicks) {
  session().AirHockeyOn = true;
  rink->state.CometTag = CometTagWord::RINKrimNow;
  rink->state.RimBlinkStep = 0;
  for (auto* b : {&rink->CmdAirHocky, &rink->CmdAirHockyEnd, &rink->CmdAHpause}) {
    b->setVisible(true);
    b->setEnabled(true);
  }
  constexpr Color G = 65280, W = 16777215, Y = 65535;
  struct Seen {
    Color start, end, pause;
    bool operator==(const Seen&) const = default;
  };
  // Each call runs the restart handler once and reads the three back colours after it; Seen's
  // defaulted == lets whole sequences be compared.
  auto blink = [&](int ticks) {
    std::vector<Seen> seen;
    for (int k = 0; k < ticks; ++k) {
      rink->TimerRnkRimPS.onTimer();
      seen.push_back({rink->CmdAirHocky.backColor(), rink->CmdAirHockyEnd.backColor(), rink->CmdAHpause.backColor()});
    }
    return seen;
  };
  // CmdAHpause is given back colour 1 first, so between games the rows show it untouched while the
  // other two cycle.
  rink->CmdAHpause.setBackColor(1);
  // Between games both buttons cycle green, white, yellow.
  std::vector<Seen> between = blink(6);
  const Seen want1[] = {{G, G, 1}, {W, W, 1}, {Y, Y, 1}, {G, G, 1}, {W, W, 1}, {Y, Y, 1}};
  EXPECT_EQ(between, std::vector<Seen>(std::begin(want1), std::end(want1)));
  // During a game "PAUSE" cycles green, yellow, white, "Jouez au HOCKEY de Table" white.
  rink->CmdAirHocky.setEnabled(false);
  std::vector<Seen> during = blink(6);
  const Seen want2[] = {{W, G, G}, {W, W, Y}, {W, Y, W}, {W, G, G}, {W, W, Y}, {W, Y, W}};
  EXPECT_EQ(during, std::vector<Seen>(std::begin(want2), std::end(want2)));
  session().AirHockeyOn = false;
}

}  // namespace
