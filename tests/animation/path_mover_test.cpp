// The path mover and the pass in virtual time: each pass's steps, direction and arrival typed from the
// pass's arithmetic (lanes, columns, speed bands) with scripted draws; the arrivals of the skaters, the
// checker and the whistle plays; the goal light and the wrist shot's sounds at exact points.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "animation/animation_fixture.h"
#include "animation/dispatch_tables.h"
#include "animation/path_kit.h"
#include "animation/play_routines.h"
#include "board/carried_puck.h"
#include "shared/picture_library.h"

namespace {

using namespace game;

struct PathMover : animtest::AnimationFixture {
  // Ticks the mover until the stage pause starts; the number of ticks it took.
  int TicksToArrival(int limit = 60) {
    for (int tick = 1; tick <= limit; ++tick) {
      rink->animation.TimerGdPck_Timer();
      if (rink->TimerPukZoom1.enabled()) return tick;
    }
    return 0;
  }
};

TEST(PathSteps, ATenthOfEachOffsetHalvesToEven) {
  const PathSteps p = StepsBetween(100, 100, 125, 65);
  EXPECT_EQ(p.stepX, 2);  // 25 / 10
  EXPECT_EQ(p.stepY, 4);  // 35 / 10
  EXPECT_EQ(JoinedDir(p.dirX, p.dirY), PathDirWord::LeftPTopM);
  const PathSteps level = StepsBetween(500, 300, 100, 300);
  EXPECT_EQ(level.stepY, 0);
  EXPECT_EQ(JoinedDir(level.dirX, level.dirY), PathDirWord::LeftMTopP);
}

TEST_F(PathMover, EachPassFliesItsStepsToTheReceiver) {
  struct Row {
    PlayCodeWord code;
    std::vector<std::pair<int, int>> draws;  // value, range, in the set-up's order
    int startLeft, startTop, targetLeft, targetTop, receiverLeft, receiverTop;
    int stepX, stepY;
    PathDirWord dir;
    int ticks;            // the arrival tick
    int lastLeft, lastTop;  // the puck as the arrival finds it
  };
  const Row rows[] = {
      // Middle pass across (dx 1400 > dy 1080): +30 %.
      {PlayCodeWord::PASSRght, {{1, 4}, {1, 4}, {1, 27}, {1, 5}, {1, 14}, {1, 13}, {1, 10}, {1, 3}},
       4000, 120, 5400, 1200, 5100, 120, 182, 140, PathDirWord::LeftPTopP, 8, 5274, 1100},
      // Short pass (500 across, 60 up): times the speed factor 3.0.
      {PlayCodeWord::OZPSSRight, {{4, 4}, {2, 4}, {1, 27}, {3, 5}, {1, 14}, {1, 6}, {4, 4}},
       5500, 1800, 6000, 1740, 5700, 660, 150, 18, PathDirWord::LeftPTopM, 4, 5950, 1746},
      // Long pass (2900 across): a tenth of each offset.
      {PlayCodeWord::NZPSSLft, {{1, 4}, {1, 4}, {1, 27}, {1, 5}, {1, 14}, {11, 11}, {1, 15}},
       1000, 120, 3900, 1240, 3600, 120, 290, 112, PathDirWord::LeftPTopP, 11, 3900, 1240},
      // To the blue line, leftwards, middle (dx 1260 > dy 1020): +50 %; the receiver's column is fixed.
      {PlayCodeWord::NzPSSBluLeft, {{2, 4}, {1, 4}, {2, 27}, {2, 5}, {2, 14}, {1, 12}, {2, 3}},
       3900, 240, 2640, 1260, 2200, 140, 189, 153, PathDirWord::LeftMTopP, 7, 2766, 1158},
  };
  settings().NoviceSpeed = false;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.code);
    s().PlaySoundFile = "na";
    // The pacing draws of the launch come first.
    for (auto [value, range] : {std::pair{1, 5}, {1, 9}, {1, 5}, {1, 2}, {1, 4}, {1, 3}, {1, 2}}) h.scriptDraw(value, range);
    for (auto [value, range] : r.draws) h.scriptDraw(value, range);
    Launch(r.code, TurnCode::PlyrTurn, PuckPaceWord::OldCard, kind::PSS);
    ExpectNoDrawMismatch();
    rink->TimerGdPck.setEnabled(false);  // ticked by hand below
    EXPECT_EQ(s().StepX, r.stepX);
    EXPECT_EQ(s().StepY, r.stepY);
    EXPECT_EQ(s().PathDir, r.dir);
    EXPECT_EQ(s().SpotX, r.startLeft);
    EXPECT_EQ(s().SpotY, r.startTop);
    EXPECT_EQ(s().DirX, PathDirWord::na);
    EXPECT_EQ(s().SpeedFactor, 0);
    EXPECT_FALSE(s().GameFlags[flag::FirstFrame]);
    EXPECT_EQ(rink->ShpePuckXample2.left(), r.startLeft);
    EXPECT_EQ(rink->ShpePuckXample2.top(), r.startTop);
    const forms::Shape& target = r.code == PlayCodeWord::PASSRght || r.code == PlayCodeWord::OZPSSRight ? rink->ShpePuckRight
                                 : r.code == PlayCodeWord::NZPSSLft                                      ? rink->ShpePuckMid
                                                                                                         : rink->ShpePuckLeft;
    EXPECT_EQ(target.left(), r.targetLeft);
    EXPECT_EQ(target.top(), r.targetTop);
    EXPECT_EQ(rink->ImgJoueur.left(), r.receiverLeft);
    EXPECT_EQ(rink->ImgJoueur.top(), r.receiverTop);
    EXPECT_FALSE(target.visible());
    EXPECT_FALSE(rink->ImgJoueur.visible()) << "the receiver hides while the puck flies";

    for (int tick = 1; tick < r.ticks; ++tick) rink->animation.TimerGdPck_Timer();
    EXPECT_FALSE(rink->TimerPukZoom1.enabled());
    EXPECT_EQ(rink->ShpePuckXample2.left(), r.lastLeft);
    EXPECT_EQ(rink->ShpePuckXample2.top(), r.lastTop);
    rink->TimerGdPck.setEnabled(true);
    rink->animation.TimerGdPck_Timer();
    EXPECT_TRUE(rink->TimerPukZoom1.enabled()) << "arrived at tick " << r.ticks;
    EXPECT_FALSE(rink->TimerGdPck.enabled());
    EXPECT_FALSE(rink->ShpePuckXample2.visible());
    EXPECT_TRUE(target.visible());
    EXPECT_TRUE(rink->ImgJoueur.visible());
    EXPECT_EQ(rink->ImgJoueur.picture(), library::Pose(r.receiverLeft == 2200 || r.code == PlayCodeWord::PASSLft ? 26 : 27));

    // The next stage flies the same path again, with no new draw.
    rink->animation.TimerPukZoom1_Timer();
    EXPECT_EQ(rink->ShpePuckXample2.left(), r.startLeft);
    EXPECT_EQ(rink->ShpePuckXample2.top(), r.startTop);
    EXPECT_EQ(s().StepX, r.stepX);
    EXPECT_TRUE(rink->TimerGdPck.enabled());
    ExpectNoDrawMismatch();
    rink->TimerGdPck.setEnabled(false);
  }
}

TEST_F(PathMover, ThePassSoundsItsSoundFileOrNothing) {
  const std::pair<const char*, const char*> rows[] = {
      {"PokSPass1.wav", "PokSPass1"}, {"PokSPass2.wav", "PokSPass2"}, {"PokWS1.wav", nullptr}, {"na", nullptr}};
  for (auto [file, sound] : rows) {
    s().PlaySoundFile = file;
    const std::size_t before = h.sounds().size();
    Launch(PlayCodeWord::LeftPSSLeft, TurnCode::PlyrTurn);
    if (sound) {
      ASSERT_EQ(h.sounds().size(), before + 1) << file;
      EXPECT_EQ(h.sounds().back(), sound);
    } else {
      EXPECT_EQ(h.sounds().size(), before) << file;
    }
    rink->TimerGdPck.setEnabled(false);
  }
}

// A skater skates to its target and stands on it exactly, the puck's marker at its stick. One with no
// diagonal direction never moves: it is set on its target at the first tick, and its stage still ends.
TEST_F(PathMover, ASkaterArrivesExactlyOnItsTarget) {
  struct Row {
    PlayCodeWord code;
    PathDirWord dir;
    int pose;
    int ticks;
    forms::Shape* marker;
    int markerLeft, markerTop;
  };
  const Row rows[] = {
      {PlayCodeWord::RcverZoneRght, PathDirWord::LeftPTopP, 32, 10, &rink->ShpePuckRight, 2420, 3200},
      {PlayCodeWord::RcverNtrlZne, PathDirWord::LeftPTopP, 33, 10, &rink->ShpePuckLeft, 2280, 3200},
      {PlayCodeWord::OZoneLeft, PathDirWord::LeftPTopP, 100, 10, &rink->ShpePuckLeft, 2260, 3200},
      {PlayCodeWord::NeutZfrRght, PathDirWord::LeftPTopP, 100, 10, &rink->ShpePuckRight, 2640, 3160},
      {PlayCodeWord::ItceptLeft, PathDirWord::LeftPTopP, 15, 10, &rink->ShpePuckLeft, 2620, 2960},
      {PlayCodeWord::OZoneLeft, PathDirWord::na, 100, 1, &rink->ShpePuckLeft, 2260, 3200},
      {PlayCodeWord::ItceptRight, PathDirWord::LRght, 16, 1, &rink->ShpePuckRight, 2060, 2960},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.code << " " << r.dir);
    s().PlayCode = r.code;
    s().PathDir = r.dir;
    s().PoseIndex = r.pose;
    s().StepX = s().StepY = 100;
    s().GameFlags[flag::FirstFrame] = false;
    rink->ImgJoueur.move(1000, 1000);
    rink->ShapeCircumFO.move(2000, 2000);
    rink->ShpePuckMid.move(2000, 2000);
    rink->TimerGdPck.setEnabled(true);
    EXPECT_EQ(TicksToArrival(), r.ticks);
    EXPECT_EQ(rink->ImgJoueur.left(), 2000);
    EXPECT_EQ(rink->ImgJoueur.top(), 2000);
    EXPECT_EQ(r.marker->left(), r.markerLeft);
    EXPECT_EQ(r.marker->top(), r.markerTop);
    EXPECT_EQ(s().PathDir, PathDirWord::na);
    EXPECT_FALSE(rink->TimerGdPck.enabled());
    rink->TimerPukZoom1.setEnabled(false);
  }
}

// The checker makes contact within 200 twips of the checked skater from the side its pose faces; a
// checker facing neither way makes it by its direction of travel, and the check's stage still ends.
TEST_F(PathMover, TheCheckerMakesContact) {
  for (int pose : {3, 7}) {
    SCOPED_TRACE(pose);
    s().PlayCode = PlayCodeWord::CheckLeft;
    s().TableKind = kind::CHK;
    s().PathDir = PathDirWord::LeftMTopP;
    s().PoseIndex = pose;
    s().StepX = 100;
    s().StepY = 0;
    s().PlaySoundFile = "PokCHKCrowdRoar.wav";
    rink->ImgJoueurREF.move(3000, 1000);
    rink->ImgJoueurREF.setVisible(true);
    rink->ImgJoueur.move(2000, 1000);
    rink->ShpePuckLeft.setVisible(false);
    rink->TimerGdPck.setEnabled(true);
    int ticks = 0;
    while (rink->TimerGdPck.enabled() && ticks < 30) {
      rink->animation.TimerGdPck_Timer();
      ++ticks;
    }
    EXPECT_EQ(ticks, 9) << "contact at x 2200";
    EXPECT_EQ(rink->ImgJoueurREF.left(), 2200);
    EXPECT_EQ(h.sounds().back(), "PokCHKCrowdRoar");
    EXPECT_FALSE(rink->ImgJoueurREF.visible());
    EXPECT_TRUE(rink->ImgJoueur.visible());
    EXPECT_TRUE(h.runUntil([&] { return rink->TimerPukZoom1.enabled(); }, 5000)) << "the check's stage ends";
    rink->TimerPukZoom1.setEnabled(false);
    rink->TimerPukZoom2.setEnabled(false);
  }
}

// The offside puck shows the offside skater as it passes the line and the call at its marker; the whistle
// sounds only while side 1 waits for new cards.
TEST_F(PathMover, TheOffsideCallAndItsWhistle) {
  for (bool needsCards : {true, false}) {
    SCOPED_TRACE(needsCards);
    s().PlayCode = PlayCodeWord::OffSideLeft;
    s().PathDir = PathDirWord::LeftMTopP;
    s().StepX = 200;
    s().StepY = 0;
    s().PlyrNeedsCards = needsCards;
    rink->ShpePuckXample2.move(4000, 1000);
    game::ShowThePuck(rink->state, *rink, rink->ShpePuckXample2);
    rink->ShpePuckLeft.move(1000, 1000);
    for (forms::Control* c : std::initializer_list<forms::Control*>{&rink->ImgJoueur, &rink->ImgJoueurREF,
                                                                    &rink->LblPtyWhat, &rink->ShapePty,
                                                                    &rink->ShpePuckLeft})
      c->setVisible(false);
    rink->TimerGdPck.setEnabled(true);
    const std::size_t before = h.sounds().size();
    for (int tick = 1; tick <= 5; ++tick) rink->animation.TimerGdPck_Timer();  // 4000 down to 3200
    EXPECT_FALSE(rink->ImgJoueur.visible());
    rink->animation.TimerGdPck_Timer();  // at 3000
    EXPECT_TRUE(rink->ImgJoueur.visible());
    EXPECT_EQ(TicksToArrival(), 10) << "at 1200 the next tick finds it within reach of 1000";
    EXPECT_TRUE(rink->ShpePuckLeft.visible() && rink->ImgJoueurREF.visible() && rink->LblPtyWhat.visible() &&
                rink->ShapePty.visible());
    EXPECT_FALSE(rink->ShpePuckXample2.visible());
    EXPECT_EQ(h.sounds().size(), before + (needsCards ? 1 : 0));
    if (needsCards) {
      EXPECT_EQ(h.sounds().back(), "PokOS");
    }
    rink->TimerPukZoom1.setEnabled(false);
  }
}

TEST_F(PathMover, TheGoalLightCyclesItsSixPictures) {
  s().TableKind = kind::SCRS;
  s().PlayCode = PlayCodeWord::NoPuckMove;
  s().GoalLightFrame = 0;
  std::vector<int> shown;
  for (int tick = 0; tick < 8; ++tick) {
    rink->animation.TimerGdPck_Timer();
    for (int n = 1; n <= 6; ++n)
      if (rink->ImgGoalLight(0).picture() == rink->ImgGoalLight(n).picture()) shown.push_back(n);
  }
  EXPECT_EQ(shown, (std::vector<int>{1, 2, 3, 4, 5, 6, 1, 2}));
  // Not while another card is on the table.
  s().TableKind = kind::PSS;
  rink->ImgGoalLight(0).setPicture({});
  rink->animation.TimerGdPck_Timer();
  EXPECT_FALSE(rink->ImgGoalLight(0).picture());
}

// The wrist shot from the top sounds where its puck passes given points exactly.
TEST_F(PathMover, TheWristShotSoundsAtItsPoints) {
  struct Row {
    PlayCodeWord code;
    int tick, from;
    PathDirWord dir;
    const char* file;
    const char* sound;
    int atTick;
  };
  const Row rows[] = {
      {PlayCodeWord::WSRghtTop, 100, 6000, PathDirWord::LRght, "PokWS1.wav", "PokWS1", 4},
      {PlayCodeWord::WSRghtTop, 100, 6000, PathDirWord::LRght, "PokWS2.wav", "PokWS2", 5},
      {PlayCodeWord::WSLftTop, 200, 1560, PathDirWord::RLeft, "PokWS2.wav", "PokWS2", 1},
      {PlayCodeWord::WSRghtTop, 300, 6000, PathDirWord::LRght, "PokWS1.wav", "PokWS1", 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.code << " " << r.tick << " " << r.file);
    s().PlayCode = r.code;
    s().ZoomTickMs = r.tick;
    s().PathDir = r.dir;
    s().PlaySoundFile = r.file;
    rink->ShpePuckXample2.move(r.from, 1000);
    int soundedAt = 0;
    for (int tick = 1; tick <= 6 && !soundedAt; ++tick) {
      const std::size_t before = h.sounds().size();
      rink->animation.TimerGdPck_Timer();
      if (h.sounds().size() > before) {
        EXPECT_EQ(h.sounds().back(), r.sound);
        soundedAt = tick;
      }
    }
    EXPECT_EQ(soundedAt, r.atTick);
  }
}

}  // namespace
