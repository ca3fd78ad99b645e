// The stray passes and the dumps frame by frame, typed from their route and frame tables: the direction a
// stray pass takes after the pass before, its marker showing again where the rules engine put it; the arcs
// out to the neutral zone, the dumps in from a drawn spot, and the dumps along the boards.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <vector>

#include "animation/frame_run.h"
#include "board/carried_puck.h"
#include "shared/picture_library.h"

namespace {

using namespace game;
using animtest::Seen;
using P = PlayCodeWord;

// Adds two helpers to the frame-run fixture. ShowOnly resets the moving puck and hands one marker
// to the game before a run. ExpectAt checks one recorded frame of a run, so the tables can give a
// frame number and a point.
struct StrayAndDump : animtest::FrameRun {
  // The moving puck is reset first, so every row starts from the same puck box whatever the row
  // before left. Only then does game::ShowThePuck get the chosen marker.
  void ShowOnly(forms::Shape& marker) {
    // The four arguments are left, top and a 195 by 195 size. The stray-pass frames are later
    // checked to keep that size of 195.
    rink->ShpePuckXample2.move(0, 0, 195, 195);
    game::ShowThePuck(s(), *rink, marker);
  }
  // The ASSERT inside this void helper returns from the helper only, not from the test. A frame
  // missing from the run is reported, its left and top checks are skipped, and the caller's
  // remaining checks still run.
  static void ExpectAt(const std::vector<Seen>& seen, int frame, int left, int top) {
    // At yields the recorded entry for that frame number, or nullptr when the run never reached
    // it.
    const Seen* x = At(seen, frame);
    ASSERT_NE(x, nullptr) << "frame " << frame;
    EXPECT_EQ(x->left, left) << "frame " << frame;
    EXPECT_EQ(x->top, top) << "frame " << frame;
  }
};

// Each row gives a stray pass, the play before it and a variant. The play before decides the
// route's direction. For example, MPRghtTp after RghtPSSRght variant 1 runs from 7380 to 5160,
// while after OZPSSRight variant 2 it runs from 5160 back to 7380 through the same midpoint.
TEST_F(StrayAndDump, TheStrayPassTakesItsRouteByThePassBefore) {
  struct Row {
    P code, before;
    // The variant goes to Watch along with the code. In the left-end rows it can mirror the
    // route's vertical ends while keeping its horizontal direction, as the two LeftPSSLeft rows of
    // MPLftTp show.
    int variant;
    // Frames 20, 25 and 30 are the route's start, middle and end. The middle point is the same
    // whichever way the route runs, e.g. 6260, 1140 for every MPRghtTp row.
    std::array<int, 2> start, half, end;  // frames 20, 25, 30
    // This is the skater's left after the run. It depends only on the stray-pass code, never on
    // the play before or the variant.
    int skaterLeft;
  };
  // Rows with the same code share one skater place, and reversed routes share one midpoint. Only
  // the order of the ends changes from row to row.
  const Row rows[] = {
      {P::MPRghtTp, P::RghtPSSRght, 1, {7380, 840}, {6260, 1140}, {5160, 1440}, 5400},
      {P::MPRghtTp, P::OZPSSRight, 2, {5160, 1440}, {6260, 1140}, {7380, 840}, 5400},
      {P::MPRghtTp, P::PASSRght, 1, {5160, 1440}, {6260, 1140}, {7380, 840}, 5400},
      {P::MPRghtTp, P::NzPSSBluRght, 1, {5160, 1440}, {6260, 1140}, {7380, 840}, 5400},
      {P::MPRghtCtr, P::RghtPSSRght, 2, {7060, 3360}, {6160, 2680}, {5280, 2040}, 5740},
      {P::MPRghtCtr, P::PASSRght, 1, {5280, 2040}, {6160, 2680}, {7060, 3360}, 5740},
      {P::MPRghtBtm, P::RghtPSSRght, 1, {7660, 2760}, {6540, 3060}, {5440, 3360}, 6240},
      {P::MPRghtBtm, P::OZPSSRight, 1, {5440, 3360}, {6540, 3060}, {7660, 2760}, 6240},
      {P::MPLftTp, P::OZPSSLeft, 1, {2370, 960}, {1250, 1210}, {150, 1470}, 960},
      {P::MPLftTp, P::PASSLft, 2, {2370, 1470}, {1250, 1210}, {150, 960}, 960},
      {P::MPLftTp, P::LeftPSSLeft, 1, {150, 1470}, {1250, 1210}, {2370, 960}, 960},
      {P::MPLftTp, P::LeftPSSLeft, 2, {150, 960}, {1250, 1210}, {2370, 1470}, 960},
      {P::MPLftCtr, P::NzPSSBluLeft, 1, {2370, 2460}, {1250, 2710}, {150, 2970}, 960},
      {P::MPLftCtr, P::PASSLft, 2, {2370, 2970}, {1250, 2710}, {150, 2460}, 960},
      {P::MPLftCtr, P::LeftPSSLeft, 1, {150, 2970}, {1250, 2710}, {2370, 2460}, 960},
      {P::MPLftCtr, P::LeftPSSLeft, 2, {150, 2460}, {1250, 2710}, {2370, 2970}, 960},
      {P::MPNZTpLft, P::NZRghtPssNZLft, 1, {4980, 840}, {3860, 1140}, {2760, 1440}, 3000},
      {P::MPNZTpLft, P::NZPSSLft, 2, {2760, 1440}, {3860, 1140}, {4980, 840}, 3000},
      {P::MPNZCtrRght, P::NZPSSRght, 1, {4980, 2040}, {3860, 1740}, {2760, 1440}, 3960},
      {P::MPNZCtrRght, P::NzPSSBluRght, 1, {2760, 1440}, {3860, 1740}, {4980, 2040}, 3960},
      {P::MPNZBtm, P::NzPSSBluLeft, 2, {4980, 2640}, {3860, 2940}, {2760, 3240}, 3240},
      {P::MPNZBtm, P::NZLftPssNZRght, 1, {2760, 3240}, {3860, 2940}, {4980, 2640}, 3240},
      {P::MPNZCtrLft, P::NZPSSRght, 1, {4980, 2040}, {3860, 2340}, {2760, 2640}, 2880},
      {P::MPNZCtrLft, P::NZPSSLft, 2, {2760, 2640}, {3860, 2340}, {4980, 2040}, 2880},
  };
  // Each row sets up its own marker and play before, so the rows do not depend on each other's
  // order beyond what StopClocks leaves.
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.code << " after " << r.before << " variant " << r.variant);
    // Stray passes of the neutral zone are neither left nor right. For them the marker is chosen
    // by the play before instead.
    const bool left = r.code == P::MPLftTp || r.code == P::MPLftCtr;
    const bool right = r.code == P::MPRghtTp || r.code == P::MPRghtCtr || r.code == P::MPRghtBtm;
    // End codes take their own end's marker first. After that, the blue-line pass before decides.
    // For example, MPNZBtm after NzPSSBluLeft shows ShpePuckLeft, but after NZLftPssNZRght it
    // shows ShpePuckMid.
    forms::Shape& marker = left || r.before == P::NzPSSBluLeft       ? rink->ShpePuckLeft
                           : right || r.before == P::NzPSSBluRght ? rink->ShpePuckRight
                                                                   : rink->ShpePuckMid;
    // The marker is shown before LastPlayCode is set, so the route is chosen only when Watch
    // launches the play.
    ShowOnly(marker);
    s().LastPlayCode = r.before;
    // Each frame is ticked at 90 ms, the interval checked on TimerPukZoom2 below.
    const std::vector<Seen> seen = Watch(r.code, kind::MP, r.variant, 90);
    ExpectAt(seen, 20, r.start[0], r.start[1]);
    ExpectAt(seen, 25, r.half[0], r.half[1]);
    ExpectAt(seen, 30, r.end[0], r.end[1]);
    // The first entry serves only as the previous point, and the last (frame 31) is the hidden
    // one. Every frame between must be shown at size 195 and move 160 to 240 across and 40 to 160
    // down or up. For example, the worked left route steps 2370 to 2150 and 960 to 1010, a dx of
    // 220 and a dy of 50.
    for (std::size_t i = 1; i + 1 < seen.size(); ++i) {
      EXPECT_TRUE(seen[i].shown);
      EXPECT_EQ(seen[i].size, 195);
      const int dx = std::abs(seen[i].left - seen[i - 1].left), dy = std::abs(seen[i].top - seen[i - 1].top);
      EXPECT_TRUE(dx >= 160 && dx <= 240) << "frame " << seen[i].frame << " dx " << dx;
      EXPECT_TRUE(dy >= 40 && dy <= 160) << "frame " << seen[i].frame << " dy " << dy;
    }
    // The run ends one frame after the route's end at 30, with the puck no longer shown.
    EXPECT_EQ(seen.back().frame, 31);
    EXPECT_FALSE(seen.back().shown);
    // The stray pass's sound is heard once, on frame 21, whatever the route.
    EXPECT_EQ(FramesOf(seen, "PokMP"), std::vector<int>{21});
    EXPECT_EQ(rink->ImgJoueur.left(), r.skaterLeft);
    EXPECT_EQ(rink->TimerPukZoom2.interval(), 90);
    // The clocks are stopped so the next row's launch does not meet a timer left running from this
    // one.
    StopClocks();
  }
}

// The steps along a route are not even: the left route moves 220, then 230, then 220 across, and
// 200 between 1030 and 830. So each frame from 20 to 30 is listed rather than derived from the two
// ends.
TEST_F(StrayAndDump, TheWorkedRoutesGoPointByPoint) {
  struct Row {
    P code, before;
    // Point k is the expected place at frame 20 + k.
    std::vector<std::array<int, 2>> points;
  };
  // Both rows are variant 1 after a plain pass into the same end. One runs out of the left end,
  // the other into the right end's centre.
  const Row rows[] = {
      {P::MPLftTp, P::PASSLft, {{2370, 960}, {2150, 1010}, {1920, 1060}, {1700, 1110}, {1470, 1160}, {1250, 1210},
                                {1030, 1260}, {830, 1310}, {600, 1360}, {380, 1410}, {150, 1470}}},
      {P::MPRghtCtr, P::PASSRght, {{5280, 2040}, {5460, 2180}, {5660, 2300}, {5820, 2430}, {6000, 2560}, {6160, 2680},
                                   {6360, 2800}, {6520, 2960}, {6700, 3100}, {6880, 3240}, {7060, 3360}}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.code);
    // Only these two codes appear, so anything but MPLftTp takes the right marker.
    ShowOnly(r.code == P::MPLftTp ? rink->ShpePuckLeft : rink->ShpePuckRight);
    s().LastPlayCode = r.before;
    const std::vector<Seen> seen = Watch(r.code, kind::MP, 1, 90);
    // The whole listed course is checked: 11 points, frames 20 to 30.
    for (std::size_t k = 0; k < r.points.size(); ++k) ExpectAt(seen, 20 + static_cast<int>(k), r.points[k][0], r.points[k][1]);
    StopClocks();
  }
}

// After the stage the rest marker shows where the rules engine put it: after a pass into the right end the
// route runs towards the end boards, so the marker shows again at the route's start.
TEST_F(StrayAndDump, TheStrayPassMarkerShowsAgainAtTheRouteStart) {
  // The marker is put where the rules engine leaves it after a pass into the right end. That
  // point, 5160 by 1440, is also frame 20 of this route.
  rink->ShpePuckRight.move(5160, 1440);
  ShowOnly(rink->ShpePuckRight);
  s().LastPlayCode = P::PASSRght;
  // This is MPRghtTp after PASSRght, variant 1: from 5160, 1440 towards the end boards at 7380,
  // 840.
  const std::vector<Seen> seen = Watch(P::MPRghtTp, kind::MP, 1, 90);
  EXPECT_EQ(seen.back().frame, 31);
  EXPECT_EQ(At(seen, 30)->left, 7380) << "towards the end boards";
  // The trace records the marker's changes during the pause. By the end of the pause it is hidden
  // again, so only the trace can show that it appeared.
  h.startTrace();
  // One pause interval is advanced: the stage pause that follows frame 31.
  h.advance(rink->TimerPukZoom1.interval());
  // The first traced change of the right marker is the one the pause made.
  const auto marker = h.traceOf("HockeyRXForm.ShpePuckRight");
  ASSERT_FALSE(marker.empty());
  EXPECT_TRUE(marker.front().visible) << "the pause shows it";
  EXPECT_EQ(marker.front().left, 5160);
  EXPECT_EQ(marker.front().top, 1440);
  EXPECT_EQ(At(seen, 20)->left, 5160) << "at the route's start";
  // ZoomFrame back at 20 means the replay restarts the route from its first frame, the same point
  // where the marker showed.
  EXPECT_EQ(s().ZoomFrame, 20) << "and the replay starts there";
  // By the end of the pause interval the marker is hidden once more, though the trace saw it
  // shown.
  EXPECT_FALSE(rink->ShpePuckRight.visible());
  StopClocks();
}

// A stray pass at an end starts again only when its own end's marker shows: the neutral zone's marker
// left on show beside it does not hold it at its first frame.
TEST_F(StrayAndDump, AStrayPassAtAnEndRunsOnBesideTheNeutralMarker) {
  // Only the right marker is handed to the game here. The neutral zone's marker is turned on by
  // hand below.
  ShowOnly(rink->ShpePuckRight);
  // Two markers on show, as no play leaves them: the routine's own check must still read its end's.
  h.checkOnePuck(false);
  rink->ShpePuckMid.setVisible(true);
  s().LastPlayCode = P::PASSRght;
  // MPRghtBtm after PASSRght, variant 1: a right-end stray pass whose start must not wait on
  // ShpePuckMid.
  const std::vector<Seen> seen = Watch(P::MPRghtBtm, kind::MP, 1, 90);
  EXPECT_EQ(seen.back().frame, 31);
  // Reaching frame 31 with the pause timer on shows the run was not held at its first frame.
  EXPECT_TRUE(rink->TimerPukZoom1.enabled());
  StopClocks();
}

// The arcs out of an end into the neutral zone, variant 1 (frames 19 to 26): the three given courses.
const std::array<std::array<int, 2>, 8> LeftMiddle{{{1680, 1680}, {1980, 1440}, {2280, 1300}, {2640, 1200}, {3000, 1220},
                                                    {3340, 1320}, {3660, 1520}, {3880, 1800}}};
// This course runs right to left; point k is frame 19 + k. It dips to 1080 at frame 23 and climbs
// back to 1560.
const std::array<std::array<int, 2>, 8> RightMiddle{{{6120, 1680}, {5900, 1440}, {5580, 1200}, {5240, 1100}, {4880, 1080},
                                                     {4520, 1180}, {4220, 1220}, {3920, 1560}}};
// Across, this is RightMiddle moved 240 to the right at every frame. Down, it is moved 960 lower
// at every frame except frame 25, which sits 1060 lower, at 2280.
const std::array<std::array<int, 2>, 8> RightBottom{{{6360, 2640}, {6140, 2400}, {5820, 2160}, {5480, 2060}, {5120, 2040},
                                                     {4760, 2140}, {4460, 2280}, {4160, 2520}}};

// Each row shifts one given course by dx and dy, and frame 19 always lands on the marker's place.
// For example, DNZLftTop variant 1 moves LeftMiddle's 1680, 1680 up by 720 to 1680, 960, where the
// row puts the marker.
TEST_F(StrayAndDump, TheDumpOutArcsIntoTheNeutralZone) {
  struct Row {
    P code;
    int variant;
    // These are where the play puts the skater and the marker. The marker is first moved to 100,
    // 100 so that its final place can only come from the play.
    std::array<int, 4> stand;  // skater left, top; marker left, top
    const std::array<std::array<int, 2>, 8>* course;
    // Variant 2 moves the course further out of the end than variant 1: 400 or 500 to the right on
    // the left side, 400 or 600 to the left on the right side.
    int dx, dy;  // from the given course
  };
  // Rows of one variant that share a course with dx and dy of zero (the middle ones) start exactly
  // at the course's own first point.
  const Row rows[] = {
      {P::DNZLftBtm, 1, {1080, 2280, 1800, 2760}, &LeftMiddle, 120, 1080},
      {P::DNZLftMid, 1, {960, 1200, 1680, 1680}, &LeftMiddle, 0, 0},
      {P::DNZLftTop, 1, {960, 480, 1680, 960}, &LeftMiddle, 0, -720},
      {P::DNZRghtBtm, 1, {6480, 2160, 6360, 2640}, &RightBottom, 0, 0},
      {P::DNZRghtMid, 1, {6240, 1200, 6120, 1680}, &RightMiddle, 0, 0},
      {P::DNZRghtTop, 1, {6240, 240, 6120, 720}, &RightMiddle, 0, -960},
      {P::DNZLftBtm, 2, {1480, 2280, 2200, 2760}, &LeftMiddle, 120 + 400, 1080},
      {P::DNZLftMid, 2, {1460, 1200, 2180, 1680}, &LeftMiddle, 500, 0},
      {P::DNZLftTop, 2, {1460, 480, 2180, 960}, &LeftMiddle, 500, -720},
      {P::DNZRghtBtm, 2, {5880, 2160, 5760, 2640}, &RightBottom, -600, 0},
      {P::DNZRghtMid, 2, {5840, 1200, 5720, 1680}, &RightMiddle, -400, 0},
      {P::DNZRghtTop, 2, {5840, 240, 5720, 720}, &RightMiddle, -400, -960},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.code << " variant " << r.variant);
    const bool left = r.code == P::DNZLftBtm || r.code == P::DNZLftMid || r.code == P::DNZLftTop;
    forms::Shape& marker = left ? rink->ShpePuckLeft : rink->ShpePuckRight;
    // A place no row expects, so the stand checks below prove the play moved the marker.
    marker.move(100, 100);
    ShowOnly(marker);
    const std::vector<Seen> seen = Watch(r.code, kind::DNZ, r.variant, 90);
    EXPECT_EQ(rink->ImgJoueur.left(), r.stand[0]);
    EXPECT_EQ(rink->ImgJoueur.top(), r.stand[1]);
    EXPECT_EQ(marker.left(), r.stand[2]);
    EXPECT_EQ(marker.top(), r.stand[3]);
    for (int k = 0; k < 8; ++k) {
      int expectedLeft = (*r.course)[static_cast<std::size_t>(k)][0] + r.dx;
      // Variant 2 of DNZLftBtm shifts LeftMiddle by 520. Frame 21 would then be 2280 + 520 = 2800,
      // but the run passes through 2900 there.
      if (r.code == P::DNZLftBtm && r.variant == 2 && k == 2) expectedLeft = 2900;  // its frame 21 passes farther out
      ExpectAt(seen, 19 + k, expectedLeft, (*r.course)[static_cast<std::size_t>(k)][1] + r.dy);
    }
    // This repeats frame 19 against the marker's stand. For example, DNZRghtTop variant 2 gives
    // 6120 - 400 = 5720 and 1680 - 960 = 720, the marker's 5720, 720.
    ExpectAt(seen, 19, r.stand[2], r.stand[3]);  // the marker's own place
    // Frame 27: the puck rests where frame 26 left it until the stage pause.
    EXPECT_EQ(seen.back().frame, 27);
    EXPECT_TRUE(seen.back().shown);
    // Frame 27 repeats frame 26's left: the puck stays put and shown until the stage pause, and
    // the frame clock has already stopped.
    EXPECT_EQ(seen.back().left, seen[seen.size() - 2].left);
    EXPECT_FALSE(rink->TimerPukZoom2.enabled());
    // The dump's sound comes once, on the first frame of the arc.
    EXPECT_EQ(FramesOf(seen, "PokDNZ"), std::vector<int>{19});
    // The stage pause runs once; afterwards the replay restarts at 19 with the moving puck back on
    // the marker's left.
    h.advance(rink->TimerPukZoom1.interval());
    EXPECT_EQ(s().ZoomFrame, 19) << "the pause shows the marker again, and the replay starts from it";
    EXPECT_EQ(rink->ShpePuckXample2.left(), r.stand[2]);
    StopClocks();
  }
}

// Into an end from a spot of the neutral zone drawn once per card (frames 19 to 28 from SpotX, SpotY).
TEST_F(StrayAndDump, TheDumpInFromTheNeutralZoneDrawsItsStartOnce) {
  // The start spot is drawn from two scripted values, d out of 18 and e out of 15. The check that
  // DumpFindsStart is false after the launch shows the draw is taken once per card.
  struct Row {
    P code;
    // The same e gives the same SpotY in every row: 1 gives 600 and 15 gives 2300. SpotX depends
    // on the code and the variant as well as d.
    int variant, d, e;
    // The marker stands level with the skater. It is 720 to the right of the spot for DOZciRght
    // (3120 for 2400) and at the spot itself for DOZciLeft. The pose is 10 for the right dump and
    // 9 for the left.
    int spotX, spotY, markerLeft, pose;
    // The ends agree with the offset table below. For DOZciRght variant 1, frame 19 is 2400 + 800
    // by 600 + 240, and frame 28 is 2400 + 3400 by 600 + 760, giving 5800, 1360.
    std::array<int, 2> first, last;  // frames 19 and 28
  };
  const Row rows[] = {
      {P::DOZciRght, 1, 1, 1, 2400, 600, 3120, 10, {3200, 840}, {5800, 1360}},
      {P::DOZciRght, 2, 18, 15, 3800, 2300, 4520, 10, {4600, 2540}, {7200, 2020}},
      {P::DOZciLeft, 1, 18, 1, 3200, 2300, 3200, 9, {3000, 2420}, {280, 2800}},
      {P::DOZciLeft, 2, 1, 15, 4600, 600, 4600, 9, {4400, 720}, {1680, 340}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.code << " variant " << r.variant);
    ShowOnly(rink->ShpePuckMid);
    // With this set, the launch draws SpotX and SpotY instead of reusing them.
    s().DumpFindsStart = true;
    // A pose no row expects, so the pose check proves the launch chose 9 or 10.
    s().PoseIndex = 100;
    Pace(r.variant);
    // The draws are scripted in the order the launch uses them: first d out of 18, then e out of
    // 15.
    h.scriptDraw(r.d, 18);
    h.scriptDraw(r.e, 15);
    // The sound count before the launch is passed to each Now, the same count for every frame of
    // this run.
    std::size_t heard = h.sounds().size();
    Launch(r.code, TurnCode::PlyrTurn, PuckPaceWord::OldCard, kind::DOZ);
    EXPECT_EQ(s().SpotX, r.spotX);
    EXPECT_EQ(s().SpotY, r.spotY);
    EXPECT_EQ(rink->ImgJoueur.left(), r.spotX);
    EXPECT_EQ(rink->ImgJoueur.top(), r.spotY);
    EXPECT_EQ(rink->ShpePuckMid.left(), r.markerLeft);
    EXPECT_EQ(rink->ShpePuckMid.top(), r.spotY);
    EXPECT_EQ(s().PoseIndex, r.pose);
    EXPECT_EQ(rink->ImgJoueur.picture(), library::Pose(r.pose));
    EXPECT_FALSE(s().DumpFindsStart);
    std::vector<Seen> seen{Now(heard)};
    // The limit of 20 entries keeps a run that never starts the pause from looping forever.
    while (!rink->TimerPukZoom1.enabled() && seen.size() < 20) {
      h.advance(90);
      seen.push_back(Now(heard));
    }
    ExpectAt(seen, 19, r.first[0], r.first[1]);
    ExpectAt(seen, 28, r.last[0], r.last[1]);
    // The last entry is frame 29, one after the last point at 28, and the puck is still shown
    // there.
    EXPECT_EQ(seen.back().frame, 29);
    EXPECT_TRUE(seen.back().shown) << "left at its last point until the pause";
    EXPECT_EQ(FramesOf(seen, "PokDOZ"), std::vector<int>{19});
    // The replay reuses the start: no draw.
    h.advance(rink->TimerPukZoom1.interval());
    // The replay starts again at frame 19 from the spot already kept, with the moving puck on the
    // first point.
    EXPECT_EQ(s().ZoomFrame, 19);
    EXPECT_EQ(rink->ShpePuckXample2.left(), r.first[0]);
    ExpectNoDrawMismatch();
    StopClocks();
  }
}

// The whole offsets of the dumps in from the neutral zone, variant by variant (frame 19 + k).
TEST_F(StrayAndDump, TheDumpInFromTheNeutralZoneFollowsItsOffsets) {
  // Row k is frame 19 + k. Its first three values are the left dump's step back from SpotX and its
  // downward offset for variants 1 and 2; the last three are the right dump's step forward and its
  // two downward offsets. For example, at k 0 the right dump, variant 1, from 3500, 1500 is at
  // 4300, 1740.
  const std::array<std::array<int, 6>, 10> offsets{{
      {200, 120, 120, 800, 240, 240},     {420, -120, 360, 1100, 0, 480},    {740, -360, 600, 1400, -140, 620},
      {1080, -460, 700, 1760, -240, 720}, {1440, -440, 720, 2120, -220, 700}, {1800, -380, 620, 2460, -120, 600},
      {2100, -340, 580, 2780, 80, 400},  {2400, -200, 440, 3000, 360, 120},  {2660, 100, 140, 3200, 600, -120},
      {2920, 500, -260, 3400, 760, -280},
  }};
  for (P code : {P::DOZciLeft, P::DOZciRght})
    for (int variant : {1, 2}) {
      SCOPED_TRACE(testing::Message() << code << " variant " << variant);
      ShowOnly(rink->ShpePuckMid);
      // With no draw asked for, the preset spot of 3500, 1500 is the start for all four runs.
      s().DumpFindsStart = false;
      s().SpotX = 3500;
      s().SpotY = 1500;
      const std::vector<Seen> seen = Watch(code, kind::DOZ, variant, 90);
      const bool right = code == P::DOZciRght;
      for (std::size_t k = 0; k < offsets.size(); ++k) {
        const auto& o = offsets[k];
        // The left dump subtracts its step from SpotX and the right dump adds it. The variant
        // picks the vertical column: 1 or 2 on the left, 4 or 5 on the right.
        ExpectAt(seen, 19 + static_cast<int>(k), right ? 3500 + o[3] : 3500 - o[0],
                 1500 + (right ? o[variant == 1 ? 4 : 5] : o[variant == 1 ? 1 : 2]));
      }
      StopClocks();
    }
}

// Each row places the skater and marker, sets the skater's pose and gives sparse points along the
// boards. The dumps from the left end run along the top or bottom boards to 7700 and then down or
// up the far end boards. DOZTop10to0 runs two frames longer than the others.
TEST_F(StrayAndDump, TheDumpAlongTheBoardsGoesAroundTheFarNet) {
  struct Row {
    P code;
    std::array<int, 4> stand;  // skater left, top; marker left, top
    int pose, endFrame;
    // Each entry is a frame and its left and top, listed only where a point is checked.
    std::vector<std::array<int, 3>> points;  // frame, left, top
  };
  const Row rows[] = {
      {P::DOZ0to10tp, {1080, 360, 1800, 360}, 10, 49,
       {{19, 1840, 360}, {20, 2080, 260}, {21, 2360, 180}, {22, 2620, 140}, {23, 2880, 120}, {24, 3120, 120}, {30, 4560, 120},
        {39, 6720, 120}, {40, 6960, 160}, {41, 7200, 240}, {42, 7420, 360}, {43, 7560, 560}, {44, 7680, 760}, {45, 7700, 1020},
        {46, 7700, 1280}, {47, 7700, 1540}, {48, 7700, 1800}}},
      {P::DOZ0to10Btm, {1080, 2160, 1800, 2160}, 10, 49,
       {{19, 1840, 2460}, {20, 2080, 2600}, {21, 2360, 2740}, {22, 2620, 2920}, {23, 2880, 3100}, {24, 3120, 3260},
        {25, 3360, 3400}, {26, 3600, 3400}, {33, 5280, 3260}, {41, 7200, 3100}, {42, 7420, 3080}, {43, 7570, 2910},
        {44, 7680, 2700}, {45, 7700, 2460}, {46, 7700, 2220}, {47, 7700, 1980}, {48, 7700, 1760}}},
      {P::DOZBtm10to0, {6240, 2360, 6240, 2360}, 9, 49,
       {{19, 6000, 2760}, {20, 5760, 2880}, {21, 5520, 3000}, {22, 5280, 3100}, {23, 5040, 3220}, {24, 4800, 3320},
        {25, 4560, 3400}, {26, 4320, 3400}, {30, 3360, 3320}, {35, 2160, 3220}, {36, 1900, 3200}, {37, 1640, 3180},
        {38, 1380, 3160}, {39, 1120, 3140}, {40, 880, 3120}, {41, 640, 3100}, {42, 420, 3080}, {43, 270, 2910},
        {44, 160, 2700}, {45, 140, 2460}, {46, 140, 2220}, {47, 140, 1980}, {48, 140, 1760}}},
      {P::DOZTop10to0, {6140, 480, 6140, 480}, 9, 51,
       {{19, 6040, 600}, {20, 5840, 500}, {21, 5640, 420}, {22, 5440, 330}, {23, 5280, 240}, {24, 5070, 180},
        {25, 4880, 120}, {26, 4680, 110}, {27, 4470, 70},  {28, 4260, 60},  {29, 4080, 120}, {30, 3890, 170},
        {31, 3670, 220}, {32, 3460, 270}, {33, 3260, 320}, {34, 3040, 370}, {35, 2800, 420}, {36, 2580, 470},
        {37, 2370, 520}, {38, 2150, 570}, {39, 1920, 620}, {40, 1700, 670}, {41, 1470, 720}, {42, 1250, 770},
        {43, 1030, 820}, {44, 830, 870},  {45, 600, 920},  {46, 380, 970},  {47, 150, 1030}, {48, 140, 1260},
        {49, 140, 1500}, {50, 140, 1740}}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.code);
    // Only the two dumps starting at the left end take the left marker.
    const bool fromLeft = r.code == P::DOZ0to10tp || r.code == P::DOZ0to10Btm;
    forms::Shape& marker = fromLeft ? rink->ShpePuckLeft : rink->ShpePuckRight;
    ShowOnly(marker);
    // A pose no row expects, so the pose check proves the dump changed it. Later, another card's
    // kind leaves this same pose in place.
    rink->ImgJoueur.setPicture(library::Pose(1));
    const std::vector<Seen> seen = Watch(r.code, kind::DOZ, 1, 100);
    EXPECT_EQ(rink->ImgJoueur.left(), r.stand[0]);
    EXPECT_EQ(rink->ImgJoueur.top(), r.stand[1]);
    EXPECT_EQ(marker.left(), r.stand[2]);
    EXPECT_EQ(marker.top(), r.stand[3]);
    EXPECT_EQ(rink->ImgJoueur.picture(), library::Pose(r.pose));
    for (const auto& [frame, left, top] : r.points) ExpectAt(seen, frame, left, top);
    // The last frame is recorded with the puck hidden: 49 for three rows, 51 for DOZTop10to0.
    EXPECT_EQ(seen.back().frame, r.endFrame);
    EXPECT_FALSE(seen.back().shown);
    // The dump's sound comes twice, on frames 22 and 35, in every row.
    EXPECT_EQ(FramesOf(seen, "PokDOZ"), (std::vector<int>{22, 35}));
    EXPECT_EQ(rink->TimerPukZoom2.interval(), 100) << "100 ms a frame whatever the long frame";
    h.advance(rink->TimerPukZoom1.interval());
    // The stage pause restarts the run at frame 19 with the moving puck on the row's first point.
    EXPECT_EQ(s().ZoomFrame, 19) << "shown again from the start";
    EXPECT_EQ(rink->ShpePuckXample2.left(), r.points.front()[1]);
    StopClocks();
  }
  // Another card on the table leaves the skater's picture as it is.
  ShowOnly(rink->ShpePuckLeft);
  rink->ImgJoueur.setPicture(library::Pose(1));
  // The same dump code is watched under the icing's kind. The skater's pose must then stay as it
  // was set just before.
  Watch(P::DOZ0to10tp, kind::ICG, 1, 100, 2);
  EXPECT_EQ(rink->ImgJoueur.picture(), library::Pose(1));
  StopClocks();
}

}  // namespace
