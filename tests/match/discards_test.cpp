#include "match/discards.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cards/card_model.h"
#include "match/turn_fixture.h"
#include "shared/card_table.h"
#include "shared/picture_library.h"
#include "support/presses.h"

namespace {

using namespace game;
using matchtest::TurnFixture;

using T = TurnCode;

struct Discard : TurnFixture {
  // A side's captain hand, every place filled, at the start of its turn.
  void Deal(T side, std::initializer_list<const char*> keys) {
    auto& s = rink->state;
    const bool side2 = side == T::CompTurn;
    int n = 1;
    for (const char* key : keys) {
      const CardIndex kind = CardIndexOfKey(key);
      const HandSlot slot = side2 ? n + 8 : n;
      s.HandKeys[slot] = key;
      s.HandCodes[slot] = GetCardCode(kind);
      (side2 ? s.CompSlotsToFill : s.PlyrSlotsToFill)[n] = false;
      (side2 ? rink->imgICmpCard(n) : rink->imgIPyrCard(n)).setPicture(library::CardFace(kind));
      auto& card = !session().CombatMode ? rink->imgIPyrCard(n) : side2 ? rink->Img2Human(n) : rink->Img1Human(n);
      card.setVisible(true);
      card.setEnabled(true);
      ++n;
    }
    (side2 ? s.CompNeedsCards : s.PlyrNeedsCards) = false;
    s.TurnSide = side;
    s.CardsThisTurn = 0;
    if (session().CombatMode) (side2 ? rink->Frame2Human : rink->Frame1Human).setVisible(true);
  }
  const char* Hand(T side) const { return rinktest::HandName(side); }
};

TEST_F(Discard, TheQuestionAgainstTheComputer) {
  Prepare();
  RecordSteps(false);
  Deal(T::PlyrTurn, {"CHK", "PSS", "BS", "FO"});
  rink->state.QuickDelay = 140;
  h.rightPress("HockeyRXForm", "imgIPyrCard", 2);
  auto& frame = rink->FrameDiscard;
  ASSERT_TRUE(frame.visible());
  EXPECT_EQ(frame.left(), rink->imgIPyrCard(2).left() + 120);
  EXPECT_EQ(frame.top(), rink->imgIPyrCard(2).top() + 400);
  EXPECT_EQ(frame.caption(), "  DÉBARRAS  ");
  EXPECT_EQ(rink->LblDiscard.caption(), " êtes-vous absolument certain ?");
  EXPECT_EQ(frame.toolTipText(), "Passe");
  EXPECT_EQ(rink->LblDiscardYs.toolTipText(), "Passe");
  EXPECT_EQ(rink->ImgDisYN.picture(), library::CardFace(CardIndexOfKey("PSS")));
  EXPECT_EQ(rink->state.PickedKey, "PSS");
  EXPECT_EQ(rink->state.BurnSlot, 2);
  EXPECT_EQ(h.sounds().back(), "PokFrmz");
  EXPECT_TRUE(rink->TimerRechaud.enabled());
  EXPECT_EQ(rink->TimerRechaud.interval(), 140);
  EXPECT_FALSE(rink->LblEndTurn.visible());
  EXPECT_FALSE(rink->imgPack.enabled());
  EXPECT_TRUE(rink->ImgPCards(2).visible());
  // A double-click while the question is open is ignored.
  h.doubleClick("HockeyRXForm", "imgIPyrCard", 1);
  EXPECT_EQ(rink->state.TableKind, 0);

  // The card blinks: "NON" shows it again even when the blink has it hidden, its kind kept.
  rink->imgIPyrCard(2).setVisible(false);
  rink->state.HandCodes[2] = 66;
  h.click("HockeyRXForm", "LblDiscardNo");
  EXPECT_FALSE(frame.visible());
  EXPECT_TRUE(rink->imgIPyrCard(2).visible());
  EXPECT_EQ(rink->state.HandCodes[2], 27);
  EXPECT_EQ(rink->state.PickedKey, "none");
  EXPECT_EQ(rink->state.BurnSlot, 0);
  EXPECT_FALSE(rink->TimerRechaud.enabled());
  EXPECT_EQ(h.sounds().back(), "PokCancel1");
  EXPECT_TRUE(rink->LblEndTurn.visible());
  EXPECT_TRUE(rink->imgPack.enabled());
  EXPECT_TRUE(steps->calls.empty());

  // After the team-mates were called this turn the end-of-turn button stays away.
  rink->state.TeamMatesCalled = true;
  rink->LblEndTurn.setVisible(false);
  h.rightPress("HockeyRXForm", "imgIPyrCard", 3);
  h.click("HockeyRXForm", "LblDiscardNo");
  EXPECT_FALSE(rink->LblEndTurn.visible());
}

TEST_F(Discard, NoBurnOnceACardIsDown) {
  Prepare();
  RecordSteps(false);
  Deal(T::PlyrTurn, {"CHK", "PSS"});
  rink->state.CardsThisTurn = 1;
  h.rightPress("HockeyRXForm", "imgIPyrCard", 1);
  EXPECT_FALSE(rink->FrameDiscard.visible());
  EXPECT_TRUE(rink->LblPeriodOver.visible());
  EXPECT_EQ(rink->LblPeriodOver.caption(), "vous avez déjà joué, donc, ne pouvez pas jeters de cartes...");
  EXPECT_EQ(rink->LblPeriodOver.foreColor(), forms::colors::Blue);
  EXPECT_TRUE(rink->TimerPeriod.enabled());
  EXPECT_EQ(h.sounds().back(), "PokFrmz");
  // Nor on the other side's turn.
  rink->state.CardsThisTurn = 0;
  rink->state.TurnSide = T::CompTurn;
  rink->LblPeriodOver.setVisible(false);
  h.rightPress("HockeyRXForm", "imgIPyrCard", 1);
  EXPECT_FALSE(rink->FrameDiscard.visible());
  EXPECT_FALSE(rink->LblPeriodOver.visible());
}

TEST_F(Discard, OuiBurnsTheCardAgainstTheComputer) {
  Prepare();
  RecordSteps(false);
  Deal(T::PlyrTurn, {"CHK", "PSS", "BS"});
  h.rightPress("HockeyRXForm", "imgIPyrCard", 3);
  h.click("HockeyRXForm", "LblDiscardYs");
  auto& s = rink->state;
  EXPECT_FALSE(rink->FrameDiscard.visible());
  EXPECT_EQ(rink->ImgDscrd.picture(), library::CardFace(CardIndexOfKey("BS")));
  EXPECT_EQ(s.HandCodes[3], EmptySlotMark);
  EXPECT_TRUE(s.PlyrSlotsToFill[3]);
  EXPECT_FALSE(rink->imgIPyrCard(3).visible());
  EXPECT_EQ(rink->imgIPyrCard(3).left(), rink->imgPack.left());
  EXPECT_EQ(s.CardsThisTurn, 0);
  EXPECT_FALSE(s.NoBurnYet);
  EXPECT_EQ(h.sounds().back(), "PokDscrd");
  EXPECT_EQ(rink->LblPeriodOver.caption(), "JOUÉZ, Vorqs Jouteurs");
  // The discard's clock tick resolves the burn as side 1's: its card is counted on the pile and the turn
  // goes to the computer.
  EXPECT_EQ(rules->calls, (std::vector<std::string>{"ResolveBurn"}));
  EXPECT_EQ(rink->LblTime.caption(), "19 : 50");
  EXPECT_EQ(s.MateLastDiscard, "BS");
  EXPECT_EQ(s.DiscardPileCount, 1);
  EXPECT_EQ(s.TurnSide, T::CompTurn);
  EXPECT_EQ(s.BurnSideTag, BurnSideWord::na);
  EXPECT_FALSE(s.DiscardDone);

  // The computer owed new cards takes them first; its new-card sequence ends with the discard's tick.
  ClearCalls();
  Deal(T::PlyrTurn, {"CHK", "PSS", "BS"});
  s.CardsToRefill = 2;
  h.rightPress("HockeyRXForm", "imgIPyrCard", 1);
  h.click("HockeyRXForm", "LblDiscardYs");
  EXPECT_EQ(steps->calls, (std::vector<std::string>{"GiveCompNewCards"}));
  EXPECT_EQ(s.NewCardsFollowTag, NewCardsFollowWord::PyrDiscard);
  EXPECT_EQ(s.CompCardsToTake, 2);
  EXPECT_TRUE(rules->calls.empty());
  // The burn waits for that tick, marked as side 1's.
  EXPECT_TRUE(s.DiscardDone);
  EXPECT_EQ(s.BurnSideTag, BurnSideWord::BURNcardP);
}

TEST_F(Discard, TheQuestionOnTheTwoSidedBoard) {
  Prepare(MatchModeWord::HUMvsHUM);
  RecordSteps(false);
  struct Row {
    HandsLayoutWord layout;
    T side;
    double left;
    int holder;
  };
  const Row rows[] = {{HandsLayoutWord::P1onLEFT, T::PlyrTurn, 4160, 4},
                      {HandsLayoutWord::P1onRIGHT, T::PlyrTurn, 6140, 5},
                      {HandsLayoutWord::P1onLEFT, T::CompTurn, 6140, 5},
                      {HandsLayoutWord::P1onRIGHT, T::CompTurn, 4160, 4}};
  for (const Row& r : rows) {
    Deal(r.side, {"CHK", "PSS", "BS"});
    rink->state.HandsLayout = r.layout;
    h.rightPress("HockeyRXForm", Hand(r.side), 2);
    ASSERT_TRUE(rink->FrameDiscard.visible());
    EXPECT_EQ(rink->FrameDiscard.left(), r.left);
    EXPECT_EQ(rink->FrameDiscard.top(), 6420);
    EXPECT_EQ(rink->FrameDiscard.caption(), r.side == T::PlyrTurn ? "Les Pingouins" : "Vorqs Jouteurs");
    EXPECT_EQ(rink->LblDiscard.caption(), " DÉBARRAS êtes-vous certain ?");
    EXPECT_EQ(rink->ImgPCards(r.holder).picture(), rink->ImgHum1Bck.picture());
    EXPECT_EQ(rink->TimerRechaud.interval(), 200);
    h.click("HockeyRXForm", "LblDiscardNo");
    EXPECT_FALSE(rink->FrameDiscard.visible());
    EXPECT_EQ(rink->FrameDiscard.caption(), "");
  }
}

// Right-pressed on any card of either board, the question stands whole on the board: both answers in
// sight, and "NON" takes the player's press and puts the card back.
TEST_F(Discard, TheQuestionStandsWholeOnTheBoardAtEveryCardPlace) {
  struct Board {
    MatchModeWord mode;
    HandsLayoutWord layout;
    T side;
  };
  const Board hands[] = {{MatchModeWord::none, HandsLayoutWord::none, T::PlyrTurn},
                        {MatchModeWord::HUMvsHUM, HandsLayoutWord::P1onLEFT, T::PlyrTurn},
                        {MatchModeWord::HUMvsHUM, HandsLayoutWord::P1onLEFT, T::CompTurn},
                        {MatchModeWord::HUMvsHUM, HandsLayoutWord::P1onRIGHT, T::PlyrTurn},
                        {MatchModeWord::HUMvsHUM, HandsLayoutWord::P1onRIGHT, T::CompTurn}};
  Prepare();
  RecordSteps(false);
  const forms::RectF board = rink->clientRectInForm();
  for (const Board& hand : hands) {
    session().CombatMode = hand.mode != MatchModeWord::none;
    session().MatchMode = hand.mode;
    rink->state.HandsLayout = hand.layout;
    // Each hand where the game lays it: the cards on their holders, or the two frames at their ends.
    const bool side1Left = hand.layout == HandsLayoutWord::P1onLEFT;
    rink->Frame1Human.move(side1Left ? 0 : 8000, 5500);
    rink->Frame2Human.move(side1Left ? 8000 : 0, 5500);
    for (int n = 1; n <= 8; ++n)
      rink->imgIPyrCard(n).move(rink->ImgPCards(n).left(), rink->ImgPCards(n).top(), rink->ImgPCards(n).width(),
                                rink->ImgPCards(n).height());
    for (int n = 1; n <= 8; ++n) {
      const std::string at = std::string(Hand(hand.side)) + " " + std::to_string(n) + " " +
                              (side1Left ? "P1onLEFT" : "P1onRIGHT");
      Deal(hand.side, {"CHK", "PSS", "BS", "FO", "DNZ", "SVE", "RBD", "HP"});
      const auto card = harness::PointOnTop(h.rt(), rinktest::HandCard(*rink, hand.side, n));
      ASSERT_TRUE(card) << at;
      harness::Perform(h.rt(), harness::Gesture::RightPress, *card);
      ASSERT_TRUE(rink->FrameDiscard.visible()) << at;
      for (const forms::Label* answer : {&rink->LblDiscardYs, &rink->LblDiscardNo}) {
        const forms::RectF r = answer->rectInForm();
        EXPECT_TRUE(board.contains(r.x, r.y) && board.contains(r.x + r.width, r.y + r.height))
            << at << ": \"" << answer->caption() << "\" off the board";
      }
      const auto no = harness::PointOnTop(h.rt(), rink->LblDiscardNo);
      ASSERT_TRUE(no) << at << ": \"NON\" out of reach";
      harness::Perform(h.rt(), harness::Gesture::Click, *no);
      EXPECT_FALSE(rink->FrameDiscard.visible()) << at;
      EXPECT_EQ(rink->state.PickedKey, "none") << at;
      EXPECT_EQ(rink->state.BurnSlot, 0) << at;
    }
  }
}

// A scoring card of the two-human mode is burned as the kind the turn opening drew for it.
TEST_F(Discard, AScoringCardIsBurnedAsTheDrawnKind) {
  Prepare(MatchModeWord::HUMvsHUM);
  RecordSteps(false);
  Deal(T::PlyrTurn, {"CHK", "SCRS"});
  rink->state.HandCodes[2] = 139;
  rink->imgIPyrCard(2).setToolTipText("score");
  rink->state.ScoringCards[2] = true;
  rink->state.ScoreSwapTag = kind::PSS;
  h.rightPress("HockeyRXForm", "Img1Human", 2);
  h.click("HockeyRXForm", "LblDiscardYs");
  EXPECT_EQ(rink->ImgDscrd.picture(), library::CardFace(17));
  EXPECT_EQ(rink->state.HandKeys[2], "PSS");
  EXPECT_EQ(rink->state.PickedKey, "PSS");
  EXPECT_EQ(rink->imgIPyrCard(2).toolTipText(), "");
  EXPECT_TRUE(rink->state.PackClickGuard);
  // The hand-over timer carries the discard's tick on the two-sided board.
  EXPECT_EQ(rink->state.HandOverTag, HandOverWord::Human1DISCARD);
  EXPECT_TRUE(rink->TymP1P2go.enabled());
  EXPECT_TRUE(rules->calls.empty());
}

// The question knows whose card it asks about: with two teams of the same name, side 2's burn empties
// side 2's place and leaves side 1's hand alone.
TEST_F(Discard, TwoTeamsOfTheSameName) {
  session().PlayerTeamName = session().ComputerTeamName = "Les Jumeaux";
  Prepare(MatchModeWord::HUMvsHUM);
  session().PlayerTeamName = session().ComputerTeamName = "Les Jumeaux";
  RecordSteps(false);
  Deal(T::PlyrTurn, {"CHK", "PSS", "BS"});
  Deal(T::CompTurn, {"FO", "WS", "OZ"});
  h.rightPress("HockeyRXForm", "Img2Human", 3);
  // The blink picks side 2's card.
  rink->TimerRechaud.setInterval(200);
  h.scriptDraw(1, 6);
  h.advance(200);
  EXPECT_FALSE(rink->Img2Human(3).visible());
  EXPECT_TRUE(rink->Img1Human(3).visible());
  h.click("HockeyRXForm", "LblDiscardYs");
  ExpectNoDrawMismatch();
  EXPECT_EQ(rink->state.HandCodes[11], EmptySlotMark);
  EXPECT_TRUE(rink->state.CompSlotsToFill[3]);
  EXPECT_EQ(rink->state.HandCodes[3], 11) << "side 1 keeps its card";
  EXPECT_FALSE(rink->state.PlyrSlotsToFill[3]);
  EXPECT_EQ(rink->state.BurnSideTag, BurnSideWord::BURNcardC);
  EXPECT_EQ(rink->state.HandOverTag, HandOverWord::Human2DISCARD);
  EXPECT_EQ(rink->ImgDscrd.picture(), library::CardFace(CardIndexOfKey("OZ")));
}

TEST_F(Discard, OuiToThePeriodCard) {
  Prepare();
  RecordSteps(false);
  Deal(T::PlyrTurn, {"CHK", "PRD"});
  h.doubleClick("HockeyRXForm", "imgIPyrCard", 2);
  ASSERT_TRUE(rink->FramePeriodend.visible());
  h.click("HockeyRXForm", "LblPeriodCardYs");
  EXPECT_FALSE(rink->FramePeriodend.visible());
  EXPECT_EQ(rink->state.TableKind, PeriodCardCode);
  EXPECT_TRUE(rink->state.PeriodOver);
  EXPECT_EQ(rink->PixScrPlyr.picture(), rink->SmPlyrCrds.picture(25));
  EXPECT_TRUE(rink->ImgScrZoom(1).visible() && rink->ImgScrZoom(2).visible());
  EXPECT_EQ(rink->ImgScrZoom(1).picture(), library::PeriodCard());
  EXPECT_EQ(rink->state.PlaySoundFile, "PokPRD.wav");
  EXPECT_EQ(h.sounds().back(), "PokPRD");
  EXPECT_EQ(rink->state.HandKeys[2], "PRD") << "the Period card stays in its place";
  EXPECT_EQ(rink->state.CardsThisTurn, 0);
  EXPECT_EQ(rink->LblTime.caption(), "00 : 00") << "the end of the exercise";

  // When the period's sound has already been played the answer does not play it again: only the end of
  // the exercise does.
  const auto sounds = h.sounds().size();
  rink->FramePeriodend.setVisible(true);
  h.click("HockeyRXForm", "LblPeriodCardYs");
  EXPECT_EQ(h.sounds().size(), sounds + 1);
  EXPECT_EQ(h.sounds().back(), "PokPRD");
}

// On the two-sided board during side 2's turn the Period card shows on side 2's pile.
TEST_F(Discard, ThePeriodCardOnSideTwosPile) {
  Prepare(MatchModeWord::HUMvsHUM);
  RecordSteps(false);
  rink->state.TurnSide = T::CompTurn;
  rink->FramePeriodend.setVisible(true);
  h.click("HockeyRXForm", "LblPeriodCardYs");
  EXPECT_EQ(rink->PicCompPly.picture(), library::PeriodCard());
  EXPECT_TRUE(rink->state.PeriodOver);
}

// "OUI" puts the large Period card at the top of the board, over the rink, before the exercise ends.
TEST_F(Discard, ThePeriodCardStandsAtTheTopOfTheBoard) {
  Prepare();
  struct StopsBeforeTheEnd : matchtest::RecordingTurnFlow {
    using RecordingTurnFlow::RecordingTurnFlow;
    void EndPeriodNow() override { calls.push_back("EndPeriodNow"); }
  } flow(rink->match);
  auto* const before = rink->contracts.turnFlow;
  rink->contracts.turnFlow = &flow;
  rink->state.TurnSide = T::PlyrTurn;
  rink->FramePeriodend.setVisible(true);
  h.click("HockeyRXForm", "LblPeriodCardYs");
  EXPECT_EQ(flow.calls, std::vector<std::string>{"EndPeriodNow"});
  EXPECT_EQ(rink->ImgScrZoom(1).top(), -1820);
  const auto& stack = rink->ImgScrZoom(1).container()->children();
  EXPECT_EQ(stack.back(), &rink->ImgScrZoom(1)) << "in front, the second zoom just behind it";
  EXPECT_EQ(stack[stack.size() - 2], &rink->ImgScrZoom(2));
  rink->contracts.turnFlow = before;
}

}  // namespace
