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
