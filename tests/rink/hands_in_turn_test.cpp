// A hand takes a card only while its side plays, a question closes with its card and goes with its side's
// turn, new cards are offered once and only while they may be taken, and every playable card shows it:
// played on the rink as a person would (clicks on shown, enabled controls), out of turn as well as in turn,
// under the stall detector.
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "rink/exercise_watch.h"
#include "cards/cards_dealing.h"
#include "computer/computer_players.h"
#include "board/turn_kit.h"
#include "rink/rink_fixture.h"
#include "services/launcher.h"
#include "shared/card_table.h"
#include "shared/home_ice.h"
#include "shared/picture_library.h"
#include "support/presses.h"

namespace {

using namespace game;
using namespace rinktest;

using T = TurnCode;

// Card numbers by kind.
constexpr int FO1 = 31, CHK1 = 8, CHK2 = 9, ITCP1 = 54, ITCP2 = 55, MP1 = 64, PSS1 = 83, PSS3 = 85, PSS4 = 86,
              WS1 = 138, WS2 = 139, BS2 = 2, OZ1 = 71, NZ1 = 68, NZ2 = 69, RBD1 = 106;

// Side 1's hand (home side: it takes the opening face-off), then side 2's; the rest of the deck follows in
// its own order.
DeckOrder Deck() {
  const std::vector<int> first = {FO1,  ITCP1, ITCP2, MP1,  PSS1, WS1, OZ1,  NZ1,
                                  CHK1, CHK2,  PSS3,  PSS4, WS2,  BS2, RBD1, NZ2};
  DeckOrder order(145, 0);
  std::vector<bool> used(145, false);
  int p = 1;
  for (int number : first) {
    order[static_cast<size_t>(p++)] = number;
    used[static_cast<size_t>(number)] = true;
  }
  for (int number = 1; number <= DeckSize; ++number)
    if (!used[static_cast<size_t>(number)]) order[static_cast<size_t>(p++)] = number;
  return order;
}

struct HandsInTurn : RinkFixture {
  HockeyRXForm* rink = nullptr;
  std::unique_ptr<harness::StallDetector> watch;

  MatchState& s() { return rink->state; }

  // An exercise in a mode, side 1 at home, shuffled and dealt; the first turn is side 1's.
  void Start(MatchModeWord mode) {
    ChooseMode(mode);
    if (mode == MatchModeWord::COMvsCOM) {
      // The relay that paces the computer on the two-sided board is the services form's timer, loaded first
      // of all as the program starts.
      Form2::get().load();
      Form1::get().unload();
    }
    rink = &LoadRink();
    s().MatchStyle = 1;
    GiveHomeIce(T::PlyrTurn);
    rink->match.IceAdvantage();
    ASSERT_TRUE(h.runUntil([this] { return rink->LblShuffle.visible() && rink->LblShuffle.enabled(); }, 30000));
    ScriptDeck(Deck(), 14);
    const int hints = session().CombatMode ? 23 : 22;
    for (int k = 1; k <= hints; ++k) h.scriptDraw(k, hints);
    h.click("HockeyRXForm", "LblShuffle");
    ASSERT_TRUE(h.runUntil([this] { return rink->lblPlayerDeal.visible(); }, 5000));
    h.click("HockeyRXForm", "lblPlayerDeal");
    watch = std::make_unique<harness::StallDetector>(h, ExerciseStallRules(*rink));
    h.setStallCheck([this] { return watch->stall(); });
  }

  const char* Hand(T side) { return rinktest::HandName(side); }
  forms::Image& Card(T side, int n) { return rinktest::HandCard(*rink, side, n); }
  bool Marked(T side, int n) { return rinktest::MarkedPlayable(rink->state, side, n); }
  CardCode CodeAt(T side, int n) { return s().HandCodes[side == T::PlyrTurn ? n : n + 8]; }
  int PlaceOf(T side, CardCode code) {
    for (int n = 1; n <= 8; ++n)
      if (CodeAt(side, n) == code) return n;
    return 0;
  }
  bool AnyCardUsable(T side) {
    for (int n = 1; n <= 8; ++n)
      if (Usable(Card(side, n))) return true;
    return false;
  }
  std::vector<CardCode> CaptainHand(T side) {
    std::vector<CardCode> codes;
    for (int n = 1; n <= 8; ++n) codes.push_back(CodeAt(side, n));
    return codes;
  }

  // The side's turn is open: its new cards are offered, or its hand is in play.
  void WaitFor(T side) {
    ASSERT_TRUE(h.runUntil([&] { return s().TurnSide == side && (Usable(rink->LblNewCards) || AnyCardUsable(side)); },
                           60000))
        << word(side);
  }
  // Takes the side's new cards when they are offered, and waits until they have settled in the hand.
  void TakeNewCards(T side) {
    WaitFor(side);
    if (HasFatalFailure() || !Usable(rink->LblNewCards)) return;
    h.click("HockeyRXForm", "LblNewCards");
    ASSERT_TRUE(h.runUntil([&] { return PlaceOf(side, EmptySlotMark) == 0 && AnyCardUsable(side); }, 30000));
  }
  void Play(T side, CardCode code) {
    TakeNewCards(side);
    const int n = PlaceOf(side, code);
    ASSERT_GT(n, 0) << "no " << code << " in the hand of " << word(side);
    ASSERT_TRUE(h.runUntil([&] { return Marked(side, n) && Usable(Card(side, n)); }, 60000)) << code;
    h.doubleClick("HockeyRXForm", Hand(side), n);
  }
  // Side 1's team-mates hold nothing they may play, and their bench message is not drawn: called before a
  // card of the turn, they burn.
  void MatesStandDown() {
    CardCode spare = 0;
    for (CardCode code = 11; code <= 43 && spare == 0; ++code)
      if (code != PeriodCardCode && !IsPenaltyKind(code) && !AmongOptions(code, s().NextOptions)) spare = code;
    ASSERT_NE(spare, 0);
    for (HandSlot slot = 17; slot <= 24; ++slot) {
      s().HandCodes[slot] = spare;
      s().HandKeys[slot] = cardKind(spare - CardCodeOffset).key;
    }
    for (int cell : {1, 2, 3, 4}) h.scriptDraw(cell, 6);
  }
  // A gesture as the player's hand makes it: through the screen's pointer events, at a point where the
  // control lies on top.
  void Press(harness::Gesture gesture, const std::string& name, int index = -1) {
    const auto at = harness::PointOnTop(h.rt(), h.control("HockeyRXForm", name, index));
    ASSERT_TRUE(at) << name << "(" << index << ") cannot be pressed";
    harness::Perform(h.rt(), gesture, *at);
  }
  void EndTurn() {
    ASSERT_TRUE(h.runUntil([&] { return Usable(rink->LblEndTurn); }, 60000));
    h.click("HockeyRXForm", "LblEndTurn");
  }

  // Side 1 opens the exercise with its face-off and a given number of cards in all, and hands the turn to
  // side 2; side 2's turn passes back.
  void FirstRound(int cards = 1) {
    Play(T::PlyrTurn, FaceOffCode);
    for (int played = 1; played < cards; ++played) {
      ASSERT_TRUE(h.runUntil([&] { return AnyCardUsable(T::PlyrTurn); }, 10000));
      int n = 0;
      for (int k = 1; k <= 8 && n == 0; ++k)
        if (Marked(T::PlyrTurn, k) && CodeAt(T::PlyrTurn, k) != PeriodCardCode) n = k;
      ASSERT_GT(n, 0) << "a card to follow with";
      h.doubleClick("HockeyRXForm", Hand(T::PlyrTurn), n);
    }
    EndTurn();
    if (session().MatchMode != MatchModeWord::HUMvsHUM) return;
    WaitFor(T::CompTurn);
    h.rightPress("HockeyRXForm", "Img2Human", 1);
    ASSERT_TRUE(rink->FrameDiscard.visible());
    h.click("HockeyRXForm", "LblDiscardYs");
  }
  // Side 1's second turn with its new cards settled, the Period card at place 5.
  void PeriodCardInSideOnesHand(MatchModeWord mode = MatchModeWord::none) {
    Start(mode);
    FirstRound();
    TakeNewCards(T::PlyrTurn);
    ASSERT_TRUE(h.runUntil([&] { return !rink->TimerShrnkNewCrds.enabled(); }, 10000));
    s().HandKeys[5] = "PRD";
    s().HandCodes[5] = PeriodCardCode;
  }
};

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

// A turn that is over stays over across the pause panel. On the two-sided board a side's turn ends (its
// team-mates' card, its third card, a burn) and the other side's opens only at the hand-over timer's tick,
// a second or two later. In between the pause columns are out of use, as everything of the turn; should
// the panel come there all the same, it holds the tick however long it stays, and "RÉSUMER" gives no hand
// back to the side whose turn is over. Given back, the side could play one card more in a turn that is
// over; ticking under the panel, the hand-over would open the other side's turn behind it. After
// "RÉSUMER" the tick comes, the turn passes, and the other side plays as ever.
enum class TurnEnd { MatesCard, ThirdCard, Burn };
struct OverTurn {
  const char* name;
  MatchModeWord mode;
  T side;  // the side whose turn ends
  TurnEnd end;
};
void PrintTo(const OverTurn& road, std::ostream* out) { *out << road.name; }

constexpr OverTurn OverTurns[] = {
    {"side 1's team-mates' card, two people", MatchModeWord::HUMvsHUM, T::PlyrTurn, TurnEnd::MatesCard},
    {"side 1's team-mates' card, the computer on the two-sided board", MatchModeWord::COMvsCOM, T::PlyrTurn,
     TurnEnd::MatesCard},
    {"side 2's team-mates' card, two people", MatchModeWord::HUMvsHUM, T::CompTurn, TurnEnd::MatesCard},
    {"side 1's third card, the computer on the two-sided board", MatchModeWord::COMvsCOM, T::PlyrTurn,
     TurnEnd::ThirdCard},
    {"side 1's burn, two people", MatchModeWord::HUMvsHUM, T::PlyrTurn, TurnEnd::Burn},
};

// What the roads under the pause panel share.
struct PauseRoads : HandsInTurn {
  static T Other(T side) { return side == T::PlyrTurn ? T::CompTurn : T::PlyrTurn; }
  // The place of the side's first card that shows it may be played, the Period card aside; 0 when none.
  int FirstMarked(T side) {
    for (int k = 1; k <= 8; ++k)
      if (Marked(side, k) && CodeAt(side, k) != PeriodCardCode && Usable(Card(side, k))) return k;
    return 0;
  }
  // The side's turn comes with new cards owed: side 1's second turn, or side 2's after its burn.
  void NewCardsOwed(T side) {
    FirstRound();
    if (side == T::CompTurn) {
      TakeNewCards(T::PlyrTurn);
      ASSERT_TRUE(h.runUntil([&] { return !NewCardsComing(*rink) && FirstMarked(T::PlyrTurn) > 0; }, 10000));
      Press(harness::Gesture::DoubleClick, Hand(T::PlyrTurn), FirstMarked(T::PlyrTurn));
      EndTurn();
    }
    WaitFor(side);
    ASSERT_TRUE(Usable(rink->LblNewCards));
  }
  // The side's team-mates hold only a kind they may play now, and do not stand down.
  void MatesPutDown(T side) {
    CardCode kind = 0;
    for (int n = 1; n <= 10 && kind == 0; ++n) {
      const CardCode code = s().NextOptions[n];
      if (code >= 11 && code <= 43 && code != PeriodCardCode && !IsPenaltyKind(code) && !IsScoringKind(code) &&
          code != 13 && code != 37 && code != 42)
        kind = code;
    }
    ASSERT_NE(kind, 0) << "a kind for the team-mates";
    for (int i = 1; i <= 8; ++i) {
      const HandSlot slot = (side == T::PlyrTurn ? 16 : 24) + i;
      s().HandCodes[slot] = kind;
      s().HandKeys[slot] = cardKind(kind - CardCodeOffset).key;
    }
    for (int cell : {1, 2, 5}) h.scriptDrawAmid(cell, 10);
  }
  bool HandOverPending() {
    const bool over = s().HandOverTag == HandOverWord::Human1Over1 || s().HandOverTag == HandOverWord::Human2Over2;
    return rink->TymP1P2go.enabled() && (s().DiscardDone || (over && s().TurnSwitchTag == TurnSwitchWord::NxtTmTrn));
  }
};

struct ResumeBeforeTheHandOver : PauseRoads, ::testing::WithParamInterface<OverTurn> {
  // The side's turn ends by the road of the row.
  void EndTheTurn(const OverTurn& road) {
    const T side = road.side;
    const std::vector<CardCode> hand = CaptainHand(side);
    switch (road.end) {
      case TurnEnd::MatesCard:
        MatesPutDown(side);
        Press(harness::Gesture::Click, "LblEndTurn");
        EXPECT_EQ(CaptainHand(side), hand);
        return;
      case TurnEnd::Burn:
        Press(harness::Gesture::RightPress, Hand(side), 2);
        ASSERT_TRUE(rink->FrameDiscard.visible());
        Press(harness::Gesture::Click, "LblDiscardYs");
        return;
      case TurnEnd::ThirdCard:
        while (s().CardsThisTurn < 3) {
          ASSERT_TRUE(h.runUntil([&] { return FirstMarked(side) > 0; }, 10000)) << "card " << s().CardsThisTurn + 1;
          Press(harness::Gesture::DoubleClick, Hand(side), FirstMarked(side));
        }
        return;
    }
  }
};

TEST_P(ResumeBeforeTheHandOver, GivesNoHandToTheSideWhoseTurnIsOver) {
  const OverTurn road = GetParam();
  const T side = road.side;
  Start(road.mode);
  ASSERT_NO_FATAL_FAILURE(NewCardsOwed(side));
  Press(harness::Gesture::Click, "LblNewCards");
  ASSERT_TRUE(h.runUntil([&] { return !NewCardsComing(*rink) && Usable(rink->LblEndTurn); }, 10000))
      << "the turn opens";
  ASSERT_NO_FATAL_FAILURE(EndTheTurn(road));
  ASSERT_TRUE(HandOverPending()) << "the turn's end waits for the hand-over's tick";
  ASSERT_EQ(s().TurnSide, side);
  for (int i : {0, 1}) EXPECT_FALSE(harness::PointOnTop(h.rt(), rink->ImgMenuezX2(i))) << "pause column " << i;
  rink->presentation.ImgMenuezX2_Click(0);
  ASSERT_TRUE(rink->FrameRsumes.visible());
  h.advance(5000);
  EXPECT_EQ(s().TurnSide, side) << "the hand-over ticked under the panel";
  ASSERT_TRUE(HandOverWaits(s()));
  // The side holds a card that the options would take, unless they take only the scoring cards, which
  // two people hold under other codes.
  const bool twoPeople = road.mode == MatchModeWord::HUMvsHUM;
  CardCode wanted = 0;
  for (int k = 1; k <= 10 && wanted == 0; ++k)
    if (!(twoPeople && IsScoringKind(s().NextOptions[k])) && s().NextOptions[k] != PeriodCardCode)
      wanted = s().NextOptions[k];
  if (wanted != 0) {
    int held = 8;
    while (held > 1 && CodeAt(side, held) == EmptySlotMark) --held;
    const HandSlot slot = side == T::PlyrTurn ? held : held + 8;
    s().HandCodes[slot] = wanted;
    s().HandKeys[slot] = cardKind(wanted - CardCodeOffset).key;
  }
  const std::vector<CardCode> hand = CaptainHand(side);

  Press(harness::Gesture::Click, "LblRsumez");
  ASSERT_TRUE(HandOverPending()) << "resumed, the turn's end waits for its tick again";
  EXPECT_FALSE(AnyCardUsable(side));
  for (int n = 1; n <= 8; ++n)
    if (AmongOptions(CodeAt(side, n), s().NextOptions) && harness::PointOnTop(h.rt(), Card(side, n)))
      Press(harness::Gesture::DoubleClick, Hand(side), n);
  EXPECT_EQ(CaptainHand(side), hand) << "a card played in a turn that is over";

  // The other side's turn opens, and it plays a card or burns one.
  const T other = Other(side);
  ASSERT_TRUE(h.runUntil([&] { return s().TurnSide == other; }, 10000));
  if (other == T::CompTurn && road.mode == MatchModeWord::COMvsCOM) {
    const int pile = s().DiscardPileCount;
    EXPECT_TRUE(h.runUntil([&] { return s().CardSide == T::CompTurn || s().DiscardPileCount > pile; }, 30000))
        << "side 2's computer plays on";
  } else {
    TakeNewCards(other);
    int n = FirstMarked(other);
    if (n > 0) {
      Press(harness::Gesture::DoubleClick, Hand(other), n);
    } else {
      n = 1;
      Press(harness::Gesture::RightPress, Hand(other), n);
      ASSERT_TRUE(rink->FrameDiscard.visible());
      Press(harness::Gesture::Click, "LblDiscardYs");
    }
    EXPECT_EQ(CodeAt(other, n), EmptySlotMark) << word(other) << " plays or burns its card";
  }
  EXPECT_EQ(CaptainHand(side), hand);
}

INSTANTIATE_TEST_SUITE_P(Roads, ResumeBeforeTheHandOver, ::testing::ValuesIn(OverTurns));

// The pause panel holds the turn. The player asks for the side's new cards and presses a pause column at
// once: the cards settle under the panel, and the turn opens there with nothing of it live: no card of the
// hand, neither the pack nor the team-mate button (nor the team-mates' card through it), and nothing hands
// the turn on however long the panel stays. "RÉSUMER" opens the turn as it would have opened, the hand in
// play and the button usable, and the game plays on. Live under the panel, the turn would go on behind it:
// a card or the team-mates' card played, the hand-over ticking and the other side's turn opening there.
struct PausedOpening {
  const char* name;
  MatchModeWord mode;
  T side;  // the side whose new cards come in
};
void PrintTo(const PausedOpening& road, std::ostream* out) { *out << road.name; }

constexpr PausedOpening PausedOpenings[] = {
    {"side 1, two people", MatchModeWord::HUMvsHUM, T::PlyrTurn},
    {"side 2, two people", MatchModeWord::HUMvsHUM, T::CompTurn},
    {"side 1, the computer on the two-sided board", MatchModeWord::COMvsCOM, T::PlyrTurn},
    {"side 1 against the computer", MatchModeWord::none, T::PlyrTurn},
};

struct PauseHoldsTheOpening : PauseRoads, ::testing::WithParamInterface<PausedOpening> {
  // Everything that would move the turn on is out of use, and pressed where it lies on top does nothing.
  void NothingMovesUnderThePanel(T side) {
    std::vector<T> hands{T::PlyrTurn};
    if (session().CombatMode) hands.push_back(T::CompTurn);
    for (T hand : hands)
      for (int n = 1; n <= 8; ++n) EXPECT_FALSE(Usable(Card(hand, n))) << word(hand) << ", card " << n;
    const char* const buttons[] = {"LblEndTurn", "imgPack", "LblNewCards"};
    for (const char* name : buttons) EXPECT_FALSE(Usable(h.control("HockeyRXForm", name))) << name;
    for (int i : {0, 1}) EXPECT_FALSE(Usable(rink->ImgMenuezX2(i))) << "pause column " << i;
    for (int n = 1; n <= 8; ++n) EXPECT_FALSE(rink->ImgValide(n).visible()) << "light " << n;
    for (const char* name : buttons)
      if (harness::PointOnTop(h.rt(), h.control("HockeyRXForm", name))) Press(harness::Gesture::Click, name);
    for (harness::Gesture gesture : {harness::Gesture::DoubleClick, harness::Gesture::RightPress})
      for (T hand : hands)
        for (int n = 1; n <= 8; ++n)
          if (harness::PointOnTop(h.rt(), Card(hand, n))) Press(gesture, Hand(hand), n);
    h.advance(6000);
    EXPECT_TRUE(rink->FrameRsumes.visible());
    EXPECT_FALSE(rink->FrameDiscard.visible());
    EXPECT_EQ(s().TurnSide, side);
    EXPECT_EQ(s().CardsThisTurn, 0);
    EXPECT_EQ(s().HandOverTag, HandOverWord::none) << "a hand-over under the panel";
    EXPECT_FALSE(rink->TymP1P2go.enabled());
  }
};

TEST_P(PauseHoldsTheOpening, AsTheNewCardsSettleUnderThePanel) {
  const PausedOpening road = GetParam();
  const T side = road.side;
  Start(road.mode);
  ASSERT_NO_FATAL_FAILURE(NewCardsOwed(side));
  Press(harness::Gesture::Click, "LblNewCards");
  Press(harness::Gesture::Click, "ImgMenuezX2", 0);
  ASSERT_TRUE(rink->FrameRsumes.visible());
  ASSERT_TRUE(h.runUntil([&] { return !NewCardsComing(*rink) && PlaceOf(side, EmptySlotMark) == 0; }, 10000))
      << "the cards settle under the panel";
  ASSERT_TRUE(h.runUntil([&] { return !rink->TimerShrnkNewCrds.enabled(); }, 10000));
  // Called under the panel, the team-mates would put a card down.
  MatesPutDown(side);
  const std::vector<CardCode> hand = CaptainHand(side);
  const std::vector<CardCode> other = CaptainHand(Other(side));
  const int pile = s().DiscardPileCount;
  NothingMovesUnderThePanel(side);
  EXPECT_EQ(CaptainHand(side), hand);
  EXPECT_EQ(CaptainHand(Other(side)), other);
  EXPECT_EQ(s().DiscardPileCount, pile);
  ASSERT_EQ(s().TurnSide, side);

  Press(harness::Gesture::Click, "LblRsumez");
  EXPECT_FALSE(rink->FrameRsumes.visible());
  EXPECT_TRUE(AnyCardUsable(side)) << "the hand is in play";
  EXPECT_TRUE(Usable(rink->LblEndTurn)) << "the team-mate button";
  if (road.mode == MatchModeWord::none) {
    for (int n = 1; n <= 8; ++n) EXPECT_EQ(rink->ImgValide(n).visible(), Marked(side, n)) << "light " << n;
  }
  // The game plays on: the team-mates put a card down and the turn passes.
  h.chance().clear();
  MatesPutDown(side);
  Press(harness::Gesture::Click, "LblEndTurn");
  EXPECT_EQ(CaptainHand(side), hand);
  int matesPlayed = 0;
  for (int i = 1; i <= 8; ++i) matesPlayed += s().HandCodes[(side == T::PlyrTurn ? 16 : 24) + i] == EmptySlotMark;
  EXPECT_EQ(matesPlayed, 1) << "the team-mates' card";
  ASSERT_TRUE(h.runUntil([&] { return s().TurnSide == Other(side); }, 30000));
  if (road.mode == MatchModeWord::HUMvsHUM) {
    TakeNewCards(Other(side));
  } else if (road.mode == MatchModeWord::COMvsCOM) {
    EXPECT_TRUE(h.runUntil([&] { return s().CardSide == T::CompTurn || s().DiscardDone; }, 30000))
        << "side 2's computer plays on";
  } else {
    WaitFor(T::PlyrTurn);
  }
}

INSTANTIATE_TEST_SUITE_P(Roads, PauseHoldsTheOpening, ::testing::ValuesIn(PausedOpenings));

}  // namespace
