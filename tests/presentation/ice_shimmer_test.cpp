// The ice shimmer: the colour pickers' rows by ice as tables, a streak's life tick by tick (its layout, its
// rise, where it shows and where it ends, its colours and pauses), the colour shared by two streaks laid
// out together, and the shimmer's start and stop; a streak on the ice goes to the review folder.
#include <gtest/gtest.h>

#include <vector>

#include "board/ice_shimmer_switch.h"
#include "match/turn_fixture.h"
#include "presentation/ice_shimmer.h"
#include "shared/globals.h"
#include "support/render.h"

namespace {

using namespace game;
using forms::rgb;
using shimmer::IceLook;
using shimmer::Span;

struct Want {
  Span r, g, b;
};
constexpr Span Of(int v) { return {v, v}; }

void ExpectRow(const shimmer::ShimmerColourRow& got, const Want& want, const std::string& at) {
  EXPECT_EQ(got.red.lo, want.r.lo) << at;
  EXPECT_EQ(got.red.hi, want.r.hi) << at;
  EXPECT_EQ(got.green.lo, want.g.lo) << at;
  EXPECT_EQ(got.green.hi, want.g.hi) << at;
  EXPECT_EQ(got.blue.lo, want.b.lo) << at;
  EXPECT_EQ(got.blue.hi, want.b.hi) << at;
}

// Each ice on its own: the row that wins for each picker (the first row when the ice has none).
TEST(ShimmerColours, EachIceGivesItsRowToEachPicker) {
  IceLook aged, water, custom;
  aged.aged = true;
  water.water = true;
  custom.customColour = true;
  custom.red = 100;
  custom.green = 120;
  custom.blue = 140;
  auto white = [](int pick) {
    IceLook ice;
    ice.whitePick = pick;
    return ice;
  };
  const struct {
    const char* name;
    IceLook ice;
    Want p1, p2, p3;
  } rows[] = {
      {"none", IceLook{}, {{99, 224}, {225, 244}, {243, 250}}, {{0, 199}, Of(255), Of(255)},
       {{99, 209}, {225, 247}, {243, 252}}},
      {"aged", aged, {{200, 249}, Of(227), Of(238)}, {{200, 249}, Of(239), Of(250)}, {{200, 249}, Of(240), Of(248)}},
      {"water", water, {{200, 249}, Of(227), Of(238)}, {{200, 249}, Of(217), Of(241)}, {{200, 249}, Of(223), Of(238)}},
      {"white 1", white(1), {{220, 250}, Of(248), Of(251)}, {{214, 253}, Of(251), Of(251)},
       {{242, 252}, {242, 261}, {242, 261}}},
      {"white 2", white(2), {Of(193), Of(234), {203, 252}}, {{200, 239}, Of(243), Of(252)},
       {Of(221), {225, 254}, Of(249)}},
      {"white 3", white(3), {{220, 249}, Of(245), Of(255)}, {{204, 243}, Of(255), Of(254)},
       {{234, 253}, {234, 253}, {234, 253}}},
      {"white 4", white(4), {Of(200), Of(242), {204, 253}}, {{170, 219}, Of(242), Of(254)},
       {Of(200), {231, 249}, Of(254)}},
      {"swatch", custom, {{99, 224}, {225, 244}, {243, 250}}, {{100, 139}, Of(120), Of(140)},
       {{99, 209}, {225, 247}, {243, 252}}},
  };
  for (const auto& r : rows) {
    ExpectRow(shimmer::ColourRows(1, r.ice).back(), r.p1, std::string(r.name) + " picker 1");
    ExpectRow(shimmer::ColourRows(2, r.ice).back(), r.p2, std::string(r.name) + " picker 2");
    ExpectRow(shimmer::ColourRows(3, r.ice).back(), r.p3, std::string(r.name) + " picker 3");
  }
  // The rows that hold are drawn in order; the last wins.
  IceLook agedWhite = white(3);
  agedWhite.aged = true;
  EXPECT_EQ(shimmer::ColourRows(2, agedWhite).size(), 3u);
  ExpectRow(shimmer::ColourRows(2, agedWhite).back(), {{204, 243}, Of(255), Of(254)}, "aged white 3");
}

TEST(ShimmerColours, DrawsCoverTheRangesAndPassing255Counts255) {
  forms::ScriptedChance chance;
  chance.push(1, 126);
  chance.push(1, 20);
  chance.push(1, 8);
  EXPECT_EQ(shimmer::DrawShimmerColour(1, IceLook{}, chance), rgb(99, 225, 243));
  chance.push(126, 126);
  chance.push(20, 20);
  chance.push(8, 8);
  EXPECT_EQ(shimmer::DrawShimmerColour(1, IceLook{}, chance), rgb(224, 244, 250));
  // White ice 1, picker 3: its own row after the first row's three draws; green and blue up to 261.
  IceLook white1;
  white1.whitePick = 1;
  for (int n : {111, 23, 10}) chance.push(1, n);
  chance.push(11, 11);
  chance.push(15, 20);
  chance.push(20, 20);
  EXPECT_EQ(shimmer::DrawShimmerColour(3, white1, chance), rgb(252, 255, 255));
  // The swatch's red drawn up to 39 above its own.
  IceLook swatch;
  swatch.customColour = true;
  swatch.red = 230;
  swatch.green = 20;
  swatch.blue = 30;
  for (int n : {200}) chance.push(1, n);
  chance.push(40, 40);
  EXPECT_EQ(shimmer::DrawShimmerColour(2, swatch, chance), rgb(255, 20, 30));
  EXPECT_TRUE(chance.mismatches().empty()) << chance.mismatches().front();
  EXPECT_FALSE(chance.pending());
}

TEST(ShimmerColours, ThePickerByTheDrawAndOnASwatchIce) {
  forms::ScriptedChance chance;
  const int want[] = {2, 3, 1, 2, 1, 3};
  for (int r = 1; r <= 6; ++r) {
    chance.push(r, 6);
    EXPECT_EQ(shimmer::PickerFor(IceLook{}, chance), want[r - 1]) << r;
  }
  IceLook swatch;
  swatch.customColour = true;
  EXPECT_EQ(shimmer::PickerFor(swatch, chance), 2);
  EXPECT_EQ(chance.log().size(), 6u);
}

TEST(ShimmerBands, ShowAndEndHeightsAndSideLimits) {
  const struct {
    StreakBandWord band;
    int show, end;
  } bands[] = {{StreakBandWord::No1, 1300, 200}, {StreakBandWord::No2, 2300, 1300}, {StreakBandWord::No3, 3400, 2300}};
  for (const auto& b : bands) {
    EXPECT_EQ(shimmer::BandShowHeight(b.band), b.show) << word(b.band);
    EXPECT_EQ(shimmer::BandEndHeight(b.band), b.end) << word(b.band);
  }
  EXPECT_EQ(shimmer::SideLeftLimit(StreakSideWord::Right), 4100);
  EXPECT_EQ(shimmer::SideLeftLimit(StreakSideWord::Left), 500);
}

struct Shimmer : matchtest::TurnFixture {
  MatchState* s = nullptr;
  void SetUp() override {
    Prepare();
    s = &rink->state;
    settings().IceWhitePick = 0;
    settings().IceAged = settings().IceWater = settings().IceCustomColour = false;
  }
  // The seven draws of a new streak: step, length, height, side, place, band, pause.
  void ScriptLayOut(int step, int length, int height, int side, int place, int band, int pause, int pauses = 7) {
    h.scriptDraw(step, 7);
    h.scriptDraw(length, 5);
    h.scriptDraw(height, 20);
    h.scriptDraw(side, 6);
    h.scriptDraw(place, 40);
    h.scriptDraw(band, 6);
    h.scriptDraw(pause, pauses);
  }
  struct Seen {
    double y1, x1;
    bool shown;
  };
  Seen Tick2() {
    rink->TmrAROID2.onTimer();
    return {rink->LineAROID2.y1(), rink->LineAROID2.x1(), rink->LineAROID2.visible()};
  }
  bool AllFive(bool shown) const {
    bool all = rink->LineAROID2.visible() == shown;
    for (int k = 0; k <= 3; ++k) all = all && rink->LineAROID2a(k).visible() == shown;
    return all;
  }
};

TEST_F(Shimmer, OnLoadTheTimersRunAndNothingMovesInSight) {
  EXPECT_EQ(rink->TmrAROID2.interval(), 700);
  EXPECT_EQ(rink->TmrAROID3.interval(), 1000);
  EXPECT_EQ(rink->TmrAROID4.interval(), 1500);
  for (auto* t : {&rink->TmrAROID2, &rink->TmrAROID3, &rink->TmrAROID4}) EXPECT_TRUE(t->enabled());
  EXPECT_GE(rink->LineAROID2.y1(), 5760);
  EXPECT_EQ(rink->LineAROID2.borderColor(), rgb(128, 255, 255));
  h.chance().clearLog();
  rink->TmrAROID3.onTimer();
  EXPECT_EQ(rink->TmrAROID3.interval(), 150);
  EXPECT_GE(rink->LineAROID3.y1(), 5760);
  EXPECT_TRUE(h.chance().log().empty());
}

// Band "No3" from the left: laid out below the ice, coloured at the next tick, shown while its top lies
// between 2300 and 3400, and ended with the next layout in the same tick.
TEST_F(Shimmer, AStreakRisesShowsInItsBandAndEndsThere) {
  StartIceShimmer(*s, *rink);
  EXPECT_TRUE(s->ShimmerOn);
  ScriptLayOut(3, 2, 1, 5, 30, 6, 1);
  Tick2();
  const ShimmerStreak& st = s->Streaks[0];
  EXPECT_EQ(st.StreakStep, 500);
  EXPECT_EQ(st.StreakLength, 350);
  EXPECT_EQ(st.Side, StreakSideWord::Left);
  EXPECT_EQ(st.Band, StreakBandWord::No3);
  EXPECT_EQ(rink->LineAROID2.y1(), 4050);
  EXPECT_EQ(rink->LineAROID2.y2(), 4400);
  EXPECT_EQ(rink->LineAROID2.x1(), 5000);
  EXPECT_EQ(rink->TmrAROID2.interval(), 200);
  EXPECT_TRUE(st.ColourDue);
  EXPECT_FALSE(st.LayOutDue);
  EXPECT_TRUE(AllFive(false));

  // Its first tick: picker 1 (draw 3) at its lowest, the copies still in the first colour.
  h.scriptDraw(3, 6);
  for (int n : {126, 20, 8}) h.scriptDraw(1, n);
  std::vector<Seen> seen{Tick2()};
  EXPECT_EQ(rink->LineAROID2.borderColor(), rgb(99, 225, 243));
  for (int k = 0; k <= 3; ++k) {
    EXPECT_EQ(rink->LineAROID2a(k).borderColor(), rgb(128, 255, 255)) << k;
    EXPECT_EQ(rink->LineAROID2a(k).x1(), 4500 + 50 * (k + 1)) << k;
    EXPECT_EQ(rink->LineAROID2a(k).x2(), 4850 + 50 * (k + 1)) << k;
    EXPECT_EQ(rink->LineAROID2a(k).y1(), 3550) << k;
    EXPECT_EQ(rink->LineAROID2a(k).y2(), 3900) << k;
  }
  EXPECT_EQ(rink->LineAROID2.x2(), 4850);
  EXPECT_EQ(rink->TmrAROID2.interval(), 200);
  seen.push_back(Tick2());
  seen.push_back(Tick2());
  EXPECT_TRUE(AllFive(true));
  ScriptLayOut(1, 1, 20, 1, 40, 1, 7);
  seen.push_back(Tick2());
  const std::vector<std::pair<double, bool>> want{{3550, false}, {3050, false}, {2550, true}, {5000, false}};
  ASSERT_EQ(seen.size(), want.size());
  for (std::size_t k = 0; k < want.size(); ++k) {
    EXPECT_EQ(seen[k].y1, want[k].first) << k;
    EXPECT_EQ(seen[k].shown, want[k].second) << k;
  }
  // The next streak, from the right, waits the longest pause and has its copies in the last colour.
  EXPECT_TRUE(AllFive(false));
  EXPECT_EQ(rink->TmrAROID2.interval(), 800);
  EXPECT_EQ(s->Streaks[0].Side, StreakSideWord::Right);
  EXPECT_EQ(s->Streaks[0].Band, StreakBandWord::No1);
  EXPECT_EQ(rink->LineAROID2.x1(), 10000);
  for (int k = 0; k <= 3; ++k) EXPECT_EQ(rink->LineAROID2a(k).borderColor(), rgb(99, 225, 243)) << k;
  ExpectNoDrawMismatch();
}

// The side draw: 1..3 lay the streak out from the right (base 6000), 4..6 from the left (base 2000).
TEST_F(Shimmer, TheSideDrawLaysTheStreakOutOnItsSide) {
  const struct {
    int draw;
    StreakSideWord side;
    int x1;  // with the place drawn 1
  } rows[] = {
      {1, StreakSideWord::Right, 6100}, {2, StreakSideWord::Right, 6100}, {3, StreakSideWord::Right, 6100},
      {4, StreakSideWord::Left, 2100},  {5, StreakSideWord::Left, 2100},  {6, StreakSideWord::Left, 2100},
  };
  for (const auto& r : rows) {
    StopIceShimmer(*s, *rink);
    StartIceShimmer(*s, *rink);
    ScriptLayOut(1, 1, 1, r.draw, 1, 1, 1);
    Tick2();
    EXPECT_EQ(s->Streaks[0].Side, r.side) << "draw " << r.draw;
    EXPECT_EQ(rink->LineAROID2.x1(), r.x1) << "draw " << r.draw;
  }
  ExpectNoDrawMismatch();
}

// A streak that reaches its side's left limit before its band ends there without showing.
TEST_F(Shimmer, PastItsSidesLeftLimitAStreakStaysHidden) {
  StartIceShimmer(*s, *rink);
  ScriptLayOut(3, 1, 20, 6, 1, 5, 1);
  Tick2();
  h.scriptDraw(1, 6);
  std::vector<Seen> seen;
  for (int k = 0; k < 3; ++k) seen.push_back(Tick2());
  EXPECT_EQ(seen.back().x1, 600);
  EXPECT_FALSE(s->Streaks[0].LayOutDue);
  ScriptLayOut(1, 1, 1, 1, 1, 1, 1);
  seen.push_back(Tick2());
  for (const Seen& k : seen) EXPECT_FALSE(k.shown);
  EXPECT_EQ(s->Streaks[0].Side, StreakSideWord::Right);
}

// Two streaks laid out before either has ticked again share the colour drawn by the first to tick.
TEST_F(Shimmer, TwoStreaksLaidOutTogetherShareOneColour) {
  settings().IceCustomColour = true;
  settings().ShimmerRed = 50;
  settings().ShimmerGreen = 60;
  settings().ShimmerBlue = 70;
  StartIceShimmer(*s, *rink);
  ScriptLayOut(1, 1, 1, 1, 1, 1, 1);
  rink->TmrAROID2.onTimer();
  ScriptLayOut(1, 1, 1, 1, 1, 1, 1, 5);
  rink->TmrAROID3.onTimer();
  h.scriptDraw(1, 200);
  h.scriptDraw(40, 40);
  rink->TmrAROID3.onTimer();
  EXPECT_EQ(rink->LineAROID3.borderColor(), rgb(89, 60, 70));
  EXPECT_EQ(rink->LineAROID2.borderColor(), rgb(89, 60, 70));
  EXPECT_FALSE(s->Streaks[0].ColourDue);
  EXPECT_FALSE(s->Streaks[1].ColourDue);
  const std::size_t draws = h.chance().log().size();
  rink->TmrAROID2.onTimer();
  EXPECT_EQ(h.chance().log().size(), draws);
  ExpectNoDrawMismatch();
}

TEST_F(Shimmer, TheStopHidesEveryLineAndClearsTheWords) {
  StartIceShimmer(*s, *rink);
  h.advance(3000);
  StopIceShimmer(*s, *rink);
  EXPECT_FALSE(s->ShimmerOn);
  for (int k = 0; k < ShimmerStreaks; ++k) {
    StreakControls c = StreakControlsOf(*rink, k);
    EXPECT_FALSE(c.timer.enabled()) << k;
    EXPECT_FALSE(c.main.visible()) << k;
    for (int n = 0; n <= 3; ++n) EXPECT_FALSE(c.copies(n).visible()) << k << n;
    EXPECT_EQ(s->Streaks[static_cast<std::size_t>(k)].Band, StreakBandWord::none) << k;
    EXPECT_EQ(s->Streaks[static_cast<std::size_t>(k)].Side, StreakSideWord::none) << k;
    EXPECT_FALSE(s->Streaks[static_cast<std::size_t>(k)].LayOutDue) << k;
    EXPECT_FALSE(s->Streaks[static_cast<std::size_t>(k)].ColourDue) << k;
  }
}

// The three streaks on the ice in virtual time, each on its own clock; a frame goes to the review folder.
TEST_F(Shimmer, StreaksCrossTheIce) {
  review::useRealText();
  rink->PicBxPUCK.setVisible(true);
  rink->LblPeriodOver.setVisible(false);
  StartIceShimmer(*s, *rink);
  forms::Line* shown = nullptr;
  ASSERT_TRUE(h.runUntil(
      [&] {
        for (int k = 0; k < ShimmerStreaks && !shown; ++k)
          if (StreakControlsOf(*rink, k).main.visible() && StreakControlsOf(*rink, k).main.y1() < 3400)
            shown = &StreakControlsOf(*rink, k).main;
        return shown != nullptr;
      },
      30000));
  const forms::Bitmap shot = review::snapshot(*rink, "rink_ice_shimmer");
  const forms::RectF ice = rink->PicBxPUCK.rectInForm();
  const int x = static_cast<int>(ice.x + (shown->x1() + shown->x2()) / 2 / forms::TwipsPerPixel);
  const int y = static_cast<int>(ice.y + (shown->y1() + shown->y2()) / 2 / forms::TwipsPerPixel);
  // The same ice without the streak differs around the main line's middle.
  StopIceShimmer(*s, *rink);
  const forms::Bitmap bare = review::snapshot(*rink, "rink_ice_shimmer_bare");
  int changed = 0;
  for (int dx = -2; dx <= 2; ++dx)
    for (int dy = -2; dy <= 2; ++dy) changed += review::colorAt(shot, x + dx, y + dy) != review::colorAt(bare, x + dx, y + dy);
  EXPECT_GT(changed, 0) << x << "," << y;
}

}  // namespace
