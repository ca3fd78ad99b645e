// The face-off at each end-zone dot as the player plays it, through the drop of the puck, the trail that
// shrinks to the puck on the dot and its pause, drawn frame by frame: one puck in every frame, the trail's
// big puck while it is wider than a puck, then the puck-sized one, and never the face-off skater's own
// beside it.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "forms/stand_in.h"
#include "rink/hands_in_turn.h"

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
};

TEST_F(EndZoneFaceOffFrames, OnePuckInEveryFrameAtEachDot) {
  const struct {
    F dot;
    PuckZoneWord zone;
  } dots[] = {{F::FORightTop, PuckZoneWord::RIGHTzone}, {F::FORightBtm, PuckZoneWord::RIGHTzone},
              {F::FOLeftTop, PuckZoneWord::LEFTzone}, {F::FOLeftBtm, PuckZoneWord::LEFTzone}};
  Start(MatchModeWord::none);
  WaitFor(T::PlyrTurn);
  ASSERT_FALSE(HasFatalFailure());
  for (const auto& dot : dots) {
    SCOPED_TRACE(std::string(Spelling<F>::words[static_cast<std::size_t>(dot.dot)]));
    // The stoppage before chose the dot: the puck went out of the rink in that end.
    s().FaceOffSpot = dot.dot;
    s().FaceOffCue = FaceOffCueWord::FaceOff;
    s().PrevCardCode = kind::OOR;
    s().PuckZone = dot.zone;
    s().NextOptions.fill(FaceOffCode);
    s().CardsThisTurn = 0;
    const int place = PlaceOf(T::PlyrTurn, FaceOffCode);
    ASSERT_GT(place, 0);
    s().GameFlags[flag::Playable(place)] = true;
    Press(harness::Gesture::DoubleClick, Hand(T::PlyrTurn), place);
    ASSERT_TRUE(s().FaceOffPlay);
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
        // Discs 1 and 2 are as wide as the puck or a little wider; the others are the trail's big puck.
        const std::size_t expected = disc >= 3 ? 0 : 1;
        const std::vector<rinktest::Spot> pucks = rinktest::PucksOnTheRink(*rink);
        ++frames;
        if (pucks.size() != expected) {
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
    // The next dot's card from a full turn again.
    s().CardsThisTurn = 0;
    s().TurnSide = T::PlyrTurn;
    s().HandCodes[place] = FaceOffCode;
  }
}

}  // namespace
