// The offside and the pass over two lines, typed from their set-ups with scripted draws: the skater, the
// markers and the puck's start, the steps and direction at each speed, the referee's call and its place,
// the tick at which the path mover shows the skater and ends the path, and the replay from the kept start.
#include <gtest/gtest.h>

#include "animation/path_play_fixture.h"
#include "shared/picture_library.h"

namespace {

using namespace game;
using P = PlayCodeWord;

struct StoppagePlays : animtest::PathPlayFixture {
  void ExpectCallHidden() {
    EXPECT_FALSE(rink->ImgJoueurREF.visible() || rink->LblPtyWhat.visible() || rink->ShapePty.visible());
  }
  void ExpectCallShown() {
    EXPECT_TRUE(rink->ImgJoueurREF.visible() && rink->LblPtyWhat.visible() && rink->ShapePty.visible());
  }
};

TEST_F(StoppagePlays, TheOffsideRunsToTheWaitingSkaterAndIsCalled) {
  struct Row {
    P code;
    animtest::Draws draws;  // lane band and step, start half and step, speed
    int lane, startTop;
    int stepX, stepY;
    PathDirWord dir;
    int skaterShowsAt, arrivesAt;
    bool needsCards;
  };
  const Row rows[] = {
      // Band 1, step 2: the skater at 120, his marker at 1360; the puck from the upper half at 1.3.
      {P::OffSideLeft, {{1, 4}, {2, 11}, {1, 4}, {1, 14}, {1, 3}}, 120, 120, 172, 161, PathDirWord::LeftMTopP, 5, 8, true},
      // Band 4, step 11, from the lower half at 1.9.
      {P::OffSideRght, {{4, 4}, {11, 11}, {4, 4}, {14, 14}, {3, 3}}, 2100, 3320, 300, 4, PathDirWord::LeftPTopP, 3, 6, false},
      // A lane of 200 whose marker stands level with a start at 1440: no vertical step, "TopP".
      {P::OffSideLeft, {{1, 4}, {4, 11}, {2, 4}, {12, 14}, {2, 3}}, 200, 1440, 211, 0, PathDirWord::LeftMTopP, 4, 7, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.code << " lane " << r.lane);
    const bool left = r.code == P::OffSideLeft;
    s().PlyrNeedsCards = r.needsCards;
    Show(r.code, kind::OS, r.draws);
    forms::Shape& marker = left ? rink->ShpePuckLeft : rink->ShpePuckRight;
    ExpectAt(rink->ImgJoueur, left ? 2000 : 5500, r.lane);
    EXPECT_EQ(rink->ImgJoueur.picture(), library::Pose(22));
    ExpectAt(marker, left ? 2280 : 5780, r.lane + 1240);
    ExpectAt(rink->ShpePuckMid, left ? 3600 : 4200, r.startTop);
    ExpectAt(rink->ShpePuckXample2, left ? 3600 : 4200, r.startTop);
    ExpectPath(r.stepX, r.stepY, r.dir);
    EXPECT_EQ(s().SpotX, left ? 3600 : 4200);
    EXPECT_EQ(s().SpotY, r.startTop);
    EXPECT_EQ(s().DirX, PathDirWord::na);
    EXPECT_FALSE(s().GameFlags[flag::FirstFrame]);
    EXPECT_EQ(rink->TimerGdPck.interval(), 100);

    // The call as it will show: its words, its place, the referee looking at the play.
    EXPECT_EQ(rink->LblPtyWhat.caption(), " HORS JEU");
    EXPECT_EQ(rink->LblPtyWhat.font().size, 14);
    EXPECT_FALSE(rink->LblPtyWhat.wordWrap());
    ExpectAt(rink->LblPtyWhat, left ? 4280 : 2420, 440);
    EXPECT_EQ(rink->LblPtyWhat.width(), 1320);
    EXPECT_EQ(rink->LblPtyWhat.height(), 705);
    ExpectAt(rink->ImgJoueurREF, left ? 3820 : 3500, 1320);
    EXPECT_EQ(rink->ImgJoueurREF.picture(), left ? library::RefLookR() : library::RefLookL());
    EXPECT_EQ(rink->ShapePty.left(), left ? 4040 : 2160);
    EXPECT_EQ(rink->ImgJoueurREF.toolTipText(), "Mise-au-Jeu Zone Neutre");
    ExpectCallHidden();
    EXPECT_FALSE(rink->ImgJoueur.visible() || marker.visible());
    EXPECT_TRUE(rink->ShpePuckXample2.visible());

    int shownAt = 0;
    const std::size_t sounds = h.sounds().size();
    for (int tick = 1; tick <= 20 && !rink->TimerPukZoom1.enabled(); ++tick) {
      rink->animation.TimerGdPck_Timer();
      if (!shownAt && rink->ImgJoueur.visible()) shownAt = tick;
      if (rink->TimerPukZoom1.enabled()) {
        EXPECT_EQ(tick, r.arrivesAt);
      }
    }
    EXPECT_TRUE(rink->TimerPukZoom1.enabled());
    EXPECT_EQ(shownAt, r.skaterShowsAt) << "the skater shows as the puck crosses the line";
    EXPECT_TRUE(marker.visible());
    ExpectCallShown();
    EXPECT_EQ(h.sounds().size(), sounds + (r.needsCards ? 1 : 0));

    // The next stage runs the same path from the same start, the call hidden again.
    NextStage({});
    ExpectAt(rink->ShpePuckXample2, left ? 3600 : 4200, r.startTop);
    ExpectPath(r.stepX, r.stepY, r.dir);
    ExpectCallHidden();
    rink->TimerPukZoom1.setEnabled(false);
  }
}

TEST_F(StoppagePlays, TheTwoZonePassRunsPastCentreIceAndIsCalled) {
  struct Row {
    P code;
    animtest::Draws draws;  // lane band and step, passer's third and step, passer's column, speed
    FaceOffSpotCode spot;
    const char* tip;
    int lane, passerLeft, passerTop;
    int stepX, stepY;
    PathDirWord dir;
    int arrivesAt;
    bool needsCards;
  };
  const Row rows[] = {
      // The passer's spot at its floor of 200; the first speed keeps a tenth of the distances.
      {P::TwoLPLeft, {{1, 4}, {1, 30}, {1, 3}, {1, 11}, {1, 16}, {1, 4}}, FaceOffSpotCode::FORightTop,
       "Mise-au-Jeu Zone Droite", 100, 1450, 200, 277, 78, PathDirWord::LeftPTopP, 10, true},
      // From deep in the right end at 1.8; the face-off at centre ice leaves the tooltip as it was.
      {P::TwoLPRght, {{4, 4}, {30, 30}, {3, 3}, {11, 11}, {16, 16}, {4, 4}}, FaceOffSpotCode::NZCtrIce, "before", 2400,
       6400, 3300, 497, 4, PathDirWord::LeftMTopM, 6, false},
      {P::TwoLPRght, {{2, 4}, {1, 30}, {2, 3}, {1, 11}, {1, 16}, {2, 4}}, FaceOffSpotCode::FOLeftBtm,
       "Mise-au-Jeu Zone Gauche", 680, 5650, 1200, 0, 0, PathDirWord::na, 0, true},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.code << " lane " << r.lane);
    const bool left = r.code == P::TwoLPLeft;
    s().PlyrNeedsCards = r.needsCards;
    s().FaceOffSpot = r.spot;
    rink->ImgJoueurREF.setToolTipText("before");
    Show(r.code, kind::TLP, r.draws);
    forms::Shape& passer = left ? rink->ShpePuckLeft : rink->ShpePuckRight;
    EXPECT_EQ(rink->ImgJoueurREF.toolTipText(), r.tip);
    ExpectAt(rink->ImgJoueur, left ? 3700 : 3500, r.lane);
    EXPECT_EQ(rink->ImgJoueur.picture(), library::Pose(left ? 43 : 42));
    ExpectAt(rink->ShpePuckMid, left ? 4220 : 3640, r.lane + 880);
    ExpectAt(passer, r.passerLeft, r.passerTop);
    ExpectAt(rink->ShpePuckXample2, r.passerLeft, r.passerTop);
    EXPECT_EQ(rink->TimerGdPck.interval(), 150);
    if (r.dir == PathDirWord::na) continue;  // the lane and the spot alone
    ExpectPath(r.stepX, r.stepY, r.dir);
    EXPECT_EQ(rink->LblPtyWhat.caption(), "PASSE de 2 ZONES");
    EXPECT_EQ(rink->LblPtyWhat.font().size, 12);
    ExpectAt(rink->LblPtyWhat, left ? 1125 : 5800, 345);
    EXPECT_EQ(rink->LblPtyWhat.width(), 1080);
    EXPECT_EQ(rink->LblPtyWhat.height(), 945);
    ExpectAt(rink->ImgJoueurREF, left ? 1920 : 5300, 1320);
    EXPECT_EQ(rink->ImgJoueurREF.picture(), left ? library::RefLookL() : library::RefLookR());
    EXPECT_EQ(rink->ShapePty.left(), left ? 720 : 5400);
    ExpectCallHidden();
    EXPECT_FALSE(rink->ImgJoueur.visible() || rink->ShpePuckMid.visible());

    const std::size_t sounds = h.sounds().size();
    EXPECT_EQ(TicksToArrival(), r.arrivesAt);
    EXPECT_TRUE(rink->ImgJoueur.visible() && rink->ShpePuckMid.visible());
    if (r.needsCards) {
      ExpectCallShown();
      EXPECT_EQ(h.sounds().back(), "PokTLP");
    } else {
      ExpectCallHidden();
      EXPECT_EQ(h.sounds().size(), sounds);
    }
    NextStage({});
    ExpectAt(rink->ShpePuckXample2, r.passerLeft, r.passerTop);
    ExpectCallHidden();
    rink->TimerPukZoom1.setEnabled(false);
  }
}

// With another card on the table the two-zone pass leaves the receiver and its marker where they stand
// and passes to wherever that marker is.
TEST_F(StoppagePlays, TheTwoZonePassUnderAnotherCardPassesToTheMarkerWhereItStands) {
  rink->ShpePuckMid.move(4000, 1000);
  rink->ImgJoueur.move(777, 555);
  Show(P::TwoLPLeft, kind::PSS, {{1, 4}, {1, 30}, {2, 3}, {1, 11}, {1, 16}, {1, 4}});
  ExpectAt(rink->ImgJoueur, 777, 555);
  ExpectAt(rink->ShpePuckMid, 4000, 1000);
  ExpectAt(rink->ShpePuckLeft, 1450, 1200);
  ExpectPath(255, 20, PathDirWord::LeftPTopM);
}

}  // namespace
