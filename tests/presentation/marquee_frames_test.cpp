// Frames of the skate-in before the deal and of a goal's celebration on the dealt rink, written out for
// review (under the review folder), with the pucks in each counted from the pixels drawn.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rink/exercise_watch.h"
#include "rink/rink_fixture.h"

namespace {

using namespace game;

struct MarqueeFrames : rinktest::RinkFixture {
  HockeyRXForm* rink = nullptr;
  void SetUp() override {
    ChooseMode(MatchModeWord::none);
    rink = &LoadRink();
    rink->match.IceAdvantage();
  }
  MatchState& s() { return rink->state; }
  // Writes `shots` frames out: in each, counted from the pixels drawn, one puck where the skater shown
  // carries it, else none. No play of the rules is on show: its skater has no puck.
  void Strip(const std::string& name, int shots, int everyMs) {
    for (int k = 1; k <= shots; ++k) {
      const std::string frame = name + "_" + std::to_string(k);
      h.renderPng(*rink, frame);
      const std::vector<rinktest::Spot> pucks = rinktest::PucksOnTheRink(*rink);
      EXPECT_EQ(pucks.size(), rinktest::SomebodyHasThePuck(*rink, false) ? 1u : 0u) << frame << ":" << rinktest::Where(pucks);
      h.advance(everyMs);
    }
  }
};

TEST_F(MarqueeFrames, TheSkateInAndAGoalCelebrated) {
  ASSERT_TRUE(h.runUntil([this] { return s().ShowState == ShowStateWord::Patinez; }, 10000));
  h.advance(130);
  Strip("marquee_skate_in", 4, 1320 + 360);
  ASSERT_TRUE(rink->ImgSpotzRink.visible());

  ASSERT_TRUE(h.runUntil([this] { return rink->LblShuffle.visible() && rink->LblShuffle.enabled(); }, 30000));
  h.click("HockeyRXForm", "LblShuffle");
  ASSERT_TRUE(h.runUntil([this] { return rink->lblPlayerDeal.visible(); }, 120000));
  h.click("HockeyRXForm", "lblPlayerDeal");
  ASSERT_TRUE(h.runUntil([this] { return s().CardsDrawn >= 32; }, 60000));
  h.advance(3000);
  for (forms::Timer* t : h.rt().armedTimers()) t->setEnabled(false);

  // Side 1 has scored.
  s().TableKind = kind::DS;
  s().CardSide = TurnCode::PlyrTurn;
  s().PuckNowCode = PuckNowWord::Scores;
  s().PlaySoundFile = "PokDS.wav";
  rink->TimerToutUsage.setInterval(1000);
  s().ShowState = ShowStateWord::LanceCompte;
  rink->presentation.CelebrateGoal();
  h.advance(1000 + 2 * 130 + 60);
  Strip("marquee_goal", 4, 9 * 130 + 390);
  EXPECT_EQ(s().ShowState, ShowStateWord::LanceCompte);
  ASSERT_TRUE(h.runUntil([this] { return s().ShowState == ShowStateWord::DanseButFini; }, 20000));
  h.advance(100);
  h.renderPng(*rink, "marquee_goal_over");
}

}  // namespace
