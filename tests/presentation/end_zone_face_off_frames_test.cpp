// The face-off at each end-zone dot as the player plays it, through the trail that shrinks to the puck on
// the dot and its pause, drawn frame by frame: one puck in every frame, the trail's while it shows (a big
// puck while it is wider than a puck), and never the face-off skater's own beside it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include "forms/stand_in.h"
#include "presentation/face_off_rings.h"
#include "rink/hands_in_turn.h"
#include "shared/card_table.h"

namespace {

using namespace game;
using F = FaceOffSpotCode;

struct EndZoneFaceOffFrames : rinktest::HandsInTurn {
  // The trail's discs shown, the largest on top: what the player sees is the widest.
  int WidestDisc() {
    for (int disc = 13; disc >= 1; --disc)
      if (rink->ShpeLargPuck(disc).shown()) return disc;
    return 0;
  }

  // Side 1's face-off card at the dot, in a place of the hand that still holds a card, double-clicked.
  void FaceOffAt(F dot, PuckZoneWord zone) {
    // The stoppage before chose the dot: the puck went out of the rink in that end, the card on the table.
    s().FaceOffSpot = dot;
    s().FaceOffCue = FaceOffCueWord::FaceOff;
    s().TableKey = cardKind(kind::OOR - CardCodeOffset).key;
    s().PuckZone = zone;
    s().PuckSide = zone == PuckZoneWord::LEFTzone ? PuckSideWord::LeftPck : PuckSideWord::RghtPck;
    s().NextOptions.fill(FaceOffCode);
    int place = PlaceOf(T::PlyrTurn, FaceOffCode);
    for (int n = 1; n <= 8 && place == 0; ++n)
      if (CodeAt(T::PlyrTurn, n) != EmptySlotMark) place = n;
    ASSERT_GT(place, 0);
    s().HandCodes[place] = FaceOffCode;
    s().HandKeys[place] = cardKind(FaceOffCode - CardCodeOffset).key;
    s().GameFlags[flag::Playable(place)] = true;
    Press(harness::Gesture::DoubleClick, Hand(T::PlyrTurn), place);
    ASSERT_TRUE(s().FaceOffPlay);
  }
};

const struct {
  F dot;
  PuckZoneWord zone;
} Dots[] = {{F::FORightTop, PuckZoneWord::RIGHTzone}, {F::FORightBtm, PuckZoneWord::RIGHTzone},
            {F::FOLeftTop, PuckZoneWord::LEFTzone}, {F::FOLeftBtm, PuckZoneWord::LEFTzone}};

TEST_F(EndZoneFaceOffFrames, OnePuckInEveryFrameAtEachDot) {
  Start(MatchModeWord::none);
  WaitFor(T::PlyrTurn);
  ASSERT_FALSE(HasFatalFailure());
  for (const auto& dot : Dots) {
    SCOPED_TRACE(std::string(Spelling<F>::words[static_cast<std::size_t>(dot.dot)]));
    s().CardsThisTurn = 0;
    FaceOffAt(dot.dot, dot.zone);
    ASSERT_FALSE(HasFatalFailure());
    std::vector<std::intptr_t> seen;
    int frames = 0, trails = 0;
    for (int t = 0; t <= 9000; t += 50) {
      std::vector<std::intptr_t> now{WidestDisc()};
      for (const forms::Control* marker : rinktest::PuckMarkers(*rink)) now.push_back(marker->shown());
      for (const forms::Image* figure : rinktest::PlayFigures(*rink))
        now.push_back(figure->shown() ? reinterpret_cast<std::intptr_t>(forms::painted(*figure).get()) : 0);
      if (now != seen) {
        seen = now;
        const int disc = WidestDisc();
        trails += disc == 13;
        const std::vector<rinktest::Spot> pucks = rinktest::PucksOnTheRink(*rink);
        ++frames;
        // While the trail shows, its widest disc is the puck, read as one from the puck's size to a little
        // wider (discs 1 and 2 at least), a big puck beyond: nothing else.
        bool right = pucks.size() == 1 || (disc >= 3 && pucks.empty());
        if (disc > 0 && pucks.size() == 1) {
          const forms::Shape& shown = rink->ShpeLargPuck(disc);
          const forms::RectF ice = rink->PicBxPUCK.clientRectInForm();
          const double x = ice.x + (shown.left() + shown.width() / 2) / forms::TwipsPerPixel;
          const double y = ice.y + (shown.top() + shown.height() / 2) / forms::TwipsPerPixel;
          right = std::hypot(pucks[0].x - x, pucks[0].y - y) <= 3;
        }
        if (!right) {
          h.renderPng(*rink, "face_off_pucks_" + std::to_string(static_cast<int>(dot.dot)) + "_" + std::to_string(t));
          ADD_FAILURE() << t << " ms after the card, widest disc " << disc << ": " << pucks.size() << " pucks at"
                        << rinktest::Where(pucks);
          break;
        }
      }
      h.advance(50);
    }
    EXPECT_GE(trails, 1) << "no trail shown";
    EXPECT_GE(frames, 14);
    if (HasFailure()) return;
    // The next dot's card at the start of a turn of side 1 again.
    s().CardsThisTurn = 0;
    s().TurnSide = T::PlyrTurn;
  }
}

}  // namespace

namespace {

// The turn goes on while the trail leads the puck to its dot: the face-off is side 1's third card, and the
// computer's turn is dispatched again (its new cards landing, say) while the trail's last disc lies on the
// dot in its pause. The trail stays the one puck: the dot's marker never shows beside it.
struct TrailInTheTurn : EndZoneFaceOffFrames, ::testing::WithParamInterface<std::size_t> {
  // Side 1 to play, its card of the turn given: the board as the face-off comes.
  void StartAtSide1sTurn(int cardsThisTurn) {
    Start(MatchModeWord::none);
    WaitFor(T::PlyrTurn);
    ASSERT_FALSE(HasFatalFailure());
    s().CardsThisTurn = cardsThisTurn;
  }
};

TEST_P(TrailInTheTurn, TheTurnDispatchedInTheTrailsPauseShowsNoSecondPuck) {
  const auto& dot = Dots[GetParam()];
  StartAtSide1sTurn(2);
  ASSERT_FALSE(HasFatalFailure());
  FaceOffAt(dot.dot, dot.zone);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(h.runUntil([&] { return WidestDisc() == 1 && rink->TimerPukZoom1.enabled(); }, 5000));
  h.advance(200);
  ASSERT_EQ(s().TurnSide, T::CompTurn);
  EXPECT_EQ(rink->ShpeLargPuck(1).left(), TrailDiscPlace(dot.dot, 1).left);
  EXPECT_EQ(rink->ShpeLargPuck(1).top(), TrailDiscPlace(dot.dot, 1).top);
  rink->contracts.turnFlow->DispatchTurn();
  const std::vector<rinktest::DrawnPuck> pucks = rinktest::PucksDrawn(*rink);
  EXPECT_EQ(pucks.size(), 1u) << rinktest::Describe(pucks);
  const std::vector<rinktest::Spot> read = rinktest::PucksOnTheRink(*rink);
  EXPECT_EQ(read.size(), 1u) << rinktest::Where(read);
  if (HasFailure()) h.renderPng(*rink, "face_off_dispatched_" + std::to_string(GetParam()));
}

// New cards fly over the rink as the face-off is played: the board covers the rink with its picture of it,
// and the trail starts under the cover. Once the rink shows again the trail is still the one puck.
TEST_P(TrailInTheTurn, TheTrailStartedUnderTheFlyingCardsIsTheOnePuckWhenTheRinkShowsAgain) {
  const auto& dot = Dots[GetParam()];
  StartAtSide1sTurn(0);
  ASSERT_FALSE(HasFatalFailure());
  rink->PicBxPUCK.setVisible(false);
  FaceOffAt(dot.dot, dot.zone);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(rink->ShpeLargPuck(13).visible());
  h.advance(100);
  rink->PicBxPUCK.setVisible(true);
  const std::vector<rinktest::DrawnPuck> pucks = rinktest::PucksDrawn(*rink);
  EXPECT_EQ(pucks.size(), 1u) << rinktest::Describe(pucks);
  ASSERT_TRUE(h.runUntil([&] { return WidestDisc() == 1; }, 5000));
  const std::vector<rinktest::Spot> read = rinktest::PucksOnTheRink(*rink);
  EXPECT_EQ(read.size(), 1u) << rinktest::Where(read);
  if (HasFailure()) h.renderPng(*rink, "face_off_covered_" + std::to_string(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(EachDot, TrailInTheTurn, ::testing::Range<std::size_t>(0, std::size(Dots)));

}  // namespace
