// Table hockey's step as tables: the boards and the strict goal mouths, the goal's restart, the latches'
// release, the computer's mallet, the hits with their push-out and new speed, and the texts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "presentation/table_hockey_physics.h"

namespace {

using namespace game;

// A table whose mallets stand far from the puck: the player's in the bottom right corner, the computer's
// at the top of the right end, where it only drifts left.
AirHockeyTable Table(float x, float y, float vx, float vy) {
  AirHockeyTable t;
  t.PuckX = x;
  t.PuckY = y;
  t.PuckVX = vx;
  t.PuckVY = vy;
  t.CompMalletX = 7000;
  t.CompMalletY = 0;
  return t;
}
constexpr float FarLeft = 7515, FarTop = 3195;

TEST(AirHockeyStep, BoardsBounceAndMouthsTakeThePuckStrictly) {
  struct Row {
    const char* what;
    float x, y, vx, vy;
    float wantX, wantY, wantVX, wantVY;
    bool goalFlag;
    int beeps;
  };
  const Row rows[] = {
      {"top board", 1000, -50, 200, -100, 1200, 130, 200, 80, false, 1},
      {"left board", -30, 1000, -150, 10, 150, 1010, 120, 10, false, 1},
      {"left mouth", -30, 1800, -150, 10, -30, 1800, -150, 10, true, 0},
      {"left end at the mouth's top", -30, 1440, -150, 10, 150, 1450, 120, 10, false, 1},
      {"left end at the mouth's bottom", -30, 2160, -150, 0, 150, 2160, 120, 0, false, 1},
      {"bottom board", 2000, 3450, 0, 100, 2000, 3270, 0, -80, false, 1},
      {"right board", 7850, 500, 150, 0, 7630, 500, -120, 0, false, 1},
      {"right mouth", 7850, 2000, 150, 0, 7850, 2000, 150, 0, true, 0},
      {"right end at the mouth's bottom", 7850, 2160, 150, 0, 7630, 2160, -120, 0, false, 1},
      {"right end at the mouth's top", 7850, 1440, 150, 0, 7630, 1440, -120, 0, false, 1},
      {"corner", -20, -10, -100, -50, 100, 50, 80, 40, false, 2},
      {"first game's start", 360, 3720, 200, 0, 560, 3080, 200, 0, false, 1},
      {"open ice", 3000, 2000, 30, -20, 3030, 1980, 30, -20, false, 0},
  };
  for (const Row& r : rows) {
    AirHockeyTable t = Table(r.x, r.y, r.vx, r.vy);
    const AirStepResult got = AirHockeyStep(t, FarLeft, FarTop);
    EXPECT_FLOAT_EQ(t.PuckX, r.wantX) << r.what;
    EXPECT_FLOAT_EQ(t.PuckY, r.wantY) << r.what;
    EXPECT_FLOAT_EQ(t.PuckVX, r.wantVX) << r.what;
    EXPECT_FLOAT_EQ(t.PuckVY + 0.0f, r.wantVY) << r.what;
    EXPECT_EQ(t.AirGoalFlag, r.goalFlag) << r.what;
    EXPECT_EQ(got.beeps, r.beeps) << r.what;
    EXPECT_EQ(got.goal, AirScorer::none) << r.what;
  }
}

// The step after a puck entered a mouth scores and restarts it from the centre line at the same height,
// moving right at 100; nothing else moves on that step.
TEST(AirHockeyStep, TheNextStepScoresAndRestartsFromTheCentre) {
  struct Row {
    float x, y;
    AirScorer scorer;
  };
  const Row rows[] = {{-30, 1800, AirScorer::Player}, {99, 1500, AirScorer::Player}, {7850, 2000, AirScorer::Computer},
                      {100, 1500, AirScorer::Computer}};
  for (const Row& r : rows) {
    AirHockeyTable t = Table(r.x, r.y, -150, 10);
    t.AirGoalFlag = true;
    const AirStepResult got = AirHockeyStep(t, FarLeft, FarTop);
    EXPECT_EQ(got.goal, r.scorer) << r.x;
    EXPECT_FLOAT_EQ(t.PuckX, 3990) << r.x;
    EXPECT_FLOAT_EQ(t.PuckY, r.y) << r.x;
    EXPECT_FLOAT_EQ(t.PuckVX, 100) << r.x;
    EXPECT_FLOAT_EQ(t.PuckVY, 0) << r.x;
    EXPECT_FALSE(t.AirGoalFlag) << r.x;
    EXPECT_FLOAT_EQ(t.CompMalletX, 7000) << r.x;
    EXPECT_FLOAT_EQ(t.PlyrMalletX, 0) << r.x;
  }
}

// The player's latch goes when the puck moves down or hardly up or down, the computer's otherwise.
TEST(AirHockeyStep, LatchesAreReleasedByThePucksUpAndDown) {
  struct Row {
    float vy;
    bool plyrLatch, compLatch;
  };
  const Row rows[] = {{10, false, true}, {16, false, true}, {0, false, true}, {-10, false, true},
                      {-14.9f, false, true}, {-15, true, false}, {-20, true, false}};
  for (const Row& r : rows) {
    AirHockeyTable t = Table(3000, 2000, 10, r.vy);
    t.PlyrLatch = t.CompLatch = true;
    AirHockeyStep(t, FarLeft, FarTop);
    EXPECT_EQ(t.PlyrLatch, r.plyrLatch) << r.vy;
    EXPECT_EQ(t.CompLatch, r.compLatch) << r.vy;
  }
}

// The computer's mallet after the puck has moved: up or down by the table's min of the puck's speed and 70,
// then sideways; it never leaves the rink picture.
TEST(AirHockeyStep, TheComputersMalletChasesThePuck) {
  struct Row {
    const char* what;
    float x, y, vx, vy;   // the puck before the step
    float malletX, malletY;
    float wantX, wantY;
  };
  const Row rows[] = {
      {"puck below, moving right slowly", 1000, 2000, 50, 0, 2000, 1000, 1760, 1050},
      {"puck below, moving left: down at the cap", 1000, 2000, -100, 0, 2000, 1000, 1760, 1070},
      {"puck above, fast", 1000, 500, 100, 0, 2000, 1000, 1760, 930},
      {"puck above, slow", 1000, 500, 30, 0, 2000, 1000, 1760, 970},
      {"mallet well left of the puck", 2000, 2000, 10, 0, 1000, 1000, 1100, 1010},
      {"puck on the right half", 5000, 2000, 10, 0, 1000, 1000, 880, 1010},
      {"puck near the left board moving down", 300, 2000, 10, 30, 100, 1000, 200, 1010},
      {"mallet at the left board", 5000, 2000, 10, 0, 0, 1000, 0, 1010},
      {"kept above the bottom of the rink", 2000, 3300, 100, 0, 1000, 3180, 1100, 3195},
      {"kept below the top of the rink", 2000, 10, 100, 0, 1000, 30, 1100, 0},
      {"kept right of the left board", 200, 2000, 10, 0, 100, 1000, 0, 1010},
  };
  for (const Row& r : rows) {
    AirHockeyTable t = Table(r.x, r.y, r.vx, r.vy);
    t.CompMalletX = r.malletX;
    t.CompMalletY = r.malletY;
    AirHockeyStep(t, FarLeft, FarTop);
    EXPECT_FLOAT_EQ(t.CompMalletX, r.wantX) << r.what;
    EXPECT_FLOAT_EQ(t.CompMalletY, r.wantY) << r.what;
    EXPECT_FLOAT_EQ(t.CompMalletOldX, r.malletX) << r.what;
    EXPECT_FLOAT_EQ(t.CompMalletOldY, r.malletY) << r.what;
  }
}

// A mallet within reach of the puck pushes it out to the reach, turns its speed and adds its own motion.
TEST(AirHockeyStep, MalletHits) {
  struct Row {
    const char* what;
    float x, y, vx, vy;              // the puck before the step
    float stickX, stickY;            // the player's mallet now
    float oldStickX, oldStickY;      // where it stood on the step before
    float compX, compY;              // the computer's mallet before the step
    bool plyrLatch;
    float wantX, wantY, wantVX, wantVY;
    int beeps;
  };
  const Row rows[] = {
      {"player, straight along x", 6000, 2000, 100, 0, 6300, 2000, 6300, 2000, 7000, 0, false, 6060, 2000, 100, 0, 1},
      {"player, at 45 degrees", 6000, 1900, 100, 0, 6200, 2000, 6200, 2000, 7000, 0, false, 6030.2944f, 1830.2944f,
       -0.0295f, -100, 1},
      {"player's mallet moving left", 6000, 2000, 100, 0, 6300, 2000, 6400, 2000, 7000, 0, false, 6060, 2000, 100, -100,
       1},
      {"player latched", 6000, 2000, 100, -20, 6300, 2000, 6300, 2000, 7000, 0, true, 6100, 1980, 100, -20, 0},
      {"player, puck on the mallet's corner", 6200, 2000, 100, 0, 6300, 2000, 6300, 2000, 7000, 0, false, 6060, 2000,
       100, 0, 1},
      {"computer", 1000, 2000, -100, 0, FarLeft, FarTop, FarLeft, FarTop, 1000, 1900, false, 994.6726f, 2020.287f,
       -76.556f, -193.705f, 1},
  };
  for (const Row& r : rows) {
    AirHockeyTable t = Table(r.x, r.y, r.vx, r.vy);
    t.PlyrMalletX = r.oldStickX;
    t.PlyrMalletY = r.oldStickY;
    t.CompMalletX = r.compX;
    t.CompMalletY = r.compY;
    t.PlyrLatch = r.plyrLatch;
    const AirStepResult got = AirHockeyStep(t, r.stickX, r.stickY);
    EXPECT_NEAR(t.PuckX, r.wantX, 0.01) << r.what;
    EXPECT_NEAR(t.PuckY, r.wantY, 0.01) << r.what;
    EXPECT_NEAR(t.PuckVX, r.wantVX, 0.01) << r.what;
    EXPECT_NEAR(t.PuckVY, r.wantVY, 0.01) << r.what;
    EXPECT_EQ(got.beeps, r.beeps) << r.what;
    EXPECT_TRUE(r.what == std::string("computer") ? t.CompLatch : t.PlyrLatch) << r.what;
  }
}

// A mallet that keeps touching the puck strikes it once.
TEST(AirHockeyStep, AMalletStrikesOnceUntilReleased) {
  AirHockeyTable t = Table(6000, 2000, 10, -20);
  t.PlyrMalletX = 6150;
  t.PlyrMalletY = 2000;
  EXPECT_EQ(AirHockeyStep(t, 6150, 2000).beeps, 1);
  t.PuckVX = 0;
  t.PuckVY = -20;
  t.PuckX = 6100;
  EXPECT_EQ(AirHockeyStep(t, 6150, 2000).beeps, 0);
  EXPECT_FLOAT_EQ(t.PuckX, 6100);
  EXPECT_TRUE(t.PlyrLatch);
}

TEST(Nvitesse, TurnsBothSpeedsByTwiceTheAngle) {
  struct Row {
    float v1, v2, dx, dy, want1, want2;
  };
  const float r3 = std::sqrt(3.0f);
  const Row rows[] = {
      {0, 100, 1, 0, 0, 100},   {0, 100, 1, 1, 100, 0},         {30, 40, 1, -1, -40, -30},
      {10, 20, r3, 1, 12.3205f, 18.6603f},
      // Straight along y (dx 0) the angle is a quarter turn: V1 kept, V2 turned back.
      {30, 40, 0, 5, 30, -40}, {30, 40, 0, -5, 30, -40}, {30, 40, 0, 0, 30, -40},
  };
  for (const Row& r : rows) {
    float v1 = r.v1, v2 = r.v2;
    nvitesse(v1, v2, r.dx, r.dy);
    EXPECT_NEAR(v1, r.want1, 1e-3) << r.dx << "," << r.dy;
    EXPECT_NEAR(v2, r.want2, 1e-3) << r.dx << "," << r.dy;
  }
}

TEST(AirMaxMin, TheTablesOwnRule) {
  struct Row {
    float a, b, max, min;
  };
  const Row rows[] = {{3, 5, 5, 3}, {5, 3, 5, 3}, {70, 70, 70, 70}, {0, 70, 70, 0},
                      {-2, 70, 70, 70}, {-100, 70, 70, 70}, {100, 70, 100, 70}};
  for (const Row& r : rows) {
    EXPECT_FLOAT_EQ(AirMax(r.a, r.b), r.max) << r.a << "," << r.b;
    EXPECT_FLOAT_EQ(AirMin(r.a, r.b), r.min) << r.a << "," << r.b;
  }
}

// The mallet's corner 120 up and left of the mouse, never left of the centre line nor off the rink.
TEST(PlayerMallet, FollowsTheMouseOnTheRightHalf) {
  struct Row {
    float x, y, left, top;
  };
  const Row rows[] = {{5000, 2000, 4880, 1880}, {3000, 2000, 3990, 1880}, {4110, 500, 3990, 380},
                      {8000, 3675, 7515, 3195}, {5000, 50, 4880, 0}};
  for (const Row& r : rows) {
    const AirMallet at = PlayerMalletAt(r.x, r.y);
    EXPECT_FLOAT_EQ(at.left, r.left) << r.x << "," << r.y;
    EXPECT_FLOAT_EQ(at.top, r.top) << r.x << "," << r.y;
  }
}

TEST(AirGoalMessage, TheHigherScoreFirstThenWhoScored) {
  struct Row {
    int player, computer;
    AirScorer scorer;
    const char* want;
  };
  const Row rows[] = {{3, 1, AirScorer::Player, "3 à 1 Joueur COMPTE"},
                      {1, 3, AirScorer::Player, "3 à 1 Joueur COMPTE"},
                      {2, 2, AirScorer::Computer, "2 à 2 Ordinateur COMPTE"},
                      {0, 1, AirScorer::Computer, "1 à 0 Ordinateur COMPTE"},
                      {100, 4, AirScorer::Player, "100 à 4 Joueur COMPTE"}};
  for (const Row& r : rows) EXPECT_EQ(AirGoalMessage(r.player, r.computer, r.scorer), r.want);
}

}  // namespace
