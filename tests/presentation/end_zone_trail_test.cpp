// The end-zone trail (a big puck shrinking to the puck on its dot, then a pause, then the hand-over or a
// new trail), the goal ring shrinking over the scorer's score, and the rings the face-off light runs on.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "match/turn_fixture.h"
#include "presentation/face_off_rings.h"
#include "presentation/face_off_staging.h"
#include "shared/globals.h"

namespace {

using namespace game;
using Calls = std::vector<std::string>;
using F = FaceOffSpotCode;

// Fixture that calls FaceOffStaging's timer handlers directly, one call per tick, and reads the
// rink's shapes and state afterwards; steps records the names of the turn steps the staging calls.
struct EndZoneTrail : matchtest::TurnFixture {
  void SetUp() override {
    Prepare();
    RecordSteps(false);
    // Built over the rink's own state, shapes and contracts, so each handler call changes exactly
    // what the assertions then read.
    staging = std::make_unique<game::FaceOffStaging>(MatchContext{rink->state, *rink, rink->contracts});
  }
  // Puts a face-off card in play at the spot. PathStep decides how many trails run before the
  // hand-over: with 1 there are two. StageCount and the loop tag are reset, and steps->calls is
  // cleared, so each check sees only the calls made after staging.
  void Stage(TurnCode side, F spot, int pathStep = 1) {
    auto& s = rink->state;
    s.TableKind = FaceOffCode;
    s.FaceOffStaged = true;
    s.FaceOffSpot = spot;
    s.FaceOffPlay = true;
    s.TurnSide = side;
    s.PathStep = pathStep;
    s.StageCount = 0;
    s.PenaltyTeamTag = PenaltyTeamWord::none;
    s.FaceOffLoopTag = false;
    steps->calls.clear();
  }
  // Counts the ShpeLargPuck discs that are visible, across the whole control array.
  int ShownDiscs() {
    int n = 0;
    rink->ShpeLargPuck.forEach([&](forms::Shape& d) { n += d.visible() ? 1 : 0; });
    return n;
  }
  // The trail's ticks until its timer stops; then the pause's end, as the stage pause calls it.
  int RunTrail() {
    // The cap of 50 ticks means a trail timer that never stops fails the count rather than hanging
    // the test; a normal trail stops after 12 ticks.
    int ticks = 0;
    while (rink->TimerSLPandWS2.enabled() && ticks < 50) {
      staging->TimerSLPandWS2_Timer();
      ++ticks;
    }
    return ticks;
  }
  std::unique_ptr<game::FaceOffStaging> staging;
};

TEST_F(EndZoneTrail, TheDiscsLieOnTheirDotLargestOnTop) {
  struct Row {
    F spot;
    int disc13Left, disc13Top, disc1Left, disc1Top;
  };
  // The right dots lie 5000 twips right of the left ones and the bottom dots 1910 lower. Each disc
  // 13 and disc 1 share a horizontal centre: 5740 + 1515/2 = 6400 + 195/2 = 6497.5.
  for (const Row& row : {Row{F::FORightTop, 5740, 260, 6400, 1090}, Row{F::FORightBtm, 5740, 2170, 6400, 3000},
                         Row{F::FOLeftTop, 740, 260, 1400, 1090}, Row{F::FOLeftBtm, 740, 2170, 1400, 3000}}) {
    SCOPED_TRACE(std::string(Spelling<F>::words[static_cast<std::size_t>(row.spot)]));
    Stage(TurnCode::PlyrTurn, row.spot);
    staging->StartFOTrail();
    EXPECT_EQ(rink->ShpeLargPuck(13).left(), row.disc13Left);
    EXPECT_EQ(rink->ShpeLargPuck(13).top(), row.disc13Top);
    EXPECT_EQ(rink->ShpeLargPuck(1).left(), row.disc1Left);
    EXPECT_EQ(rink->ShpeLargPuck(1).top(), row.disc1Top);
    EXPECT_EQ(ShownDiscs(), 13);
    // Each trail tick is 50 ms apart.
    EXPECT_EQ(rink->TimerSLPandWS2.interval(), 50);
  }
  // Checked once after the loop, on the discs as the last dot left them. Widths rise from 195 to
  // 1515 twips and borders from 2 to 4.
  const std::vector<int> sizes{195, 255, 360, 480, 540, 660, 780, 900, 1020, 1140, 1275, 1395, 1515};
  const std::vector<int> borders{2, 2, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4};
  for (int disc = 1; disc <= 13; ++disc) {
    EXPECT_EQ(rink->ShpeLargPuck(disc).width(), sizes[static_cast<std::size_t>(disc - 1)]);
    EXPECT_EQ(rink->ShpeLargPuck(disc).borderWidth(), borders[static_cast<std::size_t>(disc - 1)]);
  }
}

// Thirteen discs lose one per tick, so 12 ticks leave only disc 1, the puck. The 3000 ms
// TimerPukZoom1 is the pause before EndPuckDrop.
TEST_F(EndZoneTrail, TwelveTicksLeaveThePuckThenThePauseHandsOverAfterTheRepeats) {
  Stage(TurnCode::CompTurn, F::FORightTop, 1);
  staging->StartFOTrail();
  EXPECT_EQ(RunTrail(), 12);
  EXPECT_EQ(ShownDiscs(), 1);
  EXPECT_TRUE(rink->ShpeLargPuck(1).visible());
  EXPECT_TRUE(rink->TimerPukZoom1.enabled());
  EXPECT_EQ(rink->TimerPukZoom1.interval(), 3000);

  // The pause's end: PathStep 1 gives a second trail, then the hand-over.
  staging->EndPuckDrop();
  // With PathStep 1, the first pause end calls nothing and restarts the trail with all 13 discs.
  EXPECT_EQ(steps->calls, Calls{});
  EXPECT_EQ(ShownDiscs(), 13);
  EXPECT_EQ(RunTrail(), 12);
  // ZoneNow is set before the second pause end because the hand-over shows the zone's puck marker,
  // ShpePuckRight here, once the discs are hidden.
  rink->state.ZoneNow = PuckZoneWord::RIGHTzone;
  staging->EndPuckDrop();
  EXPECT_EQ(steps->calls, Calls{"DispatchTurn"});
  EXPECT_EQ(ShownDiscs(), 0);
  EXPECT_FALSE(rink->TimerPukZoom1.enabled());
  EXPECT_TRUE(rink->ShpePuckRight.visible());
  EXPECT_TRUE(rink->state.FaceOffLoopTag);
}

// With a scoring card (14 or 39) on the table, a trail tick must neither hide a disc nor count
// down FOTrailCount.
TEST_F(EndZoneTrail, AScoringCardOnTheTableNeverRunsTheTrail) {
  Stage(TurnCode::PlyrTurn, F::FOLeftTop);
  staging->StartFOTrail();
  for (CardCode scoring : {14, 39}) {
    rink->state.TableKind = scoring;
    // The count is set to 13 before each tick so that any tick that did run the trail would lower
    // it.
    rink->state.FOTrailCount = 13;
    staging->TimerSLPandWS2_Timer();
    EXPECT_EQ(ShownDiscs(), 13);
    EXPECT_EQ(rink->state.FOTrailCount, 13);
  }
}

// With card 39 the first tick re-places the ring from its move() spot. After that each tick takes
// 240 twips off the width and adds 120 to left and top, so the centre stays put: 160 + 1575/2 =
// 280 + 1335/2 = 947.5. At width 135 the next tick starts again at 1575.
TEST_F(EndZoneTrail, TheGoalRingShrinksOverTheScorersScoreAndStartsAgain) {
  auto& s = rink->state;
  s.FaceOffStaged = false;
  struct Row {
    TurnCode side;
    SideLayoutWord layout;
    bool left;
  };
  // The ring's side comes from the pair CardSide and SideLayout: player with ODD, or computer with
  // EVEN, puts it at the left (left 160). The other two pairs put it at the right (10340).
  for (const Row& row : {Row{TurnCode::PlyrTurn, SideLayoutWord::ODD, true}, Row{TurnCode::CompTurn, SideLayoutWord::EVEN, true},
                         Row{TurnCode::PlyrTurn, SideLayoutWord::EVEN, false},
                         Row{TurnCode::CompTurn, SideLayoutWord::ODD, false}}) {
    s.CardSide = row.side;
    s.SideLayout = row.layout;
    s.TableKind = 39;
    rink->ShapeCompte.move(0, -160, 1815, 1815);
    std::vector<int> widths, lefts, tops;
    for (int tick = 0; tick < 8; ++tick) {
      staging->TimerSLPandWS2_Timer();
      widths.push_back(static_cast<int>(rink->ShapeCompte.width()));
      lefts.push_back(static_cast<int>(rink->ShapeCompte.left()));
      tops.push_back(static_cast<int>(rink->ShapeCompte.top()));
    }
    EXPECT_EQ(widths, (std::vector<int>{1575, 1335, 1095, 855, 615, 375, 135, 1575}));
    EXPECT_EQ(tops, (std::vector<int>{-60, 60, 180, 300, 420, 540, 660, -60}));
    const std::vector<int> leftSet{160, 280, 400, 520, 640, 760, 880, 160};
    const std::vector<int> rightSet{10340, 10460, 10580, 10700, 10820, 10940, 11060, 10340};
    EXPECT_EQ(lefts, row.left ? leftSet : rightSet);
  }
  // Another card on the table: a fresh ring is only placed.
  s.TableKind = 21;
  s.CardSide = TurnCode::PlyrTurn;
  s.SideLayout = SideLayoutWord::ODD;
  rink->ShapeCompte.move(0, 0, 1815, 1815);
  staging->TimerSLPandWS2_Timer();
  EXPECT_EQ(rink->ShapeCompte.width(), 1815);
  EXPECT_EQ(rink->ShapeCompte.left(), 40);
  EXPECT_EQ(rink->ShapeCompte.top(), -160);
}

// The rings given only by their ranges keep to them, in the pattern of the given ring: step 4 at the right,
// 8 at the bottom, 12 at the left, 16 at the top (the centre: 8, 15, 22, 30).
TEST(FaceOffRings, EveryRingKeepsItsRangesAndPattern) {
  // steps is the ring's number of points: 16 at an end-zone dot and 30 at centre ice. custom
  // selects the custom-colour-ice variant of the ring.
  struct Row {
    F spot;
    bool custom;
    int steps, leftMin, leftMax, topMin, topMax;
  };
  const std::vector<Row> rows{
      {F::FOLeftBtm, false, 16, 870, 1980, 2080, 3230}, {F::FOLeftBtm, true, 16, 870, 1990, 2060, 3210},
      {F::FOLeftTop, false, 16, 870, 1990, 360, 1510},  {F::FOLeftTop, true, 16, 870, 1990, 320, 1470},
      {F::FORightTop, false, 16, 5930, 7050, 340, 1510}, {F::FORightTop, true, 16, 5930, 7050, 320, 1470},
      {F::FORightBtm, false, 16, 5930, 7050, 2110, 3280}, {F::FORightBtm, true, 16, 5930, 7050, 2060, 3200},
      {F::NZCtrIce, false, 30, 3210, 4710, 940, 2640},  {F::NZCtrIce, true, 30, 3210, 4710, 940, 2640},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(Spelling<F>::words[static_cast<std::size_t>(row.spot)]) + (row.custom ? " custom" : ""));
    std::vector<TwipPoint> ring;
    for (int step = 1; step <= row.steps; ++step) {
      const auto p = FOLightPoint(row.spot, CircleWayWord::ClockWise, step, row.custom);
      ASSERT_TRUE(p.has_value());
      ring.push_back(*p);
    }
    // Steps outside 1..steps give no point, at both ends of the range.
    EXPECT_FALSE(FOLightPoint(row.spot, CircleWayWord::ClockWise, row.steps + 1, row.custom).has_value());
    EXPECT_FALSE(FOLightPoint(row.spot, CircleWayWord::ClockWise, 0, row.custom).has_value());
    auto byLeft = [](TwipPoint a, TwipPoint b) { return a.left < b.left; };
    auto byTop = [](TwipPoint a, TwipPoint b) { return a.top < b.top; };
    EXPECT_EQ(std::min_element(ring.begin(), ring.end(), byLeft)->left, row.leftMin);
    EXPECT_EQ(std::max_element(ring.begin(), ring.end(), byLeft)->left, row.leftMax);
    EXPECT_EQ(std::min_element(ring.begin(), ring.end(), byTop)->top, row.topMin);
    EXPECT_EQ(std::max_element(ring.begin(), ring.end(), byTop)->top, row.topMax);
    // The ring vector is zero-based, so ring[k] holds step k + 1.
    if (row.steps == 16) {
      EXPECT_EQ(ring[3].left, row.leftMax);
      EXPECT_EQ(ring[7].top, row.topMax);
      EXPECT_EQ(ring[11].left, row.leftMin);
      EXPECT_EQ(ring[15].top, row.topMin);
    } else {
      // Centre ring, clockwise: step 1 lies near the top, then step 8 at the right edge, step 15
      // at the bottom, step 22 at the left edge and step 30 at the top.
      EXPECT_EQ(ring[0].left, 4120);
      EXPECT_EQ(ring[0].top, 980);
      EXPECT_EQ(ring[7].left, 4710);
      EXPECT_EQ(ring[7].top, 1800);
      EXPECT_EQ(ring[14].left, 3960);
      EXPECT_EQ(ring[14].top, 2640);
      EXPECT_EQ(ring[21].left, 3210);
      EXPECT_EQ(ring[21].top, 1800);
      EXPECT_EQ(ring[29].left, 3960);
      EXPECT_EQ(ring[29].top, 940);
    }
  }
  // Five points of the centre ring differ on custom-colour ice, by 10 to 20 twips.
  int differ = 0;
  // The two ice variants are compared step by step. The difference is the larger of the left and
  // top gaps, so a shift on either axis alone counts.
  for (int step = 1; step <= 30; ++step) {
    const auto a = *FOLightPoint(F::NZCtrIce, CircleWayWord::ClockWise, step, false);
    const auto b = *FOLightPoint(F::NZCtrIce, CircleWayWord::ClockWise, step, true);
    const int d = std::max(std::abs(a.left - b.left), std::abs(a.top - b.top));
    if (d == 0) continue;
    ++differ;
    EXPECT_GE(d, 10);
    EXPECT_LE(d, 20);
  }
  EXPECT_EQ(differ, 5);
  // The neutral-zone dots have no ring.
  for (F spot : {F::NZTL, F::NZBL, F::NZTR, F::NZBR})
    EXPECT_FALSE(FOLightPoint(spot, CircleWayWord::ClockWise, 1, false).has_value());
}

}  // namespace
