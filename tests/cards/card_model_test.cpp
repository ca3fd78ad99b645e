#include <gtest/gtest.h>

#include "cards/card_table.h"
#include "rink/rink_fixture.h"

namespace {

using namespace game;
using rinktest::RinkFixture;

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
  EXPECT_EQ(CardIndexOfNumber(0), 0);
  EXPECT_EQ(CardIndexOfNumber(145), 0);
}

using CardModel = RinkFixture;

TEST_F(CardModel, GetCardCodeInEachMode) {
  auto& rink = LoadRink();
  struct Mode {
    bool combat;
    const char* matchMode;
    bool twoHumans;  // the two scoring kinds are held as 114 and 139
  };
  const Mode modes[] = {{false, "", false},
                        {true, MatchMode::COMvsCOM, false},
                        {true, MatchMode::HUMvsHUM, true},
                        {false, MatchMode::HUMvsHUM, false}};
  for (const Mode& mode : modes) {
    g().CombatMode = mode.combat;
    Form2::get().Label1.setTag(mode.matchMode);
    for (CardIndex index = 1; index <= CardKinds; ++index) {
      CardCode expected = 10 + index;
      if (mode.twoHumans && index == 4) expected = 114;
      if (mode.twoHumans && index == 29) expected = 139;
      EXPECT_EQ(rink.GetCardCode(index), expected) << "index " << index << " in " << mode.matchMode << mode.combat;
    }
  }
  FrmPeriod::get().CardDeck.add(nullptr, "XX", "Unknown");
  EXPECT_EQ(rink.GetCardCode(34), 0);
  EXPECT_EQ(rink.GetCardCode(0), 0);
}

TEST_F(CardModel, CardListsFollowTheCardTable) {
  auto& rink = LoadRink();
  const auto& deck = FrmPeriod::get().CardDeck;
  ASSERT_EQ(deck.count(), 33);
  ASSERT_EQ(rink.SmPlyrCrds.count(), 33);
  ASSERT_EQ(rink.ChxClrCrds.count(), 33);
  EXPECT_EQ(deck.item(1).key, "BS");
  EXPECT_EQ(deck.item(25).tag, "Period Card");
  EXPECT_EQ(rink.SmPlyrCrds.item(2).tag, "Echappe");
  EXPECT_EQ(rink.ChxClrCrds.item(33).key, "WS");
}

TEST_F(CardModel, ActivationFillsTheFrenchNamesOnce) {
  auto& rink = LoadRink();
  rink.show();
  EXPECT_EQ(rink.CardNames[11], "Lancer du Revers");
  EXPECT_EQ(rink.CardNames[17], "Mise au Jeu");
  EXPECT_EQ(rink.CardNames[38], "ARRÊT");
  EXPECT_EQ(rink.CardNames[43], "Lancer du Poignet");
  auto names = rink.CardNames;
  rink.Form_Activate();
  EXPECT_EQ(rink.CardNames, names);
}

TEST_F(CardModel, DealingAPositionFillsCodeAndKeyTogether) {
  auto& rink = LoadRink();
  rink.DeckCards[1] = 29;
  rink.DeckCards[2] = 7;
  g().CombatMode = true;
  Form2::get().Label1.setTag(MatchMode::HUMvsHUM);
  EXPECT_EQ(rink.cardModel.DealDeckCardInto(5), 29);
  EXPECT_EQ(rink.cardModel.DealDeckCardInto(6), 7);
  EXPECT_EQ(rink.CardsDrawn, 2);
  EXPECT_EQ(rink.HandCodes[5], 139);
  EXPECT_EQ(rink.HandKeys[5], "SCRS");
  EXPECT_EQ(rink.HandCodes[6], 17);
  EXPECT_EQ(rink.HandKeys[6], "FO");
  rink.CardsDrawn = 144;
  EXPECT_EQ(rink.cardModel.DealDeckCardInto(7), 0);  // a used-up deck deals nothing
  EXPECT_EQ(rink.CardsDrawn, 144);
  EXPECT_EQ(rink.HandCodes[7], 0);
}

}  // namespace
