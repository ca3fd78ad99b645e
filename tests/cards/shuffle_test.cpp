/*
 * Checks when a shuffled deck is accepted. A guard depth drawn through GuardDepthOf sets how deep
 * the Period card must lie, and JudgeDeck refuses a deck with no face-off dealt or with the Period
 * card at or above that depth. Each fixture test scripts an order and a guard draw with
 * ScriptDeck, calls ShuffleDeck on the loaded rink, then reads the outcome from its labels, timer
 * and state. An accepted deck arms TimerPeriod at 3000 ms, after which the deal button shows. The
 * hint order is drawn once per exercise, and a star line is rated only on an accepted deck.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "cards/shuffle.h"
#include "rink/rink_fixture.h"
#include "shared/card_table.h"

namespace {

using namespace game;
using namespace rinktest;

// Refused reads the refusal from the message caption. DrawsFrom counts the logged chance draws
// made over a range of n.
struct Shuffle : RinkFixture {
  HockeyRXForm& rink = LoadRink();

  bool Refused() const { return rink.LblPeriodOver.caption() == PlayersNotReady; }
  int DrawsFrom(int n) {
    const auto& log = h.chance().log();
    return static_cast<int>(std::count_if(log.begin(), log.end(), [n](const auto& d) { return d.n == n; }));
  }
};

// The verdict is a function of the shuffled order and the guard depth alone. The guard depths by draw:
// 1 or 14 give 43, 2 or 13 50, 3 or 12 57, 4 or 11 64, 5 or 10 72, 6 or 9 79, 7 or 8 86.
TEST(DeckVerdict, GuardDepthsAndTheTwoReasonsToRefuse) {
  // Index 0 is padding so that depths[d] is the depth for draw d.
  const int depths[15] = {0, 43, 50, 57, 64, 72, 79, 86, 86, 79, 72, 64, 57, 50, 43};
  for (int d = 1; d <= 14; ++d) EXPECT_EQ(GuardDepthOf(d), depths[d]) << "draw " << d;

  // DeckOrder is 1-based, so element 0 is dropped before the permutation is built.
  auto verdictOf = [](const DeckOrder& deck, int depth) {
    return JudgeDeck(Permutation(std::vector<int>(deck.begin() + 1, deck.end())), depth);
  };
  EXPECT_FALSE(verdictOf(IdentityDeck(), 86).refused());
  EXPECT_TRUE(verdictOf(NoFaceOffDealt(), 43).noFaceOffDealt);
  EXPECT_FALSE(verdictOf(NoFaceOffDealt(), 43).periodCardTooNear);
  EXPECT_TRUE(verdictOf(PeriodCardAt(64), 64).periodCardTooNear);
  // A Period card at the guard depth is refused, and one place deeper is accepted: 64 against 65.
  EXPECT_FALSE(verdictOf(PeriodCardAt(65), 64).refused());
}

TEST_F(Shuffle, AcceptanceRuleWithScriptedDecks) {
  struct Case {
    const char* what;
    DeckOrder order;
    int guardDraw;
    bool refused;
  };
  const Case cases[] = {
      {"identity deck", IdentityDeck(), 7, false},
      {"no face-off dealt", NoFaceOffDealt(), 1, true},
      {"Period card at 1", PeriodCardAt(1), 1, true},
      {"Period card at 43, shallowest guard", PeriodCardAt(43), 1, true},
      {"Period card at 44, shallowest guard", PeriodCardAt(44), 14, false},
      {"Period card at 87, deepest guard", PeriodCardAt(87), 7, false},
      {"Period card at 144", PeriodCardAt(144), 8, false},
  };
  for (const Case& c : cases) {
    ScriptDeck(c.order, c.guardDraw);
    rink.cards.ShuffleDeck();
    EXPECT_EQ(Refused(), c.refused) << c.what;
    // The timer runs only for an accepted deck. It is switched off after each case so the next
    // case starts from a stopped timer.
    EXPECT_EQ(rink.TimerPeriod.enabled(), !c.refused) << c.what;
    EXPECT_EQ(rink.TimerPeriod.interval(), 3000);
    // The deck holds the scripted order at every position, whether refused or not.
    for (int p = 1; p <= DeckSize; ++p)
      ASSERT_EQ(rink.state.DeckCards[static_cast<size_t>(p)], CardIndexOfNumber(c.order[static_cast<size_t>(p)])) << c.what;
    rink.TimerPeriod.setEnabled(false);
  }
  ExpectNoDrawMismatch();
  EXPECT_FALSE(rink.imgPack.enabled());
  EXPECT_EQ(rink.state.ShowRound, 21);
  EXPECT_EQ(rink.LblOverCardz.caption(), "Distribuer les cartes plus haut");
  EXPECT_EQ(rink.LblOverCardz.foreColor(), 15786186u);
}

// At position 60 the Period card is refused when the drawn guard reaches it: 8 draws in 14.
TEST_F(Shuffle, PeriodCardAtSixtyAgainstEachGuardDepth) {
  int refusals = 0;
  for (int g = 1; g <= 14; ++g) {
    ScriptDeck(PeriodCardAt(60), g);
    rink.cards.ShuffleDeck();
    // Draws 4 to 11 give depths 64 to 86, all at or past 60. Draws 3 and 12 give 57, which falls
    // short.
    const bool reaches = g == 4 || g == 11 || g == 5 || g == 10 || g == 6 || g == 9 || g == 7 || g == 8;
    EXPECT_EQ(Refused(), reaches) << "guard draw " << g;
    refusals += Refused();
  }
  EXPECT_EQ(refusals, 8);
  ExpectNoDrawMismatch();
}

TEST_F(Shuffle, RefusedDeckHidesTheDealButtonAndAcceptedOneShowsItAfterTheMessage) {
  rink.lblPlayerDeal.setVisible(true);
  ScriptDeck(NoFaceOffDealt(), 1);
  rink.cards.ShuffleDeck();
  EXPECT_FALSE(rink.lblPlayerDeal.visible());
  EXPECT_TRUE(rink.LblPeriodOver.visible());
  h.advance(5000);
  EXPECT_FALSE(rink.lblPlayerDeal.visible());  // no timer: the light show shuffles again

  ScriptDeck(IdentityDeck(), 1);
  rink.cards.ShuffleDeck();
  EXPECT_EQ(rink.LblPeriodOver.caption(), PlayersOnTheIce);
  EXPECT_DOUBLE_EQ(rink.LblPeriodOver.left(), rink.PicBxPUCK.width() / 2 - rink.LblPeriodOver.width() / 2);
  // The deal button appears exactly at the 3000 ms timer tick, when the message hides and the
  // timer stops.
  h.advance(2999);
  EXPECT_FALSE(rink.lblPlayerDeal.visible());
  h.advance(1);
  EXPECT_TRUE(rink.lblPlayerDeal.visible());
  EXPECT_FALSE(rink.LblPeriodOver.visible());
  EXPECT_FALSE(rink.TimerPeriod.enabled());
}

// Outside combat, 22 hints are ordered and entry 23 stays 0; in combat, 23 are ordered. A second
// shuffle draws nothing over the hint range and leaves the order as it was.
TEST_F(Shuffle, HintOrderIsAPermutationDrawnOncePerExercise) {
  for (bool combat : {false, true}) {
    session().CombatMode = combat;
    const int hints = combat ? 23 : 22;
    auto& order = rink.state.HintOrder;
    order.fill(0);
    rink.cards.ShuffleDeck();
    std::set<int> drawn;
    for (int k = 1; k <= hints; ++k) drawn.insert(order[k]);
    std::set<int> expected;
    for (int k = 1; k <= hints; ++k) expected.insert(k);
    EXPECT_EQ(drawn, expected);
    if (!combat) {
      EXPECT_EQ(order[23], 0);
    }

    const auto before = order;
    h.chance().clearLog();
    rink.cards.ShuffleDeck();
    EXPECT_EQ(DrawsFrom(hints), 0) << "a re-shuffle draws no hint order";
    EXPECT_EQ(order, before);
  }
}

// With a star line set, lineup label 1 and the assistant-coach label show only after an accepted
// deck. With no star line, label 6 and the coach label stay hidden.
TEST_F(Shuffle, AStarLineIsRatedOnlyForAnAcceptedDeck) {
  rink.state.StarLine = StarLineWord::starDEF;
  ScriptDeck(NoFaceOffDealt(), 1);
  rink.cards.ShuffleDeck();
  EXPECT_FALSE(rink.Lbl5ChoixLineup(1).visible());
  EXPECT_FALSE(rink.LblAsstCoach.visible());

  ScriptDeck(IdentityDeck(), 1);
  rink.cards.ShuffleDeck();
  EXPECT_TRUE(rink.Lbl5ChoixLineup(1).visible());
  EXPECT_TRUE(rink.LblAsstCoach.visible());

  rink.state.StarLine = StarLineWord::none;
  ScriptDeck(IdentityDeck(), 1);
  rink.cards.ShuffleDeck();
  EXPECT_FALSE(rink.Lbl5ChoixLineup(6).visible());
  EXPECT_FALSE(rink.LblAsstCoach.visible());
}

}  // namespace
