/*
 * Checks that the card table splits deck numbers 1 to 144 into gap-free ranges, one per kind, and
 * that a card's code is its index plus 10. The only exceptions are the two scoring kinds when two
 * humans play a combat match. The RinkFixture tests also check that the form's card lists and
 * French names follow the table, and that dealing fills a hand place's code and key together.
 * GetCardCode is tested on session settings alone.
 */
#include <gtest/gtest.h>

#include "cards/card_model.h"
#include "rink/rink_fixture.h"
#include "shared/card_table.h"

namespace {

using namespace game;
using rinktest::RinkFixture;

// Each kind must start right after the previous kind's last number, so ranges neither overlap nor
// leave gaps; if kind 1 ends at 3, kind 2 must start at 4.
TEST(CardTable, TheDeckHolds144CardsInContiguousRanges) {
  int total = 0;
  CardNumber next = 1;
  int singles = 0;
  for (const CardKind& kind : CardTable) {
    EXPECT_EQ(kind.firstNumber, next) << kind.key;
    EXPECT_EQ(kind.code(), kind.index + 10);
    for (CardNumber n = kind.firstNumber; n <= kind.lastNumber; ++n) EXPECT_EQ(CardIndexOfNumber(n), kind.index);
    total += kind.count();
    singles += kind.count() == 1;
    next = kind.lastNumber + 1;
  }
  EXPECT_EQ(total, 144);
  EXPECT_EQ(singles, 8);  // the penalty shot, the six penalty cards and the Period card
  EXPECT_EQ(cardKind(FaceOffIndex).count(), 18);
  EXPECT_EQ(cardKind(17).count(), 15);  // passes
  EXPECT_EQ(CardIndexOfNumber(PeriodCardNumber), 25);
  // Numbers outside 1..144 map to index 0.
  EXPECT_EQ(CardIndexOfNumber(0), 0);
  EXPECT_EQ(CardIndexOfNumber(145), 0);
}

using CardModel = RinkFixture;

// Decided from the card table alone: no form is loaded.
TEST(CardCodes, GetCardCodeInEachMode) {
  harness::Harness h;
  struct Mode {
    bool combat;
    MatchModeWord matchMode;
    bool twoHumans;  // the two scoring kinds are held as 114 and 139
  };
  // Only combat together with HUMvsHUM takes the exceptions; HUMvsHUM without combat keeps the
  // plain codes.
  const Mode modes[] = {{false, MatchModeWord::none, false},
                        {true, MatchModeWord::COMvsCOM, false},
                        {true, MatchModeWord::HUMvsHUM, true},
                        {false, MatchModeWord::HUMvsHUM, false}};
  for (const Mode& mode : modes) {
    session().CombatMode = mode.combat;
    session().MatchMode = mode.matchMode;
    for (CardIndex index = 1; index <= CardKinds; ++index) {
      CardCode expected = 10 + index;
      // Index 4 gives 114 rather than 14, and index 29 gives 139 rather than 39.
      if (mode.twoHumans && index == 4) expected = 114;
      if (mode.twoHumans && index == 29) expected = 139;
      EXPECT_EQ(GetCardCode(index), expected) << "index " << index << " in " << mode.matchMode << mode.combat;
    }
  }
  EXPECT_EQ(GetCardCode(34), 0);
  EXPECT_EQ(GetCardCode(0), 0);
}

TEST_F(CardModel, CardListsFollowTheCardTable) {
  auto& rink = LoadRink();
  ASSERT_EQ(rink.SmPlyrCrds.count(), 33);
  ASSERT_EQ(rink.ChxClrCrds.count(), 33);
  EXPECT_EQ(rink.SmPlyrCrds.item(1).key, "BS");
  EXPECT_EQ(rink.SmPlyrCrds.item(2).tag, "Echappe");
  EXPECT_EQ(rink.ChxClrCrds.item(33).key, "WS");
}

TEST_F(CardModel, ActivationFillsTheFrenchNamesOnce) {
  auto& rink = LoadRink();
  rink.show();
  EXPECT_EQ(rink.state.CardNames[11], "Lancer du Revers");
  EXPECT_EQ(rink.state.CardNames[17], "Mise au Jeu");
  EXPECT_EQ(rink.state.CardNames[38], "ARRÊT");
  EXPECT_EQ(rink.state.CardNames[43], "Lancer du Poignet");
  // Copied so a second activation can be shown to leave the names unchanged.
  auto names = rink.state.CardNames;
  rink.Form_Activate();
  EXPECT_EQ(rink.state.CardNames, names);
}

TEST_F(CardModel, DealingAPositionFillsCodeAndKeyTogether) {
  auto& rink = LoadRink();
  rink.state.DeckCards[1] = 29;
  rink.state.DeckCards[2] = 7;
  session().CombatMode = true;
  session().MatchMode = MatchModeWord::HUMvsHUM;
  // Deck card 29 in two-human combat deals code 139 with key SCRS; card 7 deals the plain 17 with
  // key FO.
  EXPECT_EQ(DealDeckCardInto(rink.state, 5), 29);
  EXPECT_EQ(DealDeckCardInto(rink.state, 6), 7);
  EXPECT_EQ(rink.state.CardsDrawn, 2);
  EXPECT_EQ(rink.state.HandCodes[5], 139);
  EXPECT_EQ(rink.state.HandKeys[5], "SCRS");
  EXPECT_EQ(rink.state.HandCodes[6], 17);
  EXPECT_EQ(rink.state.HandKeys[6], "FO");
  // 144 drawn means the deck is used up.
  rink.state.CardsDrawn = 144;
  EXPECT_EQ(DealDeckCardInto(rink.state, 7), 0);  // a used-up deck deals nothing
  EXPECT_EQ(rink.state.CardsDrawn, 144);
  EXPECT_EQ(rink.state.HandCodes[7], 0);
}

}  // namespace
