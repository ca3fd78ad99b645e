#include "match/card_by_hand.h"

#include <gtest/gtest.h>

#include "cards/card_model.h"
#include "match/turn_fixture.h"
#include "shared/card_table.h"
#include "shared/picture_library.h"

namespace {

using namespace game;
using matchtest::TurnFixture;

struct CardByHand : TurnFixture {
  // Side 1's hand against the computer, its cards on their holders and playable by the options given.
  void DealSide1(std::initializer_list<const char*> keys, std::initializer_list<CardCode> options) {
    auto& s = rink->state;
    int n = 1;
    for (const char* key : keys) {
      const CardIndex kind = CardIndexOfKey(key);
      s.HandKeys[n] = key;
      s.HandCodes[n] = GetCardCode(kind);
      s.PlyrSlotsToFill[n] = false;  // as a refill leaves it: a press hides the places that wait for a card
      auto& card = session().CombatMode ? rink->Img1Human(n) : rink->imgIPyrCard(n);
      rink->imgIPyrCard(n).setPicture(library::CardFace(kind));
      if (!session().CombatMode) card.move(HolderRest[n].left, HolderRest[n].top);
      card.setVisible(true);
      card.setEnabled(true);
      ++n;
    }
    s.PlyrNeedsCards = false;
    s.NextOptions.fill(66);
    int i = 1;
    for (CardCode c : options) s.NextOptions[i++] = c;
    s.TurnSide = TurnCode::PlyrTurn;
    if (session().CombatMode) rink->Frame1Human.setVisible(true);
  }
  void DealSide2(std::initializer_list<const char*> keys) {
    auto& s = rink->state;
    int n = 1;
    for (const char* key : keys) {
      const CardIndex kind = CardIndexOfKey(key);
      s.HandKeys[8 + n] = key;
      s.HandCodes[8 + n] = GetCardCode(kind);
      s.CompSlotsToFill[n] = false;
      rink->imgICmpCard(n).setPicture(library::CardFace(kind));
      rink->Img2Human(n).setVisible(true);
      rink->Img2Human(n).setEnabled(true);
      ++n;
    }
    s.CompNeedsCards = false;
    rink->Frame2Human.setVisible(true);
  }
  void Quietly() {
    rules->openTurns = false;
    rules->soundUpdatesBoard = false;
  }
};

TEST_F(CardByHand, AnAcceptedCardIsPutDownAndResolved) {
  Prepare();
  RecordSteps();
  Quietly();
  DealSide1({"CHK", "PSS", "BS", "FO", "WS", "NZ", "OZ", "RCVR"}, {13, 27, 11});
  auto& s = rink->state;
  s.TableKey = "CHK";
  const forms::Picture face = rink->imgIPyrCard(2).picture();
  h.doubleClick("HockeyRXForm", "imgIPyrCard", 2);

  EXPECT_EQ(s.TableKind, kind::PSS);
  EXPECT_EQ(s.CardSide, TurnCode::PlyrTurn);
  EXPECT_EQ(s.WhosCard, TurnCode::PlyrTurn);
  EXPECT_EQ(s.PrevCardCode, kind::CHK);
  EXPECT_EQ(s.TableKey, "PSS");
  EXPECT_EQ(s.TableCodeText, kind::PSS);
  EXPECT_EQ(s.HandCodes[2], EmptySlotMark);
  EXPECT_TRUE(s.PlyrSlotsToFill[2]);
  EXPECT_TRUE(s.PlyrNeedsCards);
  EXPECT_EQ(s.CardsThisTurn, 1);
  EXPECT_FALSE(s.NoPlayYet || s.NoBurnYet);
  ASSERT_FALSE(rules->calls.empty());
  EXPECT_EQ(rules->calls.front(), "ResolvePlay");

  EXPECT_EQ(rink->ImgScrZoom(1).picture(), face);
  EXPECT_EQ(rink->ImgScrZoom(2).picture(), face);
  EXPECT_TRUE(rink->ImgFlyGood.visible());
  EXPECT_EQ(rink->ImgFlyGood.picture(), face);
  EXPECT_EQ(s.FlyGoodLeft, 20);
  EXPECT_EQ(s.FlyGoodTop, 5490);
  EXPECT_EQ(s.FlyGoodStep, 8);
  EXPECT_TRUE(rink->TimerFlyGoodCrd.enabled());
  EXPECT_EQ(rink->TimerFlyGoodCrd.interval(), 100);

  EXPECT_FALSE(rink->imgIPyrCard(2).visible());
  EXPECT_EQ(rink->imgIPyrCard(2).left(), rink->imgPack.left());
  EXPECT_EQ(rink->ImgPCards(2).picture(), rink->imgBack.picture());
  EXPECT_TRUE(rink->ImgPCards(2).visible() && rink->ImgPCards(2).enabled());
  EXPECT_EQ(rink->PixScrPlyr.toolTipText(), "Les Pingouins Passe");
  EXPECT_EQ(rink->ImgPlayedPlyr.picture(), library::CardFace(CardIndexOfKey("PSS")));
  EXPECT_TRUE(rink->LblEndTurn.visible());
  EXPECT_TRUE(rink->FrameScrBoard.visible());
}

// A card of a side not to play stays in its hand, even when its image takes the double-click: the other
// side's turn, its team-mates called, a burn waiting for its clock tick, a penalty just called waiting for
// its announcement, new cards owed and not yet taken, or a full turn. No discard question opens either.
struct NotToPlay : CardByHand {
  void Check(MatchModeWord mode) {
    struct Row {
      const char* why;
      void (*set)(MatchState&);
    };
    const Row rows[] = {
        {"the other side's turn", [](MatchState& s) { s.TurnSide = TurnCode::CompTurn; }},
        {"the team-mates called", [](MatchState& s) { s.TeamMatesCalled = true; }},
        {"a burn waiting", [](MatchState& s) { s.DiscardDone = true; }},
        {"a penalty just called", [](MatchState& s) { s.PenaltyFresh = true; }},
        {"new cards owed", [](MatchState& s) { s.PlyrNeedsCards = true; }},
        {"three cards down", [](MatchState& s) { s.CardsThisTurn = 3; }},
    };
    Prepare(mode);
    RecordSteps();
    Quietly();
    const char* hand = mode == MatchModeWord::none ? "imgIPyrCard" : "Img1Human";
    auto& s = rink->state;
    for (const Row& r : rows) {
      SCOPED_TRACE(r.why);
      DealSide1({"CHK", "PSS"}, {13, 27});
      s.TeamMatesCalled = s.DiscardDone = s.PenaltyFresh = false;
      s.CardsThisTurn = 0;
      r.set(s);
      rules->calls.clear();
      h.doubleClick("HockeyRXForm", hand, 2);
      h.rightPress("HockeyRXForm", hand, 1);
      EXPECT_EQ(s.HandCodes[2], 27);
      EXPECT_FALSE(s.PlyrSlotsToFill[2]);
      EXPECT_TRUE(rules->calls.empty());
      EXPECT_FALSE(rink->FrameNextOps.visible());
      EXPECT_FALSE(rink->FrameDiscard.visible());
      EXPECT_FALSE(s.PackClickGuard);
    }
  }
};

TEST_F(NotToPlay, AgainstTheComputer) { Check(MatchModeWord::none); }
TEST_F(NotToPlay, OnTheTwoSidedBoard) { Check(MatchModeWord::HUMvsHUM); }

TEST_F(CardByHand, AfterACardOutOfTheRinkTheNextOneBringsThePuckBack) {
  Prepare();
  RecordSteps();
  Quietly();
  DealSide1({"CHK", "PSS"}, {27});
  rink->state.PuckSide = PuckSideWord::OutRink;
  h.doubleClick("HockeyRXForm", "imgIPyrCard", 2);
  ASSERT_FALSE(rules->calls.empty());
  EXPECT_EQ(rules->calls.front(), "FollowOutRink");
}

// A card whose kind is not among the first ten options stays in the hand and changes nothing of the play;
// the Next Options show beside it for three seconds.
TEST_F(CardByHand, ARefusedCardShowsTheNextOptionsBesideIt) {
  Prepare();
  RecordSteps();
  Quietly();
  DealSide1({"WS", "WS", "WS", "WS", "WS", "WS", "WS", "WS"}, {13, 27, 11, 12, 15, 16, 20, 21, 22, 23, 43});
  struct Row {
    int image;
    double offset;
  };
  const Row rows[] = {{1, -40}, {2, -40}, {3, -260}, {6, -260}, {7, -700}, {8, -700}};
  for (const Row& r : rows) {
    rink->FrameNextOps.setVisible(false);
    const MatchState before = rink->state;
    h.doubleClick("HockeyRXForm", "imgIPyrCard", r.image);
    EXPECT_EQ(rink->state, before) << r.image;
    EXPECT_TRUE(rink->FrameNextOps.visible());
    EXPECT_EQ(rink->FrameNextOps.left(), rink->imgIPyrCard(r.image).left() + r.offset) << r.image;
    EXPECT_EQ(rink->FrameNextOps.top(), rink->imgIPyrCard(r.image).top());
    EXPECT_EQ(h.sounds().back(), "PokOpsNext");
    EXPECT_EQ(rink->TimerPeriod.interval(), 3000);
    EXPECT_TRUE(rink->TimerPeriod.enabled());
    for (int n = 1; n <= 8; ++n) EXPECT_TRUE(rink->imgIPyrCard(n).enabled());
  }
  EXPECT_TRUE(rules->calls.empty());
  h.advance(3000);
  EXPECT_FALSE(rink->FrameNextOps.visible());
}

TEST_F(CardByHand, ThePeriodCardOpensItsQuestionWithTheStanding) {
  Prepare();
  RecordSteps();
  Quietly();
  DealSide1({"CHK", "PSS", "BS", "PRD"}, {13, 27});
  struct Row {
    int own, other;
    const char* standing;
  };
  const Row rows[] = {{0, 0, "Ce match est à égalité en ce moment ..."},
                      {2, 1, "Vous GAGNEZ ce match en ce moment ..."},
                      {0, 1, "Vous PERDEZ ce match en ce moment ..."}};
  for (const Row& r : rows) {
    rink->state.PlyrScore = r.own;
    rink->state.CompScore = r.other;
    rink->FramePeriodend.setVisible(false);
    const auto soundsBefore = h.sounds().size();
    h.doubleClick("HockeyRXForm", "imgIPyrCard", 4);
    EXPECT_TRUE(rink->FramePeriodend.visible());
    EXPECT_EQ(rink->FramePeriodend.left(), 5200);
    EXPECT_EQ(rink->FramePeriodend.top(), 2980);
    ASSERT_EQ(h.sounds().size(), soundsBefore + 2);
    EXPECT_EQ(h.sounds()[soundsBefore], "PokFrmz");
    EXPECT_EQ(h.sounds()[soundsBefore + 1], "PokOpsNext");
    EXPECT_FALSE(rink->FrameNextOps.visible());
    EXPECT_EQ(rink->LblPeriodOver.caption(), r.standing);
    EXPECT_TRUE(rink->LblPeriodOver.visible());
    EXPECT_EQ(rink->state.PulseBaseTag, PulseBaseWord::BLUE);
    EXPECT_TRUE(rink->imgIPyrCard(1).enabled());
    EXPECT_EQ(rink->state.TableKind, 0);
  }
  // With the question open another card is still played, and the standing shows again.
  rink->LblPeriodOver.setVisible(false);
  h.doubleClick("HockeyRXForm", "imgIPyrCard", 2);
  EXPECT_EQ(rink->state.TableKind, kind::PSS);
  EXPECT_TRUE(rink->LblPeriodOver.visible());
}

// On the two-sided board the Period card's double-click takes the play lock like any other; "NON" gives it
// back, so that the side can play on.
TEST_F(CardByHand, NonToThePeriodCardGivesTheTwoSidedLockBack) {
  Prepare(MatchModeWord::HUMvsHUM);
  RecordSteps();
  Quietly();
  DealSide1({"CHK", "PSS", "BS", "PRD"}, {13, 27});
  rink->state.HandsLayout = HandsLayoutWord::P1onLEFT;
  h.doubleClick("HockeyRXForm", "Img1Human", 4);
  EXPECT_TRUE(rink->FramePeriodend.visible());
  EXPECT_TRUE(rink->state.PackClickGuard);
  h.doubleClick("HockeyRXForm", "Img1Human", 2);
  EXPECT_EQ(rink->state.TableKind, 0) << "the lock holds";

  h.click("HockeyRXForm", "LblPeriodCardNo");
  EXPECT_FALSE(rink->FramePeriodend.visible());
  EXPECT_FALSE(rink->state.PackClickGuard);
  EXPECT_EQ(h.sounds().back(), "PokCancel1");
  EXPECT_TRUE(rink->LblEndTurn.visible() && rink->LblEndTurn.enabled());
  h.doubleClick("HockeyRXForm", "Img1Human", 2);
  EXPECT_EQ(rink->state.TableKind, kind::PSS);
  EXPECT_FALSE(rink->Img1Human(2).visible());
  EXPECT_EQ(rink->Img1Human(2).left(), rink->ShapeRem1HUM.left());
}

TEST_F(CardByHand, TheSecondCardPutsTheHandBackOnItsHolders) {
  Prepare();
  RecordSteps();
  Quietly();
  DealSide1({"CHK", "PSS", "BS", "FO", "WS"}, {13, 27, 11});
  rink->state.CardsThisTurn = 1;
  rink->imgIPyrCard(5).move(5000, 1200);  // lifted off its holder
  h.doubleClick("HockeyRXForm", "imgIPyrCard", 3);
  EXPECT_EQ(rink->state.CardsThisTurn, 2);
  EXPECT_EQ(rink->imgIPyrCard(5).left(), HolderRest[5].left);
  EXPECT_EQ(rink->imgIPyrCard(5).top(), HolderRest[5].top);
}

// The end-of-turn button goes when the turn can take no further card.
TEST_F(CardByHand, TheEndOfTurnButtonGoesWhenTheTurnIsFull) {
  Prepare();
  RecordSteps();
  Quietly();
  struct Row {
    const char* key;
    CardCode code;
    int cardsBefore;
    bool buttonStays;
  };
  const Row rows[] = {{"PSS", 27, 0, true},     {"SCRS", 39, 0, false}, {"DS", 14, 1, false},
                      {"PTYHK", 31, 0, false}, {"PTYRGH", 33, 1, false}, {"PSS", 27, 2, false}};
  for (const Row& r : rows) {
    DealSide1({r.key}, {r.code});
    rink->state.CardsThisTurn = r.cardsBefore;
    h.doubleClick("HockeyRXForm", "imgIPyrCard", 1);
    EXPECT_EQ(rink->state.CardsThisTurn, r.cardsBefore + 1) << r.key;
    EXPECT_EQ(rink->LblEndTurn.visible(), r.buttonStays) << r.key << " after " << r.cardsBefore;
  }
}

// In the two-human mode a scoring card is held as 114 or 139. It plays as the goal it is when its kind is
// offered: refused otherwise, keeping the lock until the Next Options go; a plain 14 or 39 is refused
// before the lock is taken. Played, the card leaves its place unmarked for the refill's card.
TEST_F(CardByHand, TwoPeopleScoreWithTheirHeldScoringCards) {
  Prepare(MatchModeWord::HUMvsHUM);
  RecordSteps();
  Quietly();
  DealSide1({"SCRS", "PSS", "DS"}, {27, 14});
  auto& s = rink->state;
  s.HandsLayout = HandsLayoutWord::P1onRIGHT;
  EXPECT_EQ(s.HandCodes[1], ScoresHumVsHum);
  EXPECT_EQ(s.HandCodes[3], DeflectionScoresHumVsHum);
  h.doubleClick("HockeyRXForm", "Img1Human", 1);
  EXPECT_TRUE(rink->FrameNextOps.visible()) << "a goal not offered";
  EXPECT_EQ(rink->FrameNextOps.left(), 4540);
  EXPECT_EQ(rink->FrameNextOps.top(), 5490);
  EXPECT_TRUE(s.PackClickGuard);
  h.doubleClick("HockeyRXForm", "Img1Human", 2);
  EXPECT_EQ(s.TableKind, 0) << "a second double-click within the three seconds does nothing";
  h.advance(3000);
  EXPECT_FALSE(s.PackClickGuard);

  s.HandCodes[3] = 14;
  h.doubleClick("HockeyRXForm", "Img1Human", 3);
  EXPECT_TRUE(rink->FrameNextOps.visible());
  EXPECT_FALSE(s.PackClickGuard) << "refused before the lock";
  h.advance(3000);

  s.HandCodes[3] = DeflectionScoresHumVsHum;
  s.ScoringCards[3] = true;
  rink->imgIPyrCard(3).setToolTipText("score");
  h.doubleClick("HockeyRXForm", "Img1Human", 3);
  EXPECT_EQ(s.TableKind, kind::DS) << "the rules read the goal it is";
  EXPECT_EQ(s.HandCodes[3], EmptySlotMark);
  EXPECT_FALSE(s.ScoringCards[3]);
  EXPECT_EQ(rink->imgIPyrCard(3).toolTipText(), "");
  EXPECT_EQ(s.CardsThisTurn, 1);
}

TEST_F(CardByHand, EachPileNamesTheCardItsOwnWay) {
  Prepare(MatchModeWord::HUMvsHUM);
  RecordSteps();
  Quietly();
  DealSide1({"BS"}, {11});
  DealSide2({"BS"});
  h.doubleClick("HockeyRXForm", "Img1Human", 1);
  EXPECT_EQ(rink->PixScrPlyr.toolTipText(), "Les Pingouins Lancer du Revers");
  auto& s = rink->state;
  s.TurnSide = TurnCode::CompTurn;
  s.PackClickGuard = false;
  s.CardsThisTurn = 0;
  h.doubleClick("HockeyRXForm", "Img2Human", 1);
  EXPECT_EQ(rink->PixScrCom.toolTipText(), "Vorqs Jouteurs Backhand Shot");
  EXPECT_EQ(rink->ImgScrCom.picture(), rink->imgICmpCard(1).picture());
  EXPECT_EQ(s.HandCodes[9], EmptySlotMark);
  EXPECT_TRUE(s.CompSlotsToFill[1]);
  EXPECT_EQ(s.CardsThisTurn, 1) << "counted in the two-human mode";
}

TEST_F(CardByHand, WithShrinkingOffNoCardZooms) {
  Prepare();
  RecordSteps();
  Quietly();
  settings().ShrinkCardsOff = true;
  DealSide1({"PSS"}, {27});
  h.doubleClick("HockeyRXForm", "imgIPyrCard", 1);
  EXPECT_EQ(rink->state.TableKind, kind::PSS);
  EXPECT_FALSE(rink->ImgFlyGood.visible());
  EXPECT_FALSE(rink->TimerFlyGoodCrd.enabled());
}

TEST_F(CardByHand, TheComputersTwoSidedHandIgnoresDoubleClicks) {
  Prepare(MatchModeWord::COMvsCOM);
  RecordSteps();
  Quietly();
  DealSide2({"PSS"});
  rink->state.NextOptions.fill(27);
  rink->state.TurnSide = TurnCode::CompTurn;
  const MatchState before = rink->state;
  h.doubleClick("HockeyRXForm", "Img2Human", 1);
  EXPECT_EQ(rink->state, before);
}

TEST_F(CardByHand, EachTallyCountsItsOwnSidesCards) {
  Prepare();
  RecordSteps();
  Quietly();
  auto& s = rink->state;
  struct Row {
    MatchModeWord mode;
    TurnCode side;
    bool side1Tally;
    int counted;
  };
  const Row rows[] = {{MatchModeWord::none, TurnCode::PlyrTurn, true, 1},
                      {MatchModeWord::none, TurnCode::CompTurn, true, 0},
                      {MatchModeWord::HUMvsHUM, TurnCode::CompTurn, false, 1},
                      {MatchModeWord::COMvsCOM, TurnCode::CompTurn, false, 0},
                      {MatchModeWord::HUMvsHUM, TurnCode::PlyrTurn, false, 0}};
  for (const Row& r : rows) {
    session().CombatMode = r.mode != MatchModeWord::none;
    session().MatchMode = r.mode;
    s.TurnSide = r.side;
    s.CardsThisTurn = 0;
    s.CardPlayedNow = true;
    rules->calls.clear();
    if (r.side1Tally) rink->match.TallyCardSide1();
    else rink->match.TallyCardSide2();
    EXPECT_EQ(s.CardsThisTurn, r.counted) << r.mode << " " << r.side;
    const bool resolved = r.counted == 1 || r.mode == MatchModeWord::COMvsCOM;
    EXPECT_EQ(rules->count("ResolvePlay"), resolved ? 1 : 0) << r.mode << " " << r.side;
  }
}

// The playable cards of the hand in turn show their flash picture for 300 ms in every 1500 ms; the other
// hand shows its team backs.
TEST_F(CardByHand, ThePlayableCardsFlash) {
  Prepare(MatchModeWord::HUMvsHUM);
  auto& s = rink->state;
  s.TurnSide = TurnCode::PlyrTurn;
  s.PlayableSide1.fill(false);
  s.PlayableSide1[2] = s.PlayableSide1[5] = true;
  rink->Img2Human(3).setPicture(nullptr);
  rink->TmrHmnsBlnk.setInterval(1000);
  rink->TmrHmnsBlnk.setEnabled(true);
  const auto back1 = library::TeamBack(s.TeamBackPlyr);
  const auto flash = library::PoseBW(s.TeamBlinkPlyr);
  h.advance(1000);
  EXPECT_EQ(rink->Img1Human(2).picture(), flash);
  EXPECT_EQ(rink->Img1Human(5).picture(), flash);
  EXPECT_EQ(rink->Img1Human(3).picture(), back1);
  EXPECT_EQ(rink->Img2Human(3).picture(), library::TeamBack(s.TeamBackComp));
  EXPECT_EQ(rink->TmrHmnsBlnk.interval(), 300);
  h.advance(300);
  EXPECT_EQ(rink->Img1Human(2).picture(), back1);
  EXPECT_EQ(rink->TmrHmnsBlnk.interval(), 1200);
  h.advance(1200);
  EXPECT_EQ(rink->Img1Human(5).picture(), flash);
}

}  // namespace
