// The computer's pacing: the turn start's draws, the pause's draw and its first tick, the pause's length in
// virtual time, the ticks not counted while another message shows, and the guards of the decision.
#include <gtest/gtest.h>

#include <map>

#include "cards/null_cards_dealing.h"
#include "computer/comp_pacing.h"
#include "computer/comp_turn_fixture.h"

namespace {

using namespace game;

TEST(CompPacing, PauseDrawAndFirstTicks) {
  const int ticks[] = {0, 1, 2, 3, 3, 2, 2, 1, 1, 3};  // by the draw 1..9
  for (int d = 1; d <= 9; ++d) EXPECT_EQ(PauseLengthOfDraw(d), ticks[d]) << d;
  EXPECT_EQ(FirstPauseInterval(true, 0), 2000);
  EXPECT_EQ(FirstPauseInterval(false, 0), 1500);
  for (int cards : {1, 2}) {
    EXPECT_EQ(FirstPauseInterval(true, cards), 1000);
    EXPECT_EQ(FirstPauseInterval(false, cards), 1000);
  }
  EXPECT_EQ(LaterPauseInterval, 1000);
}

TEST(CompPacing, PenaltyShotForcesThePause) {
  MatchState s;
  s.TableKind = kind::PST;
  s.CardSide = TurnCode::CompTurn;
  EXPECT_EQ(ForcedPauseLength(s), 5);
  s.CardSide = TurnCode::PlyrTurn;
  EXPECT_EQ(ForcedPauseLength(s), 3);
  s.TableKind = kind::SLP;
  EXPECT_EQ(ForcedPauseLength(s), 0);
}

// A permutation of 1..5, then a draw matched against its positions: the position gives 300..700 ms.
TEST(CompPacing, TurnStartDrawsMatchAPermutation) {
  forms::ScriptedChance chance;
  chance.push({4, 2, 5, 1, 3});
  chance.push(1, 5);  // found at position 4
  EXPECT_EQ(DrawRechaudInterval(chance), 600);
  chance.push({3, 1, 2});
  chance.push(3, 3);  // position 1
  EXPECT_EQ(DrawShowValue(chance), 100);
  forms::SeededChance seeded(7);
  std::map<int, int> intervals, shows;
  for (int n = 0; n < 3000; ++n) ++intervals[DrawRechaudInterval(seeded)], ++shows[DrawShowValue(seeded)];
  ASSERT_EQ(intervals.size(), 5u);
  for (auto [value, times] : intervals) EXPECT_NEAR(times, 600, 90) << value;
  ASSERT_EQ(shows.size(), 3u);
  for (auto [value, times] : shows) EXPECT_NEAR(times, 1000, 110) << value;
}

struct PauseTest : comptest::CompTurnFixture {
  // The time from the turn start to the decision (the options built), with the pause drawn from `draw`.
  std::int64_t PauseLasts(int draw, int cardsThisTurn = 0) {
    auto& s = rink->state;
    s.CardsThisTurn = cardsThisTurn;
    if (cardsThisTurn > 0) s.CompMayPlay = true;
    const std::int64_t start = h.now();
    rink->computer.CompTurnStart();
    h.scriptDraw(draw, 9);
    for (int ms = 0; ms <= 8000; ms += 100) {
      if (rules->count("NextOpsAnswer") > 0) return h.now() - start;
      h.advance(100);
    }
    return -1;
  }
};

TEST_F(PauseTest, PauseLengthsInVirtualTime) {
  struct Row {
    bool novice;
    int cards;
    int draw;
    std::int64_t ms;
  };
  const Row rows[] = {
      {false, 0, 1, 1500}, {false, 0, 2, 2500}, {false, 0, 3, 3500}, {true, 0, 7, 2000}, {true, 0, 5, 3000},
      {true, 0, 9, 4000},  {false, 1, 8, 1000}, {false, 2, 6, 2000}, {true, 1, 4, 3000},
  };
  for (const Row& r : rows) {
    Open();
    settings().NoviceSpeed = r.novice;
    EXPECT_EQ(PauseLasts(r.draw, r.cards), r.ms) << "novice " << r.novice << ", cards " << r.cards << ", draw " << r.draw;
    EXPECT_EQ(rink->LblPeriodOver.caption(), "JOUÉZ, Vorqs Jouteurs");
    EXPECT_FALSE(rink->TimerCompSlow.enabled());
    EXPECT_EQ(rink->state.PauseLength, 0);
    EXPECT_EQ(rink->state.PauseTicks, 0);
    ExpectNoDrawMismatch();
  }
  settings().NoviceSpeed = false;
}

TEST_F(PauseTest, PenaltyShotOnTheTable) {
  for (TurnCode shooter : {TurnCode::PlyrTurn, TurnCode::CompTurn}) {
    Open();
    rink->state.TableKind = kind::PST;
    rink->state.CardSide = shooter;
    EXPECT_EQ(PauseLasts(1), shooter == TurnCode::PlyrTurn ? 3500 : 5500);
  }
}

// A tick while the banner shows another message is not counted: the pause waits for the banner.
TEST_F(PauseTest, ATickUnderAnotherMessageIsNotCounted) {
  Open();
  rink->computer.CompTurnStart();
  h.scriptDraw(2, 9);
  h.advance(1600);  // the first tick counted
  rink->LblPeriodOver.setCaption(" une PÉNALITÉ  est attribuée à Vorqs Jouteurs");
  h.advance(3000);
  EXPECT_EQ(rules->count("NextOpsAnswer"), 0);
  rink->LblPeriodOver.setCaption("JOUÉZ, Vorqs Jouteurs");
  h.advance(1000);
  EXPECT_EQ(rules->count("NextOpsAnswer"), 1);
}

// The count is compared with at least the length: a stale count past a forced length still ends the pause.
TEST_F(PauseTest, AStaleCountStillEndsThePause) {
  Open();
  rink->computer.CompTurnStart();
  h.scriptDraw(3, 9);
  h.advance(1600);
  rink->state.PauseTicks = 4;
  rink->state.TableKind = kind::PST;  // forced to 3 at the next tick, below the count
  h.advance(1000);
  EXPECT_EQ(rules->count("NextOpsAnswer"), 1);
}

// A pause stopped from outside leaves no count behind: the next pause draws afresh.
TEST_F(PauseTest, APauseStoppedFromOutsideStartsAfresh) {
  Open();
  rink->computer.CompTurnStart();
  h.scriptDraw(3, 9);
  h.advance(1600);
  rink->TimerCompSlow.setEnabled(false);  // as the exercise's end or set-up stops it
  rink->computer.CompTurnStart();
  h.scriptDraw(1, 9);
  h.advance(1500);
  EXPECT_EQ(rules->count("NextOpsAnswer"), 1) << "one tick of the new pause";
  EXPECT_FALSE(h.chance().pending());
}

TEST_F(PauseTest, TwoSidedBoardsOnlyRedrawTheWorkerTimer) {
  Open(MatchModeWord::COMvsCOM);
  rink->computer.CompTurnStart();
  EXPECT_FALSE(rink->TimerCompSlow.enabled());
  EXPECT_FALSE(rink->state.CompMayPlay);
  const int interval = rink->TimerRechaud.interval();
  EXPECT_TRUE(interval >= 300 && interval <= 700 && interval % 100 == 0) << interval;
  EXPECT_TRUE(rink->state.SpotPattern == 100 || rink->state.SpotPattern == 200 || rink->state.SpotPattern == 300);
}

// One decision per opening of the turn; a call that finds the turn not open leaves the next one free.
TEST_F(PauseTest, TheDecisionsGuards) {
  Open();
  auto& s = rink->state;
  rink->computer.CompDecide();
  EXPECT_FALSE(s.CompDeciding) << "the computer may not play yet: no decision taken";
  s.CompMayPlay = true;
  rink->computer.CompDecide();
  rink->computer.CompDecide();
  EXPECT_TRUE(s.CompDeciding);
  EXPECT_EQ(rules->count("NextOpsAnswer"), 1);
}

// A face-off due while the computer still owes itself cards: the options are the face-off, and the new
// cards come first.
TEST_F(PauseTest, FaceOffDueWithCardsOwed) {
  Open();
  auto& s = rink->state;
  s.CompMayPlay = s.CompNeedsCards = true;
  s.NextFaceOff = "NewFO";
  struct CardsProbe : NullCardsDealing {
    using NullCardsDealing::NullCardsDealing;
    int dealt = 0;
    void DealCompCards() override { ++dealt; }
  } cards{{rink->state, *rink, rink->contracts}};
  rink->contracts.cards = &cards;
  rink->computer.CompDecide();
  for (int n = 1; n <= 16; ++n) EXPECT_EQ(s.NextOptions[n], FaceOffCode);
  EXPECT_EQ(cards.dealt, 1);
  EXPECT_EQ(rules->count("NextOpsAnswer"), 0);
}

}  // namespace
