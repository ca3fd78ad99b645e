// Refilling hands on a set-up rink: the order in which places take the next deck cards, the flights of
// side 1's captain cards, the closing, callout and hand-over that run once per refill, the deck's end, the
// computer's gate, and the marks of the two-human mode.
#include <gtest/gtest.h>

#include <algorithm>

#include "cards/card_model.h"
#include "match/turn_fixture.h"
#include "menu/null_menu_screens.h"
#include "shared/card_table.h"
#include "shared/picture_library.h"

namespace {

using namespace game;
using matchtest::TurnFixture;

// Deck position p holds kind (p % 33) + 1, so each drawn card can be told from its position.
CardIndex KindAt(int position) { return position % CardKinds + 1; }

// Each test calls Start first. It prepares the rink in the given mode, fills every deck position
// and hand slot, sets the turn and possession sides and clears recorded calls, so the counts below
// cover only the refill.
struct Refills : TurnFixture {
  MatchState& s() { return rink->state; }

  void Start(MatchModeWord mode, TurnCode turn, TurnCode possession) {
    Prepare(mode);
    RecordSteps();
    for (int p = 1; p <= DeckSize; ++p) s().DeckCards[p] = KindAt(p);
    for (HandSlot slot = 1; slot <= HandSlots; ++slot) {
      // Every hand slot starts with the card of position 200 + slot, so only the places that Empty
      // clears are without a card.
      s().HandCodes[slot] = GetCardCode(KindAt(200 + slot));
      s().HandKeys[slot] = cardKind(KindAt(200 + slot)).key;
    }
    s().TurnSide = turn;
    s().PossessionSide = possession;
    s().CardsThisTurn = 0;
    s().NextOpsStep[1] = 0;
    rink->LblTime.setCaption("17 : 30");
    // This is cleared last so that calls made while preparing do not count in Count.
    ClearCalls();
  }
  // Empties places of a side (1..16 as the slot flags count them).
  void Empty(bool side1, std::initializer_list<int> places) {
    for (int p : places) {
      // Side 1 places 1..8 are slots 1..8 and places 9..16 are slots 17..24. Side 2 places 1..8
      // are slots 9..16 and places 9..16 are slots 25..32. For example, side 1 place 13 is slot 21
      // and side 2 place 12 is slot 28.
      const HandSlot slot = side1 ? (p <= 8 ? p : p + 8) : (p <= 8 ? p + 8 : p + 16);
      // The slot mark, the place flag and the side's need flag are all set. The refill draws
      // nothing while the need flag is down, as the test with an idle hand shows.
      s().HandCodes[slot] = EmptySlotMark;
      (side1 ? s().PlyrSlotsToFill : s().CompSlotsToFill)[p] = true;
    }
    (side1 ? s().PlyrNeedsCards : s().CompNeedsCards) = true;
  }
  int Count(const std::string& call) {
    const auto all = AllCalls();
    return static_cast<int>(std::count(all.begin(), all.end(), call));
  }
  int Sounds(const std::string& name) { return static_cast<int>(std::count(h.sounds().begin(), h.sounds().end(), name)); }
};

// Places 2, 5 and 7 are captain places, and one of them flies per pass. Places 10 and 13 (slots 18
// and 21) fill without a flight. With 40 cards drawn, cards 41 to 45 go to places 2, 5, 7, 10 and
// 13 in that order.
TEST_F(Refills, CaptainCardsFlyOneAfterAnotherThenTheTeamMatesCardsGoInAtOnce) {
  Start(MatchModeWord::none, TurnCode::PlyrTurn, TurnCode::CompTurn);
  s().CardsDrawn = 40;
  Empty(true, {2, 5, 7, 10, 13});
  h.startTrace();
  rink->cards.DealPlyrCards();
  // One card is drawn per pass: the first flagged place's, shown by its back on the way.
  EXPECT_TRUE(rink->cards.flying());
  EXPECT_EQ(s().CardsDrawn, 41);
  EXPECT_EQ(s().HandCodes[2], GetCardCode(KindAt(41)));
  EXPECT_EQ(s().HandCodes[5], EmptySlotMark);
  EXPECT_EQ(rink->imgIPyrCard(2).picture(), rink->imgBack.picture());
  EXPECT_FALSE(rink->ImgPCards(2).visible()) << "the face waits in the hidden holder";
  EXPECT_TRUE(rink->imgCrdzRnk.visible());
  EXPECT_FALSE(rink->PicBxPUCK.visible());
  EXPECT_EQ(Count("NextOpsAnswer"), 0);

  // Runs the harness clock, for at most 60000 ms, until side 1 no longer needs cards.
  ASSERT_TRUE(h.runUntil([&] { return !s().PlyrNeedsCards; }, 60000));
  EXPECT_EQ(s().CardsDrawn, 45);
  EXPECT_EQ(s().HandCodes[5], GetCardCode(KindAt(42)));
  EXPECT_EQ(s().HandCodes[7], GetCardCode(KindAt(43)));
  EXPECT_EQ(s().HandCodes[18], GetCardCode(KindAt(44)));
  EXPECT_EQ(s().HandKeys[21], cardKind(KindAt(45)).key);
  EXPECT_EQ(rink->imgIPyrCard(13).picture(), library::CardFace(KindAt(45)));
  EXPECT_EQ(Sounds("PokScardeal"), 3) << "three flights";
  // The flights came one after another, in place order.
  std::vector<std::int64_t> landings;
  for (int p : {2, 5, 7}) {
    const auto rows = h.traceOf("HockeyRXForm.imgIPyrCard(" + std::to_string(p) + ")");
    ASSERT_FALSE(rows.empty());
    landings.push_back(rows.back().time);
  }
  EXPECT_TRUE(std::is_sorted(landings.begin(), landings.end()));
  // Closing, callout and hand-over, once.
  EXPECT_EQ(Count("NextOpsAnswer"), 1);
  EXPECT_NE(s().LastCalloutTag, 0);
  EXPECT_TRUE(rink->PicBxPUCK.visible());
  EXPECT_FALSE(rink->imgCrdzRnk.visible());
  // 144 deck cards less the 45 drawn leave 99.
  EXPECT_EQ(rink->lblRemain.caption(), "99");
  EXPECT_EQ(rink->imgPack.toolTipText(), "Restent 99");
  EXPECT_TRUE(rink->imgPack.enabled());
  for (int p = 1; p <= 16; ++p) EXPECT_FALSE(s().PlyrSlotsToFill[p]) << p;
}

// Places 9 and 16 are slots 17 and 24, so cards 61 and 62 go in at once. Side 1 refills while it
// holds possession, and the hand-over counted here is NextOpsFollowUp, not NextOpsAnswer.
TEST_F(Refills, OnlyTeamMatePlacesCompleteInOnePassWithoutFlight) {
  Start(MatchModeWord::none, TurnCode::PlyrTurn, TurnCode::PlyrTurn);
  s().CardsDrawn = 60;
  Empty(true, {9, 16});
  rink->cards.DealPlyrCards();
  EXPECT_FALSE(rink->cards.flying());
  EXPECT_FALSE(s().PlyrNeedsCards);
  EXPECT_EQ(s().HandCodes[17], GetCardCode(KindAt(61)));
  EXPECT_EQ(s().HandCodes[24], GetCardCode(KindAt(62)));
  EXPECT_EQ(Count("NextOpsFollowUp"), 1);
  EXPECT_EQ(Sounds("PokScardeal"), 0);
}

// With 142 cards drawn, places 9 and 10 take cards 143 and 144. The deck is then at DeckSize, the
// exercise ends, and place 11 (slot 19) keeps its empty mark.
TEST_F(Refills, TheDeckEndsTheExerciseBeforeAThirdCardIsRead) {
  Start(MatchModeWord::none, TurnCode::PlyrTurn, TurnCode::CompTurn);
  s().CardsDrawn = 142;
  Empty(true, {9, 10, 11});
  rink->cards.DealPlyrCards();
  EXPECT_EQ(s().CardsDrawn, DeckSize);
  EXPECT_EQ(s().HandCodes[17], GetCardCode(KindAt(143)));
  EXPECT_EQ(s().HandCodes[18], GetCardCode(KindAt(144)));
  EXPECT_EQ(s().HandCodes[19], EmptySlotMark) << "the place left empty stays empty";
  EXPECT_EQ(rink->lblRemain.caption(), "0");
  EXPECT_TRUE(s().PeriodOver);
  EXPECT_EQ(rink->LblPeriodOver.caption(), "La PÉRIODE est Terminée");
  EXPECT_TRUE(rink->LblPeriodOver.visible());
  EXPECT_EQ(rink->LblPeriodOver.font().size, 14);
  EXPECT_EQ(rink->LblPeriodOver.foreColor(), forms::colors::Blue);
  // The message is centred over the ice: left = (ice width - label width) / 2.
  EXPECT_EQ(rink->LblPeriodOver.left(), (rink->PicBxPUCK.width() - rink->LblPeriodOver.width()) / 2);
  EXPECT_FALSE(rink->enabled());
  for (int p = 1; p <= 16; ++p) EXPECT_FALSE(s().PlyrSlotsToFill[p] || s().CompSlotsToFill[p]) << p;
  EXPECT_FALSE(s().PlyrNeedsCards || s().CompNeedsCards || s().CompMayPlay);
  EXPECT_TRUE(s().WatchdogTag) << "the end of the exercise ran";
  EXPECT_EQ(Count("NextOpsAnswer"), 0) << "no hand-over after the end";
  EXPECT_EQ(s().LastCalloutTag, 0) << "no callout either";
}

TEST_F(Refills, AUsedUpDeckEndsTheExerciseAtOnce) {
  for (bool side1 : {true, false}) {
    SCOPED_TRACE(side1 ? "side 1" : "side 2");
    Start(MatchModeWord::HUMvsHUM, side1 ? TurnCode::PlyrTurn : TurnCode::CompTurn, TurnCode::PlyrTurn);
    s().CardsDrawn = DeckSize;
    Empty(side1, {3});
    // A copy of the state before the refill, used to show that the hand keys do not change.
    const MatchState before = s();
    if (side1) rink->cards.DealPlyrCards();
    else rink->cards.DealCompCards();
    EXPECT_TRUE(s().PeriodOver);
    EXPECT_EQ(s().HandKeys, before.HandKeys) << "nothing is drawn";
    // Clears the flag this pass set before the next pass checks its own.
    s().PeriodOver = false;
  }
}

// With no possession the refill opens a face-off: the step set to 1 beforehand becomes
// FaceOffCode, and side 1's turn opens once.
TEST_F(Refills, NoPossessionYetOpensAFaceOffForSide1) {
  Start(MatchModeWord::none, TurnCode::PlyrTurn, TurnCode::na);
  s().CardsDrawn = 32;
  Empty(true, {12});
  s().NextOpsStep[1] = 1;
  rink->cards.DealPlyrCards();
  EXPECT_EQ(s().NextOptions[1], FaceOffCode);
  EXPECT_EQ(s().NextOpsStep[1], FaceOffCode);
  EXPECT_EQ(Count("OpenTurnSide1"), 1);
}

// Two refusals: a card already played this turn, then no need flag. CardsDrawn stays at 50 in both
// cases and no call is recorded.
TEST_F(Refills, ACardAlreadyDownOrNothingToTakeDrawsNothing) {
  Start(MatchModeWord::none, TurnCode::PlyrTurn, TurnCode::CompTurn);
  s().CardsDrawn = 50;
  Empty(true, {1});
  s().CardsThisTurn = 1;
  rink->cards.DealPlyrCards();
  EXPECT_EQ(s().CardsDrawn, 50);
  s().CardsThisTurn = 0;
  s().PlyrNeedsCards = false;
  rink->cards.DealPlyrCards();
  EXPECT_EQ(s().CardsDrawn, 50);
  EXPECT_TRUE(AllCalls().empty());
}

// Places 1, 4 and 12 of side 2 are slots 9, 12 and 28, and they take cards 71, 72 and 73. The
// first refill is refused while CompMayPlay is down. The puck code then takes the name of the play
// situation.
TEST_F(Refills, TheComputersCardsComeInOnePassWhenItsTurnIsOpenAndIdle) {
  Start(MatchModeWord::none, TurnCode::CompTurn, TurnCode::na);
  s().CardsDrawn = 70;
  Empty(false, {1, 4, 12});
  s().PlaySituation = SituationCode::NtrZoneB;
  // The gate: an open and idle turn of the computer.
  s().CompMayPlay = false;
  rink->cards.DealCompCards();
  EXPECT_EQ(s().CardsDrawn, 70);
  s().CompMayPlay = true;
  s().CompState = CompStateWord::waiting;
  rink->cards.DealCompCards();
  EXPECT_EQ(s().CardsDrawn, 73);
  EXPECT_EQ(s().HandCodes[9], GetCardCode(KindAt(71)));
  EXPECT_EQ(s().HandCodes[12], GetCardCode(KindAt(72)));
  EXPECT_EQ(s().HandCodes[28], GetCardCode(KindAt(73)));
  EXPECT_EQ(rink->imgICmpCard(12).picture(), library::CardFace(KindAt(73)));
  EXPECT_EQ(word(s().PuckNowCode), "NtrZoneB");
  EXPECT_FALSE(s().CompNeedsCards);
  // Nobody has played yet: the computer chooses its face-off.
  EXPECT_EQ(s().CompState, CompStateWord::Cplay);
  EXPECT_EQ(s().NextOpsStep[1], 1);
  EXPECT_EQ(Count("CompChooseCard"), 1);
  EXPECT_EQ(s().LastCalloutTagSide2, 0) << "no callout against the user";
  EXPECT_EQ(Sounds("PokScardeal"), 0);
}

// Deck positions 81 and 82 are set to the two scoring cards. These land in places 3 and 10 (slots
// 11 and 26) with their two-human codes. 144 less the 82 drawn leaves 62.
TEST_F(Refills, TwoHumansScoringCardsAreMarkedAndSide2ClosesInFrench) {
  Start(MatchModeWord::HUMvsHUM, TurnCode::CompTurn, TurnCode::CompTurn);
  s().CardsDrawn = 80;
  s().DeckCards[81] = DeflectionScoresIndex;
  s().DeckCards[82] = ScoresIndex;
  Empty(false, {3, 10});
  s().PackClickGuard = true;
  rink->cards.DealCompCards();
  EXPECT_EQ(s().HandCodes[11], DeflectionScoresHumVsHum);
  EXPECT_EQ(s().HandCodes[26], ScoresHumVsHum);
  EXPECT_EQ(rink->imgICmpCard(3).toolTipText(), "score");
  EXPECT_EQ(rink->imgICmpCard(10).toolTipText(), "score");
  EXPECT_EQ(rink->imgPack.toolTipText(), "Restent 62");
  EXPECT_FALSE(s().PackClickGuard);
  EXPECT_NE(s().LastCalloutTagSide2, 0);
  EXPECT_EQ(rink->ImgHum2Bck.toolTipText(), s().TwoSidedCalloutTag);
  EXPECT_EQ(Count("NextOpsFollowUp"), 1);
}

// Returns the picture stored at index n. The test fills indexes 1..7 with distinct solid colours
// so each picture can be told apart.
struct AgedIceMenu : NullMenuScreens {
  forms::Picture AgedIcePicture(int n) const override { return pictures[static_cast<std::size_t>(n)]; }
  std::array<forms::Picture, 8> pictures;
};

// At 120 clock units the ice picture is left as it was and the rink colour is set. At 98 units the
// refill shows the menu's aged-ice picture 2.
TEST_F(Refills, Side1sRefillAgesTheIceByThePlayClock) {
  Start(MatchModeWord::none, TurnCode::PlyrTurn, TurnCode::PlyrTurn);
  AgedIceMenu menu;
  for (int n = 1; n <= 7; ++n) menu.pictures[static_cast<std::size_t>(n)] = forms::solidPicture(4, 4, 0xFF000000u + n);
  rink->contracts.menu = &menu;
  settings().IceAged = true;
  session().FormLoadedFlags.RinkFormAGELoaded = true;
  const forms::Picture ice = rink->PicBxPUCK.picture();
  s().CardsDrawn = 40;
  s().ClockUnits = 120;
  Empty(true, {9});
  rink->cards.DealPlyrCards();
  EXPECT_EQ(rink->PicBxPUCK.picture(), ice);
  EXPECT_EQ(settings().RinkColour, 16575180u);
  s().ClockUnits = 98;
  Empty(true, {9});
  rink->cards.DealPlyrCards();
  EXPECT_EQ(rink->PicBxPUCK.picture(), menu.pictures[2]);
}

}  // namespace
