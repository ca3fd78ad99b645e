// The computer's stand-in and the team-mates burn through the rink's own burn: the card leaves its place,
// the discard's clock tick resolves it as the burn of its side (the key counted and remembered, the
// streak kept) and the turn goes to the other side.
#include <gtest/gtest.h>

#include <string>

#include "cards/card_model.h"
#include "match/turn_fixture.h"
#include "shared/card_table.h"
#include "shared/picture_library.h"

namespace {

using namespace game;
using matchtest::TurnFixture;

using T = TurnCode;

struct StandinBurn : TurnFixture {
  // Every place of both sides filled, the team-mates with other kinds than the captains.
  void Deal() {
    auto& s = rink->state;
    for (HandSlot slot = 1; slot <= HandSlots; ++slot) {
      const char* key = slot <= 16 ? (slot % 2 ? "CHK" : "PSS") : (slot % 2 ? "BS" : "WS");
      s.HandKeys[slot] = key;
      s.HandCodes[slot] = GetCardCode(CardIndexOfKey(key));
    }
    s.PlyrSlotsToFill.fill(false);
    s.CompSlotsToFill.fill(false);
    s.TableKey = "FO";
    s.TableKind = FaceOffCode;
    s.CardsToRefill = 0;
    s.BurnLimitTag = 13;
  }
};

TEST_F(StandinBurn, EachBurnIsResolvedAsItsSidesBurn) {
  struct Row {
    const char* what;
    MatchModeWord mode;
    T side;
    HandSlot slot;     // the place emptied
    int toFill;        // its flag among the side's places to fill
    bool mates;        // the team-mates burned
    const char* key;   // the card counted on the pile
  };
  const Row rows[] = {
      {"the computer's captain", MatchModeWord::none, T::CompTurn, 9, 1, false, "CHK"},
      {"side 2's captain on the two-sided board", MatchModeWord::COMvsCOM, T::CompTurn, 9, 1, false, "CHK"},
      {"side 1's team-mates", MatchModeWord::none, T::PlyrTurn, 17, 9, true, "BS"},
      {"side 2's team-mates", MatchModeWord::HUMvsHUM, T::CompTurn, 25, 9, true, "BS"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    Prepare(r.mode);
    rink->contracts.computer = &rink->computer;
    RecordSteps(false);
    Deal();
    auto& s = rink->state;
    s.TurnSide = r.side;
    const bool side1 = r.side == T::PlyrTurn;
    const HandSlot captain = side1 ? 1 : 9;
    if (r.mates) {
      if (side1) rink->computer.MateDiscard();
      else rink->computer.CompMateDiscard();
    } else {
      rink->computer.CompDiscard();
    }
    EXPECT_EQ(s.HandCodes[r.slot], EmptySlotMark);
    EXPECT_TRUE((side1 ? s.PlyrSlotsToFill : s.CompSlotsToFill)[r.toFill]);
    if (r.mates) {
      EXPECT_NE(s.HandCodes[captain], EmptySlotMark) << "the captain keeps its card";
    }
    // The computer's burn lands on the pile after its delay; the two-sided burn after the hand-over tick.
    h.advance(3000);
    EXPECT_EQ(rules->count("ResolveBurn"), 1);
    EXPECT_EQ(side1 ? s.MateLastDiscard : s.CompLastDiscard, r.key);
    EXPECT_EQ(s.DiscardPileCount, 1);
    EXPECT_EQ(rink->ImgDscrd.picture(), library::CardFace(CardIndexOfKey(r.key)));
    EXPECT_EQ(s.TurnSide, side1 ? T::CompTurn : T::PlyrTurn);
    EXPECT_EQ(s.BurnSideTag, BurnSideWord::na);
    EXPECT_FALSE(s.DiscardDone);
    EXPECT_FALSE(s.CompMatesPhase);
    EXPECT_EQ(s.CardsToRefill, !session().CombatMode && !side1 ? 1 : 0) << "the computer is owed the card it burned";
    EXPECT_EQ(steps->calls.back(), "DispatchTurn");
  }
}

// The burns of the computer and of side 1 on the same face-off make one streak.
TEST_F(StandinBurn, TheComputersBurnsCountInTheStreak) {
  Prepare();
  rink->contracts.computer = &rink->computer;
  RecordSteps(false);
  Deal();
  auto& s = rink->state;
  for (int burn = 1; burn <= 4; ++burn) {
    s.TurnSide = burn % 2 ? T::CompTurn : T::PlyrTurn;
    s.CardsToRefill = 0;  // the computer has taken the card it was owed
    if (burn % 2) rink->computer.CompDiscard();
    else rink->computer.MateDiscard();
    h.advance(3000);
    EXPECT_EQ(s.BurnStreak, burn - 1) << "burn " << burn;
  }
}

}  // namespace
