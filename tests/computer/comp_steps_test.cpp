// The computer's steps on a rink: the put-down of its card, the chained pair carried out, the Period card,
// and the hand-ons that keep its turn going without the watchdog.
#include <gtest/gtest.h>

#include "computer/comp_turn_fixture.h"
#include "shared/picture_library.h"

namespace {

using namespace game;

struct CompSteps : comptest::CompTurnFixture {
  void Decide() {
    auto& s = rink->state;
    s.CompMayPlay = s.CompDeciding = true;
    s.CompState = CompStateWord::Cplay;
    s.NextOpsStep[1] = 1;
  }
  void Offer(std::initializer_list<CardCode> kinds) {
    int n = 1;
    for (CardCode k : kinds) rink->state.NextOptions[n++] = k;
    for (; n <= 16; ++n) rink->state.NextOptions[n] = *kinds.begin();
  }
};

TEST_F(CompSteps, ThePutDown) {
  Open();
  Decide();
  auto& s = rink->state;
  Hold(12, "CHK");
  Offer({kind::CHK});
  rink->computer.CompChooseCard();
  EXPECT_EQ(rules->calls.front(), "ResolvePlay");
  EXPECT_EQ(rules->count("ResolvePlay"), 1);
  EXPECT_EQ(s.HandCodes[12], EmptySlotMark);
  EXPECT_TRUE(s.CompSlotsToFill[4]);
  EXPECT_EQ(s.TableKind, kind::CHK);
  EXPECT_EQ(s.TableCodeText, kind::CHK);
  EXPECT_EQ(s.TableKey, "CHK");
  EXPECT_EQ(s.PrevCardCode, kind::PSS);
  EXPECT_EQ(s.CardsThisTurn, 1);
  EXPECT_EQ(s.CardsToRefill, 1);
  EXPECT_TRUE(s.CompRefillDue);
  EXPECT_TRUE(s.CompNeedsCards);
  EXPECT_FALSE(s.CompCardDown);
  EXPECT_EQ(s.CompLastDiscard, "na");
  EXPECT_EQ(s.CardSide, TurnCode::CompTurn);
  EXPECT_EQ(s.WhosCard, TurnCode::CompTurn);
  EXPECT_EQ(rink->PixScrCom.toolTipText(), "Vorqs Jouteurs Mise en Échec");
  EXPECT_TRUE(rink->PixScrCom.visible());
  EXPECT_EQ(rink->ImgScrCom.picture(), library::CardFace(CardIndexOfKey("CHK")));
  EXPECT_EQ(rink->PicCompPly.picture(), rink->ImgScrCom.picture());
  EXPECT_EQ(rink->imgICmpCard(4).picture(), rink->imgBack.picture());
}

// The put-down names the played card by its small picture's short name (the board update, where the card
// goes on to it, names it again by its long name): the nine kinds whose long name differs, from the
// captain's hand and from the team-mates'.
TEST_F(CompSteps, ThePutDownNamesTheCardByItsShortName) {
  struct Row {
    const char* key;
    const char* tip;
  };
  const Row rows[] = {
      {"BRK", "Vorqs Jouteurs Echappe"},
      {"DS", "Vorqs Jouteurs Dévier Comptes"},
      {"DNZ", "Vorqs Jouteurs Rejeter en Zone Neutre"},
      {"DOZ", "Vorqs Jouteurs Rejeter en Zone Offensive"},
      {"NZ", "Vorqs Jouteurs Zone Neutre"},
      {"OZ", "Vorqs Jouteurs Zone Offensive"},
      {"PSS", "Vorqs Jouteurs Passe"},
      {"PTYCC", "Vorqs Jouteurs Double Échec"},
      {"SVE", "Vorqs Jouteurs Arrêt"},
  };
  for (const Row& r : rows) {
    for (HandSlot slot : {HandSlot{13}, HandSlot{29}}) {
      SCOPED_TRACE(testing::Message() << r.key << " at " << slot);
      Open();
      Decide();
      rules->soundUpdatesBoard = false;
      Hold(slot, r.key);
      Offer({CardCodeOfKey(r.key)});
      rink->computer.CompChooseCard();
      EXPECT_EQ(rink->state.HandCodes[slot], EmptySlotMark);
      EXPECT_EQ(rink->PixScrCom.toolTipText(), r.tip);
    }
  }
}

// Two chain candidates: the lower shot whose scoring card is in hand goes down, and the scoring card is
// kept for the next card; without a follow-up in hand the second pass picks a card.
TEST_F(CompSteps, TheChainedPair) {
  Open();
  Decide();
  auto& s = rink->state;
  Hold(10, "SLP");
  Hold(13, "WS");
  Hold(15, "SCRS");
  Offer({kind::SLP, kind::WS});
  rink->computer.CompChooseCard();
  EXPECT_EQ(s.HandCodes[10], EmptySlotMark);
  EXPECT_EQ(s.HandCodes[13], kind::WS);
  EXPECT_EQ(s.CompNextSlot, 7);
  EXPECT_EQ(s.ChoiceCall, ChoiceCallWord::none);
  EXPECT_EQ(s.ChainPick, 0);
  EXPECT_EQ(s.ChainMarks, (OneBased<bool, 8>{}));
  EXPECT_EQ(rules->count("ResolvePlay"), 1);

  Open();
  Decide();
  Hold(10, "SLP");
  Hold(13, "WS");
  Offer({kind::SLP, kind::WS});
  h.scriptDraw(5, 8);
  rink->computer.CompChooseCard();
  EXPECT_EQ(rink->state.HandCodes[13], EmptySlotMark) << "the second pass's pick";
  ExpectNoDrawMismatch();
}

// Called on its turn outside its play, the choice goes on rather than leaving the turn to the watchdog.
TEST_F(CompSteps, TheChoiceHandsOnOutsideItsPlay) {
  Open();
  Decide();
  rink->state.CompState = CompStateWord::waiting;
  Hold(9, "CHK");
  Offer({kind::CHK});
  rink->computer.CompChooseCard();
  EXPECT_EQ(rules->count("ResolvePlay"), 1);
  rink->state.TurnSide = TurnCode::PlyrTurn;
  rink->state.CompState = CompStateWord::waiting;
  Hold(10, "CHK");
  rink->computer.CompChooseCard();
  EXPECT_EQ(rules->count("ResolvePlay"), 1) << "not on the user's turn";
}

// Every put-down of the follow-ups takes the rules' out-of-rink road when the loose puck left the rink.
TEST_F(CompSteps, FollowUpPutDownsFollowTheLoosePuck) {
  Open();
  Decide();
  auto& s = rink->state;
  s.PuckSide = PuckSideWord::OutRink;
  Hold(11, "CHK");
  Hold(12, "PSS");
  Offer({kind::PSS, kind::CHK});
  rink->computer.CompFollowUp();  // "Vorqs Jouteurs" put their check first
  EXPECT_EQ(s.HandCodes[11], EmptySlotMark);
  EXPECT_EQ(rules->calls.front(), "FollowOutRink");
  EXPECT_EQ(rules->count("ResolvePlay"), 0);
  // The team-mates' put-down too.
  Open();
  Decide();
  rink->state.PuckSide = PuckSideWord::OutRink;
  Hold(9, "PSS");
  Hold(27, "CHK");
  Offer({kind::CHK});
  rink->computer.CompFollowUp();
  EXPECT_EQ(rink->state.HandCodes[27], EmptySlotMark);
  EXPECT_TRUE(rink->state.CompSlotsToFill[11]);
  EXPECT_EQ(rules->calls.front(), "FollowOutRink");
  EXPECT_EQ(rules->count("ResolvePlay"), 0);
}

// Whether the hand holds a pass is looked at afresh at each turn start: a mark left from an earlier choice
// would hold back a lone candidate that is no pass.
TEST_F(CompSteps, ThePassMarkIsEmptiedAtEachTurnStart) {
  Open();
  rink->state.PassHeldMark = true;
  rink->computer.CompTurnStart();
  EXPECT_FALSE(rink->state.PassHeldMark);
}

TEST_F(CompSteps, ThePeriodCardEndsTheExercise) {
  Open();
  Decide();
  auto& s = rink->state;
  s.CompDiscards = 18;  // "Vorqs Jouteurs" away under "ODD": above 12
  s.MatchStyle = 1;
  session().HomeTeamName = session().PlayerTeamName;
  Hold(9, "CHK");
  Hold(14, "PRD");
  Offer({kind::CHK});
  rink->computer.CompFollowUp();
  EXPECT_TRUE(s.PeriodOver);
  EXPECT_EQ(s.HandCodes[14], PeriodCardCode) << "the card stays in its place";
  EXPECT_TRUE(rink->ImgScrZoom(1).visible());
  EXPECT_EQ(rink->ImgScrZoom(1).top(), -1820);
  EXPECT_EQ(rules->count("ResolvePlay"), 0);
}

// Nothing playable after a card of the turn: the turn goes back to the user.
TEST_F(CompSteps, NothingPlayableAfterACardHandsTheTurnBack) {
  Open();
  Decide();
  auto& s = rink->state;
  s.CardsThisTurn = 1;
  Hold(9, "CHK");
  Offer({kind::RCVR});
  rink->computer.CompFollowUp();
  EXPECT_EQ(s.TurnSide, TurnCode::PlyrTurn);
  EXPECT_EQ(s.CardsThisTurn, 0);
  EXPECT_FALSE(s.CompMayPlay);
  EXPECT_EQ(s.CompState, CompStateWord::waiting);
  EXPECT_EQ(steps->calls.back(), "DispatchTurn");
}

}  // namespace
