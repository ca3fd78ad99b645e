// The plays at the nets frame by frame, typed from their frame tables: the save, the rebound, the missed
// net, the backhand's lift and its path, and the goal's loop with the net picture.
#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <vector>

#include "animation/frame_run.h"
#include "board/carried_puck.h"
#include "shared/globals.h"

namespace {

using namespace game;
using animtest::Seen;

struct NetPlays : animtest::FrameRun {
  // The puck after a card: the markers' size; the end's marker shown where the rules engine put it.
  void AfterCard(forms::Shape& marker, int left, int top) {
    rink->ShpePuckXample2.move(0, 0, 195, 195);
    rink->ShpePuckXample2.setVisible(false);
    marker.move(left, top);
    marker.setVisible(true);
  }
};

// The save at the left net, variant 1 (frame, left, top, size).
const std::vector<std::array<int, 4>> SaveLeft{
    {20, 2360, 1080, 195}, {21, 2280, 1140, 195}, {22, 2200, 1200, 195}, {23, 2120, 1240, 195},
    {24, 2000, 1320, 195}, {25, 1920, 1360, 195}, {26, 1840, 1400, 195}, {27, 1760, 1420, 195},
    {28, 1660, 1460, 195}, {29, 1560, 1480, 195}, {30, 1500, 1520, 165}, {31, 1420, 1560, 135},
    {32, 1380, 1580, 105}, {33, 1360, 1580, 75},  {34, 1380, 1580, 60},  {35, 1380, 1580, 60},
};

TEST_F(NetPlays, TheSaveShrinksIntoTheGlove) {
  struct Case {
    PlayCodeWord code;
    int variant;
    int endFrame, soundFrame;
    const char* sound;
  };
  for (const Case& c : {Case{PlayCodeWord::SaveLft, 1, 36, 21, "PokSVE1"}, Case{PlayCodeWord::SaveRght, 1, 36, 21, "PokSVE1"},
                        Case{PlayCodeWord::SaveLft, 2, 28, 20, "PokSVE2"}, Case{PlayCodeWord::SaveRght, 2, 28, 20, "PokSVE2"}}) {
    SCOPED_TRACE(testing::Message() << c.code << " variant " << c.variant);
    const bool right = c.code == PlayCodeWord::SaveRght;
    forms::Shape& marker = right ? rink->ShpePuckRight : rink->ShpePuckLeft;
    AfterCard(marker, right ? 6600 : 1200, 1600);
    const std::vector<Seen> seen = Watch(c.code, kind::SVE, c.variant, 60);
    EXPECT_FALSE(marker.visible());
    EXPECT_EQ(rink->ImgJoueur.left(), right ? 6480 : 600);
    for (int frame = 20; frame < c.endFrame; ++frame) {
      // Variant 2 runs at double speed: its frame 20 + k is frame 20 + 2k of variant 1.
      const auto& row = SaveLeft[static_cast<std::size_t>((frame - 20) * c.variant)];
      const Seen* x = At(seen, frame);
      ASSERT_NE(x, nullptr) << frame;
      // The right net's Lefts mirror the left's: frame 20 at 5520 against 2360.
      EXPECT_EQ(x->left, right ? 5520 + 2360 - row[1] : row[1]) << frame;
      EXPECT_EQ(x->top, row[2]) << frame;
      EXPECT_EQ(x->size, row[3]) << frame;
      EXPECT_TRUE(x->shown) << frame;
    }
    EXPECT_EQ(seen.back().frame, c.endFrame);
    EXPECT_FALSE(seen.back().shown);
    EXPECT_TRUE(rink->TimerPukZoom1.enabled());
    EXPECT_EQ(FramesOf(seen, c.sound), std::vector<int>{c.soundFrame});
    EXPECT_EQ(s().PlaySoundFile, std::string(c.sound) + ".wav");
    StopClocks();
  }
}

// The rebound and the missed net keep the puck's size and pass through their plays' keyframes.
TEST_F(NetPlays, TheReboundAndTheMissedNetPassTheirPoints) {
  struct Case {
    PlayCodeWord code;
    CardCode kind;
    int variant;
    std::vector<std::array<int, 3>> points;  // frame, left, top
    int endFrame;
    int skaterLeft;
    const char* sound;
    int soundFrame;
  };
  const Case cases[] = {
      {PlayCodeWord::RbndLft, kind::RBD, 1, {{20, 1520, 1840}, {24, 1210, 1820}, {30, 1180, 1480}, {39, 880, 1020}}, 40, 600,
       "PokRBD", 20},
      {PlayCodeWord::RbndRght, kind::RBD, 2, {{20, 6260, 1860}, {26, 6680, 1760}, {30, 6620, 1520}, {39, 6320, 940}}, 40,
       6500, "PokRBD", 20},
      {PlayCodeWord::MNLftA, kind::MN, 1, {{20, 1200, 2240}, {25, 680, 2240}, {29, 380, 2160}, {33, 120, 2040}}, 34, 600,
       "PokMN", 22},
      {PlayCodeWord::MNLftA, kind::MN, 2, {{20, 1920, 1500}, {25, 1440, 1840}, {32, 620, 2240}, {37, 100, 2480}}, 38, 600,
       "PokMN", 22},
      {PlayCodeWord::MNRghtB, kind::MN, 1,
       {{20, 5880, 1320}, {21, 6000, 1440}, {25, 6360, 1845}, {34, 7060, 2240}, {40, 7680, 2240}}, 41, 6480, "PokMN", 22},
      {PlayCodeWord::MNRghtB, kind::MN, 2,
       {{20, 5860, 2880}, {25, 6380, 2540}, {31, 7080, 2200}, {34, 7400, 1980}, {37, 7680, 1800}}, 38, 6480, "PokMN", 22},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << " variant " << c.variant);
    const bool right = c.code == PlayCodeWord::RbndRght || c.code == PlayCodeWord::MNRghtB;
    AfterCard(right ? rink->ShpePuckRight : rink->ShpePuckLeft, right ? 6400 : 1400, 1800);
    const std::vector<Seen> seen = Watch(c.code, c.kind, c.variant, 50, 80, 1);
    for (const auto& [frame, left, top] : c.points) {
      const Seen* x = At(seen, frame);
      ASSERT_NE(x, nullptr) << frame;
      EXPECT_EQ(x->left, left) << frame;
      EXPECT_EQ(x->top, top) << frame;
    }
    for (std::size_t i = 1; i + 1 < seen.size(); ++i) {
      EXPECT_EQ(seen[i].frame, seen[i - 1].frame + 1);
      EXPECT_EQ(seen[i].size, 195) << "no size of its own";
      EXPECT_TRUE(seen[i].shown);
      const int dx = std::abs(seen[i].left - seen[i - 1].left), dy = std::abs(seen[i].top - seen[i - 1].top);
      // The rebound moves 20 to 130 twips a frame on each axis, the missed shot 40 to 140 along x.
      if (c.kind == kind::RBD) {
        EXPECT_TRUE(dx >= 20 && dx <= 130 && dy >= 20 && dy <= 130) << seen[i].frame << ": " << dx << ", " << dy;
      } else {
        EXPECT_TRUE(dx >= 40 && dx <= 140) << seen[i].frame << ": " << dx;
      }
    }
    EXPECT_EQ(seen.back().frame, c.endFrame);
    EXPECT_FALSE(seen.back().shown);
    EXPECT_EQ(FramesOf(seen, c.sound), std::vector<int>{c.soundFrame});
    EXPECT_EQ(rink->ImgJoueur.left(), c.skaterLeft);
    // The missed shot runs on behind the goal line.
    if (c.kind == kind::MN) {
      EXPECT_TRUE(right ? seen[seen.size() - 2].left > 7380 : seen[seen.size() - 2].left < 610);
    }
    StopClocks();
  }
}

// The frames between the given points are the game's own: the rebound bounces off the goalie and back
// out a little before it rises to the top boards; the missed shot runs straight between its points.
TEST_F(NetPlays, TheReboundAndMissedNetFramesBetweenThePoints) {
  struct Row {
    PlayCodeWord code;
    CardCode kind;
    std::vector<std::array<int, 2>> frames;  // from frame 20
  };
  const Row rows[] = {
      {PlayCodeWord::RbndLft, kind::RBD,
       {{1520, 1840}, {1440, 1860}, {1360, 1880}, {1285, 1850}, {1210, 1820}, {1235, 1760}, {1260, 1700},
        {1240, 1645}, {1220, 1590}, {1200, 1535}, {1180, 1480}, {1147, 1429}, {1114, 1378}, {1080, 1327},
        {1047, 1276}, {1014, 1225}, {980, 1174},  {947, 1123},  {914, 1072},  {880, 1020}}},
      {PlayCodeWord::RbndRght, kind::RBD,
       {{6260, 1860}, {6330, 1880}, {6400, 1900}, {6470, 1865}, {6540, 1830}, {6610, 1795}, {6680, 1760},
        {6700, 1700}, {6720, 1640}, {6670, 1580}, {6620, 1520}, {6587, 1456}, {6554, 1392}, {6520, 1327},
        {6487, 1263}, {6454, 1198}, {6420, 1134}, {6387, 1069}, {6354, 1005}, {6320, 940}}},
      {PlayCodeWord::MNLftA, kind::MN,
       {{1200, 2240}, {1096, 2240}, {992, 2240}, {888, 2240}, {784, 2240}, {680, 2240}, {605, 2220}, {530, 2200},
        {455, 2180}, {380, 2160}, {315, 2130}, {250, 2100}, {185, 2070}, {120, 2040}}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.code);
    AfterCard(r.code == PlayCodeWord::RbndRght ? rink->ShpePuckRight : rink->ShpePuckLeft, 1000, 1000);
    const std::vector<Seen> seen = Watch(r.code, r.kind, 1, 50, 80, 1);
    for (std::size_t k = 0; k < r.frames.size(); ++k) {
      const Seen* x = At(seen, 20 + static_cast<int>(k));
      ASSERT_NE(x, nullptr);
      EXPECT_EQ(x->left, r.frames[k][0]) << x->frame;
      EXPECT_EQ(x->top, r.frames[k][1]) << x->frame;
    }
    StopClocks();
  }
}

// The turn hub may show the marker again while the play runs: the missed shot starts again from its first
// frame and still ends.
TEST_F(NetPlays, AMarkerShownInMidPlayStartsTheShotAgain) {
  AfterCard(rink->ShpePuckLeft, 1400, 1800);
  Pace(1, 1);
  Launch(PlayCodeWord::MNLftA, TurnCode::PlyrTurn, PuckPaceWord::OldCard, kind::MN);
  h.advance(5 * 50);
  ASSERT_EQ(s().ZoomFrame, 25);
  game::ShowThePuck(s(), *rink, rink->ShpePuckLeft);
  h.advance(50);
  EXPECT_EQ(s().ZoomFrame, 20);
  EXPECT_FALSE(rink->ShpePuckLeft.visible());
  EXPECT_TRUE(rink->ShpePuckXample2.visible());
  EXPECT_EQ(rink->ShpePuckXample2.left(), 1200);
  h.advance(14 * 50);
  EXPECT_TRUE(rink->TimerPukZoom1.enabled()) << "ended 14 frames after the new start";
  StopClocks();
}

// The backhand lifts the puck off the ice from its start, then the path mover carries it to the net.
TEST_F(NetPlays, TheBackhandLiftsThePuckAndHandsItToThePath) {
  for (PlayCodeWord code : {PlayCodeWord::BSRght, PlayCodeWord::BSLft}) {
    SCOPED_TRACE(code);
    const bool right = code == PlayCodeWord::BSRght;
    const int towards = right ? 1 : -1;
    forms::Shape& marker = right ? rink->ShpePuckRight : rink->ShpePuckLeft;
    const int startX = right ? 6000 : 1800, startY = 1600;
    AfterCard(marker, startX, startY);
    s().SpotX = startX;
    s().SpotY = startY;
    s().PathDir = right ? PathDirWord::LeftPTopP : PathDirWord::LeftMTopP;
    s().StepX = 150;
    s().StepY = 20;
    const std::vector<Seen> seen = Watch(code, kind::BS, 1, 60, 5);
    // Frame, dx towards the net, dy, size.
    const std::array<std::array<int, 4>, 5> lift{{{20, 0, 0, 80}, {21, 60, -40, 105}, {22, 60, -80, 135}, {23, 120, -40, 150},
                                                  {24, 120, 0, 165}}};
    for (const auto& [frame, dx, dy, size] : lift) {
      const Seen* x = At(seen, frame);
      ASSERT_NE(x, nullptr) << frame;
      EXPECT_EQ(x->left, startX + towards * dx) << frame;
      EXPECT_EQ(x->top, startY + dy) << frame;
      EXPECT_EQ(x->size, size) << frame;
      EXPECT_TRUE(x->shown);
    }
    EXPECT_FALSE(marker.visible());
    EXPECT_EQ(FramesOf(seen, "PokBS"), std::vector<int>{22});
    const Seen* handOver = At(seen, 25);
    ASSERT_NE(handOver, nullptr);
    EXPECT_EQ(handOver->left, startX + towards * 120) << "the path starts where frame 24 left the puck";
    EXPECT_FALSE(rink->TimerPukZoom2.enabled());
    EXPECT_TRUE(rink->TimerGdPck.enabled());
    EXPECT_EQ(rink->TimerGdPck.interval(), 100);
    h.advance(100);
    EXPECT_EQ(rink->ShpePuckXample2.width(), 195) << "the path mover gives the puck its size back";
    EXPECT_EQ(rink->ShpePuckXample2.left(), startX + towards * (120 + 150));
    ASSERT_TRUE(h.runUntil([&] { return rink->TimerPukZoom1.enabled(); }, 5000));
    EXPECT_FALSE(rink->ShpePuckXample2.visible()) << "in the net";
    h.advance(rink->TimerPukZoom1.interval());
    EXPECT_EQ(s().ZoomFrame, 20) << "shown again from its lift";
    StopClocks();
  }
}

TEST_F(NetPlays, TheBackhandStraightToThePathStartsFromTheMarker) {
  AfterCard(rink->ShpePuckRight, 6300, 2200);
  s().PathDir = PathDirWord::LeftPTopM;
  s().StepX = 100;
  s().StepY = 30;
  s().ZoomFrame = 0;
  Pace(1);
  Launch(PlayCodeWord::BSdoRght, TurnCode::PlyrTurn, PuckPaceWord::OldCard, kind::BS);
  EXPECT_EQ(rink->ShpePuckXample2.left(), 6300);
  EXPECT_EQ(rink->ShpePuckXample2.top(), 2200);
  EXPECT_TRUE(rink->ShpePuckXample2.visible());
  EXPECT_FALSE(rink->ShpePuckRight.visible());
  EXPECT_TRUE(rink->TimerGdPck.enabled());
  EXPECT_FALSE(rink->TimerPukZoom2.enabled()) << "no keyframes";
  ASSERT_TRUE(h.runUntil([&] { return rink->TimerPukZoom1.enabled(); }, 5000));
  EXPECT_EQ(s().ZoomFrame, 0);
  EXPECT_EQ(s().PathDir, PathDirWord::LeftPTopM) << "the path the rules engine left";
  StopClocks();

  // A path that leads away from the net would never end: the puck is aimed at the net's mouth.
  AfterCard(rink->ShpePuckLeft, 2255, 2700);
  s().PathDir = PathDirWord::LeftPTopP;
  Pace(1);
  Launch(PlayCodeWord::BSdoLftdo, TurnCode::PlyrTurn, PuckPaceWord::OldCard, kind::BS);
  EXPECT_EQ(s().PathDir, PathDirWord::LeftMTopM);
  EXPECT_EQ(s().StepX, 150);
  EXPECT_EQ(s().StepY, 100);
  ASSERT_TRUE(h.runUntil([&] { return rink->TimerPukZoom1.enabled(); }, 5000));
  EXPECT_LE(rink->ShpePuckXample2.left(), 755 + 150);
  StopClocks();
}

// The scorer's loops around the left net, frames 20 to 34 (left, top), by variant.
const std::array<std::array<std::array<int, 2>, 15>, 2> LeftLoops{{
    {{{1560, 360}, {1320, 480}, {1140, 600}, {960, 720}, {840, 840}, {780, 960}, {780, 1160}, {840, 1340}, {880, 1560},
      {1000, 1780}, {1180, 1960}, {1360, 2120}, {1560, 2160}, {1800, 2200}, {2040, 2240}}},
    {{{1000, 520}, {760, 720}, {620, 980}, {520, 1320}, {520, 1680}, {760, 1920}, {1120, 2040}, {1480, 2040},
      {1840, 1800}, {1960, 1560}, {2080, 1320}, {1960, 960}, {1840, 600}, {1600, 360}, {1240, 280}}},
}};

TEST_F(NetPlays, TheScorerLoopsAroundTheNetOnce) {
  struct Case {
    PlayCodeWord code;
    CardCode kind;
    int variant;
    int firstLeft, firstTop, lastLeft, lastTop;  // the loop's keyframes at frames 20 and 34
  };
  const Case cases[] = {
      {PlayCodeWord::ScresLft, kind::SCRS, 1, 1560, 360, 2040, 2240},
      {PlayCodeWord::ScresLft, kind::SCRS, 2, 1000, 520, 1240, 280},
      {PlayCodeWord::ScresRght, kind::SCRS, 1, 5460, 360, 4980, 2240},
      {PlayCodeWord::ScresRght, kind::SCRS, 2, 5400, 520, 5640, 280},
      {PlayCodeWord::ScresLft, kind::DS, 1, 1860, 360, 2340, 2240},
      {PlayCodeWord::ScresRght, kind::DS, 2, 5100, 520, 5340, 280},
      // On the two-people board the goal card keeps its own code on the table.
      {PlayCodeWord::ScresLft, ScoresHumVsHum, 1, 1560, 360, 2040, 2240},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.code << " kind " << c.kind << " variant " << c.variant);
    const bool right = c.code == PlayCodeWord::ScresRght;
    const bool deflection = c.kind == kind::DS;
    forms::Image& looper = deflection ? rink->ImgJoueurREF : rink->ImgJoueur;
    rink->ImgJoueur.move(right ? 6480 : 600, 1320);
    rink->ImgJoueurREF.setVisible(false);
    Pace(c.variant, 1, 2);
    Launch(c.code, TurnCode::PlyrTurn, PuckPaceWord::OldCard, c.kind);
    EXPECT_EQ(rink->TimerPukZoom2.interval(), 110);
    std::vector<std::array<int, 2>> seen;
    for (int frame = 20; frame <= 34; ++frame) {
      EXPECT_TRUE(looper.visible()) << frame;
      seen.push_back({static_cast<int>(looper.left()), static_cast<int>(looper.top())});
      h.advance(110);
    }
    EXPECT_EQ(seen.front(), (std::array<int, 2>{c.firstLeft, c.firstTop}));
    EXPECT_EQ(seen.back(), (std::array<int, 2>{c.lastLeft, c.lastTop}));
    for (std::size_t k = 0; k < seen.size(); ++k) {
      const auto& [left, top] = LeftLoops[static_cast<std::size_t>(c.variant - 1)][k];
      // The right net: the half loop mirrored, the circle moved over; a deflection 300 farther out.
      int expected = right ? (c.variant == 1 ? 7020 - left : left + 4400) : left;
      if (deflection) expected += right ? -300 : 300;
      EXPECT_EQ(seen[k][0], expected) << "frame " << 20 + k;
      EXPECT_EQ(seen[k][1], top) << "frame " << 20 + k;
    }
    // Frame 35 ends the play: the looping figure hidden at its rest Left, the stage pause on.
    EXPECT_FALSE(looper.visible());
    EXPECT_EQ(looper.left(), right ? 5940 : 1160);
    EXPECT_TRUE(rink->TimerPukZoom1.enabled());
    EXPECT_FALSE(rink->TimerPukZoom2.enabled());
    if (deflection) {
      EXPECT_TRUE(rink->ImgJoueur.visible()) << "the deflecting skater stays at the net";
      EXPECT_EQ(rink->ImgJoueur.left(), right ? 6480 : 600);
    }
    EXPECT_EQ(rink->ImgNETvrai.visible(), !deflection);
    StopClocks();
    rink->ImgNETvrai.setVisible(false);
  }
}

// The net picture stands over the goal's net, placed by the ice chosen in the menu (the later test wins).
TEST_F(NetPlays, TheNetPictureFollowsTheIce) {
  struct Row {
    PlayCodeWord code;
    bool water, custom;
    int left, top;
  };
  const Row rows[] = {
      {PlayCodeWord::ScresLft, false, false, 400, 1490}, {PlayCodeWord::ScresLft, true, false, 390, 1490},
      {PlayCodeWord::ScresLft, false, true, 400, 1460}, {PlayCodeWord::ScresLft, true, true, 400, 1460},
      {PlayCodeWord::ScresRght, false, false, 6960, 1490}, {PlayCodeWord::ScresRght, true, false, 6960, 1490},
      {PlayCodeWord::ScresRght, false, true, 6960, 1460},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.code << " water " << r.water << " custom " << r.custom);
    settings().IceWater = r.water;
    settings().IceCustomColour = r.custom;
    rink->ImgNETvrai.move(0, 0);
    Launch(r.code, TurnCode::PlyrTurn, PuckPaceWord::OldCard, kind::SCRS);
    EXPECT_EQ(rink->ImgNETvrai.left(), r.left);
    EXPECT_EQ(rink->ImgNETvrai.top(), r.top);
    EXPECT_TRUE(rink->ImgNETvrai.visible());
    StopClocks();
  }
  settings().IceWater = settings().IceCustomColour = false;
}

}  // namespace
