// Nothing hides what matters at the rink's busy moments, read on the rendered pixels: a card dealt flies in
// sight over the empty piles, the Period card played stands whole over the rink; and the rest marker keeps
// out of the way while a play is on show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "match/turn_fixture.h"
#include "platform/qt/qt_platform.h"
#include "rink/rink_fixture.h"
#include "shared/picture_library.h"
#include "support/render.h"

namespace {

using namespace game;
using namespace rinktest;

struct Rgb {
  int r, g, b;
};

Rgb rgbOf(std::uint32_t argb) {
  return {static_cast<int>((argb >> 16) & 0xFF), static_cast<int>((argb >> 8) & 0xFF), static_cast<int>(argb & 0xFF)};
}

std::uint32_t pixelAt(const forms::Bitmap& b, int x, int y) {
  return b.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(b.width) + static_cast<std::size_t>(x)];
}

// The share of the rectangle's pixels (form pixels, cut to the picture) that are black.
double blackShare(const forms::Bitmap& shot, const forms::RectF& r) {
  int black = 0, all = 0;
  for (int y = std::max(0, static_cast<int>(r.y)); y < std::min(shot.height, static_cast<int>(r.y + r.height)); ++y)
    for (int x = std::max(0, static_cast<int>(r.x)); x < std::min(shot.width, static_cast<int>(r.x + r.width)); ++x) {
      const Rgb c = rgbOf(pixelAt(shot, x, y));
      black += c.r < 12 && c.g < 12 && c.b < 12;
      ++all;
    }
  return all ? static_cast<double>(black) / all : 0;
}

// The mean colour of a block of pixels.
Rgb meanOf(const forms::Bitmap& b, int left, int top, int size) {
  long r = 0, g = 0, bl = 0;
  for (int y = top; y < top + size; ++y)
    for (int x = left; x < left + size; ++x) {
      const Rgb c = rgbOf(pixelAt(b, x, y));
      r += c.r;
      g += c.g;
      bl += c.b;
    }
  const long n = static_cast<long>(size) * size;
  return {static_cast<int>(r / n), static_cast<int>(g / n), static_cast<int>(bl / n)};
}

struct RinkMoments : RinkFixture {
  HockeyRXForm* rink = nullptr;
  RinkMoments() {
    ChooseMode(MatchModeWord::none);
    rink = &LoadRink();
  }
};

// Every card dealt flies whole in sight, over the played piles that are still empty, from the pack to its
// holder.
TEST_F(RinkMoments, EveryDealtCardFliesInSight) {
  rink->match.IceAdvantage();
  ASSERT_TRUE(h.runUntil([this] { return rink->LblShuffle.visible() && rink->LblShuffle.enabled(); }, 30000));
  h.click("HockeyRXForm", "LblShuffle");
  ASSERT_TRUE(h.runUntil([this] { return rink->lblPlayerDeal.visible(); }, 20000));
  h.click("HockeyRXForm", "lblPlayerDeal");
  int framesSeen = 0;
  while (rink->state.CardsDrawn < 32 || rink->cards.flying()) {
    ASSERT_LT(framesSeen, 2000) << "the deal never ends";
    h.advance(100);
    ++framesSeen;
    if (!rink->cards.flying()) continue;
    const forms::Bitmap shot = platform::qt::renderForm(*rink);
    for (int n = 1; n <= 8; ++n) {
      const auto& card = rink->imgIPyrCard(n);
      if (!card.visible() || card.top() >= rink->ImgPCards(n).top()) continue;
      EXPECT_LT(blackShare(shot, card.rectInForm()), 0.1)
          << "card " << n << " at " << card.left() << ", " << card.top() << " is hidden";
    }
  }
  EXPECT_FALSE(rink->PixScrCom.visible()) << "no card was played on it";
  EXPECT_FALSE(rink->PixScrPlyr.visible()) << "no card was played on it";
}

struct PeriodCardMoment : matchtest::TurnFixture {};

// "OUI" to the Period card shows it whole at the top of the board, over the rink, where the first
// question was: the picture on the screen is the card's, above the rink, across it and below it.
TEST_F(PeriodCardMoment, ThePeriodCardStandsWholeOverTheRink) {
  Prepare();
  RecordSteps(false);
  rink->PicBxPUCK.setVisible(true);
  rink->state.TurnSide = TurnCode::PlyrTurn;
  rink->FramePeriodend.setVisible(true);
  h.click("HockeyRXForm", "LblPeriodCardYs");
  const forms::Bitmap shot = review::snapshot(*rink, "rink_period_card_played");
  const forms::RectF card = rink->ImgScrZoom(2).rectInForm();
  const forms::RectF ice = rink->PicBxPUCK.rectInForm();
  ASSERT_LT(card.y, ice.y);
  ASSERT_GT(card.y + card.height, ice.y + 20);
  const forms::Picture period = library::PeriodCard();
  const forms::Bitmap& face = period->at(1);
  // Blocks down the card's middle column: one above the rink, the others on it.
  constexpr int Block = 12;
  for (double share : {0.1, 0.55, 0.7, 0.9}) {
    const int x = static_cast<int>(card.x + card.width / 2) - Block / 2;
    const int y = static_cast<int>(card.y + card.height * share) - Block / 2;
    const Rgb seen = meanOf(shot, x, y, Block);
    const int fx = static_cast<int>((x - card.x) * face.width / card.width);
    const int fy = static_cast<int>((y - card.y) * face.height / card.height);
    const int fb = std::max(1, static_cast<int>(Block * face.width / card.width));
    const Rgb drawn = meanOf(face, fx, fy, fb);
    const int gap = std::abs(seen.r - drawn.r) + std::abs(seen.g - drawn.g) + std::abs(seen.b - drawn.b);
    EXPECT_LT(gap, 90) << "at " << share << " of the card's height (" << (y >= ice.y ? "on" : "above")
                       << " the rink): " << seen.r << "," << seen.g << "," << seen.b << " for the card's " << drawn.r
                       << "," << drawn.g << "," << drawn.b;
  }
}

struct PlayOnShow : matchtest::TurnFixture {};

// While a play without its own routine yet is on show the puck is in play: the rest markers hide, and the
// one that showed comes back as its stage ends.
TEST_F(PlayOnShow, TheRestMarkerHidesWhileThePlayRuns) {
  Prepare();
  RecordSteps(false);
  auto& b = *rink;
  b.ShpePuckLeft.setVisible(false);
  b.ShpePuckMid.setVisible(true);
  b.ShpePuckRight.setVisible(false);
  b.state.PlayCode = PlayCodeWord::TwoLPLeft;
  b.state.PuckPaceTag = PuckPaceWord::OldCard;
  b.state.GameFlags[flag::FirstFrame] = true;
  b.animation.LancePuckMove();
  EXPECT_FALSE(b.ShpePuckLeft.visible() || b.ShpePuckMid.visible() || b.ShpePuckRight.visible());
  ASSERT_TRUE(h.runUntil([&] { return b.TimerPukZoom1.enabled(); }, 5000));
  EXPECT_TRUE(b.ShpePuckMid.visible());
  EXPECT_FALSE(b.ShpePuckRight.visible());

  // No play: nothing moves, the marker stays.
  b.state.PlayCode = PlayCodeWord::NoPuckMove;
  b.animation.LancePuckMove();
  EXPECT_TRUE(b.ShpePuckMid.visible());
}

}  // namespace
