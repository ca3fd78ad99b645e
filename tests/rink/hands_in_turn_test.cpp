// A hand takes a card only while its side plays, a question closes with its card and goes with its side's
// turn, new cards are offered once and only while they may be taken, and every playable card shows it:
// played on the rink as a person would (clicks on shown, enabled controls), out of turn as well as in turn,
// under the stall detector.
#include <gtest/gtest.h>

#include <vector>

#include "cards/cards_dealing.h"
#include "computer/computer_players.h"
#include "rink/hands_in_turn.h"
#include "shared/card_table.h"
#include "shared/home_ice.h"
#include "shared/picture_library.h"

namespace {

using namespace game;
using namespace rinktest;

using T = TurnCode;

// Against the computer, side 1 hands its turn to the team-mates while its new cards are turning over: the
// turn-over ends once side 1 no longer plays and leaves its hand out of play, through the computer's turn.
// Enabled then, a card double-clicked would leave the hand and reach no pile.
TEST_F(HandsInTurn, NewCardsTurningOverGiveNoHandToASideThatNoLongerPlays) {
  Start(MatchModeWord::none);
  FirstRound();
  WaitFor(T::PlyrTurn);
  ASSERT_TRUE(Usable(rink->LblNewCards));
  h.click("HockeyRXForm", "LblNewCards");
  ASSERT_TRUE(h.runUntil([&] { return s().NewCardsSettling && Usable(rink->LblEndTurn); }, 30000));
  const std::vector<CardCode> hand = CaptainHand(T::PlyrTurn);
  // The team-mates burn: a bench message would rightly give the captain's hand back.
  MatesStandDown();
  h.click("HockeyRXForm", "LblEndTurn");
  ASSERT_TRUE(h.runUntil([&] { return !rink->TimerShrnkNewCrds.enabled(); }, 10000));
  for (bool computersTurn : {false, true}) {
    if (computersTurn) {
      ASSERT_TRUE(h.runUntil([&] { return s().TurnSide == T::CompTurn; }, 10000));
    }
    EXPECT_FALSE(AnyCardUsable(T::PlyrTurn)) << "turn " << word(s().TurnSide);
    for (int n = 1; n <= 8; ++n) {
      h.doubleClick("HockeyRXForm", "imgIPyrCard", n);
      EXPECT_FALSE(rink->ImgValide(n).visible()) << n;
    }
    EXPECT_EQ(CaptainHand(T::PlyrTurn), hand);
  }
  WaitFor(T::PlyrTurn);
}

// Side 1 hands its turn to the team-mates before putting a card down: they burn one of their cards, and
// the captain's hand is out of play from then on, its lights out, until its next turn: against the
// computer while the computer's new cards come in first, on the two-sided board through side 2's turn. A
// live hand there would open the discard question and burn a second card, or lose one.
struct MatesTakeTheTurn : HandsInTurn {
  void Check(MatchModeWord mode) {
    Start(mode);
    FirstRound();
    TakeNewCards(T::PlyrTurn);
    ASSERT_TRUE(h.runUntil([&] { return !rink->TimerShrnkNewCrds.enabled() && Usable(rink->LblEndTurn); }, 10000));
    if (mode == MatchModeWord::none) {
      ASSERT_GT(s().CardsToRefill, 0) << "the computer is owed new cards";
    }
    const std::vector<CardCode> hand = CaptainHand(T::PlyrTurn);
    const int pile = s().DiscardPileCount;
    MatesStandDown();
    h.click("HockeyRXForm", "LblEndTurn");
    const auto handIsOut = [&] {
      EXPECT_FALSE(AnyCardUsable(T::PlyrTurn)) << "turn " << word(s().TurnSide);
      for (int n = 1; n <= 8; ++n) EXPECT_FALSE(rink->ImgValide(n).visible()) << n;
      h.rightPress("HockeyRXForm", Hand(T::PlyrTurn), 2);
      EXPECT_FALSE(rink->FrameDiscard.visible());
      h.doubleClick("HockeyRXForm", Hand(T::PlyrTurn), 3);
      EXPECT_EQ(CaptainHand(T::PlyrTurn), hand);
    };
    handIsOut();
    ASSERT_TRUE(h.runUntil([&] { return s().TurnSide == T::CompTurn; }, 10000));
    handIsOut();
    EXPECT_EQ(s().DiscardPileCount, pile + 1) << "one burn, the team-mates'";
    if (mode == MatchModeWord::HUMvsHUM) WaitFor(T::CompTurn);
    else WaitFor(T::PlyrTurn);
  }
};

TEST_F(MatesTakeTheTurn, AgainstTheComputer) { Check(MatchModeWord::none); }
TEST_F(MatesTakeTheTurn, TwoPeople) { Check(MatchModeWord::HUMvsHUM); }

// Against the computer each playable card carries its light and no other card does: at every opening,
// after the pause panel, after a card and once the turn is over. The panel's resume gives the hand back
// only to the side to play; once the team-mates take the turn the board is locked (the pause columns too)
// while their burn waits for the computer's new cards, and the hand stays out of play.
TEST_F(HandsInTurn, LightsAndTheHandAfterThePausePanel) {
  Start(MatchModeWord::none);
  const auto lightsTellThePlayableCards = [&](const char* when) {
    for (int n = 1; n <= 8; ++n)
      EXPECT_EQ(rink->ImgValide(n).visible(), s().TurnSide == T::PlyrTurn && Marked(T::PlyrTurn, n) &&
                                                  Usable(rink->imgIPyrCard(n)))
          << when << ", card " << n;
  };
  const auto pauseAndResume = [&] {
    h.click("HockeyRXForm", "ImgMenuezX2", 0);
    ASSERT_TRUE(rink->FrameRsumes.visible());
    for (int n = 1; n <= 8; ++n) EXPECT_FALSE(rink->ImgValide(n).visible()) << "paused, card " << n;
    ASSERT_TRUE(h.runUntil([&] { return Usable(rink->LblRsumez); }, 1000));
  };
  FirstRound();
  TakeNewCards(T::PlyrTurn);
  ASSERT_TRUE(h.runUntil([&] { return !rink->TimerShrnkNewCrds.enabled(); }, 10000));
  lightsTellThePlayableCards("the turn opens");
  pauseAndResume();
  h.click("HockeyRXForm", "LblRsumez");
  lightsTellThePlayableCards("resumed");
  // Side 1 plays what it may, up to the third card, and the turn passes.
  int played = 0;
  while (s().TurnSide == T::PlyrTurn && played < 3) {
    int n = 0;
    for (int k = 1; k <= 8 && n == 0; ++k)
      if (Marked(T::PlyrTurn, k) && Usable(rink->imgIPyrCard(k)) && CodeAt(T::PlyrTurn, k) != PeriodCardCode) n = k;
    if (n == 0) break;
    h.doubleClick("HockeyRXForm", "imgIPyrCard", n);
    ASSERT_EQ(CodeAt(T::PlyrTurn, n), EmptySlotMark);
    ++played;
    ASSERT_TRUE(h.runUntil([&] { return s().TurnSide != T::PlyrTurn || AnyCardUsable(T::PlyrTurn); }, 10000));
    lightsTellThePlayableCards("after a card");
  }
  ASSERT_GE(played, 2) << "the deck lets side 1 play on";
  if (played < 3) EndTurn();
  ASSERT_TRUE(h.runUntil([&] { return s().TurnSide == T::CompTurn; }, 10000));
  lightsTellThePlayableCards("the turn is over");

  TakeNewCards(T::PlyrTurn);
  ASSERT_TRUE(h.runUntil([&] { return !rink->TimerShrnkNewCrds.enabled() && Usable(rink->LblEndTurn); }, 10000));
  lightsTellThePlayableCards("the next turn opens");
  ASSERT_GT(s().CardsToRefill, 0) << "the computer is owed new cards";
  MatesStandDown();
  h.click("HockeyRXForm", "LblEndTurn");
  EXPECT_FALSE(Usable(rink->ImgMenuezX2(0))) << "the board is locked while the team-mates hold the turn";
  ASSERT_TRUE(h.runUntil([&] { return s().TurnSide == T::CompTurn; }, 10000));
  EXPECT_FALSE(AnyCardUsable(T::PlyrTurn));
  lightsTellThePlayableCards("in the computer's turn");
  WaitFor(T::PlyrTurn);
}

// Two people: no hand takes a card or a burn while the sixteen cards slide in, and in each turn only the
// hand in turn does. Live during the deal, a card double-clicked there would reach no pile, and a
// question opened there would lose its card to the first turn's opening.
TEST_F(HandsInTurn, TwoPeopleOnlyTheHandInTurnIsInPlay) {
  Start(MatchModeWord::HUMvsHUM);
  ASSERT_TRUE(h.runUntil([&] { return rink->Tmr2JCrdsNV.enabled(); }, 5000));
  h.advance(100);
  for (T side : {T::PlyrTurn, T::CompTurn}) {
    EXPECT_FALSE(AnyCardUsable(side)) << "the deal, " << word(side);
    h.rightPress("HockeyRXForm", Hand(side), 4);
    EXPECT_FALSE(rink->FrameDiscard.visible());
  }
  WaitFor(T::PlyrTurn);
  const std::vector<CardCode> hand2 = CaptainHand(T::CompTurn);
  EXPECT_FALSE(AnyCardUsable(T::CompTurn)) << "side 1's turn";
  for (int n = 1; n <= 8; ++n) h.doubleClick("HockeyRXForm", "Img2Human", n);
  EXPECT_EQ(CaptainHand(T::CompTurn), hand2);
  Play(T::PlyrTurn, FaceOffCode);
  EndTurn();
  WaitFor(T::CompTurn);
  EXPECT_FALSE(AnyCardUsable(T::PlyrTurn)) << "side 2's turn";
}

// Two people: a double-click while the discard question is open is ignored and holds no lock, so that the
// question's "OUI" still burns the card. Held, the lock would leave "OUI" ignored for good.
TEST_F(HandsInTurn, TwoPeopleADoubleClickUnderTheQuestionLeavesItsAnswers) {
  Start(MatchModeWord::HUMvsHUM);
  FirstRound();
  TakeNewCards(T::PlyrTurn);
  const int pile = s().DiscardPileCount;
  h.rightPress("HockeyRXForm", "Img1Human", 2);
  ASSERT_TRUE(rink->FrameDiscard.visible());
  h.doubleClick("HockeyRXForm", "Img1Human", 3);
  EXPECT_FALSE(s().PackClickGuard);
  h.click("HockeyRXForm", "LblDiscardYs");
  EXPECT_FALSE(rink->FrameDiscard.visible());
  EXPECT_EQ(CodeAt(T::PlyrTurn, 2), EmptySlotMark);
  ASSERT_TRUE(h.runUntil([&] { return s().DiscardPileCount == pile + 1; }, 5000));
  WaitFor(T::CompTurn);
}

// A discard question closes with its card when the turn passes under it (the turn hub hands it over, as
// the team-mates' burn did while their button left the hand live): the card is back in its place and
// nothing is burned. Left open, its "NON" could no longer close it and its "OUI" would count a burn while
// the card stayed in the hand.
struct QuestionUnderAHandOver : HandsInTurn {
  void Check(MatchModeWord mode) {
    Start(mode);
    FirstRound();
    TakeNewCards(T::PlyrTurn);
    ASSERT_TRUE(h.runUntil([&] { return !rink->TimerShrnkNewCrds.enabled(); }, 10000));
    const std::vector<CardCode> hand = CaptainHand(T::PlyrTurn);
    const int pile = s().DiscardPileCount;
    h.rightPress("HockeyRXForm", Hand(T::PlyrTurn), 2);
    ASSERT_TRUE(rink->FrameDiscard.visible());
    h.advance(300);  // the card in question blinks
    if (mode == MatchModeWord::none) {
      s().TurnSide = T::CompTurn;
      s().NextOpsStep[1] = 0;
    } else {
      s().TurnSwitchTag = TurnSwitchWord::SwitchTmTrn;
      s().HandOverTag = HandOverWord::Human1Over1;
    }
    rink->contracts.turnFlow->DispatchTurn();
    EXPECT_EQ(s().TurnSide, T::CompTurn);
    EXPECT_FALSE(rink->FrameDiscard.visible());
    EXPECT_EQ(s().BurnSlot, 0);
    EXPECT_EQ(CaptainHand(T::PlyrTurn), hand);
    EXPECT_TRUE(Card(T::PlyrTurn, 2).visible());
    if (mode == MatchModeWord::HUMvsHUM) TakeNewCards(T::CompTurn);
    else WaitFor(T::PlyrTurn);
    EXPECT_EQ(s().DiscardPileCount, pile);
  }
};

TEST_F(QuestionUnderAHandOver, AgainstTheComputer) { Check(MatchModeWord::none); }
TEST_F(QuestionUnderAHandOver, TwoPeople) { Check(MatchModeWord::HUMvsHUM); }

// New cards are offered once: when the turn hub runs again while they come in (the last play's animation
// ends meanwhile), " CARTES NEUVES" is not offered a second time, and a click on the pack asks nothing
// more. A second request would start over the first, leaving a card where it stands and, on the
// two-sided board, the slide waiting for it for ever.
struct NewCardsComeOnce : HandsInTurn {
  void Check(MatchModeWord mode) {
    Start(mode);
    FirstRound(2);
    WaitFor(T::PlyrTurn);
    ASSERT_TRUE(Usable(rink->LblNewCards));
    h.click("HockeyRXForm", "LblNewCards");
    ASSERT_TRUE(NewCardsComing(*rink));
    rink->contracts.turnFlow->DispatchTurn();
    EXPECT_FALSE(Usable(rink->LblNewCards));
    for (const char* request : {"LblNewCards", "imgPack"})
      if (Usable(h.control("HockeyRXForm", request))) h.click("HockeyRXForm", request);
    EXPECT_TRUE(h.runUntil([&] { return PlaceOf(T::PlyrTurn, EmptySlotMark) == 0; }, 10000));
    ASSERT_TRUE(h.runUntil([&] { return !NewCardsComing(*rink) && !rink->TimerShrnkNewCrds.enabled(); }, 10000));
    EXPECT_FALSE(rink->LblNewCards.visible()) << "nothing is owed any more";
    for (int n = 1; n <= 8; ++n) {
      EXPECT_TRUE(Card(T::PlyrTurn, n).visible()) << n;
      if (mode == MatchModeWord::none) {
        EXPECT_EQ(rink->imgIPyrCard(n).top(), rink->ImgPCards(n).top()) << n;
      }
    }
  }
};

TEST_F(NewCardsComeOnce, AgainstTheComputer) { Check(MatchModeWord::none); }
TEST_F(NewCardsComeOnce, TwoPeople) { Check(MatchModeWord::HUMvsHUM); }

// A turn that opens with its options already built (as a penalty's hand-on leaves them) and new cards
// owed: once the cards are in, the turn opens with those options, and each playable card carries its light
// or flashes. Left unopened, the hand would play on with no card marked, and a player who looks for a
// playable card would find none.
struct OptionsBuiltBeforeTheRefill : HandsInTurn {
  void Check(MatchModeWord mode) {
    Start(mode);
    FirstRound();
    WaitFor(T::PlyrTurn);
    ASSERT_TRUE(Usable(rink->LblNewCards));
    s().NextOptions.fill(66);
    s().NextOptions[1] = 27;  // a pass: side 1 holds one
    s().NextOpsStep[1] = 1;
    const int n = PlaceOf(T::PlyrTurn, 27);
    ASSERT_GT(n, 0);
    h.click("HockeyRXForm", "LblNewCards");
    ASSERT_TRUE(h.runUntil([&] { return !NewCardsComing(*rink) && !rink->TimerShrnkNewCrds.enabled(); }, 10000));
    EXPECT_TRUE(Marked(T::PlyrTurn, n));
    EXPECT_TRUE(Usable(Card(T::PlyrTurn, n)));
    if (mode == MatchModeWord::none) {
      EXPECT_TRUE(rink->ImgValide(n).visible());
    } else {
      EXPECT_TRUE(rink->TmrHmnsBlnk.enabled());
      EXPECT_TRUE(h.runUntil([&] { return s().BlinkFlip; }, 3000)) << "the playable card flashes";
    }
    h.doubleClick("HockeyRXForm", Hand(T::PlyrTurn), n);
    EXPECT_EQ(CodeAt(T::PlyrTurn, n), EmptySlotMark);
  }
};

TEST_F(OptionsBuiltBeforeTheRefill, AgainstTheComputer) { Check(MatchModeWord::none); }
TEST_F(OptionsBuiltBeforeTheRefill, TwoPeople) { Check(MatchModeWord::HUMvsHUM); }

// The team-mate button while side 1's new cards are still owed (left standing from an earlier turn, as a
// varied player found it): pressed, it hands nothing on, side 1 keeps its turn and takes its cards
// (handing on, side 1's " CARTES NEUVES" would be left offered to the other side); put out of use by the
// pause panel meanwhile, it is usable again once the turn opens with the new cards (left disabled, a side
// with no card to play would have nothing to click).
TEST_F(HandsInTurn, TheTeamMateButtonWhileNewCardsAreOwed) {
  Start(MatchModeWord::HUMvsHUM);
  FirstRound();
  WaitFor(T::PlyrTurn);
  ASSERT_TRUE(Usable(rink->LblNewCards));
  rink->LblEndTurn.setVisible(true);
  const int pile = s().DiscardPileCount;
  h.click("HockeyRXForm", "LblEndTurn");
  EXPECT_EQ(s().TurnSide, T::PlyrTurn);
  EXPECT_EQ(s().DiscardPileCount, pile);
  EXPECT_FALSE(s().DiscardDone);
  EXPECT_TRUE(Usable(rink->LblNewCards)) << "the new cards are still offered";
  h.click("HockeyRXForm", "ImgMenuezX2", 0);
  ASSERT_TRUE(h.runUntil([&] { return Usable(rink->LblRsumez); }, 1000));
  h.click("HockeyRXForm", "LblRsumez");
  TakeNewCards(T::PlyrTurn);
  EXPECT_TRUE(Usable(rink->LblEndTurn));
}

// The Period card's question answered "NON" while a discard question is open: the team-mate button stays
// away until the discard question's own answer, which gives it back usable. Shown under the open
// question, the button would hand the turn to the team-mates and leave the question without its card.
TEST_F(HandsInTurn, ThePeriodCardsNonUnderTheDiscardQuestion) {
  ASSERT_NO_FATAL_FAILURE(PeriodCardInSideOnesHand());
  h.doubleClick("HockeyRXForm", "imgIPyrCard", 5);
  ASSERT_TRUE(rink->FramePeriodend.visible());
  h.rightPress("HockeyRXForm", "imgIPyrCard", 2);
  ASSERT_TRUE(rink->FrameDiscard.visible());
  h.click("HockeyRXForm", "LblPeriodCardNo");
  EXPECT_FALSE(Usable(rink->LblEndTurn));
  h.click("HockeyRXForm", "LblDiscardNo");
  EXPECT_TRUE(Usable(rink->LblEndTurn));
}

// A side serving a penalty plays none of its turns: neither its new cards (asked for by the pack, which a
// resume of the pause panel in the computer's turn left enabled) nor its team-mates take them. Taken, they
// would open the side's turn in the middle of its penalty, and the penalty's hand-over would pass the turn
// while the side played on.
TEST_F(HandsInTurn, ASideServingAPenaltyTakesNoTurn) {
  Start(MatchModeWord::none);
  FirstRound();
  // In the computer's turn side 1 is found penalised: at its next turn it serves.
  ASSERT_EQ(s().TurnSide, T::CompTurn);
  s().PenaltyMode = PenaltyModeWord::Ptygive;
  s().PenaltyState = PenaltyStateWord::pyrPunis;
  s().PenaltyStage = 0;
  ASSERT_TRUE(h.runUntil([&] { return s().TurnSide == T::PlyrTurn && s().PenaltyStage == 1; }, 60000));
  const std::vector<CardCode> hand = CaptainHand(T::PlyrTurn);
  const int pile = s().DiscardPileCount;
  rink->cards.imgPack_Click();
  rink->computer.LblEndTurn_Click();
  EXPECT_FALSE(AnyCardUsable(T::PlyrTurn));
  EXPECT_FALSE(NewCardsComing(*rink));
  EXPECT_EQ(CaptainHand(T::PlyrTurn), hand);
  EXPECT_EQ(s().DiscardPileCount, pile);
  EXPECT_FALSE(s().DiscardDone);
  ASSERT_TRUE(h.runUntil([&] { return s().TurnSide == T::CompTurn; }, 10000)) << "the penalty hands the turn over";
}

// On the two-sided board a refused card takes the hand lock and shows the Next Options; the team-mate
// button pressed while they show hides them, and the lock goes with them. Kept, the captain's cards would
// flash again after the team-mates' bench message and ignore every double-click.
TEST_F(HandsInTurn, TwoPeopleTheHandLockGoesWithTheOptionsTheMatesHide) {
  Start(MatchModeWord::HUMvsHUM);
  WaitFor(T::PlyrTurn);
  ASSERT_EQ(CodeAt(T::PlyrTurn, 2), 20) << "an interception, refused before the face-off";
  Press(harness::Gesture::DoubleClick, "Img1Human", 2);
  ASSERT_TRUE(rink->FrameNextOps.visible());
  ASSERT_TRUE(s().PackClickGuard);
  // The team-mates hold nothing to play and hand the decision back with a bench message.
  MatesStandDown();
  h.chance().clear();
  for (int cell : {1, 2, 3, 1}) h.scriptDraw(cell, 6);
  Press(harness::Gesture::Click, "LblEndTurn");
  EXPECT_FALSE(rink->FrameNextOps.visible());
  ASSERT_TRUE(h.runUntil([&] { return Marked(T::PlyrTurn, 1) && Usable(Card(T::PlyrTurn, 1)); }, 10000))
      << "the face-off is the captain's again";
  Press(harness::Gesture::DoubleClick, "Img1Human", 1);
  EXPECT_EQ(CodeAt(T::PlyrTurn, 1), EmptySlotMark) << "the flashing face-off is played";
}

// A question belongs to its side's turn. Side 1 burns a card under its Period card's question (the Period
// card itself cannot be burned: the question asks about it): the question goes with the turn, as its "NON"
// would close it, the card stays in the hand, and the other side's turn finds nothing of it: on the
// two-sided board side 2 has its own team-mate button, in the computer's turn no button shows. Left open,
// the other side could answer "OUI" and end the exercise with side 1's Period card on its own pile, and
// "NON" would give the computer a team-mate button that does nothing. Side 1's next turn has its button.
struct PeriodQuestionGoesWithABurn : HandsInTurn {
  void Check(MatchModeWord mode) {
    ASSERT_NO_FATAL_FAILURE(PeriodCardInSideOnesHand(mode));
    const char* hand = Hand(T::PlyrTurn);
    Press(harness::Gesture::DoubleClick, hand, 5);
    ASSERT_TRUE(rink->FramePeriodend.visible());
    Press(harness::Gesture::RightPress, hand, 5);
    EXPECT_FALSE(rink->FrameDiscard.visible()) << "the Period card in question cannot be burned";
    Press(harness::Gesture::RightPress, hand, 2);
    ASSERT_TRUE(rink->FrameDiscard.visible());
    // On its way to "OUI" the pointer crosses the discard question's frame, which gives back the hand lock
    // that the Period card's double-click took on the two-sided board.
    Press(harness::Gesture::MoveOver, "FrameDiscard");
    Press(harness::Gesture::Click, "LblDiscardYs");
    EXPECT_EQ(CodeAt(T::PlyrTurn, 2), EmptySlotMark);
    ASSERT_TRUE(h.runUntil([&] { return s().TurnSide == T::CompTurn; }, 30000));
    if (mode == MatchModeWord::HUMvsHUM) TakeNewCards(T::CompTurn);
    EXPECT_FALSE(rink->FramePeriodend.visible()) << "side 1's question in side 2's turn";
    EXPECT_FALSE(harness::PointOnTop(h.rt(), rink->LblPeriodCardYs)) << "side 2 could end the exercise";
    EXPECT_FALSE(harness::PointOnTop(h.rt(), rink->LblPeriodCardNo));
    EXPECT_EQ(CodeAt(T::PlyrTurn, 5), PeriodCardCode);
    EXPECT_EQ(Usable(rink->LblEndTurn), mode == MatchModeWord::HUMvsHUM) << "side 2's team-mate button";
    if (mode == MatchModeWord::HUMvsHUM) {
      // Side 2 burns too, and hands the turn back.
      Press(harness::Gesture::RightPress, "Img2Human", 1);
      ASSERT_TRUE(rink->FrameDiscard.visible());
      Press(harness::Gesture::Click, "LblDiscardYs");
    }
    TakeNewCards(T::PlyrTurn);
    ASSERT_TRUE(h.runUntil([&] { return rink->LblEndTurn.visible(); }, 10000));
    EXPECT_TRUE(Usable(rink->LblEndTurn)) << "side 1's next turn has its team-mate button";
    EXPECT_EQ(CodeAt(T::PlyrTurn, 5), PeriodCardCode);
  }
};

TEST_F(PeriodQuestionGoesWithABurn, AgainstTheComputer) { Check(MatchModeWord::none); }
TEST_F(PeriodQuestionGoesWithABurn, TwoPeople) { Check(MatchModeWord::HUMvsHUM); }
TEST_F(PeriodQuestionGoesWithABurn, TheComputerOnTheTwoSidedBoard) { Check(MatchModeWord::COMvsCOM); }

// Against the computer the hand plays on under the Period card's question; the card that fills the turn
// takes the question with the turn, and the computer's turn opens with none on the board.
TEST_F(HandsInTurn, ThePeriodCardsQuestionGoesWithTheCardThatFillsTheTurn) {
  ASSERT_NO_FATAL_FAILURE(PeriodCardInSideOnesHand());
  Press(harness::Gesture::DoubleClick, "imgIPyrCard", 5);
  ASSERT_TRUE(rink->FramePeriodend.visible());
  int played = 0;
  while (s().TurnSide == T::PlyrTurn && s().CardsThisTurn < 3) {
    int n = 0;
    for (int k = 1; k <= 8 && n == 0; ++k)
      if (Marked(T::PlyrTurn, k) && Usable(rink->imgIPyrCard(k)) && CodeAt(T::PlyrTurn, k) != PeriodCardCode) n = k;
    ASSERT_GT(n, 0) << "a card to play after " << played;
    Press(harness::Gesture::DoubleClick, "imgIPyrCard", n);
    ASSERT_EQ(CodeAt(T::PlyrTurn, n), EmptySlotMark);
    ++played;
    EXPECT_EQ(rink->FramePeriodend.visible(), played < 3) << "after card " << played;
    ASSERT_TRUE(h.runUntil([&] { return s().TurnSide != T::PlyrTurn || AnyCardUsable(T::PlyrTurn); }, 10000));
  }
  ASSERT_TRUE(h.runUntil([&] { return s().TurnSide == T::CompTurn; }, 30000));
  EXPECT_FALSE(rink->FramePeriodend.visible());
  EXPECT_EQ(CodeAt(T::PlyrTurn, 5), PeriodCardCode);
  EXPECT_FALSE(Usable(rink->LblEndTurn));
  WaitFor(T::PlyrTurn);
}

// Two people, side 2's Period card's question open: side 2's own Period card cannot be burned under it, and
// side 2's card at the place where side 1 holds its Period card can; the burn takes the question with side
// 2's turn. Read from side 1's hand, the refusal would fall on the wrong card.
TEST_F(HandsInTurn, TwoPeopleSideTwosPeriodQuestionReadsSideTwosHand) {
  Start(MatchModeWord::HUMvsHUM);
  Play(T::PlyrTurn, FaceOffCode);
  EndTurn();
  WaitFor(T::CompTurn);
  s().HandKeys[5 + 8] = "PRD";
  s().HandCodes[5 + 8] = PeriodCardCode;
  s().HandKeys[3] = "PRD";
  s().HandCodes[3] = PeriodCardCode;
  ASSERT_NE(CodeAt(T::CompTurn, 3), PeriodCardCode);
  ASSERT_NE(CodeAt(T::PlyrTurn, 5), PeriodCardCode);
  Press(harness::Gesture::DoubleClick, "Img2Human", 5);
  ASSERT_TRUE(rink->FramePeriodend.visible());
  Press(harness::Gesture::RightPress, "Img2Human", 5);
  EXPECT_FALSE(rink->FrameDiscard.visible()) << "side 2's Period card in question cannot be burned";
  Press(harness::Gesture::RightPress, "Img2Human", 3);
  ASSERT_TRUE(rink->FrameDiscard.visible()) << "side 2's card at the place of side 1's Period card";
  Press(harness::Gesture::Click, "LblDiscardYs");
  EXPECT_EQ(CodeAt(T::CompTurn, 3), EmptySlotMark);
  EXPECT_EQ(CodeAt(T::CompTurn, 5), PeriodCardCode);
  TakeNewCards(T::PlyrTurn);
  EXPECT_FALSE(rink->FramePeriodend.visible()) << "side 2's question in side 1's turn";
  EXPECT_TRUE(Usable(rink->LblEndTurn)) << "side 1's team-mate button";
}

// "NON" gives the hand and the team-mate button back only to a side a person plays: however the question
// came to stand in the computer's turn, against the computer or on the two-sided board, its "NON" shows no
// button there. Shown, the button would glow in the computer's turn, and a press would do nothing.
struct NonInTheComputersTurn : HandsInTurn {
  void Check(MatchModeWord mode) {
    ASSERT_NO_FATAL_FAILURE(PeriodCardInSideOnesHand(mode));
    Press(harness::Gesture::DoubleClick, Hand(T::PlyrTurn), 5);
    ASSERT_TRUE(rink->FramePeriodend.visible());
    // The computer's turn as a turn's end leaves it, the team-mate button put away.
    for (auto& timer : h.rt().armedTimers()) timer->setEnabled(false);
    rink->LblEndTurn.setVisible(false);
    rink->ImgEndTurn.setVisible(false);
    s().TurnSide = T::CompTurn;
    s().CardsThisTurn = 0;
    s().CompNeedsCards = false;
    Press(harness::Gesture::Click, "LblPeriodCardNo");
    EXPECT_FALSE(rink->FramePeriodend.visible());
    EXPECT_FALSE(rink->LblEndTurn.visible());
    for (int n = 1; n <= 8; ++n) EXPECT_FALSE(Usable(rink->Img2Human(n))) << n;
  }
};

TEST_F(NonInTheComputersTurn, AgainstTheComputer) { Check(MatchModeWord::none); }
TEST_F(NonInTheComputersTurn, OnTheTwoSidedBoard) { Check(MatchModeWord::COMvsCOM); }

// Nothing of an exercise stays lit after its end, in whichever side's turn it ends: against the computer
// the exercise clock runs out with the pointer on a playable card, and the card lights and their frame go;
// on the two-sided board the side in turn plays its Period card while a playable card shows its flash, and
// the flash goes, side 2's as well as side 1's.
struct LightsGoWithTheExercise : HandsInTurn {
  void Check(MatchModeWord mode, T side) {
    Start(mode);
    WaitFor(T::PlyrTurn);
    if (side == T::CompTurn) {
      Play(T::PlyrTurn, FaceOffCode);
      EndTurn();
      WaitFor(T::CompTurn);
    }
    int lit = 0;
    for (int n = 8; n >= 1; --n)
      if (Marked(side, n)) lit = n;
    ASSERT_GT(lit, 0) << "a playable card";
    Press(harness::Gesture::MoveOver, Hand(side), lit);
    if (mode == MatchModeWord::none) {
      ASSERT_TRUE(h.runUntil([&] { return rink->ImgValide(lit).visible(); }, 3000));
      s().ExerciseTicksLeft = 1;
      ASSERT_TRUE(h.runUntil([&] { return s().PeriodOver; }, 120000));
    } else {
      const int period = lit == 8 ? 7 : 8;
      s().HandKeys[side == T::PlyrTurn ? period : period + 8] = "PRD";
      s().HandCodes[side == T::PlyrTurn ? period : period + 8] = PeriodCardCode;
      Press(harness::Gesture::DoubleClick, Hand(side), period);
      ASSERT_TRUE(rink->FramePeriodend.visible());
      ASSERT_TRUE(h.runUntil([&] { return s().BlinkFlip; }, 3000)) << "the playable card flashes";
      Press(harness::Gesture::Click, "LblPeriodCardYs");
      ASSERT_TRUE(s().PeriodOver);
    }
    ASSERT_EQ(s().TurnSide, side);
    h.advance(3000);
    const forms::Picture back = library::TeamBack(side == T::PlyrTurn ? s().TeamBackPlyr : s().TeamBackComp);
    for (int n = 1; n <= 8; ++n) {
      EXPECT_FALSE(rink->ImgValide(n).visible()) << n;
      EXPECT_FALSE(Usable(Card(side, n))) << n;
      if (mode != MatchModeWord::none) {
        EXPECT_TRUE(Card(side, n).picture() == back) << "card " << n << " still flashes";
      }
    }
    EXPECT_FALSE(rink->ShapeValide.visible());
  }
};

TEST_F(LightsGoWithTheExercise, AgainstTheComputer) { Check(MatchModeWord::none, T::PlyrTurn); }
TEST_F(LightsGoWithTheExercise, TwoPeople) { Check(MatchModeWord::HUMvsHUM, T::PlyrTurn); }
TEST_F(LightsGoWithTheExercise, TwoPeopleInSideTwosTurn) { Check(MatchModeWord::HUMvsHUM, T::CompTurn); }

}  // namespace
