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

}  // namespace
