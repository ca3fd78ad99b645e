// The slap and wrist shots, typed from their set-ups with scripted draws: the shooter's lane, picture and
// column, the marker at his stick, the target at the net, the speed by the dominant distance, the arrival
// at the net line; the shot from the top sideways at its drawn step; the deflected shots along the path the
// rules laid.
#include <gtest/gtest.h>

#include "animation/path_play_fixture.h"
#include "shared/picture_library.h"

namespace {

using namespace game;
using P = PlayCodeWord;

struct ShotPlays : animtest::PathPlayFixture {};

TEST_F(ShotPlays, AZoneShotFliesFromTheShootersStickToTheNet) {
  struct Row {
    P code;
    CardCode kind;
    const char* file;
    animtest::Draws draws;  // lane band and step, target height, column, speed
    int pose;               // 0: no picture (another card)
    int shooterLeft, shooterTop;
    int startLeft, startTop, targetTop;
    int stepX, stepY;
    PathDirWord dir;
    int arrivesAt;
  };
  const Row rows[] = {
      // Slap, high on the ice: 14 columns; vertical 1120: 1.5 .. 1.8, here 1.6.
      {P::SlpLftZone, kind::SLP, "PokSLP1.wav", {{1, 4}, {1, 32}, {3, 25}, {1, 14}, {2, 4}}, 62, 800, 120, 920, 480,
       1600, 70, 179, PathDirWord::LeftMTopP, 4},
      // Slap in between: 9 columns; horizontal 780: 1.7 .. 2.0, here 2.0.
      {P::SlpRghtZone, kind::SLP, "PokSLP2.wav", {{3, 4}, {1, 32}, {25, 25}, {9, 9}, {4, 4}}, 61, 5300, 1320, 6380,
       1560, 1800, 156, 48, PathDirWord::LeftPTopP, 6},
      // Slap under another card: the shooter stays, the marker is placed; horizontal 1740: 1.3 .. 1.6.
      {P::SlpLftZone, kind::PSS, "na", {{4, 4}, {32, 32}, {6, 25}, {14, 14}, {1, 4}}, 0, 777, 2560, 2220, 2920, 1610,
       226, 170, PathDirWord::LeftMTopM, 8},
      // Wrist from a lane of 1120: the low picture at 1060, which is high enough for the marker to take the
      // shooter's Left; horizontal 820: 1.5 .. 1.8, here 1.7.
      {P::WSLftZone, kind::WS, "PokWS2.wav", {{2, 4}, {24, 27}, {1, 5}, {1, 9}, {3, 4}}, 50, 1300, 1060, 1300, 1940,
       1600, 139, 58, PathDirWord::LeftMTopM, 5},
      // Wrist high in the right end: 11 columns, the marker 600 right; horizontal 1060: 1.2 .. 1.5.
      {P::WSRghtZone, kind::WS, "PokWS1.wav", {{1, 4}, {1, 27}, {5, 5}, {11, 11}, {1, 4}}, 46, 5500, 120, 6100, 1245,
       1800, 127, 67, PathDirWord::LeftPTopP, 9},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.code << " " << r.kind);
    const bool left = r.code == P::SlpLftZone || r.code == P::WSLftZone;
    s().PlaySoundFile = r.file;
    rink->ImgJoueur.move(777, 555);
    rink->ImgJoueur.setPicture({});
    const std::size_t sounds = h.sounds().size();
    Show(r.code, r.kind, r.draws);
    const std::string file = r.file;
    // One sound at the launch, none at a frame of its own.
    EXPECT_EQ(h.sounds().size(), sounds + (file == "na" ? 0 : 1));
    if (file != "na") {
      EXPECT_EQ(h.sounds().back() + ".wav", file);
    }
    forms::Shape& start = left ? rink->ShpePuckLeft : rink->ShpePuckRight;
    ExpectAt(rink->ImgJoueur, r.shooterLeft, r.shooterTop);
    if (r.pose) EXPECT_EQ(rink->ImgJoueur.picture(), library::Pose(r.pose));
    else EXPECT_FALSE(rink->ImgJoueur.picture());
    ExpectAt(start, r.startLeft, r.startTop);
    ExpectAt(rink->ShpePuckMid, left ? 480 : 7160, r.targetTop);
    ExpectAt(rink->ShpePuckXample2, r.startLeft, r.startTop);
    ExpectPath(r.stepX, r.stepY, r.dir);
    EXPECT_FALSE(start.visible());
    EXPECT_TRUE(rink->ShpePuckXample2.visible() && rink->ImgJoueur.visible());
    EXPECT_EQ(TicksToArrival(), r.arrivesAt);
    EXPECT_FALSE(rink->ShpePuckXample2.visible() || rink->ImgJoueur.visible()) << "puck and shooter go at the net";
    // The next stage shoots again from the same spot.
    NextStage({});
    ExpectAt(rink->ShpePuckXample2, r.startLeft, r.startTop);
    ExpectPath(r.stepX, r.stepY, r.dir);
    rink->TimerPukZoom1.setEnabled(false);
  }
}

// The shot from the top goes sideways from 6000 or 1560 at the height the shot's rule left in StepY, a
// step drawn anew at every stage; its sound is the path mover's.
TEST_F(ShotPlays, TheShotFromTheTopGoesSidewaysAtItsDrawnStep) {
  s().PlaySoundFile = "PokWS1.wav";
  s().StepY = 1500;
  rink->ShpePuckRight.setVisible(true);
  const std::size_t sounds = h.sounds().size();
  Show(P::WSRghtTop, kind::WS, {{2, 3}});
  EXPECT_EQ(h.sounds().size(), sounds) << "no sound at the launch";
  EXPECT_EQ(s().ZoomTickMs, 200);
  EXPECT_EQ(s().PathDir, PathDirWord::LRght);
  ExpectAt(rink->ShpePuckXample2, 6000, 1500);
  EXPECT_FALSE(rink->ShpePuckRight.visible());
  EXPECT_FALSE(rink->TimerPukZoom2.enabled());
  rink->animation.TimerGdPck_Timer();
  EXPECT_EQ(h.sounds().back(), "PokWS1");
  EXPECT_EQ(TicksToArrival(), 6) << "from 6200 by 200 to the net at 7105";
  NextStage({{3, 3}});
  EXPECT_EQ(s().ZoomTickMs, 300);
  ExpectAt(rink->ShpePuckXample2, 6000, 1500);
  rink->TimerPukZoom1.setEnabled(false);

  Show(P::WSLftTop, kind::WS, {{1, 3}});
  EXPECT_EQ(s().PathDir, PathDirWord::RLeft);
  ExpectAt(rink->ShpePuckXample2, 1560, 1500);
  EXPECT_EQ(TicksToArrival(), 10) << "from 1560 by 100 to the net at 755";
}

// A deflected shot flies from where the end's marker stands, along the path the rules laid; with none laid
// it goes straight across to the net.
TEST_F(ShotPlays, ADeflectedShotFliesTheLaidPathFromTheMarker) {
  struct Row {
    P code;
    CardCode kind;
    const char* file;
    forms::Shape* marker;
    int left, top;
    PathDirWord dir;
    int stepX, stepY;
    int arrivesAt;
  };
  const Row rows[] = {
      {P::WSDivLeft, kind::WS, "PokWS1.wav", &rink->ShpePuckLeft, 1500, 900, PathDirWord::LeftMTopP, 150, 30, 6},
      {P::SlapDivRt, kind::SLP, "PokSLP2.wav", &rink->ShpePuckRight, 6000, 1500, PathDirWord::LeftPTopM, 200, 20, 7},
      {P::WSDivRgt, kind::WS, "PokWS2.wav", &rink->ShpePuckRight, 6000, 1500, PathDirWord::NA, 116, 0, 11},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.code);
    r.marker->move(r.left, r.top);
    r.marker->setVisible(true);
    s().PathDir = r.dir;
    s().StepX = r.stepX;
    s().StepY = r.stepY;
    s().PlaySoundFile = r.file;
    rink->ImgJoueur.setVisible(false);
    Show(r.code, r.kind, {});
    if (r.dir == PathDirWord::NA) ExpectPath(r.stepX, r.stepY, PathDirWord::LeftPTopP);
    EXPECT_EQ(h.sounds().back() + ".wav", r.file);
    ExpectAt(rink->ShpePuckXample2, r.left, r.top);
    EXPECT_FALSE(r.marker->visible());
    EXPECT_TRUE(rink->ShpePuckXample2.visible());
    EXPECT_EQ(rink->ImgJoueur.visible(), r.code == P::SlapDivRt) << "the slap shows its shooter";
    EXPECT_EQ(TicksToArrival(), r.arrivesAt);
    rink->TimerPukZoom1.setEnabled(false);
  }
}

}  // namespace
