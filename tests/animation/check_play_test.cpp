// The body check, typed from its set-up with scripted draws: the checked skater and the ring, the
// checker's start turned or pushed, its steps at its speed; then the hit on the path mover with the crowd,
// and the shake frame by frame on the frame clock by variant, back on the ring at its end; the replay.
#include <gtest/gtest.h>

#include <vector>

#include "animation/path_play_fixture.h"
#include "shared/globals.h"
#include "shared/picture_library.h"

namespace {

using namespace game;
using P = PlayCodeWord;

struct CheckPlay : animtest::PathPlayFixture {
  // Ticks the path mover until the checker hits; the tick of the hit.
  int TicksToHit(int limit = 40) {
    for (int tick = 1; tick <= limit; ++tick) {
      rink->animation.TimerGdPck_Timer();
      if (!rink->ImgJoueurREF.visible()) return tick;
    }
    return 0;
  }
  // The frame clock's ticks until the stage pause starts: the skater's place along the hit axis at each.
  std::vector<int> Shake(bool across) {
    std::vector<int> seen;
    for (int tick = 0; tick < 20 && !rink->TimerPukZoom1.enabled(); ++tick) {
      rink->animation.TimerPukZoom2_Timer();
      seen.push_back(static_cast<int>(across ? rink->ImgJoueur.left() : rink->ImgJoueur.top()));
    }
    return seen;
  }
};

TEST_F(CheckPlay, TheCheckerSkatesAtTheSkaterWhoShakesAfterTheHit) {
  struct Row {
    P code;
    int pose, variant;
    bool slow;
    const char* file;
    animtest::Draws draws;  // skater's lane and column, checker's lane and column
    int skaterLeft, skaterTop, markerLeft, markerTop;
    int startLeft, startTop;
    int stepX, stepY;
    PathDirWord dir, hit;
    int hitAt;
    int firstKnock;            // the skater's place at frame 20 along the hit axis
    std::vector<int> shake;    // then frame by frame until back on the ring
  };
  const Row rows[] = {
      // Flat (700 across, 20 down) under a skater at 580: the checker comes from 900 below; the shorter
      // offset 700 gives 1.3, the quick game 2; mostly up: knocked up, 8 frames.
      {P::CheckLeft, 3, 1, false, "PokCHKCrowdBoo.wav", {{2, 4}, {1, 28}, {15, 15}, {2, 4}, {2, 28}, {20, 20}}, 1800,
       580, 2280, 1780, 2500, 1480, 182, 234, PathDirWord::LeftMTopM, PathDirWord::UPUP, 4, 460,
       {700, 490, 670, 520, 640, 550, 610, 580}},
      // Steep but wide (1500 across): no push; 1.3, the slow game 1.5; mostly down: 12 frames.
      {P::CheckNZ, 4, 2, true, "PokCHKCrowdRoar.wav", {{4, 4}, {28, 28}, {32, 32}, {1, 4}, {1, 28}, {32, 32}}, 4400,
       2200, 4580, 3400, 2900, 120, 292, 405, PathDirWord::LeftPTopP, PathDirWord::DOWN, 6, 2320,
       {2080, 2300, 2100, 2280, 2120, 2260, 2140, 2240, 2160, 2220, 2180, 2200}},
      // Straight above the skater in column 5700: pushed 400 right; shorter offset 400, mostly vertical: 1.9.
      {P::CheckRght, 3, 1, false, "na", {{1, 4}, {1, 28}, {15, 15}, {4, 4}, {28, 28}, {1, 20}}, 5700, 120, 6180, 1320,
       6100, 2200, 152, 790, PathDirWord::LeftMTopM, PathDirWord::UPUP, 3, 0,
       {240, 30, 210, 60, 180, 90, 150, 120}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.code << " pose " << r.pose);
    settings().NoviceSpeed = r.slow;
    s().PoseIndex = r.pose;
    s().PlaySoundFile = r.file;
    forms::Shape& marker = r.code == P::CheckLeft ? rink->ShpePuckLeft
                           : r.code == P::CheckNZ ? rink->ShpePuckMid
                                                  : rink->ShpePuckRight;
    Show(r.code, kind::CHK, r.draws, r.variant);
    EXPECT_EQ(rink->ImgJoueur.picture(), library::Pose(r.pose));
    ExpectAt(rink->ImgJoueur, r.skaterLeft, r.skaterTop);
    ExpectAt(rink->ShapeCircumFO, r.skaterLeft, r.skaterTop);
    ExpectAt(marker, r.markerLeft, r.markerTop);
    EXPECT_EQ(rink->ImgJoueurREF.picture(), library::Pose(r.pose == 3 ? 59 : 60));
    ExpectAt(rink->ImgJoueurREF, r.startLeft, r.startTop);
    ExpectAt(rink->ShpePuckXample2, r.startLeft, r.startTop);
    EXPECT_EQ(s().SpotX, r.startLeft);
    EXPECT_EQ(s().SpotY, r.startTop);
    ExpectPath(r.stepX, r.stepY, r.dir);
    EXPECT_EQ(s().DirX, PathDirWord::na);
    EXPECT_TRUE(rink->ImgJoueurREF.visible());
    EXPECT_FALSE(rink->ImgJoueur.visible() || marker.visible() || rink->ShpePuckXample2.visible());
    EXPECT_EQ(rink->TimerGdPck.interval(), 100);

    for (int stage = 1; stage <= 2; ++stage) {
      SCOPED_TRACE(stage);
      const std::size_t sounds = h.sounds().size();
      EXPECT_EQ(TicksToHit(), r.hitAt);
      if (std::string(r.file) == "na") EXPECT_EQ(h.sounds().size(), sounds);
      else EXPECT_EQ(h.sounds().back() + ".wav", r.file);
      EXPECT_TRUE(rink->ImgJoueur.visible() && marker.visible());
      EXPECT_FALSE(rink->TimerGdPck.enabled());
      EXPECT_EQ(s().DirX, r.hit);
      EXPECT_EQ(s().ZoomFrame, 20);
      EXPECT_TRUE(rink->TimerPukZoom2.enabled());
      EXPECT_EQ(rink->TimerPukZoom2.interval(), 60);
      const bool across = r.hit == PathDirWord::LEFT || r.hit == PathDirWord::RIGHT;
      EXPECT_EQ(across ? rink->ImgJoueur.left() : rink->ImgJoueur.top(), r.firstKnock);
      EXPECT_EQ(Shake(across), r.shake);
      ExpectAt(rink->ImgJoueur, r.skaterLeft, r.skaterTop);
      EXPECT_FALSE(rink->TimerPukZoom2.enabled());
      EXPECT_TRUE(rink->TimerPukZoom1.enabled());
      // The pause hides the skater and the marker; the replay launches the same checker from its start.
      if (stage == 1) {
        NextStage({});
        EXPECT_FALSE(rink->ImgJoueur.visible() || marker.visible());
        ExpectAt(rink->ImgJoueurREF, r.startLeft, r.startTop);
        ExpectPath(r.stepX, r.stepY, r.dir);
      }
    }
    rink->TimerPukZoom1.setEnabled(false);
  }
}

// A steep approach (checker 2080 below the skater) within reach across is pushed aside: in the ends by the
// checked skater's column, in the neutral zone by a drawn push (with pose 4 only past column 3000).
TEST_F(CheckPlay, ASteepShortApproachIsPushedAside) {
  struct Row {
    P code;
    int pose;
    int skaterColumn, checkerColumn;  // the draws of steps 3 and 6
    int push;                         // the neutral zone's push draw, 0 for none
    int skaterLeft, startLeft;
  };
  const Row rows[] = {
      {P::CheckLeft, 3, 10, 1, 0, 1500, 1800 + 700},
      {P::CheckLeft, 3, 11, 1, 0, 1560, 1800 + 600},
      {P::CheckLeft, 3, 12, 1, 0, 1620, 1800 + 500},
      {P::CheckLeft, 3, 14, 1, 0, 1740, 1800 + 400},
      {P::CheckLeft, 4, 1, 20, 0, 1500, 1500 - 400},
      {P::CheckLeft, 4, 2, 20, 0, 1540, 1500 - 500},
      {P::CheckLeft, 4, 4, 20, 0, 1620, 1500 - 600},
      {P::CheckLeft, 4, 7, 20, 0, 1740, 1500 - 700},
      {P::CheckRght, 3, 10, 1, 0, 5400, 5700 + 700},
      {P::CheckRght, 3, 11, 1, 0, 5460, 5700 + 600},
      {P::CheckRght, 3, 12, 1, 0, 5520, 5700 + 500},
      {P::CheckRght, 4, 1, 20, 0, 5400, 5400 - 400},
      {P::CheckRght, 4, 2, 20, 0, 5440, 5400 - 500},
      {P::CheckRght, 4, 4, 20, 0, 5520, 5400 - 600},
      {P::CheckRght, 4, 7, 20, 0, 5640, 5400 - 700},
      {P::CheckNZ, 3, 32, 1, 5, 4200, 4150 + 600},
      {P::CheckNZ, 3, 32, 10, 1, 4200, 4600 + 1000},
      {P::CheckNZ, 3, 32, 11, 0, 4200, 4650},
      {P::CheckNZ, 4, 5, 32, 2, 3050, 2900 - 900},
      {P::CheckNZ, 4, 4, 32, 0, 3000, 2900},
  };
  settings().NoviceSpeed = false;
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.code << " pose " << r.pose << " skater " << r.skaterLeft);
    s().PoseIndex = r.pose;
    const int skaterRange = r.code == P::CheckNZ ? 32 : r.pose == 3 ? 15 : 20;
    const int checkerRange = r.code == P::CheckNZ && r.pose == 3 ? 34 : r.code == P::CheckNZ ? 32 : 20;
    animtest::Draws draws{{1, 4}, {1, 28}, {r.skaterColumn, skaterRange}, {4, 4}, {28, 28}, {r.checkerColumn, checkerRange}};
    Pace();
    Script(draws);
    if (r.push) Script({{r.push, 5}});
    Launch(r.code, TurnCode::PlyrTurn, PuckPaceWord::OldCard, kind::CHK);
    ExpectAllDrawn();
    rink->TimerGdPck.setEnabled(false);
    ExpectAt(rink->ImgJoueur, r.skaterLeft, 120);
    ExpectAt(rink->ImgJoueurREF, r.startLeft, 2200);
  }
}

// A check with no check pose: the ring goes on the skater where he stands and the checker starts where it
// last stood; a checker with no way of travel hits at once, and the skater, knocked no way, still ends his
// shake on the ring.
TEST_F(CheckPlay, ACheckWithNoPoseStillEndsOnTheRing) {
  settings().NoviceSpeed = false;
  s().PoseIndex = 7;
  rink->ImgJoueur.move(3000, 1000);
  rink->ShpePuckXample2.move(4000, 1000);
  Show(P::CheckNZ, kind::CHK, {{1, 4}, {1, 28}});
  ExpectAt(rink->ShapeCircumFO, 3000, 1000);
  ExpectAt(rink->ImgJoueurREF, 4000, 1000);
  ExpectPath(400, 0, PathDirWord::LeftMTopP);
  EXPECT_EQ(TicksToHit(), 3);
  EXPECT_EQ(s().DirX, PathDirWord::LEFT);
  EXPECT_EQ(Shake(true).size(), 8u);
  ExpectAt(rink->ImgJoueur, 3000, 1000);
  rink->TimerPukZoom1.setEnabled(false);

  s().PathDir = PathDirWord::na;
  s().DirX = PathDirWord::na;
  rink->ImgJoueurREF.setVisible(true);
  EXPECT_EQ(TicksToHit(), 1);
  EXPECT_EQ(Shake(true).size(), 8u) << "the shake runs out";
  ExpectAt(rink->ImgJoueur, 3000, 1000);
  EXPECT_TRUE(rink->TimerPukZoom1.enabled());
}

}  // namespace
