#include <gtest/gtest.h>

#include "rules/rules_fixture.h"

namespace {

using namespace game;
using namespace rulestest;

// Until the penalty steps are built, a burn still hands the turn to the other side.
struct Burn : RulesFixture {
  void Burned(BurnSideWord side) {
    state.BurnSideTag = side;
    state.DiscardDone = true;
    state.BurnSlot = 3;
    state.CardsThisTurn = 1;
    state.NextOpsStep[1] = 1;
    calls.clear();
    rink.rules.ResolveBurn();
    EXPECT_FALSE(state.DiscardDone);
    EXPECT_EQ(state.BurnSlot, 0);
    EXPECT_EQ(state.NextOpsStep[1], 0);
  }
};

TEST_F(Burn, TheComputersBurnGivesTheTurnToSideOne) {
  state.TurnSide = TurnCode::CompTurn;
  state.CompMatesPhase = true;
  Burned(BurnSideWord::BURNcardC);
  EXPECT_EQ(state.TurnSide, TurnCode::PlyrTurn);
  EXPECT_EQ(state.CardsThisTurn, 0);
  EXPECT_FALSE(state.CompMatesPhase);
  EXPECT_TRUE(state.CompNeedsCards);
  EXPECT_EQ(state.CardsToRefill, 1);
  EXPECT_EQ(state.BurnSideTag, BurnSideWord::na);
  EXPECT_EQ(calls, (Calls{"DispatchTurn"}));
}

TEST_F(Burn, SideOnesBurnWaitsForThePlayOnShow) {
  state.TurnSide = TurnCode::PlyrTurn;
  state.PlayCode = PlayCodeWord::CheckNZ;
  Burned(BurnSideWord::BURNcardP);
  EXPECT_EQ(state.TurnSide, TurnCode::CompTurn);
  EXPECT_TRUE(state.PlyrNeedsCards);
  EXPECT_EQ(state.CardsThisTurn, 0);
  EXPECT_TRUE(calls.empty()) << "the end of the play hands the turn on";

  // A face-off being staged at another dot than centre ice waits as well; once its staging is over, or
  // on an idle board, the turn is handed on at once.
  state.PlayCode = PlayCodeWord::NoPuckMove;
  state.FaceOffStaged = true;
  state.FaceOffSpot = FaceOffSpotCode::NZTR;
  rink.TimerPTY2.setEnabled(true);
  Burned(BurnSideWord::BURNcardP);
  EXPECT_TRUE(calls.empty());
  rink.TimerPTY2.setEnabled(false);
  Burned(BurnSideWord::BURNcardP);
  EXPECT_EQ(calls, (Calls{"DispatchTurn"}));
  calls.clear();
  rink.TimerPTY2.setEnabled(true);
  state.FaceOffSpot = FaceOffSpotCode::NZCtrIce;
  Burned(BurnSideWord::BURNcardP);
  EXPECT_EQ(calls, (Calls{"DispatchTurn"}));
  state.FaceOffStaged = false;
  Burned(BurnSideWord::BURNcardP);
  EXPECT_EQ(calls, (Calls{"DispatchTurn"}));

  // On the two-sided board the hub always runs.
  g().CombatMode = true;
  state.PlayCode = PlayCodeWord::CheckNZ;
  Burned(BurnSideWord::BURNcardP);
  EXPECT_EQ(calls, (Calls{"DispatchTurn"}));
}

TEST_F(Burn, ABurnOfNoSideHandsNothingOver) {
  state.TurnSide = TurnCode::CompTurn;
  Burned(BurnSideWord::na);
  EXPECT_EQ(state.TurnSide, TurnCode::CompTurn);
  EXPECT_TRUE(calls.empty());
}

}  // namespace
