// The regain and the interception, typed from their set-ups with scripted draws: the skater's lane and
// column with the corner rules, the ring or target turned when flat or steep, the loose or flying puck, the
// steps at each speed, the meeting at the landing point, and the later stage carrying the puck on.
#include <gtest/gtest.h>

#include "animation/path_play_fixture.h"
#include "shared/picture_library.h"

namespace {

using namespace game;
using P = PlayCodeWord;

struct RegainPlays : animtest::PathPlayFixture {};

TEST_F(RegainPlays, TheSkaterSkatesToTheLoosePuckThenCarriesItOn) {
  s().PoseIndex = 32;
  // Column 7000 at 1860 is moved down to 1900; a ring at 5000 high up; 1800 up is long: no factor.
  Show(P::RcverZoneRght, kind::RCVR, {{3, 3}, {23, 35}, {21, 22}, {1, 3}, {1, 35}, {1, 22}});
  EXPECT_EQ(h.sounds().back(), "PokRCVR");
  EXPECT_EQ(rink->ImgJoueur.picture(), library::Pose(32));
  ExpectAt(rink->ImgJoueur, 7000, 1900);
  ExpectAt(rink->ShapeCircumFO, 5000, 100);
  ExpectAt(rink->ShpePuckXample2, 5400, 1300);
  EXPECT_TRUE(rink->ShpePuckXample2.visible());
  EXPECT_FALSE(rink->ShpePuckLeft.visible() || rink->ShpePuckMid.visible() || rink->ShpePuckRight.visible());
  ExpectPath(170, 153, PathDirWord::LeftMTopM);
  EXPECT_EQ(s().SpotX, 7000);
  EXPECT_EQ(s().SpotY, 1900);
  EXPECT_EQ(rink->TimerGdPck.interval(), 150);
  EXPECT_EQ(TicksToArrival(), 12);
  ExpectAt(rink->ImgJoueur, 5000, 100);
  for (const forms::Shape* m : {&rink->ShpePuckLeft, &rink->ShpePuckMid, &rink->ShpePuckRight}) ExpectAt(*m, 5420, 1300);
  EXPECT_TRUE(rink->ShpePuckXample2.visible()) << "the loose puck stays on the ice";

  // Carried on from the ring to a new one in column 6600 at 2100.
  NextStage({{3, 3}, {35, 35}, {17, 22}});
  ExpectAt(rink->ShapeCircumFO, 6600, 2100);
  ExpectPath(136, 170, PathDirWord::LeftPTopP);
  EXPECT_FALSE(rink->ShpePuckXample2.visible());
  ExpectAt(rink->ShpePuckRight, 5400, 1300);
  EXPECT_TRUE(rink->ShpePuckRight.visible());
  ExpectAt(rink->ShpePuckLeft, 5400, 1300);
  EXPECT_FALSE(rink->ShpePuckLeft.visible() || rink->ShpePuckMid.visible());
  EXPECT_EQ(h.sounds().back(), "PokRCVR");
  rink->TimerPukZoom1.setEnabled(false);
}

TEST_F(RegainPlays, TheRingIsTurnedAndCorneredByZone) {
  struct Row {
    P code;
    int pose;
    animtest::Draws draws;  // lane, column, ring's lane and column, turn, speed
    int skaterLeft, skaterTop, ringLeft, ringTop, looseLeft, looseTop;
    int stepX, stepY;
    PathDirWord dir;
  };
  const Row rows[] = {
      // Straight down in the neutral zone: turned 600 right; 600 across is short: 2.5.
      {P::RcverNtrlZne, 33, {{1, 3}, {1, 35}, {1, 40}, {3, 3}, {1, 35}, {2, 40}, {4, 4}, {1, 4}}, 2600, 100, 3200, 1420,
       3480, 2620, 128, 280, PathDirWord::LeftPTopP},
      // A ring drawn into column 6600 at 900 goes down to 2100.
      {P::RcverZoneRght, 32, {{1, 3}, {1, 35}, {1, 22}, {2, 3}, {8, 35}, {17, 22}}, 5000, 100, 6600, 2100, 7000, 3300,
       136, 170, PathDirWord::LeftPTopP},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.code);
    s().PoseIndex = r.pose;
    Show(r.code, kind::RCVR, r.draws);
    ExpectAt(rink->ImgJoueur, r.skaterLeft, r.skaterTop);
    ExpectAt(rink->ShapeCircumFO, r.ringLeft, r.ringTop);
    ExpectAt(rink->ShpePuckXample2, r.looseLeft, r.looseTop);
    ExpectPath(r.stepX, r.stepY, r.dir);
  }
}

// The left end's corners: a skater drawn too high or too low in columns 100 to 500 is brought back onto
// the ice; column 600 has no corner.
TEST_F(RegainPlays, TheLeftEndsCorners) {
  struct Row {
    int band, step, column;  // the skater's lane and column draws
    int top;                 // his Top after the corner rule
    bool speedDraw;          // his skate to the ring (2100, 100) is short enough for a factor
  };
  const Row rows[] = {
      {3, 35, 1, 1900, false},  // 2100 in column 100
      {3, 26, 1, 1900, false},  // 1920
      {3, 24, 1, 1880, false},
      {2, 12, 1, 1900, false},  // 980
      {2, 13, 1, 1000, true},
      {3, 31, 2, 2000, false},  // 2020 in column 200
      {3, 30, 2, 2000, false},
      {2, 12, 3, 2000, false},  // 980 in column 300
      {3, 35, 3, 2000, false},  // 2100
      {3, 35, 4, 2100, false},  // column 400 keeps a high Top
      {2, 12, 4, 2100, false},  // 980
      {1, 1, 5, 2100, false},   // 100 in column 500
      {2, 12, 6, 980, true},
  };
  s().PoseIndex = 33;
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "column " << r.column * 100 << ", lane draw " << r.band << "/" << r.step);
    Pace();
    Script({{r.band, 3}, {r.step, 35}, {r.column, 21}, {1, 3}, {1, 35}, {21, 21}});
    if (r.speedDraw) Script({{1, 6}});
    Launch(P::RcverZoneLft, TurnCode::PlyrTurn, PuckPaceWord::OldCard, kind::RCVR);
    ExpectAllDrawn();
    rink->TimerGdPck.setEnabled(false);
    ExpectAt(rink->ImgJoueur, r.column * 100, r.top);
    ExpectAt(rink->ShapeCircumFO, 2100, 100);
  }
}

TEST_F(RegainPlays, TheInterceptorAndThePuckMeetAtTheLandingPoint) {
  s().PoseIndex = 15;
  s().PrevCardCode = kind::PSS;
  // A steep skate (1200 across, 2280 down): middle, 2.6, then 0.85.
  Show(P::ItceptLeft, kind::ITCP, {{1, 3}, {1, 20}, {3, 3}, {20, 20}, {31, 31}, {1, 31}, {2, 4}});
  EXPECT_EQ(h.sounds().back(), "PokITCP");
  EXPECT_EQ(rink->ImgJoueur.picture(), library::Pose(15));
  ExpectAt(rink->ImgJoueur, 1900, 120);
  ExpectAt(rink->ShpePuckMid, 700, 2400);
  ExpectAt(rink->ShpePuckXample2, 1320, 3360);
  EXPECT_FALSE(rink->ShpePuckXample2.visible() || rink->ShpePuckMid.visible());
  // The flying puck lies as far beyond the landing point as the stick before it, and runs back mirrored.
  ExpectAt(rink->ShpePuckRight, 120, 1080);
  EXPECT_TRUE(rink->ShpePuckRight.visible());
  ExpectAt(rink->ShpePuckLeft, 1320, 3360);
  EXPECT_FALSE(rink->ShpePuckLeft.visible());
  EXPECT_EQ(s().PlaySoundFile, "LeftPTopP");
  ExpectPath(265, 504, PathDirWord::LeftMTopP);
  EXPECT_EQ(s().TmpPickA, 1200) << "the first run keeps its scratch for the path mover";
  EXPECT_EQ(s().SpeedFactor, 2.6);
  for (int tick = 1; tick <= 5; ++tick) rink->animation.TimerGdPck_Timer();
  ExpectAt(rink->ShpePuckRight, 1445, 3600);
  EXPECT_EQ(TicksToArrival(), 1) << "the sixth tick";
  ExpectAt(rink->ImgJoueur, 700, 2400);
  ExpectAt(rink->ShpePuckLeft, 1320, 3360);
  EXPECT_TRUE(rink->ShpePuckLeft.visible());
  EXPECT_FALSE(rink->ShpePuckRight.visible());

  // Carried on from the landing point up to a new target.
  NextStage({{1, 3}, {1, 20}, {31, 31}, {1, 4}});
  EXPECT_EQ(h.sounds().back(), "PokITCP2");
  ExpectAt(rink->ShpePuckMid, 1900, 120);
  ExpectPath(255, 484, PathDirWord::LeftPTopM);
  EXPECT_EQ(s().DirX, PathDirWord::na);
  EXPECT_EQ(s().TmpPickA, 0);
  EXPECT_TRUE(rink->ShpePuckLeft.visible());
  EXPECT_FALSE(rink->ShpePuckRight.visible());
  rink->TimerPukZoom1.setEnabled(false);
}

// An intercepted shot: the interceptor comes down from the top boards towards the end boards and the puck
// comes up the ice to meet him, with its own steps (k 1.6 for a target at 900).
TEST_F(RegainPlays, AnInterceptedShotComesUpToMeetTheInterceptor) {
  s().PoseIndex = 16;
  s().PrevCardCode = kind::WS;
  Show(P::ItceptRight, kind::ITCP, {{1, 3}, {1, 20}, {2, 3}, {1, 20}, {1, 31}, {31, 31}, {1, 4}, {3, 5}, {2, 3}, {1, 6}});
  ExpectAt(rink->ImgJoueur, 5900, 120);
  ExpectAt(rink->ShpePuckMid, 6800, 900);
  ExpectAt(rink->ShpePuckXample2, 6860, 1860);
  ExpectAt(rink->ShpePuckLeft, 5960, 3108);
  ExpectAt(rink->ShpePuckRight, 6860, 1860);
  EXPECT_EQ(s().PlaySoundFile, "LeftPTopM");
  ExpectPath(191, 166, PathDirWord::LeftPTopP);
  EXPECT_EQ(s().TmpPickA, 191);
  EXPECT_EQ(s().TmpPickB, 266);
  for (int tick = 1; tick <= 4; ++tick) rink->animation.TimerGdPck_Timer();
  ExpectAt(rink->ShpePuckLeft, 6724, 2044);
  EXPECT_EQ(TicksToArrival(), 1) << "the fifth tick";
  ExpectAt(rink->ImgJoueur, 6800, 900);
  ExpectAt(rink->ShpePuckRight, 6860, 1860);
  EXPECT_TRUE(rink->ShpePuckRight.visible());
  EXPECT_FALSE(rink->ShpePuckLeft.visible());
}

// In the neutral zone the interceptor carries the left marker and the puck flies in from the right; the
// hidden puck marks the landing point and stays there.
TEST_F(RegainPlays, TheNeutralZoneInterception) {
  s().PoseIndex = 16;
  s().PrevCardCode = kind::PSS;
  // A steep skate (1000 across, 1880 down), not turned: short, 2.8 of the neutral zone's four, then 0.85.
  Show(P::ItceptNtrlZn, kind::ITCP, {{1, 3}, {1, 20}, {3, 3}, {10, 20}, {1, 39}, {21, 39}, {4, 4}});
  EXPECT_EQ(rink->ImgJoueur.picture(), library::Pose(16));
  ExpectAt(rink->ImgJoueur, 2900, 120);
  ExpectAt(rink->ShpePuckMid, 3900, 2000);
  ExpectAt(rink->ShpePuckXample2, 3960, 2960);
  ExpectAt(rink->ShpePuckRight, 4960, 1080);
  EXPECT_TRUE(rink->ShpePuckRight.visible());
  ExpectAt(rink->ShpePuckLeft, 3960, 2960);
  EXPECT_FALSE(rink->ShpePuckLeft.visible());
  EXPECT_EQ(s().PlaySoundFile, "LeftMTopP");
  ExpectPath(238, 447, PathDirWord::LeftPTopP);
  EXPECT_EQ(TicksToArrival(), 5);
  ExpectAt(rink->ImgJoueur, 3900, 2000);
  // The flying puck steps in the arrival tick too, hidden by it.
  ExpectAt(rink->ShpePuckRight, 4960 - 5 * 238, 1080 + 5 * 447);
  EXPECT_FALSE(rink->ShpePuckRight.visible());
  ExpectAt(rink->ShpePuckLeft, 3960, 2960);
  EXPECT_TRUE(rink->ShpePuckLeft.visible());
  ExpectAt(rink->ShpePuckXample2, 3960, 2960);
  rink->TimerPukZoom1.setEnabled(false);
}

// A steep approach within reach across is turned by zone, pose and the skater's column; at the edges of
// the columns and of the reach it is not.
TEST_F(RegainPlays, TheInterceptionTurnsASteepApproach) {
  struct Row {
    P code;
    int pose;
    int skaterLeft;
    int column, columns;  // the target's column draw
    int turn, turns;      // the turn's draw, 0 for none
    int speeds;           // the speed draw's range
    int targetLeft;
  };
  const Row rows[] = {
      {P::ItceptLeft, 15, 1100, 11, 31, 1, 3, 6, 1100 + 800},
      {P::ItceptLeft, 15, 1101, 11, 31, 0, 0, 6, 1100},
      {P::ItceptLeft, 15, 1200, 14, 31, 0, 0, 6, 1220},
      {P::ItceptLeft, 15, 1201, 14, 31, 0, 0, 6, 1201 - 500},
      {P::ItceptLeft, 16, 1699, 21, 34, 0, 0, 6, 1699 + 500},
      {P::ItceptLeft, 15, 1700, 26, 31, 2, 3, 6, 1700 - 700},
      {P::ItceptLeft, 15, 1100, 21, 31, 3, 3, 6, 1100 + 600},  // 400 across
      {P::ItceptLeft, 15, 1099, 21, 31, 0, 0, 6, 1500},        // 401 across
      {P::ItceptNtrlZn, 15, 3400, 21, 39, 1, 5, 4, 3400 + 1000},
      {P::ItceptNtrlZn, 15, 3401, 21, 39, 5, 5, 4, 3401 - 600},
      {P::ItceptNtrlZn, 16, 3900, 21, 39, 2, 5, 4, 3900 + 900},
      {P::ItceptNtrlZn, 16, 3901, 21, 39, 4, 5, 4, 3901 - 700},
      {P::ItceptNtrlZn, 15, 3400, 31, 39, 3, 5, 4, 3400 + 800},  // 500 across
      {P::ItceptNtrlZn, 15, 3399, 31, 39, 0, 0, 4, 3900},        // 501 across
      {P::ItceptRight, 15, 5500, 19, 36, 1, 3, 6, 5500 + 700},
      {P::ItceptRight, 15, 5501, 19, 36, 3, 3, 6, 5501 - 500},
      {P::ItceptRight, 15, 5500, 31, 36, 2, 3, 6, 5500 + 600},  // 500 across
      {P::ItceptRight, 15, 5499, 31, 36, 0, 0, 6, 6000},        // 501 across
      {P::ItceptRight, 16, 5900, 16, 31, 1, 2, 6, 5900 + 600},
      {P::ItceptRight, 16, 5901, 16, 31, 2, 2, 6, 5901 - 500},
      {P::ItceptRight, 16, 5900, 26, 31, 2, 2, 6, 5900 + 500},  // 400 across
      {P::ItceptRight, 16, 5899, 26, 31, 0, 0, 6, 6300},        // 401 across
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.code << " pose " << r.pose << " skater at " << r.skaterLeft);
    s().PlayCode = r.code;
    s().PoseIndex = r.pose;
    s().TableKind = kind::ITCP;
    s().TurnSide = TurnCode::PlyrTurn;
    s().GameFlags[flag::FirstFrame] = false;
    s().PuckPaceTag = PuckPaceWord::OldCard;
    s().StageCount = 0;
    rink->ImgJoueur.move(r.skaterLeft, 120);
    Script({{3, 3}, {20, 20}, {r.column, r.columns}});
    if (r.turn) Script({{r.turn, r.turns}});
    Script({{1, r.speeds}});
    rink->animation.AnimePuckMove();
    ExpectAllDrawn();
    ExpectAt(rink->ShpePuckMid, r.targetLeft, 2400);
    ExpectAt(rink->ImgJoueur, r.skaterLeft, 120);
    rink->TimerGdPck.setEnabled(false);
  }
}

}  // namespace
