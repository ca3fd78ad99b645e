// The pause panel holds the match: under it no card leaves a hand, no turn passes or opens and the exercise
// clock stands, whoever's turn it is, the computer's included; "RÉSUMER" gives back what waited. Played on
// the rink as a person would, through the screen's pointer events, under the stall detector.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "rink/hands_in_turn.h"
#include "services/frm_period.h"
#include "support/forwarding_turn_flow.h"

namespace {

using namespace game;
using namespace rinktest;

using T = TurnCode;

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
  // Side 1 puts two cards of its turn down, and the player opens the pause panel before a third: `third` is
  // the place of one side 1 may play.
  void TwoCardsThenThePanel(int& third) {
    TakeNewCards(T::PlyrTurn);
    for (int card = 1; card <= 2; ++card) {
      ASSERT_TRUE(h.runUntil([&] { return FirstMarked(T::PlyrTurn) > 0; }, 10000)) << "card " << card;
      Press(harness::Gesture::DoubleClick, Hand(T::PlyrTurn), FirstMarked(T::PlyrTurn));
    }
    ASSERT_TRUE(h.runUntil([&] { return FirstMarked(T::PlyrTurn) > 0; }, 10000)) << "a third card";
    third = FirstMarked(T::PlyrTurn);
    Press(harness::Gesture::Click, "ImgMenuezX2", 0);
    ASSERT_TRUE(rink->FrameRsumes.visible());
  }
  // Side 1 plays its turn up to its third card, which hands the turn to the computer.
  void ThirdCard() {
    TakeNewCards(T::PlyrTurn);
    while (s().TurnSide == T::PlyrTurn && s().CardsThisTurn < 3) {
      ASSERT_TRUE(h.runUntil([&] { return FirstMarked(T::PlyrTurn) > 0; }, 10000)) << "card " << s().CardsThisTurn + 1;
      Press(harness::Gesture::DoubleClick, Hand(T::PlyrTurn), FirstMarked(T::PlyrTurn));
    }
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

// The pause in the computer's turn against the computer: the pause columns are in use after side 1's third
// card while its play is shown (the computer's turn has begun, its first card to come), and through the
// turn the computer serves in the penalty box. The panel holds it however long it stays: the computer
// plays and burns nothing, the turn does not pass, the penalty's turn is not served and the exercise clock
// stands; a goal the computer would score there would start the clock again. After "RÉSUMER" the
// computer's turn goes on at its own pace, and side 1's next turn opens in play.
enum class ComputersTurn { AfterTheThirdCard, ServingAPenalty, ToScore };
struct PausedComputersTurn {
  const char* name;
  ComputersTurn road;
};
void PrintTo(const PausedComputersTurn& road, std::ostream* out) { *out << road.name; }

constexpr PausedComputersTurn PausedComputersTurns[] = {
    {"after side 1's third card", ComputersTurn::AfterTheThirdCard},
    {"while the computer serves a penalty", ComputersTurn::ServingAPenalty},
    {"with a goal to score", ComputersTurn::ToScore},
};

struct PauseInTheComputersTurn : PauseRoads, ::testing::WithParamInterface<PausedComputersTurn> {};

TEST_P(PauseInTheComputersTurn, HoldsItUntilItsAnswer) {
  const PausedComputersTurn road = GetParam();
  Start(MatchModeWord::none);
  FirstRound();
  if (road.road == ComputersTurn::ServingAPenalty) {
    // Side 1's turn finds the computer penalised: at its next turn it serves.
    s().PenaltyMode = PenaltyModeWord::Ptygive;
    s().PenaltyState = PenaltyStateWord::comPunis;
    s().PenaltyStage = 0;
  }
  ThirdCard();
  if (road.road == ComputersTurn::ServingAPenalty) {
    ASSERT_TRUE(h.runUntil([&] { return s().TurnSide == T::CompTurn && s().PenaltyStage == 1; }, 30000));
  }
  ASSERT_EQ(s().TurnSide, T::CompTurn);
  Press(harness::Gesture::Click, "ImgMenuezX2", 0);
  ASSERT_TRUE(rink->FrameRsumes.visible());
  if (road.road == ComputersTurn::ToScore) {
    // As a deal may leave it: the computer follows its own shot in the end it attacks, and holds nothing but
    // goals.
    s().TableKind = kind::WS;
    s().TableKey = "WS";
    s().PossessionSide = s().CardSide = T::CompTurn;
    const bool left = s().SideLayout == SideLayoutWord::ODD;
    s().PuckZone = left ? PuckZoneWord::LEFTzone : PuckZoneWord::RIGHTzone;
    s().PuckAtLeft = left;
    s().PuckAtRight = !left;
    s().PuckInNZ = false;
    s().CardsToRefill = 0;
    for (HandSlot slot = 9; slot <= 16; ++slot) {
      s().HandCodes[slot] = kind::SCRS;
      s().HandKeys[slot] = "SCRS";
    }
  }
  const OneBased<CardCode, 32> hands = s().HandCodes;
  const int pile = s().DiscardPileCount, stage = s().PenaltyStage, ticks = s().ExerciseTicksLeft;
  const int goals = s().CompScore;
  const std::string clock = rink->LblTime2.caption();

  h.advance(120000);
  EXPECT_TRUE(rink->FrameRsumes.visible());
  EXPECT_EQ(s().HandCodes, hands) << "a card left a hand under the panel";
  EXPECT_EQ(s().DiscardPileCount, pile);
  EXPECT_EQ(s().CompScore, goals);
  EXPECT_EQ(s().TurnSide, T::CompTurn) << "the turn passed under the panel";
  EXPECT_EQ(s().PenaltyStage, stage) << "a penalty turn was served under the panel";
  EXPECT_FALSE(FrmPeriod::get().Timer20min.enabled()) << "the exercise clock runs under the panel";
  EXPECT_EQ(s().ExerciseTicksLeft, ticks);
  EXPECT_EQ(rink->LblTime2.caption(), clock);

  Press(harness::Gesture::Click, "LblRsumez");
  EXPECT_TRUE(FrmPeriod::get().Timer20min.enabled());
  // The computer's turn goes on at its pace: nothing of it comes at once.
  h.advance(200);
  EXPECT_EQ(s().HandCodes, hands);
  EXPECT_EQ(s().TurnSide, T::CompTurn);
  switch (road.road) {
    case ComputersTurn::AfterTheThirdCard: {
      const auto computerPlayed = [&] {
        for (HandSlot slot = 9; slot <= 32; ++slot)
          if (s().HandCodes[slot] != hands[slot]) return true;
        return s().DiscardPileCount != pile;
      };
      EXPECT_TRUE(h.runUntil(computerPlayed, 30000)) << "the computer plays its turn";
      break;
    }
    case ComputersTurn::ServingAPenalty:
      EXPECT_TRUE(h.runUntil([&] { return s().TurnSide == T::PlyrTurn; }, 30000)) << "the penalty's turn passes";
      break;
    case ComputersTurn::ToScore:
      EXPECT_TRUE(h.runUntil([&] { return s().CompScore == goals + 1; }, 30000)) << "the computer scores";
      break;
  }
  WaitFor(T::PlyrTurn);
  EXPECT_TRUE(FrmPeriod::get().Timer20min.enabled());
}

INSTANTIATE_TEST_SUITE_P(Roads, PauseInTheComputersTurn, ::testing::ValuesIn(PausedComputersTurns));

// Two people: a card resolved under the panel hands nothing over behind it. No road puts a card down under
// the panel (the hands are out of use there, and the computer waits); the hand's own handler stands for one
// here, side 1's third card. Its turn is over, and the hand-over waits for "RÉSUMER" however its timer was
// started; ticking under the panel, it would open side 2's turn behind it.
TEST_F(PauseRoads, ACardResolvedUnderThePanelHandsNothingOver) {
  Start(MatchModeWord::HUMvsHUM);
  FirstRound();
  int third = 0;
  ASSERT_NO_FATAL_FAILURE(TwoCardsThenThePanel(third));
  rink->match.Img1Human_DblClick(third);
  ASSERT_EQ(CodeAt(T::PlyrTurn, third), EmptySlotMark);
  ASSERT_EQ(s().HandOverTag, HandOverWord::Human1Over1) << "side 1's turn is over";

  h.advance(10000);
  EXPECT_TRUE(rink->FrameRsumes.visible());
  EXPECT_EQ(s().TurnSide, T::PlyrTurn) << "the hand-over ticked under the panel";
  EXPECT_FALSE(AnyCardUsable(T::CompTurn));

  Press(harness::Gesture::Click, "LblRsumez");
  EXPECT_FALSE(AnyCardUsable(T::PlyrTurn));
  TakeNewCards(T::CompTurn);
  EXPECT_EQ(s().TurnSide, T::CompTurn);
}

// "RÉSUMER" counts each waiting step of the match from its own moment, its whole pace: the two-sided
// hand-over, and side 2's relay when the computer plays it on the two-sided board. However long the panel
// stood, and wherever the step's timer was in its pace when it opened, the step comes neither at once nor
// sooner than its pace after "RÉSUMER". The pause stands half a pace past the timer's last beat, so that a
// timer left to its old beat would tick half a pace early.
struct WaitingStep {
  const char* name;
  MatchModeWord mode;
};
void PrintTo(const WaitingStep& road, std::ostream* out) { *out << road.name; }

constexpr WaitingStep WaitingSteps[] = {
    {"the hand-over, two people", MatchModeWord::HUMvsHUM},
    {"side 2's relay, the computer on the two-sided board", MatchModeWord::COMvsCOM},
};

struct ResumeCountsTheWholePace : PauseRoads, ::testing::WithParamInterface<WaitingStep> {};

TEST_P(ResumeCountsTheWholePace, FromItsOwnMoment) {
  const WaitingStep road = GetParam();
  Start(road.mode);
  FirstRound();
  forms::Timer* timer = nullptr;
  std::function<bool()> stepped;
  std::int64_t beat = 0;  // when the timer last took its pace
  const auto now = [this] { return h.rt().scheduler().now(); };
  if (road.mode == MatchModeWord::HUMvsHUM) {
    // Side 1's third card is resolved under the panel (the hand's own handler stands for it: the hands are
    // out of use there), and its turn's end waits for the hand-over.
    int third = 0;
    ASSERT_NO_FATAL_FAILURE(TwoCardsThenThePanel(third));
    rink->match.Img1Human_DblClick(third);
    timer = &rink->TymP1P2go;
    ASSERT_TRUE(h.runUntil([&] { return timer->enabled(); }, 10000));
    beat = now();
    stepped = [this] { return s().TurnSide == T::CompTurn; };
  } else {
    // Side 2's computer plays its turn at the relay's pace, which starts as its turn opens. The pause columns
    // are out of use through that turn; the panel comes all the same (its handler stands for the press).
    forms::Timer& relay = Form2::get().Tmr2PGvsComp;
    ASSERT_FALSE(relay.enabled());
    ASSERT_TRUE(h.runUntil([&] { return relay.enabled(); }, 30000));
    ASSERT_EQ(s().TurnSide, T::CompTurn);
    beat = now();
    rink->presentation.ImgMenuezX2_Click(0);
    ASSERT_TRUE(rink->FrameRsumes.visible());
    timer = &relay;
    const CombatCompStepWord step = session().CombatCompStep;
    stepped = [step] { return session().CombatCompStep != step; };
  }
  const int pace = timer->interval();
  h.advance(3 * pace - (now() - beat) % pace + pace / 2);
  ASSERT_TRUE(timer->enabled());
  ASSERT_FALSE(stepped()) << "the step came under the panel";

  Press(harness::Gesture::Click, "LblRsumez");
  ASSERT_FALSE(rink->FrameRsumes.visible());
  h.advance(pace - 1);
  EXPECT_FALSE(stepped()) << "the step came sooner than its pace from \"RÉSUMER\"";
  h.advance(1);
  EXPECT_TRUE(stepped()) << "the step came at its pace from \"RÉSUMER\"";
}

INSTANTIATE_TEST_SUITE_P(Roads, ResumeCountsTheWholePace, ::testing::ValuesIn(WaitingSteps));

// "RÉSUMER" runs the turn that waited under the panel, and once: a play that ends under the panel leaves
// the turn to "RÉSUMER", which gives it; a second pause and its "RÉSUMER" have no waiting turn to give, and
// give none. Given twice, the computer's turn would open again in its middle.
struct ResumeOnce : PauseRoads {
  std::unique_ptr<harness::CountingTurnFlow> hub;  // counts the turn hub's runs
};

TEST_F(ResumeOnce, GivesTheWaitingTurnOnce) {
  Start(MatchModeWord::none);
  FirstRound();
  hub = std::make_unique<harness::CountingTurnFlow>(rink->match);
  rink->contracts.turnFlow = hub.get();
  ThirdCard();
  // Side 1's third card is on show as the panel opens: its play ends under the panel.
  ASSERT_NE(s().PlayCode, PlayCodeWord::NoPuckMove);
  Press(harness::Gesture::Click, "ImgMenuezX2", 0);
  ASSERT_TRUE(rink->FrameRsumes.visible());
  const int before = hub->Dispatches;
  h.advance(20000);
  ASSERT_EQ(hub->Dispatches, before + 1) << "the play ended under the panel";
  Press(harness::Gesture::Click, "LblRsumez");
  EXPECT_EQ(hub->Dispatches, before + 2) << "\"RÉSUMER\" gives the waiting turn";

  // The computer's turn goes on; the player pauses again as soon as the pause columns are in use.
  ASSERT_TRUE(h.runUntil([&] { return harness::PointOnTop(h.rt(), rink->ImgMenuezX2(0)).has_value(); }, 30000));
  const int resumed = hub->Dispatches;
  Press(harness::Gesture::Click, "ImgMenuezX2", 0);
  ASSERT_TRUE(rink->FrameRsumes.visible());
  h.advance(70);
  ASSERT_EQ(hub->Dispatches, resumed) << "nothing called the hub under the second panel";
  Press(harness::Gesture::Click, "LblRsumez");
  EXPECT_EQ(hub->Dispatches, resumed) << "a second \"RÉSUMER\" gave the turn again";
}

// What the rink tells a look from outside the program (the place report's probes): the pause panels opened
// and the stages of plays dispatched since it loaded, and whether a play is on show now. A play shown and
// ended between two looks, and a pause opened and closed between them, both leave their count changed.
// Against the computer alone its play ends before the player's turn; on the two-sided board it is shown
// again and again through the player's turn that follows it, and stays on show.
struct TheProbes : PauseRoads, ::testing::WithParamInterface<MatchModeWord> {};

TEST_P(TheProbes, CountEveryPlayAndEveryPause) {
  const bool again = GetParam() == MatchModeWord::COMvsCOM;
  Start(GetParam());
  EXPECT_EQ(rink->PausePanelsOpened.read(), 0);
  EXPECT_EQ(rink->PlayOnShow.read(), 0);
  Play(T::PlyrTurn, FaceOffCode);
  EndTurn();
  const std::int64_t stages = rink->PlayStagesShown.read();
  ASSERT_TRUE(h.runUntil([&] { return rink->PlayOnShow.read() == 1; }, 30000)) << "the computer's play on show";
  EXPECT_GT(rink->PlayStagesShown.read(), stages);
  WaitFor(T::PlyrTurn);
  std::int64_t shown = rink->PlayStagesShown.read();
  h.advance(10000);
  EXPECT_EQ(rink->PlayOnShow.read(), again);
  EXPECT_EQ(rink->PlayStagesShown.read() > shown, again);
  shown = rink->PlayStagesShown.read();
  Press(harness::Gesture::Click, "ImgMenuezX2", 0);
  h.advance(70);
  Press(harness::Gesture::Click, "LblRsumez");
  EXPECT_FALSE(rink->FrameRsumes.visible());
  EXPECT_EQ(rink->PausePanelsOpened.read(), 1);
  if (!again) {
    EXPECT_EQ(rink->PlayStagesShown.read(), shown) << "a pause shows no play";
  }
}

INSTANTIATE_TEST_SUITE_P(Modes, TheProbes, ::testing::Values(MatchModeWord::none, MatchModeWord::COMvsCOM));

}  // namespace
