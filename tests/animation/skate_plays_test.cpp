// The breakaway, the skate through the neutral zone and the skate into the offensive zone, typed from
// their set-ups with scripted draws: lanes, columns, turned targets, steps at each speed, the arrival tick
// and place, the replays, and the offensive skate's untouched columns.
#include <gtest/gtest.h>

#include "animation/path_play_fixture.h"
#include "shared/globals.h"
#include "shared/picture_library.h"

namespace {

using namespace game;
using P = PlayCodeWord;

struct SkatePlays : animtest::PathPlayFixture {};

TEST_F(SkatePlays, TheBreakawaySendsThePuckToTheWaitingSkater) {
  struct Row {
    P code;
    CardCode kind;
    animtest::Draws draws;  // speed, lane band and step, start half and step, skater and start columns, boost
    int lane, startTop, skaterLeft, markerLeft, startLeft;
    int stepX, stepY;
    PathDirWord dir;
    int arrivesAt;
  };
  const Row rows[] = {
      // Short (280 across, 540 down): times the drawn 3.0.
      {P::BAwayLeft, kind::BRK, {{6, 6}, {2, 4}, {1, 30}, {1, 5}, {10, 14}, {9, 9}, {1, 10}}, 680, 1200, 2300, 2620,
       2900, 84, 162, PathDirWord::LeftMTopP, 3},
      // Middle across (1320 across, 500 up): +50 %.
      {P::BAwayRght, kind::BRK, {{1, 6}, {1, 4}, {1, 30}, {1, 5}, {14, 14}, {1, 9}, {1, 10}, {2, 3}}, 120, 1680, 4800,
       5320, 4000, 198, 75, PathDirWord::LeftPTopM, 7},
      // Long down (3240): a tenth of each distance; another card leaves the skater where he stands.
      {P::BAwayLeft, kind::PSS, {{1, 6}, {4, 4}, {30, 30}, {1, 5}, {1, 14}, {1, 9}, {10, 10}}, 2300, 120, 777, 1820,
       3800, 198, 324, PathDirWord::LeftMTopP, 11},
      // Half 2 still starts on the upper half: 1080 across, 500 up, +30 %.
      {P::BAwayLeft, kind::BRK, {{1, 6}, {1, 4}, {1, 30}, {2, 5}, {14, 14}, {1, 9}, {1, 10}, {1, 3}}, 120, 1680, 1500,
       1820, 2900, 140, 65, PathDirWord::LeftMTopM, 8},
      // Half 3 starts on the lower half: 1220 across, 1560 down, +70 %.
      {P::BAwayRght, kind::BRK, {{1, 6}, {4, 4}, {30, 30}, {3, 5}, {1, 14}, {9, 9}, {10, 10}, {3, 3}}, 2300, 1800, 5600,
       6120, 4900, 207, 265, PathDirWord::LeftPTopP, 6},
  };
  s().PlaySoundFile = "PokBRK.wav";
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.code << " lane " << r.lane);
    const bool left = r.code == P::BAwayLeft;
    rink->ImgJoueur.move(777, 555);
    rink->ImgJoueur.setPicture({});
    Show(r.code, r.kind, r.draws);
    EXPECT_EQ(h.sounds().back(), "PokBRK");
    forms::Shape& marker = left ? rink->ShpePuckLeft : rink->ShpePuckRight;
    ExpectAt(rink->ImgJoueur, r.skaterLeft, r.lane);
    if (r.kind == kind::BRK) EXPECT_EQ(rink->ImgJoueur.picture(), library::Pose(left ? 1 : 2));
    else EXPECT_FALSE(rink->ImgJoueur.picture());
    ExpectAt(marker, r.markerLeft, r.lane + 1060);
    ExpectAt(rink->ShpePuckMid, r.startLeft, r.startTop);
    ExpectAt(rink->ShpePuckXample2, r.startLeft, r.startTop);
    ExpectPath(r.stepX, r.stepY, r.dir);
    EXPECT_EQ(s().SpeedFactor, 0);
    EXPECT_FALSE(rink->ImgJoueur.visible() || marker.visible());
    EXPECT_EQ(TicksToArrival(), r.arrivesAt);
    EXPECT_TRUE(rink->ImgJoueur.visible() && marker.visible());
    EXPECT_FALSE(rink->ShpePuckXample2.visible());
    // Again from the same start, with its sound.
    const std::size_t sounds = h.sounds().size();
    NextStage({});
    ExpectAt(rink->ShpePuckXample2, r.startLeft, r.startTop);
    ExpectPath(r.stepX, r.stepY, r.dir);
    EXPECT_EQ(h.sounds().size(), sounds + 1);
    rink->TimerPukZoom1.setEnabled(false);
  }
}

TEST_F(SkatePlays, TheNeutralZoneSkateCarriesThePuckToANewPointEachStage) {
  s().PlaySoundFile = "PokNZ1.wav";
  // Lane 120; the target at 3250 level with him is turned 1000 down; 950 across is short: 2.5.
  Show(P::NeutZfrLeft, kind::NZ, {{1, 4}, {1, 28}, {1, 4}, {2, 28}, {10, 34}, {1, 6}});
  EXPECT_EQ(h.sounds().back(), "PokNZ1");
  EXPECT_EQ(rink->ImgJoueur.picture(), library::Pose(20));
  ExpectAt(rink->ImgJoueur, 2300, 120);
  ExpectAt(rink->ShpePuckLeft, 2360, 1280);
  EXPECT_TRUE(rink->ShpePuckLeft.visible());
  EXPECT_FALSE(rink->ShpePuckMid.visible() || rink->ShpePuckRight.visible() || rink->ShpePuckXample2.visible());
  ExpectAt(rink->ShpePuckMid, 3250, 1120);
  ExpectPath(202, 212, PathDirWord::LeftPTopP);
  EXPECT_EQ(rink->TimerGdPck.interval(), 150);
  EXPECT_EQ(TicksToArrival(), 5);
  ExpectAt(rink->ImgJoueur, 3250, 1120);
  ExpectAt(rink->ShpePuckLeft, 3310, 2280);

  // From where he stopped, to the capped last column (4400) far below: 1080 down is middle, 2.4.
  NextStage({{4, 4}, {28, 28}, {34, 34}, {4, 4}});
  ExpectAt(rink->ShpePuckMid, 4400, 2200);
  ExpectAt(rink->ImgJoueur, 3250, 1120);
  ExpectAt(rink->ShpePuckLeft, 3310, 2280);
  ExpectPath(235, 221, PathDirWord::LeftPTopP);
  EXPECT_EQ(h.sounds().back(), "PokNZ1");
  rink->TimerPukZoom1.setEnabled(false);

  // From the right: a straight skate (500 across, 540 up) is turned 800 back, then short: 3.0.
  s().PlaySoundFile = "na";
  const std::size_t sounds = h.sounds().size();
  Show(P::NeutZfrRght, kind::NZ, {{3, 4}, {28, 28}, {3, 4}, {1, 28}, {34, 34}, {1, 3}, {6, 6}});
  EXPECT_EQ(h.sounds().size(), sounds);
  EXPECT_EQ(rink->ImgJoueur.picture(), library::Pose(21));
  ExpectAt(rink->ImgJoueur, 4800, 1660);
  ExpectAt(rink->ShpePuckRight, 5440, 2820);
  ExpectAt(rink->ShpePuckMid, 4000, 1120);
  ExpectPath(204, 138, PathDirWord::LeftMTopM);
}

TEST_F(SkatePlays, TheOffensiveZoneSkateGoesToASpotOfTheZone) {
  struct Row {
    P code;
    animtest::Draws draws;  // lane, target lane, target column, speed
    int lane, targetLeft, targetTop;
    int stepX, stepY;
    int arrivesAt;
  };
  const Row rows[] = {
      // Column 100 at 2100 is lifted to 1600; 1480 down is middle: 2.5.
      {P::OZoneLeft, {{1, 4}, {1, 27}, {4, 4}, {23, 27}, {1, 24}, {1, 4}}, 120, 100, 1600, 552, 315, 6},
      // Column 700 at 900 goes down to 2200; the shorter offset (1580) is long: no factor, about 12 ticks.
      {P::OZoneLeft, {{2, 4}, {1, 27}, {2, 4}, {15, 27}, {7, 24}}, 620, 700, 2200, 170, 134, 12},
  };
  s().PlaySoundFile = "PokOZ1.wav";
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.code << " lane " << r.lane);
    Show(r.code, kind::OZ, r.draws);
    EXPECT_EQ(h.sounds().back(), "PokOZ1");
    EXPECT_EQ(rink->ImgJoueur.picture(), library::Pose(25));
    ExpectAt(rink->ImgJoueur, 2700, r.lane);
    ExpectAt(rink->ShpePuckLeft, 2960, r.lane + 1200);
    ExpectAt(rink->ShpePuckMid, r.targetLeft, r.targetTop);
    ExpectPath(r.stepX, r.stepY, PathDirWord::LeftMTopP);
    EXPECT_FALSE(rink->ShpePuckXample2.visible());
    EXPECT_EQ(TicksToArrival(), r.arrivesAt);
    ExpectAt(rink->ImgJoueur, r.targetLeft, r.targetTop);
    ExpectAt(rink->ShpePuckLeft, r.targetLeft + 260, r.targetTop + 1200);
    rink->TimerPukZoom1.setEnabled(false);
  }
  // The right end: the skater at 4600 with the puck 280 right of him.
  Show(P::OZoneRght, kind::OZ, {{1, 4}, {1, 27}, {1, 4}, {1, 27}, {23, 23}, {1, 4}});
  EXPECT_EQ(rink->ImgJoueur.picture(), library::Pose(24));
  ExpectAt(rink->ImgJoueur, 4600, 120);
  ExpectAt(rink->ShpePuckRight, 4880, 1320);
  ExpectAt(rink->ShpePuckMid, 7200, 1600);
}

// The hidden puck skates along with the zone skates, one step a tick until the arrival; a check shown
// afterwards with another card on the table starts its checker from where the puck was left.
TEST_F(SkatePlays, TheHiddenPuckSkatesAlongAndACheckStartsFromIt) {
  struct Row {
    P code;
    CardCode kind;
    animtest::Draws draws;
    int arrivesAt;
    int puckLeft, puckTop;  // from 4000, 1500 by (arrivesAt - 1) steps
  };
  const Row rows[] = {
      {P::OZoneLeft, kind::OZ, {{1, 4}, {1, 27}, {4, 4}, {23, 27}, {1, 24}, {1, 4}}, 6, 4000 - 5 * 552, 1500 + 5 * 315},
      {P::NeutZfrLeft, kind::NZ, {{1, 4}, {1, 28}, {1, 4}, {2, 28}, {10, 34}, {1, 6}}, 5, 4000 + 4 * 202,
       1500 + 4 * 212},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.code);
    rink->ShpePuckXample2.move(4000, 1500);
    Show(r.code, r.kind, r.draws);
    EXPECT_FALSE(rink->ShpePuckXample2.visible());
    EXPECT_EQ(TicksToArrival(), r.arrivesAt);
    ExpectAt(rink->ShpePuckXample2, r.puckLeft, r.puckTop);
    EXPECT_FALSE(rink->ShpePuckXample2.visible());
    rink->TimerPukZoom1.setEnabled(false);

    const double skaterLeft = rink->ImgJoueur.left(), skaterTop = rink->ImgJoueur.top();
    s().PoseIndex = 3;
    Show(P::CheckLeft, r.kind, {{1, 4}, {1, 28}});
    ExpectAt(rink->ImgJoueurREF, r.puckLeft, r.puckTop);
    ExpectAt(rink->ShapeCircumFO, static_cast<int>(skaterLeft), static_cast<int>(skaterTop));
  }
}

// A steep approach is turned by the skater's column, but a skater at 1401, above 1800 and below 2000 in
// the left end, or at 5601 in the right end, is not turned at all.
TEST_F(SkatePlays, TheOffensiveSkateTurnsASteepApproachButAtItsGaps) {
  struct Row {
    P code;
    int skaterLeft;
    animtest::Draws draws;  // the later stage's target lane and column, turn, speed
    int targetLeft;
  };
  const Row rows[] = {
      {P::OZoneLeft, 1400, {{4, 4}, {27, 27}, {14, 24}, {1, 4}, {1, 6}}, 2400},
      {P::OZoneLeft, 1401, {{4, 4}, {27, 27}, {14, 24}, {1, 6}}, 1400},
      {P::OZoneLeft, 1900, {{4, 4}, {27, 27}, {19, 24}, {1, 6}}, 1900},
      {P::OZoneLeft, 2000, {{4, 4}, {27, 27}, {20, 24}, {5, 5}, {1, 6}}, 1100},
      {P::OZoneLeft, 1000, {{4, 4}, {27, 27}, {10, 24}, {1, 5}, {1, 4}}, 2400},
      {P::OZoneLeft, 1500, {{4, 4}, {27, 27}, {15, 24}, {1, 6}}, 2100},
      {P::OZoneRght, 5600, {{4, 4}, {27, 27}, {7, 23}, {1, 4}, {1, 4}}, 6700},
      {P::OZoneRght, 5601, {{4, 4}, {27, 27}, {7, 23}, {1, 6}}, 5600},
      {P::OZoneRght, 5800, {{4, 4}, {27, 27}, {9, 23}, {1, 6}}, 5200},
      {P::OZoneRght, 6100, {{4, 4}, {27, 27}, {12, 23}, {4, 4}, {1, 6}}, 5300},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.code << " skater at " << r.skaterLeft);
    s().PlayCode = r.code;
    s().TableKind = kind::OZ;
    s().TurnSide = TurnCode::PlyrTurn;
    s().GameFlags[flag::FirstFrame] = false;
    rink->ImgJoueur.move(r.skaterLeft, 1000);
    Script(r.draws);
    rink->animation.AnimePuckMove();
    ExpectAllDrawn();
    EXPECT_EQ(rink->ShpePuckMid.left(), r.targetLeft);
    EXPECT_EQ(rink->ShpePuckMid.top(), 2180);
    ExpectAt(rink->ImgJoueur, r.skaterLeft, 1000);
    rink->TimerGdPck.setEnabled(false);
  }
}

}  // namespace
