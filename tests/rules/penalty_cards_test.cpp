#include "rules/penalty_cards.h"

#include <gtest/gtest.h>

#include "shared/card_table.h"
#include "match/penalty_announcement.h"
#include "rules/rules_fixture.h"
#include "shared/home_ice.h"
#include "shared/picture_library.h"

namespace {

using namespace game;
using namespace rulestest;

using T = TurnCode;
using M = PenaltyModeWord;
using P = PenaltyStateWord;

TEST(PenaltyCall, WhoIsPunishedByTheCardAnswered) {
  struct Row {
    const char* answered;
    const char* penalty;
    M mode;
    P side1Played, side2Played;
  };
  const Row rows[] = {
      {"CHK", "PTYRGH", M::Ptygive, P::comPunis, P::pyrPunis},
      {"RCVR", "PTYCC", M::Ptygive, P::comPunis, P::pyrPunis},
      {"NZ", "PTYELB", M::Ptytake, P::pyrPunis, P::comPunis},
      {"OZ", "PTYHK", M::Ptytake, P::pyrPunis, P::comPunis},
      {"BRK", "PTYHK", M::Ptytake, P::pyrPunis, P::comPunis},
      {"BRK", "PTYINT", M::Ptytake, P::pyrPunis, P::comPunis},
      {"BRK", "PTYTRP", M::Ptytake, P::pyrPunis, P::comPunis},
  };
  for (const Row& r : rows) {
    EXPECT_EQ(PenaltyCallOf(CardCodeOfKey(r.answered), r.penalty, T::PlyrTurn), (PenaltyCall{r.mode, r.side1Played})) << r.answered;
    EXPECT_EQ(PenaltyCallOf(CardCodeOfKey(r.answered), r.penalty, T::CompTurn), (PenaltyCall{r.mode, r.side2Played})) << r.answered;
  }
  // A breakaway is only fouled by a hook, an interference or a trip; other cards answered call nothing.
  for (const char* penalty : {"PTYCC", "PTYELB", "PTYRGH"})
    EXPECT_FALSE(PenaltyCallOf(CardCodeOfKey("BRK"), penalty, T::PlyrTurn)) << penalty;
  for (const char* answered : {"PSS", "FO", "NZCI", "na"})
    EXPECT_FALSE(PenaltyCallOf(CardCodeOfKey(answered), "PTYRGH", T::CompTurn)) << answered;
}

TEST(PenaltyCall, TheRefereeAndHisBubbleByZoneAndLook) {
  using Z = PuckZoneWord;
  struct Row {
    Z zone;
    double refLeftLooking, boxLeftLooking, refRightLooking, boxRightLooking;
  };
  const Row rows[] = {
      {Z::LEFTzone, 1920, 720, 1920, 2180},
      {Z::NEUTzone, 3480, 2180, 3760, 4080},
      {Z::RIGHTzone, 5300, 4080, 5300, 5400},
  };
  for (const Row& r : rows) {
    const auto left = RefereePlaceOf(r.zone, true);
    const auto right = RefereePlaceOf(r.zone, false);
    ASSERT_TRUE(left && right);
    EXPECT_EQ(left->refereeLeft, r.refLeftLooking);
    EXPECT_EQ(left->bubbleLeft, r.boxLeftLooking);
    EXPECT_EQ(right->refereeLeft, r.refRightLooking);
    EXPECT_EQ(right->bubbleLeft, r.boxRightLooking);
  }
  EXPECT_FALSE(RefereePlaceOf(Z::none, true));
  // He looks toward the punished team's half: side 1's under "ODD", side 2's under "EVEN".
  EXPECT_TRUE(RefereeLooksLeft(T::PlyrTurn, SideLayoutWord::ODD));
  EXPECT_FALSE(RefereeLooksLeft(T::PlyrTurn, SideLayoutWord::EVEN));
  EXPECT_TRUE(RefereeLooksLeft(T::CompTurn, SideLayoutWord::EVEN));
  EXPECT_FALSE(RefereeLooksLeft(T::CompTurn, SideLayoutWord::ODD));
  EXPECT_EQ(PunishedSideOf(M::Ptygive, T::PlyrTurn), T::CompTurn);
  EXPECT_EQ(PunishedSideOf(M::Ptytake, T::PlyrTurn), T::PlyrTurn);
}

TEST(PenaltyCall, InfractionsAndWhistles) {
  struct Row {
    CardCode kind;
    const char* name;
    double offset;
  };
  const Row rows[] = {{29, "Double-Échec", 60}, {30, "Coup de Coude", 60}, {31, "ACCROCHAGE", 60},
                      {32, "OBSTRUCTION", 60},  {33, "RUDESSE", 60},       {34, "TRÉBUCHER", 40}};
  for (const Row& r : rows) {
    const Infraction* i = InfractionOf(r.kind);
    ASSERT_TRUE(i) << r.kind;
    EXPECT_STREQ(i->name, r.name);
    EXPECT_EQ(i->pictureOffset, r.offset);
  }
  EXPECT_FALSE(InfractionOf(28));
  const char* whistles[] = {"", "PokPTYr1", "PokPTYr2", "PokPTYr3", "PokPTYr1", "PokPTYr3",
                            "PokPTYr2", "PokPTYr3", "PokPTYr1", "PokPTYr2"};
  for (int d = 1; d <= 9; ++d) EXPECT_EQ(CallWhistle(d), whistles[d]) << d;
}

// A penalty card put down by a zone rule: what the call leaves on the rink and in the state.
struct Call : RulesFixture {
  Call() {
    session().PlayerTeamName = "Les Pingouins";
    session().ComputerTeamName = "Vorqs Jouteurs";
    GiveHomeIce(TurnCode::PlyrTurn);
    state.SideLayout = SideLayoutWord::ODD;
    state.PuckZone = PuckZoneWord::NEUTzone;
    state.PuckSide = PuckSideWord::PckNZ;
    for (int n = 1; n <= 8; ++n) rink.imgIPyrCard(n).setEnabled(true);
    rink.LblEndTurn.setVisible(true);
  }
  void Answer(T side, const char* answered, const char* key, CardCode kind, int whistleDraw = 2) {
    state.CardSide = side;
    state.PrevCardCode = CardCodeOfKey(answered);
    state.TableKey = key;
    state.TableKind = kind;
    h.scriptDraw(whistleDraw, 9);
    rink.rules.CallPenalty();
    ExpectNoDrawMismatch();
  }
};

TEST_F(Call, SideOneAnswersACheckWithRoughing) {
  state.PenaltySignStep = 4;  // a served penalty left the quicker start
  Answer(T::PlyrTurn, "CHK", "PTYRGH", 33);
  EXPECT_EQ(state.PenaltyMode, M::Ptygive);
  EXPECT_EQ(state.PenaltyState, P::comPunis);
  EXPECT_TRUE(calls.empty()) << "no clock tick: the announcement hands the turn on";
  EXPECT_TRUE(state.CardResolved);
  EXPECT_TRUE(rink.TimerPTY.enabled());
  EXPECT_TRUE(state.PenaltyFresh);
  EXPECT_EQ(state.PenaltySignStep, 4);
  EXPECT_EQ(state.Used.UsedPTY, 1);
  EXPECT_EQ(state.PenaltiesCalled, 1);
  EXPECT_EQ(state.VisitorPenalties, 1) << "side 2 is the visitor";
  EXPECT_EQ(rink.LblVisPnltys.caption(), "1");
  EXPECT_EQ(state.HomePenalties, 0);

  // Side 2 punished under "ODD": the referee looks right, the sign stands on the right of the board.
  EXPECT_EQ(rink.ImgJoueurREF.picture(), library::RefLookR());
  EXPECT_EQ(rink.ImgJoueurREF.left(), 3760);
  EXPECT_EQ(rink.ImgJoueurREF.top(), 1320);
  EXPECT_EQ(rink.ShapePty.left(), 4080);
  EXPECT_EQ(rink.ShapePty.top(), 180);
  EXPECT_EQ(rink.ImgNmePty.picture(), rink.ImgPtyRGH.picture());
  EXPECT_EQ(rink.ImgNmePty.left(), 4080 - 60);
  EXPECT_EQ(rink.ImgNmePty.top(), 160);
  EXPECT_EQ(rink.LblPenalized.left(), 9960);
  EXPECT_EQ(rink.LblPenalized.top(), 1560);
  EXPECT_EQ(rink.LblPenalized.alignment(), forms::Alignment::Right);
  EXPECT_EQ(rink.ImgPtyNoGo.left(), 10360);
  EXPECT_EQ(rink.ImgPtyNoGo.top(), 0);
  EXPECT_FALSE(rink.LblPenalized.visible()) << "shown by the serving steps";
  EXPECT_EQ(rink.LblPtyNmeWho.caption(), "Vorqs Jouteurs");
  EXPECT_EQ(rink.LblPtyNmeWho.left(), 7995 / 2.0 - 3975 / 2.0);
  EXPECT_EQ(rink.LblPtyNmeWho.top(), 3120);
  EXPECT_EQ(rink.LblPenalized.caption(), "PÉNALITÉ");
  EXPECT_EQ(state.InfractionName, "RUDESSE");
  EXPECT_EQ(rink.PicBxPUCK.toolTipText(), "Rudesse");
  EXPECT_EQ(rink.ImgJoueurREF.toolTipText(), "Mise au Jeu en Zone Neutre");
  for (const forms::Control* c : {static_cast<forms::Control*>(&rink.ImgJoueurREF), static_cast<forms::Control*>(&rink.ShapePty),
                                  static_cast<forms::Control*>(&rink.ImgNmePty), static_cast<forms::Control*>(&rink.LblPtyNmeWho)})
    EXPECT_TRUE(c->visible()) << c->name();
  EXPECT_FALSE(rink.ShpePuckMid.visible());
  EXPECT_FALSE(rink.LblEndTurn.visible());
  EXPECT_EQ(state.PlaySoundFile, "PokPTYr2.wav");
  EXPECT_EQ(h.sounds().back(), "PokPTYr2");
  // Side 1 gave the penalty: its hand stays usable.
  EXPECT_TRUE(rink.imgIPyrCard(3).enabled());
}

TEST_F(Call, ASideThatTakesThePenaltyItselfHasItsBoardLocked) {
  // Side 1 hooks side 2's skater entering the zone: side 1 is punished and cannot touch its board.
  Answer(T::PlyrTurn, "OZ", "PTYHK", 31, 1);
  EXPECT_EQ(state.PenaltyMode, M::Ptytake);
  EXPECT_EQ(state.PenaltyState, P::pyrPunis);
  EXPECT_EQ(state.HomePenalties, 1);
  EXPECT_EQ(rink.ImgJoueurREF.picture(), library::RefLookL());
  EXPECT_EQ(rink.ImgJoueurREF.left(), 3480);
  EXPECT_EQ(rink.ShapePty.left(), 2180);
  EXPECT_EQ(rink.LblPenalized.left(), 0);
  EXPECT_EQ(rink.LblPenalized.alignment(), forms::Alignment::Left);
  EXPECT_EQ(rink.ImgPtyNoGo.left(), 240);
  EXPECT_EQ(rink.LblPtyNmeWho.caption(), "Les Pingouins");
  EXPECT_EQ(state.InfractionName, "ACCROCHAGE");
  for (int n = 1; n <= 8; ++n) EXPECT_FALSE(rink.imgIPyrCard(n).enabled()) << n;
  EXPECT_FALSE(rink.imgPack.enabled());
  EXPECT_FALSE(rink.FrameScrBoard.visible());
  EXPECT_EQ(h.sounds().back(), "PokPTYr1");
}

TEST_F(Call, TheComputerTakingThePenaltyLocksNothing) {
  // Side 2 hooks side 1's skater entering the zone, in the right zone under "EVEN".
  state.SideLayout = SideLayoutWord::EVEN;
  state.PuckZone = PuckZoneWord::RIGHTzone;
  state.CompNextSlot = 5;
  for (int n = 1; n <= 8; ++n) rink.imgICmpCard(n).setEnabled(true);
  Answer(T::CompTurn, "OZ", "PTYTRP", 34, 3);
  EXPECT_EQ(state.PenaltyMode, M::Ptytake);
  EXPECT_EQ(state.PenaltyState, P::comPunis);
  EXPECT_EQ(state.CompNextSlot, 0) << "the computer's chosen follow-up is dropped";
  EXPECT_EQ(rink.ImgJoueurREF.left(), 5300);
  EXPECT_EQ(rink.ShapePty.left(), 4080) << "looking left toward side 2 under EVEN";
  EXPECT_EQ(rink.ImgNmePty.left(), 4080 - 40);
  EXPECT_EQ(rink.LblPenalized.left(), 0);
  EXPECT_EQ(rink.ImgJoueurREF.toolTipText(), "Mise au Jeu en Zone Droite");
  EXPECT_TRUE(rink.imgIPyrCard(1).enabled());
  EXPECT_TRUE(rink.imgPack.enabled());
}

TEST_F(Call, WithNoHomeTeamOnlyTheCallIsCounted) {
  session().HomeTeamName = "Personne";
  Answer(T::CompTurn, "CHK", "PTYELB", 30);
  EXPECT_EQ(state.PenaltiesCalled, 1);
  EXPECT_EQ(state.HomePenalties + state.VisitorPenalties, 0);
}

// A penalty card that answers none of the five kinds would be announced with nobody punished and the
// turn would never be handed on: with no penalty running it is called as on a check.
TEST_F(Call, ACardAnsweredThatCallsNothingIsCalledAsACheck) {
  Answer(T::CompTurn, "PSS", "PTYCC", 29);
  EXPECT_EQ(state.PenaltyMode, M::Ptygive);
  EXPECT_EQ(state.PenaltyState, P::pyrPunis);

  // With a penalty running, both words keep their values.
  state.PenaltyMode = M::Ptytake;
  state.PenaltyState = P::comPunis;
  Answer(T::PlyrTurn, "BRK", "PTYRGH", 33);
  EXPECT_EQ(state.PenaltyMode, M::Ptytake);
  EXPECT_EQ(state.PenaltyState, P::comPunis);
}

// An announcement interrupted past its whistle (a new exercise stops it anywhere) would start the next
// call there, and hand the turn on without the whistle: a call starts at 0 then.
TEST_F(Call, ACallNeverStartsPastTheWhistle) {
  struct Row {
    bool novice;
    int left, start;
  };
  const Row rows[] = {{false, 0, 0}, {false, 4, 4}, {false, 5, 0}, {false, 7, 0},
                      {true, 0, 0},  {true, 2, 2},  {true, 3, 0},  {true, 4, 0}};
  for (const Row& r : rows) {
    settings().NoviceSpeed = r.novice;
    state.PenaltySignStep = r.left;
    state.PenaltyState = P::finiPuni;
    Answer(T::PlyrTurn, "CHK", "PTYRGH", 33);
    EXPECT_EQ(state.PenaltySignStep, r.start) << r.left << (r.novice ? " novice" : "");
  }
}

}  // namespace
