#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

#include "cards/card_table.h"
#include "rink/rink_fixture.h"

namespace {

using namespace game;
using namespace rinktest;

struct Shuffle : RinkFixture {
  HockeyRXForm& rink = LoadRink();

  bool Refused() const { return rink.LblPeriodOver.caption() == PlayersNotReady; }
  int DrawsFrom(int n) {
    const auto& log = h.chance().log();
    return static_cast<int>(std::count_if(log.begin(), log.end(), [n](const auto& d) { return d.n == n; }));
  }
};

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
    rink.ShuffleDeck();
    EXPECT_EQ(Refused(), c.refused) << c.what;
    EXPECT_EQ(rink.TimerPeriod.enabled(), !c.refused) << c.what;
    EXPECT_EQ(rink.TimerPeriod.interval(), 3000);
    for (int p = 1; p <= DeckSize; ++p)
      ASSERT_EQ(rink.DeckCards[static_cast<size_t>(p)], CardIndexOfNumber(c.order[static_cast<size_t>(p)])) << c.what;
    rink.TimerPeriod.setEnabled(false);
  }
  ExpectNoDrawMismatch();
  EXPECT_FALSE(rink.imgPack.enabled());
  EXPECT_EQ(g().ScratchCount, 0);
  EXPECT_EQ(g().ShowRound, 21);
  EXPECT_EQ(rink.LblOverCardz.caption(), "Distribuer les cartes plus haut");
  EXPECT_EQ(rink.LblOverCardz.foreColor(), 15786186u);
}

// At position 60 the Period card is refused when the drawn guard reaches it: 8 draws in 14.
TEST_F(Shuffle, PeriodCardAtSixtyAgainstEachGuardDepth) {
  int refusals = 0;
  for (int g = 1; g <= 14; ++g) {
    ScriptDeck(PeriodCardAt(60), g);
    rink.ShuffleDeck();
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
  rink.ShuffleDeck();
  EXPECT_FALSE(rink.lblPlayerDeal.visible());
  EXPECT_TRUE(rink.LblPeriodOver.visible());
  h.advance(5000);
  EXPECT_FALSE(rink.lblPlayerDeal.visible());  // no timer: the light show shuffles again

  ScriptDeck(IdentityDeck(), 1);
  rink.ShuffleDeck();
  EXPECT_EQ(rink.LblPeriodOver.caption(), PlayersOnTheIce);
  EXPECT_DOUBLE_EQ(rink.LblPeriodOver.left(), rink.PicBxPUCK.width() / 2 - rink.LblPeriodOver.width() / 2);
  h.advance(2999);
  EXPECT_FALSE(rink.lblPlayerDeal.visible());
  h.advance(1);
  EXPECT_TRUE(rink.lblPlayerDeal.visible());
  EXPECT_FALSE(rink.LblPeriodOver.visible());
  EXPECT_FALSE(rink.TimerPeriod.enabled());
}

TEST_F(Shuffle, HintOrderIsAPermutationDrawnOncePerExercise) {
  for (bool combat : {false, true}) {
    g().CombatMode = combat;
    const int hints = combat ? 23 : 22;
    auto& buttons = FrmPeriod::get().ImgBtnz;
    for (int k = 1; k <= 23; ++k) buttons(k).setTag("");
    rink.ShuffleDeck();
    std::set<std::string> tags;
    for (int k = 1; k <= hints; ++k) tags.insert(buttons(k).tag());
    std::set<std::string> expected;
    for (int k = 1; k <= hints; ++k) expected.insert(std::to_string(k));
    EXPECT_EQ(tags, expected);
    if (!combat) {
      EXPECT_EQ(buttons(23).tag(), "");
    }

    std::vector<std::string> before;
    for (int k = 1; k <= hints; ++k) before.push_back(buttons(k).tag());
    h.chance().clearLog();
    rink.ShuffleDeck();
    EXPECT_EQ(DrawsFrom(hints), 0) << "a re-shuffle draws no hint order";
    for (int k = 1; k <= hints; ++k) EXPECT_EQ(buttons(k).tag(), before[static_cast<size_t>(k - 1)]);
  }
}

TEST_F(Shuffle, AStarLineIsRatedOnlyForAnAcceptedDeck) {
  rink.StarLine = "starDEF";
  ScriptDeck(NoFaceOffDealt(), 1);
  rink.ShuffleDeck();
  EXPECT_FALSE(rink.Lbl5ChoixLineup(1).visible());
  EXPECT_FALSE(rink.LblAsstCoach.visible());

  ScriptDeck(IdentityDeck(), 1);
  rink.ShuffleDeck();
  EXPECT_TRUE(rink.Lbl5ChoixLineup(1).visible());
  EXPECT_TRUE(rink.LblAsstCoach.visible());

  rink.StarLine.clear();
  ScriptDeck(IdentityDeck(), 1);
  rink.ShuffleDeck();
  EXPECT_FALSE(rink.Lbl5ChoixLineup(6).visible());
  EXPECT_FALSE(rink.LblAsstCoach.visible());
}

}  // namespace
