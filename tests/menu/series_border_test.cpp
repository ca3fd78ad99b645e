// The séries panel's flying border without a form: the opening draws, the two colour tables, the bars'
// places, the ticks each flight takes in every mode, way and speed, the new colours and the rests, and the
// stop once the panel is gone; the row highlight.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "forms/chance.h"
#include "menu/series_border.h"

namespace {

using namespace game;

// The border as the opening leaves it, its draws scripted: way 1..8, colour 1..24, mode 1..6, speed 1..6.
SeriesBorder Opened(int way, int colour, int mode, int speed) {
  forms::ScriptedChance chance;
  chance.push(way, 8);
  chance.push(colour, 24);
  chance.push(mode, 6);
  chance.push(speed, 6);
  SeriesBorder b;
  OpenSeriesBorder(b, chance);
  EXPECT_TRUE(chance.mismatches().empty());
  EXPECT_FALSE(chance.pending());
  return b;
}

// Ticks from the tick that starts a flight (counted as tick 1) to the one that ends it in "wait".
int TicksOfFlight(SeriesBorder& b, forms::Chance& chance) {
  for (int tick = 1; tick <= 500; ++tick) {
    const FlyStep before = b.step;
    TimerFlyTick(b, true, chance);
    if (before != FlyStep::wait && (b.step == FlyStep::setupCK1 || b.step == FlyStep::setupCK2 ||
                                    b.step == FlyStep::UnClock1 || b.step == FlyStep::UnClock2) &&
        tick > 1)
      return tick;
  }
  return 0;
}

TEST(SeriesBorder, TheOpeningDrawsWayModeSpeedAndColour) {
  struct WayRow {
    int draw;
    FlyWay way;
    FlyStep step;
    FlyLeg leg;
  };
  const WayRow ways[] = {
      {1, FlyWay::Clockwise, FlyStep::setupCK1, FlyLeg::Right},   {2, FlyWay::Clockwise, FlyStep::setupCK1, FlyLeg::Right},
      {3, FlyWay::Clockwise, FlyStep::setupCK1, FlyLeg::Right},   {4, FlyWay::Clockwise, FlyStep::setupCK1, FlyLeg::Right},
      {5, FlyWay::UnClockwise, FlyStep::UnClock1, FlyLeg::Left},  {6, FlyWay::UnClockwise, FlyStep::UnClock1, FlyLeg::Left},
      {7, FlyWay::UnClockwise, FlyStep::UnClock1, FlyLeg::Left},  {8, FlyWay::UnClockwise, FlyStep::UnClock1, FlyLeg::Left},
  };
  for (const WayRow& r : ways) {
    const SeriesBorder b = Opened(r.draw, 1, 1, 1);
    EXPECT_EQ(b.way, r.way) << r.draw;
    EXPECT_EQ(b.step, r.step) << r.draw;
    EXPECT_EQ(b.leg, r.leg) << r.draw;
  }
  struct Row {
    int draw;
    FlyMode mode;
    int speed;
  };
  const Row rows[] = {{1, FlyMode::TwoFRAME, 200},  {2, FlyMode::FRAME, 150}, {3, FlyMode::TwoFRAME, 200},
                      {4, FlyMode::FourFRAME, 250}, {5, FlyMode::FourFRAME, 250}, {6, FlyMode::FRAME, 150}};
  for (const Row& r : rows) {
    EXPECT_EQ(Opened(1, 1, r.draw, 1).mode, r.mode) << r.draw;
    EXPECT_EQ(Opened(1, 1, 1, r.draw).speed, r.speed) << r.draw;
  }
  EXPECT_EQ(word(FlyMode::TwoFRAME), "2FRAME");
  EXPECT_EQ(word(FlyMode::FourFRAME), "4FRAME");
  EXPECT_EQ(word(FlyWay::UnClockwise), "UnClockwise");
  EXPECT_EQ(word(FlyPhase::inVisible), "inVisible");
}

TEST(SeriesBorder, TheOpeningColourComesFromItsTableAndIsNotRemembered) {
  const forms::Color byDraw[25] = {0,        16576984, 16503420, 15785162, 16576984, 15771648, 11908533,
                                   16758784, 16758784, 14717196, 14717196, 15785162, 16777215, 65535,
                                   16503420, 65535,    15771648, 11908533, 16777215, 8080949,  12950136,
                                   12950136, 12950136, 12950136, 8080949};
  for (int draw = 1; draw <= 24; ++draw) {
    EXPECT_EQ(OpeningFlyColour(draw), byDraw[draw]) << draw;
    const SeriesBorder b = Opened(1, draw, 1, 1);
    EXPECT_EQ(b.primaryColour, byDraw[draw]) << draw;
    EXPECT_EQ(b.lastColour, 0) << draw;
  }
}

TEST(SeriesBorder, TheCycleColourTable) {
  const forms::Color cycle[23] = {0,        16560254, 11908533, 11971504, 14717196, 16503420, 16758784, 16777215,
                                  65535,    15771648, 16636849, 16711379, 16511982, 13017762, 10789525, 14986160,
                                  11772038, 12297662, 16576984, 15785162, 8080949,  12950136, 12950136};
  for (int n = 1; n <= 22; ++n) EXPECT_EQ(CycleFlyColour(n), cycle[n]) << n;
}

// The set-up tick places the bars outside the panel on the side they come from, each with its size and
// fixed coordinate, all four primaries shown.
TEST(SeriesBorder, TheSetUpPlacesTheBarsOutsideThePanel) {
  struct Row {
    Edge edge;
    double width, height, cwLeft, cwTop, ccwLeft, ccwTop;
  };
  const Row rows[] = {
      {Edge::Top, 5400, 140, -5400, -80, 5400, -80},
      {Edge::Right, 140, 3500, 5260, -3500, 5260, 3500},
      {Edge::Bottom, 5400, 140, 5400, 3360, -5400, 3360},
      {Edge::Left, 140, 3500, -80, 3500, -80, -3500},
  };
  const struct {
    double left, top;
  } assembled[4] = {{0, -80}, {5260, 0}, {0, 3360}, {-80, 0}};
  for (int way : {1, 8}) {
    // Four bars at once and fast, then stepped back by one move: the set-up's places before the move.
    SeriesBorder b = Opened(way, 1, 4, 4);
    forms::ScriptedChance chance;
    const FlyTimer t = TimerFlyTick(b, true, chance);
    EXPECT_EQ(t.interval, 10);
    EXPECT_FALSE(t.stop);
    EXPECT_EQ(b.step, FlyStep::ShowOne);
    EXPECT_EQ(b.phase, FlyPhase::Visible);
    const bool cw = way == 1;
    for (const Row& r : rows) {
      const BarPlace& p = b.primaries[static_cast<std::size_t>(r.edge)];
      const bool horizontal = r.width > r.height;
      const double move = (cw == (r.edge == Edge::Top || r.edge == Edge::Right)) ? 250 : -250;
      EXPECT_EQ(p.left - (horizontal ? move : 0), cw ? r.cwLeft : r.ccwLeft) << way << " " << static_cast<int>(r.edge);
      EXPECT_EQ(p.top - (horizontal ? 0 : move), cw ? r.cwTop : r.ccwTop) << way << " " << static_cast<int>(r.edge);
      EXPECT_EQ(p.width, r.width);
      EXPECT_EQ(p.height, r.height);
      EXPECT_TRUE(p.visible);
      const BarPlace home = AssembledBar(r.edge);
      EXPECT_EQ(home.left, assembled[static_cast<int>(r.edge)].left);
      EXPECT_EQ(home.top, assembled[static_cast<int>(r.edge)].top);
    }
  }
}

// Every cell of the table of ticks, assembling then flying off, and where the bars stand at the end.
TEST(SeriesBorder, EachFlightTakesItsTicks) {
  struct Row {
    int modeDraw;  // 2 "FRAME", 1 "2FRAME", 4 "4FRAME"
    int wayDraw;   // 1 clockwise, 5 counter-clockwise
    int speedDraw; // 2: 150, 1: 200, 4: 250
    int in, out;
  };
  const Row rows[] = {
      {2, 1, 2, 115, 117}, {2, 1, 1, 86, 87}, {2, 1, 4, 69, 69},
      {2, 5, 2, 117, 117}, {2, 5, 1, 87, 87}, {2, 5, 4, 69, 71},
      {1, 1, 2, 59, 59},   {1, 1, 1, 44, 44}, {1, 1, 4, 35, 35},
      {1, 5, 2, 59, 59},   {1, 5, 1, 44, 44}, {1, 5, 4, 35, 35},
      {4, 1, 2, 36, 36},   {4, 1, 1, 27, 27}, {4, 1, 4, 22, 22},
      {4, 5, 2, 36, 36},   {4, 5, 1, 27, 27}, {4, 5, 4, 22, 22},
  };
  for (const Row& r : rows) {
    const std::string what = std::string(word(Opened(1, 1, r.modeDraw, 1).mode)) + " way " +
                             std::to_string(r.wayDraw) + " speed " + std::to_string(Opened(1, 1, 1, r.speedDraw).speed);
    SeriesBorder b = Opened(r.wayDraw, 1, r.modeDraw, r.speedDraw);
    forms::SeededChance chance(7);
    EXPECT_EQ(TicksOfFlight(b, chance), r.in) << what << " assembling";
    for (int e = 0; e < Edges; ++e) {
      const BarPlace home = AssembledBar(static_cast<Edge>(e));
      EXPECT_EQ(b.primaries[static_cast<std::size_t>(e)].left, home.left) << what << " edge " << e;
      EXPECT_EQ(b.primaries[static_cast<std::size_t>(e)].top, home.top) << what << " edge " << e;
      EXPECT_TRUE(b.primaries[static_cast<std::size_t>(e)].visible) << what << " edge " << e;
    }
    EXPECT_EQ(TicksOfFlight(b, chance), r.out) << what << " flying off";
    for (int e = 0; e < Edges; ++e) EXPECT_FALSE(b.primaries[static_cast<std::size_t>(e)].visible) << what << " edge " << e;
  }
}

// One bar after another, clockwise at 200: the top bar from tick 1 to 27, the right bar from 27 until it is
// set in place at 43 (its Top had reached -100), the bottom bar from 43 to 69, the left one from 69 to 86.
TEST(SeriesBorder, OneBarAfterAnotherClockwiseAt200) {
  SeriesBorder b = Opened(1, 1, 2, 1);
  ASSERT_EQ(b.speed, 200);
  forms::ScriptedChance chance;
  struct Seen {
    double top, right, bottom, left;
    FlyLeg leg;
  };
  std::vector<Seen> ticks(1);
  for (int tick = 1; tick <= 86; ++tick) {
    TimerFlyTick(b, true, chance);
    ticks.push_back({b.primaries[0].left, b.primaries[1].top, b.primaries[2].left, b.primaries[3].top, b.leg});
  }
  EXPECT_EQ(ticks[1].top, -5200);
  EXPECT_EQ(ticks[26].top, -200);
  EXPECT_EQ(ticks[26].right, -3500);
  EXPECT_EQ(ticks[26].leg, FlyLeg::Right);
  EXPECT_EQ(ticks[27].top, 0);
  EXPECT_EQ(ticks[27].right, -3300) << "the right bar moves in the tick the top bar arrives";
  EXPECT_EQ(ticks[27].leg, FlyLeg::Down);
  EXPECT_EQ(ticks[42].right, -300);
  EXPECT_EQ(ticks[43].right, 0);
  EXPECT_EQ(ticks[43].bottom, 5200);
  EXPECT_EQ(ticks[43].leg, FlyLeg::Left);
  EXPECT_EQ(ticks[68].bottom, 200);
  EXPECT_EQ(ticks[69].bottom, 0);
  EXPECT_EQ(ticks[69].left, 3300);
  EXPECT_EQ(ticks[69].leg, FlyLeg::Up);
  EXPECT_EQ(ticks[85].left, 100);
  EXPECT_EQ(ticks[86].left, 0);
  EXPECT_EQ(ticks[86].leg, FlyLeg::Right) << "the leg back to its first";
  EXPECT_EQ(b.step, FlyStep::setupCK2);
}

// In pairs the vertical bars start ("DownUp") in the tick the horizontal ones arrive; counter-clockwise the
// legs start "Left".
TEST(SeriesBorder, InPairsTheSideBarsStartWhenTheTopAndBottomArrive) {
  SeriesBorder b = Opened(5, 1, 1, 1);
  forms::ScriptedChance chance;
  for (int tick = 1; tick <= 26; ++tick) TimerFlyTick(b, true, chance);
  EXPECT_EQ(b.leg, FlyLeg::Left);
  EXPECT_EQ(b.primaries[0].left, 200);
  EXPECT_EQ(b.primaries[2].left, -200);
  EXPECT_EQ(b.primaries[1].top, 3500);
  TimerFlyTick(b, true, chance);
  EXPECT_EQ(b.leg, FlyLeg::DownUp);
  EXPECT_EQ(b.primaries[0].left, 0);
  EXPECT_EQ(b.primaries[1].top, 3300);
  EXPECT_EQ(b.primaries[3].top, -3300);
}

// The frame done, a secondary frame of a new colour goes up beneath it and the border rests 4 s; flown off,
// the bars take a new colour and rest 4 s again; then they fly in.
TEST(SeriesBorder, RestsAndNewColoursBetweenFlights) {
  for (int way : {1, 5}) {
    const bool cw = way == 1;
    SeriesBorder b = Opened(way, 1, 4, 4);
    forms::ScriptedChance chance;
    chance.push(9, 22);
    for (int tick = 1; tick < 22; ++tick) EXPECT_EQ(TimerFlyTick(b, true, chance).interval, tick == 1 ? 10 : 0);
    EXPECT_FALSE(b.secondaries[0].visible);
    FlyTimer t = TimerFlyTick(b, true, chance);
    EXPECT_EQ(t.interval, 4000);
    EXPECT_EQ(b.step, cw ? FlyStep::setupCK2 : FlyStep::UnClock2);
    EXPECT_EQ(b.phase, FlyPhase::Visible);
    EXPECT_EQ(b.secondaryColour, 15771648u);
    EXPECT_EQ(b.lastColour, 9);
    EXPECT_EQ(b.primaryColour, 16576984u) << "the bars keep their opening colour";
    for (int e = 0; e < Edges; ++e) {
      const BarPlace& s = b.secondaries[static_cast<std::size_t>(e)];
      const BarPlace& p = b.primaries[static_cast<std::size_t>(e)];
      EXPECT_TRUE(s.visible);
      EXPECT_EQ(s.left, p.left);
      EXPECT_EQ(s.top, p.top);
      EXPECT_EQ(s.width, p.width);
      EXPECT_EQ(s.height, p.height);
    }
    chance.push(4, 22);
    t = TimerFlyTick(b, true, chance);
    EXPECT_EQ(t.interval, 10) << "the fly-off starts";
    EXPECT_EQ(b.step, FlyStep::HideOne);
    EXPECT_EQ(b.phase, FlyPhase::inVisible);
    for (int tick = 2; tick <= 22; ++tick) t = TimerFlyTick(b, true, chance);
    EXPECT_EQ(t.interval, 4000);
    EXPECT_EQ(b.step, cw ? FlyStep::setupCK1 : FlyStep::UnClock1);
    EXPECT_EQ(b.primaryColour, 14717196u);
    EXPECT_EQ(b.lastColour, 4);
    EXPECT_TRUE(b.secondaries[0].visible) << "the secondary frame stays, uncovered";
    EXPECT_EQ(TimerFlyTick(b, true, chance).interval, 10);
    EXPECT_EQ(b.step, FlyStep::ShowOne);
    EXPECT_TRUE(b.primaries[0].visible);
    EXPECT_TRUE(chance.mismatches().empty());
  }
}

// A draw equal to the last colour moves on by three under an assembled frame, by two after a fly-off,
// wrapping past 22; with the last colour 21 a draw of 22 stays and both show the same colour.
TEST(SeriesBorder, ANewColourStepsAwayFromTheLastOne) {
  struct Row {
    bool assembled;
    int last, draw, n;
  };
  const Row rows[] = {
      {true, 5, 5, 8},    {true, 5, 6, 6},    {true, 19, 19, 22}, {true, 20, 20, 1}, {true, 21, 21, 2},
      {true, 22, 22, 3},  {true, 21, 22, 22}, {true, 0, 1, 1},    {false, 5, 5, 7},  {false, 20, 20, 22},
      {false, 21, 21, 1}, {false, 22, 22, 2}, {false, 21, 22, 22}, {false, 3, 4, 4},
  };
  for (const Row& r : rows) {
    SeriesBorder b = Opened(1, 1, 4, 4);
    forms::ScriptedChance chance;
    for (int tick = 1; tick < 22; ++tick) TimerFlyTick(b, true, chance);
    if (!r.assembled) {
      chance.push(1, 22);
      TimerFlyTick(b, true, chance);
      for (int tick = 1; tick < 22; ++tick) TimerFlyTick(b, true, chance);
    }
    b.lastColour = r.last;
    chance.push(r.draw, 22);
    TimerFlyTick(b, true, chance);
    ASSERT_EQ(b.step, r.assembled ? FlyStep::setupCK2 : FlyStep::setupCK1);
    EXPECT_EQ(b.lastColour, r.n) << r.assembled << " last " << r.last << " draw " << r.draw;
    EXPECT_EQ(r.assembled ? b.secondaryColour : b.primaryColour, CycleFlyColour(r.n)) << r.last << " " << r.draw;
  }
  EXPECT_EQ(CycleFlyColour(21), CycleFlyColour(22));
}

// Once the panel is no longer shown, the tick hides all eight bars and stops the timer at 500 ms.
TEST(SeriesBorder, TheTickStopsOnceThePanelIsGone) {
  SeriesBorder b = Opened(1, 1, 4, 4);
  forms::ScriptedChance chance;
  for (int tick = 1; tick <= 22; ++tick) TimerFlyTick(b, true, chance);
  ASSERT_TRUE(b.secondaries[0].visible && b.primaries[0].visible);
  const FlyTimer t = TimerFlyTick(b, false, chance);
  EXPECT_TRUE(t.stop);
  EXPECT_EQ(t.interval, 500);
  for (int e = 0; e < Edges; ++e) {
    EXPECT_FALSE(b.primaries[static_cast<std::size_t>(e)].visible);
    EXPECT_FALSE(b.secondaries[static_cast<std::size_t>(e)].visible);
  }
}

TEST(SeriesBorder, TheRowHighlightLightsThePointedRow) {
  const BarPlace standings = RowHighlight(SeriesRow::Standings, 1860);
  EXPECT_EQ(standings.left, 20);
  EXPECT_EQ(standings.top, 1860);
  EXPECT_TRUE(standings.visible);
  const BarPlace playOffs = RowHighlight(SeriesRow::PlayOffs, 2420);
  EXPECT_EQ(playOffs.left, 3260);
  EXPECT_EQ(playOffs.top, 2420);
  EXPECT_EQ(playOffs.width, 2400);
  EXPECT_EQ(playOffs.height, 220);
}

}  // namespace
