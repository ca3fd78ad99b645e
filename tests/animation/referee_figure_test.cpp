// The linesman's cycles of pictures by the puck's zone and his pose, typed from the cycle table, and how
// he holds still, hides and stops.
#include <gtest/gtest.h>

#include <vector>

#include "animation/animation_fixture.h"
#include "shared/picture_library.h"

namespace {

using namespace game;

struct RefereeFigure : animtest::AnimationFixture {
  // The picture number the figure shows, 34..41; 0 for any other.
  int Shown() {
    for (int n = 34; n <= 41; ++n)
      if (rink->ImgREFLR.picture() == library::RefereeFrame(n)) return n;
    return 0;
  }
  std::vector<int> Ticks(int count) {
    std::vector<int> shown;
    for (int i = 0; i < count; ++i) {
      rink->animation.TimerREFLRpx_Timer();
      shown.push_back(Shown());
    }
    return shown;
  }
};

// A tall narrow linesman, 460 x 1425 twips, stretched, his head at 2080 inside the rink picture and his
// skates on the ice above the bottom boards; each of his pictures drawn for that shape, so the stretch
// keeps him upright rather than pressing a square into a column.
TEST_F(RefereeFigure, StandsAtHisSizeOnTheIce) {
  const forms::Image& figure = rink->ImgREFLR;
  EXPECT_EQ(figure.container(), &rink->PicBxPUCK);
  EXPECT_EQ(figure.width(), 460);
  EXPECT_EQ(figure.height(), 1425);
  EXPECT_EQ(figure.top(), 2080);
  EXPECT_TRUE(figure.stretch());
  EXPECT_FALSE(figure.visible());
  s().PuckZone = PuckZoneWord::NEUTzone;
  s().RefereePose = RefereePoseWord::LookRight;
  Ticks(1);
  EXPECT_EQ(figure.top(), 2080);
  EXPECT_EQ(figure.width(), 460) << "a picture does not resize a stretched figure";
  EXPECT_EQ(figure.height(), 1425);
  EXPECT_LE(figure.top() + figure.height(), rink->PicBxPUCK.height());
  for (int n = 34; n <= 41; ++n) {
    const forms::Picture frame = library::RefereeFrame(n);
    ASSERT_TRUE(frame) << n;
    const double shape = (frame->width / static_cast<double>(frame->height)) / (460.0 / 1425.0);
    EXPECT_NEAR(shape, 1.0, 0.05) << "frame " << n << " is " << frame->width << " x " << frame->height;
  }
}

TEST_F(RefereeFigure, EachZoneAndPoseCyclesItsPictures) {
  struct Row {
    PuckZoneWord zone;
    RefereePoseWord pose;
    std::vector<int> shown;
  };
  const Row rows[] = {
      {PuckZoneWord::NEUTzone, RefereePoseWord::LookLeft, {34, 35, 36, 37, 34, 35, 36}},
      {PuckZoneWord::NEUTzone, RefereePoseWord::LookRight, {38, 39, 40, 41, 38, 39, 40}},
      {PuckZoneWord::LEFTzone, RefereePoseWord::LeftAAA, {34, 37, 36, 38, 34, 37, 36}},
      {PuckZoneWord::LEFTzone, RefereePoseWord::LeftBBB, {34, 37, 36, 41, 34, 37, 36}},
      {PuckZoneWord::LEFTzone, RefereePoseWord::LeftCCC, {34, 35, 38, 36, 37, 39, 34}},
      {PuckZoneWord::RIGHTzone, RefereePoseWord::RightAAA, {38, 41, 40, 34, 38, 41, 40}},
      {PuckZoneWord::RIGHTzone, RefereePoseWord::RightBBB, {38, 41, 39, 34, 38, 41, 39}},
      {PuckZoneWord::RIGHTzone, RefereePoseWord::RightCCC, {38, 39, 34, 40, 41, 35, 38}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.pose);
    s().PuckZone = r.zone;
    s().RefereePose = r.pose;
    s().RefereeFrame = 0;
    EXPECT_EQ(Ticks(7), r.shown);
    EXPECT_EQ(rink->ImgREFLR.top(), 2080);
    EXPECT_TRUE(rink->ImgREFLR.visible());
  }
}

TEST_F(RefereeFigure, AFrameLeftOverIsShownOnceOrReplaced) {
  // Into an end zone with a frame of the other end: shown once, then on as from the cycle's first.
  s().PuckZone = PuckZoneWord::LEFTzone;
  s().RefereePose = RefereePoseWord::LeftAAA;
  s().RefereeFrame = 39;
  EXPECT_EQ(Ticks(5), (std::vector<int>{39, 37, 36, 38, 34}));
  // In the neutral zone a frame of the other look is replaced by the look's first before it shows.
  s().PuckZone = PuckZoneWord::NEUTzone;
  s().RefereePose = RefereePoseWord::LookRight;
  s().RefereeFrame = 35;
  EXPECT_EQ(Ticks(2), (std::vector<int>{38, 39}));
  // A pose of another zone holds the figure still on its picture.
  s().RefereePose = RefereePoseWord::LeftBBB;
  s().RefereeFrame = 40;
  EXPECT_EQ(Ticks(3), (std::vector<int>{40, 40, 40}));
}

TEST_F(RefereeFigure, HiddenUnderAMessageAndStoppedByOff) {
  s().PuckZone = PuckZoneWord::NEUTzone;
  s().RefereePose = RefereePoseWord::LookLeft;
  s().RefereeFrame = 0;
  rink->TimerREFLRpx.setEnabled(true);
  rink->LblPeriodOver.setVisible(true);
  EXPECT_EQ(Ticks(2), (std::vector<int>{34, 35})) << "it keeps cycling";
  EXPECT_FALSE(rink->ImgREFLR.visible());
  rink->LblPeriodOver.setVisible(false);
  // "OFF": the tick still shows and advances, then the figure stops where it is.
  s().RefereeOff = true;
  EXPECT_EQ(Ticks(1), (std::vector<int>{36}));
  EXPECT_FALSE(rink->TimerREFLRpx.enabled());
  EXPECT_FALSE(s().RefereeOff);
  EXPECT_EQ(s().RefereeFrame, 37);
  EXPECT_FALSE(rink->ImgREFLR.visible()) << "its visibility stays as it was";
}

}  // namespace
