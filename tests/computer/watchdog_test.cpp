// The watchdog of the computer's turn and the close of side 2's turn by its team-mates: ticks without
// progress are counted, the third forces a card, a burn or the end of the turn; the team-mates never put
// a fourth card down, and never leave the turn waiting for the watchdog.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "computer/comp_turn_fixture.h"

namespace {

using namespace game;

struct Watchdog : comptest::CompTurnFixture {
  MatchState& s() { return rink->state; }
  void Offer(CardCode kind) {
    s().NextOptions.fill(kind);
    rink->computer.WatchdogRescues = 0;
  }
  // Every place of both computer hands holds a card the options do not ask for.
  void FullHands(const char* key = "BS") {
    for (HandSlot slot = 9; slot <= 32; ++slot)
      if (slot <= 16 || slot >= 25) Hold(slot, key);
  }
  void Tick(int times = 1) {
    for (int n = 0; n < times; ++n) rink->computer.CompStallOverride();
  }
  int Empty(HandSlot first) const {
    int empty = 0;
    for (HandSlot slot = first; slot < first + 8; ++slot) empty += rink->state.HandCodes[slot] == EmptySlotMark;
    return empty;
  }
  int Count(const std::string& call) const {
    const auto all = AllCalls();
    return static_cast<int>(std::count(all.begin(), all.end(), call));
  }
};

TEST_F(Watchdog, TwoTicksCountTheThirdForcesTheHighestPlayableCard) {
  struct Row {
    const char* name;
    std::vector<HandSlot> checks;  // places holding a check, the card asked for
    HandSlot forced;
  };
  const Row rows[] = {
      {"the captain's highest", {10, 14, 27}, 14},
      {"only the team-mates': their highest", {26, 30}, 30},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Open();
    FullHands();
    for (HandSlot slot : row.checks) Hold(slot, "CHK");
    Offer(kind::CHK);
    Tick(2);
    EXPECT_EQ(s().StallTicks, 2);
    EXPECT_EQ(s().StallSeen, 0);
    EXPECT_EQ(rules->count("ResolvePlay"), 0) << "two ticks only count";
    Tick();
    EXPECT_EQ(rules->count("ResolvePlay"), 1);
    EXPECT_EQ(s().HandCodes[row.forced], EmptySlotMark);
    EXPECT_EQ(s().TableKind, kind::CHK);
    EXPECT_EQ(s().CardsThisTurn, 1);
    EXPECT_EQ(s().StallTicks, 0);
    EXPECT_EQ(rink->computer.WatchdogRescues, 1);
  }
}

// The exercise ended while the computer's new cards slid in (side 1's burn had given them): the watchdog
// stops at its next tick and leaves the slide where it stopped.
TEST_F(Watchdog, AfterTheEndItRestsAndLeavesAStoppedSlideAsItIs) {
  Open();
  s().GivingCardsMark = true;
  s().NewCardsFollowTag = NewCardsFollowWord::PyrDiscard;
  s().SlideSeenByWatchdog = true;
  rink->ImgComcrds.setVisible(true);
  s().WatchdogTag = true;
  rink->TimerOveride.setEnabled(true);
  rink->computer.TimerOveride_Timer();
  EXPECT_TRUE(rink->ImgComcrds.visible());
  EXPECT_TRUE(s().GivingCardsMark);
  EXPECT_FALSE(rink->TimerOveride.enabled());
}

TEST_F(Watchdog, ProgressAndTheOtherSidesTurnResetTheCount) {
  Open();
  FullHands();
  Offer(kind::CHK);
  Tick(2);
  s().CardsThisTurn = 1;
  Tick();
  EXPECT_EQ(s().StallTicks, 1) << "a new card of the turn";
  EXPECT_EQ(s().StallSeen, 1);
  Tick();
  s().DiscardPileCount += 1;
  Tick();
  EXPECT_EQ(s().StallTicks, 1) << "a card burned since the last tick";
  s().TurnSide = TurnCode::PlyrTurn;
  Tick();
  EXPECT_EQ(s().StallTicks, 0);
  EXPECT_EQ(s().StallSeen, -1);
  EXPECT_EQ(AllCalls(), std::vector<std::string>{});
}

// No playable card and both hands full: one card is burned, from the captain in the first way to play,
// from the team-mates in the second, and the burn goes to the play clock.
TEST_F(Watchdog, NoPlayableCardAndFullHandsBurnOne) {
  for (const int variant : {1, 2}) {
    SCOPED_TRACE(variant);
    Open();
    FullHands();
    Offer(kind::CHK);
    s().PlayVariant = variant;
    s().DiscardPileCount = 0;
    h.scriptDraw(3, 8);
    Tick(3);
    EXPECT_EQ(rules->count("ResolveBurn"), 1);
    EXPECT_EQ(rules->count("ResolvePlay"), 0);
    const HandSlot burned = (variant == 1 ? 9 : 25) + 2;
    EXPECT_EQ(Empty(9) + Empty(25), 1);
    EXPECT_EQ(s().HandCodes[burned], EmptySlotMark);
    EXPECT_EQ(s().CompSlotsToFill[variant == 1 ? 3 : 11], true);
    EXPECT_EQ(s().StallTicks, 0);
  }
}

// With a place waiting for a card, the turn passes on: after a card of the turn, and (where the watchdog
// would else wait for ever) before any; three cards of the turn force nothing but this.
TEST_F(Watchdog, AnEmptyPlaceHandsTheTurnOn) {
  struct Row {
    const char* name;
    int cards;
    bool playable;
  };
  const Row rows[] = {
      {"a card of the turn down", 1, false},
      {"no card down", 0, false},
      {"three cards down, a card it could play", 3, true},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Open();
    FullHands();
    Offer(kind::CHK);
    if (row.playable) Hold(12, "CHK");
    s().HandCodes[15] = EmptySlotMark;
    s().CardsThisTurn = row.cards;
    Tick(3);
    EXPECT_EQ(Count("DispatchTurn"), 1);
    EXPECT_EQ(rules->count("ResolvePlay") + rules->count("ResolveBurn"), 0);
    EXPECT_TRUE(s().CompMatesPhase);
    EXPECT_EQ(s().StallTicks, 0);
    EXPECT_EQ(rink->computer.WatchdogRescues, 1);
  }
}

// On the two-sided board the forced burn goes through the team-mates' step, which hands that one burn on
// rather than burn a second card.
TEST_F(Watchdog, OnTheTwoSidedBoardTheForcedBurnIsTheStallsOneBurn) {
  Open(MatchModeWord::COMvsCOM);
  FullHands();
  Offer(kind::CHK);
  s().PlayVariant = 2;
  h.scriptDraw(5, 8);
  Tick(3);
  EXPECT_EQ(rules->count("ResolveBurn"), 1);
  EXPECT_EQ(Empty(9) + Empty(25), 1);
  EXPECT_EQ(s().HandCodes[29], EmptySlotMark);
}

// Side 2's team-mates never put a fourth card down: with three cards of the turn down they close it.
TEST_F(Watchdog, TheTeamMatesCloseATurnOfThreeCards) {
  for (const MatchModeWord mode : {MatchModeWord::none, MatchModeWord::COMvsCOM}) {
    SCOPED_TRACE(mode == MatchModeWord::none ? "against the user" : "COMvsCOM");
    Open(mode);
    Hold(25, "CHK");
    Offer(kind::CHK);
    s().CardsThisTurn = 3;
    rink->computer.CompMateTurn();
    EXPECT_EQ(s().HandCodes[25], kind::CHK);
    EXPECT_EQ(rules->count("ResolvePlay"), 0);
    EXPECT_EQ(s().TurnSide, TurnCode::PlyrTurn);
    EXPECT_EQ(Count("DispatchTurn"), 1);
  }
}

// A burn word of side 2 with no burn waiting and no garbage to burn: the turn goes on at once.
TEST_F(Watchdog, ABurnWordWithNoBurnWaitingHandsOn) {
  Open(MatchModeWord::COMvsCOM);
  FullHands();
  Offer(kind::CHK);
  s().BurnSideTag = BurnSideWord::BURNcardC;
  s().DiscardDone = false;
  session().CombatCompStep = CombatCompStepWord::ComTeamDiscard;
  h.scriptDraw(1, 6);
  h.scriptDraw(2, 6);
  h.scriptDraw(3, 6);
  h.scriptDraw(4, 6);
  h.scriptDraw(2, 9);
  h.scriptDraw(1, 6);  // no captain's burn
  rink->computer.CompMateTurn();
  EXPECT_EQ(Empty(9) + Empty(25), 0) << "nothing burned";
  EXPECT_EQ(s().TurnSide, TurnCode::PlyrTurn);
  EXPECT_EQ(Count("DispatchTurn"), 1);
}

}  // namespace
