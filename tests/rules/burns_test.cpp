#include "rules/burns.h"

#include <gtest/gtest.h>

#include <vector>

#include "cards/card_model.h"
#include "rules/rules_fixture.h"
#include "rules/stall_penalty.h"
#include "shared/card_table.h"
#include "shared/picture_library.h"

namespace {

using namespace game;
using namespace rulestest;

using T = TurnCode;
using P = PenaltyStateWord;
using Z = OptionsZoneWord;
using PC = PlayCodeWord;

TEST(StallingTest, TheRebuiltAnswerList) {
  struct Row {
    CardCode kind;
    Z tag;
    PC play;
    PuckZoneWord zoneBefore;
    const char* prev;
    int stage;
    std::vector<CardCode> entries;  // the row as written; the rest repeats entry 1
  };
  const PuckZoneWord NZ = PuckZoneWord::NEUTzone, LZ = PuckZoneWord::LEFTzone, RZ = PuckZoneWord::RIGHTzone;
  const PC Any = PC::NoPuckMove;
  const Row rows[] = {
      {11, Z::none, Any, NZ, "na", 0, {18, 20, 21, 36, 38}},
      {12, Z::none, Any, NZ, "na", 0, {25, 31, 32, 34}},
      {13, Z::NZ, Any, NZ, "na", 0, {13, 16, 37, 29, 30, 31, 32, 33, 34}},
      {13, Z::DZ, Any, NZ, "na", 0, {13, 37, 29, 30, 31, 32, 33, 34}},
      {13, Z::OZ, Any, NZ, "na", 0, {13, 15, 16, 37, 29, 30, 31, 32, 33, 34}},
      {13, Z::none, Any, NZ, "na", 0, {}},
      {14, Z::none, Any, NZ, "na", 0, {17}},
      {19, Z::none, Any, NZ, "na", 0, {17}},
      {25, Z::none, Any, NZ, "na", 0, {17}},
      {26, Z::none, Any, NZ, "na", 0, {17}},
      {29, Z::none, Any, NZ, "na", 0, {17}},
      {30, Z::none, Any, NZ, "na", 0, {17}},
      {33, Z::none, Any, NZ, "na", 0, {17}},
      {38, Z::none, Any, NZ, "na", 0, {17}},
      {39, Z::none, Any, NZ, "na", 0, {17}},
      {139, Z::none, Any, NZ, "na", 0, {17}},
      {41, Z::none, Any, NZ, "na", 0, {17}},
      {15, Z::none, Any, NZ, "na", 0, {26, 37, 20}},
      {16, Z::none, Any, LZ, "na", 0, {19, 26, 37, 20}},
      {16, Z::none, Any, RZ, "na", 0, {19, 26, 37, 20}},
      {16, Z::none, Any, NZ, "na", 0, {19, 26, 37}},
      {17, Z::none, Any, NZ, "na", 0, {13, 37}},
      {20, Z::none, Any, NZ, "na", 0, {13, 37}},
      {18, Z::none, Any, NZ, "PST", 0, {17}},
      {18, Z::none, Any, NZ, "SLP", 0, {13, 37, 42}},
      {21, Z::none, Any, NZ, "na", 0, {27, 37}},
      {22, Z::none, Any, NZ, "na", 0, {37}},
      {23, Z::none, Any, NZ, "na", 0, {13, 29, 30, 31, 32, 33, 34}},
      {24, Z::none, Any, NZ, "na", 0, {13, 25, 29, 30, 31, 32, 33, 34}},
      {27, Z::NZ, PC::PASSLft, NZ, "na", 0, {20, 22, 25}},
      {27, Z::OZ, PC::NzPSSBluRght, NZ, "na", 0, {20, 22, 25}},
      {27, Z::NZ, PC::NZRghtPssNZLft, NZ, "na", 0, {20, 22, 41}},
      {27, Z::OZ, PC::NZPSSRght, NZ, "na", 0, {20, 22, 41}},
      {27, Z::NZ, PC::OZPSSLeft, NZ, "na", 0, {20, 22}},
      {27, Z::OZ, PC::RghtPSSRght, NZ, "na", 0, {20, 22}},
      {27, Z::NZ, PC::CheckNZ, NZ, "na", 0, {}},
      {27, Z::DZ, PC::PASSLft, NZ, "na", 0, {20, 22}},
      {27, Z::none, PC::PASSLft, NZ, "na", 0, {}},
      {28, Z::none, Any, NZ, "na", 0, {18, 38}},
      {31, Z::none, Any, NZ, "BRK", 0, {28, 17}},
      {32, Z::none, Any, NZ, "BRK", 0, {28, 17}},
      {34, Z::none, Any, NZ, "BRK", 0, {28, 17}},
      {31, Z::none, Any, NZ, "BRK", 1, {17}},
      {32, Z::none, Any, NZ, "OZ", 0, {17}},
      {36, Z::none, Any, NZ, "na", 0, {13, 37, 42}},
      {37, Z::none, Any, NZ, "na", 0, {13, 29, 30, 31, 32, 33, 34}},
      {40, Z::none, Any, NZ, "na", 0, {18, 21, 26, 36, 38}},
      {42, Z::none, Any, NZ, "na", 0, {18, 36, 38}},
      {43, Z::none, Any, NZ, "na", 0, {18, 20, 21, 36, 38}},
      {35, Z::none, Any, NZ, "na", 0, {}},
  };
  for (const Row& r : rows) {
    MatchState s;
    s.TableKind = r.kind;
    s.OptionsZone = r.tag;
    s.PlayCode = r.play;
    s.ZoneBefore = r.zoneBefore;
    s.PrevCardCode = CardCodeOfKey(r.prev);
    s.PenaltyStage = r.stage;
    const OneBased<CardCode, 16> list = RebuiltAnswers(s);
    for (int e = 1; e <= 16; ++e) {
      const std::size_t i = static_cast<std::size_t>(e - 1);
      const CardCode expected = i < r.entries.size() ? r.entries[i] : (r.entries.empty() ? 0 : r.entries[0]);
      EXPECT_EQ(list[e], expected) << "kind " << r.kind << " entry " << e;
    }
  }
}

TEST(StallingTest, WhoWasStalling) {
  struct Row {
    bool cheatTable, cheatOther;
    T cardSide, turnSide, punished;
  };
  const Row rows[] = {
      {true, true, T::PlyrTurn, T::CompTurn, T::CompTurn},
      {true, true, T::CompTurn, T::PlyrTurn, T::PlyrTurn},
      {true, false, T::PlyrTurn, T::CompTurn, T::PlyrTurn},
      {false, true, T::PlyrTurn, T::PlyrTurn, T::CompTurn},
      {false, true, T::CompTurn, T::CompTurn, T::PlyrTurn},
      {false, false, T::CompTurn, T::PlyrTurn, T::CompTurn},
      // No card played yet in the exercise: the side that burned.
      {false, false, T::na, T::PlyrTurn, T::PlyrTurn},
  };
  for (const Row& r : rows)
    EXPECT_EQ(StallingSide(r.cheatTable, r.cheatOther, r.cardSide, r.turnSide), r.punished)
        << r.cheatTable << r.cheatOther << " " << word(r.cardSide);
}

TEST(StallingTest, TheReArmDraw) {
  for (int d = 1; d <= 10; ++d) EXPECT_EQ(TestsAgain(d), d == 2 || d == 5 || d == 7 || d == 8) << d;
  EXPECT_EQ(StallingLimit(8), 8);
  EXPECT_EQ(StallingLimit(13), 13);
  EXPECT_EQ(StallingLimit(0), 0);
  EXPECT_EQ(StallingLimit(14), 0);
}

TEST(StallPenalty, TheInfractionTheWhistleTheDotAndTheNewLimit) {
  // Delay-of-game cards: those that stop play for a face-off.
  for (const char* key : {"DS", "ICG", "OS", "OOR", "PTYCC", "PTYELB", "PTYHK", "PTYINT", "PTYRGH", "PTYTRP", "SCRS",
                          "TLP"}) {
    EXPECT_EQ(StallInfractionOf(CardCodeOfKey(key), false, 5).caption, "DÉLAI de MATCH") << key;
    EXPECT_EQ(StallInfractionOf(CardCodeOfKey(key), true, 1).caption, "Inconduite") << key;
  }
  const char* byEntry[] = {"", "RETENIR", "RETENIR", "BÂTON ÉLEVÉ", "BÂTON ÉLEVÉ", "TROP D'HOMMES", "TROP D'HOMMES"};
  for (int e = 1; e <= 6; ++e) {
    EXPECT_EQ(StallInfractionOf(CardCodeOfKey("PSS"), false, e).caption, byEntry[e]) << e;
    EXPECT_EQ(StallInfractionOf(CardCodeOfKey("FO"), true, e).caption, byEntry[e]) << "no misconduct off a delay card";
  }
  EXPECT_EQ(StallInfractionOf(CardCodeOfKey("PSS"), false, 5).name, "Trop d'Hommes");
  EXPECT_EQ(StallInfractionOf(CardCodeOfKey("ICG"), false, 1).name, "Délai de Match");
  EXPECT_EQ(StallInfractionOf(CardCodeOfKey("ICG"), true, 1).name, "INCONDUITE");

  const char* whistles[] = {"", "PokPTYr1", "PokPTYr2", "PokPTYr3", "PokPTYr1", "PokPTYr2", "PokPTYr3"};
  const int limits[] = {0, 12, 11, 10, 8, 9, 13};
  for (int e = 1; e <= 6; ++e) {
    EXPECT_EQ(StallWhistle(e), whistles[e]) << e;
    EXPECT_EQ(NewStallingLimit(e), limits[e]) << e;
  }
  using F = FaceOffSpotCode;
  const F left[] = {F::NonApp, F::FOLeftTop, F::FOLeftTop, F::FOLeftBtm, F::FOLeftBtm};
  const F right[] = {F::NonApp, F::FORightTop, F::FORightTop, F::FORightBtm, F::FORightBtm};
  const F neutral[] = {F::NonApp, F::NZTR, F::NZBR, F::NZTL, F::NZBL};
  for (int e = 1; e <= 4; ++e) {
    EXPECT_EQ(StallFaceOffSpot(PuckZoneWord::LEFTzone, e), left[e]);
    EXPECT_EQ(StallFaceOffSpot(PuckZoneWord::RIGHTzone, e), right[e]);
    EXPECT_EQ(StallFaceOffSpot(PuckZoneWord::NEUTzone, e), neutral[e]);
  }
}

// Burns resolved after the discard's tick, on a rink whose turn flow records the hand-over.
struct Burn : RulesFixture {
  Burn() {
    session().PlayerTeamName = "Les Pingouins";
    session().ComputerTeamName = "Vorqs Jouteurs";
    state.BurnLimitTag = 8;
    state.TableKey = "ICG";
    state.TableKind = kind::ICG;
    state.CardSide = T::PlyrTurn;
    state.NextOptions.fill(FaceOffCode);
    state.PuckZone = PuckZoneWord::LEFTzone;
    // Nobody holds a face-off: the table card's side is charged with the delay.
    for (HandSlot slot = 1; slot <= HandSlots; ++slot) {
      state.HandCodes[slot] = 27;
      state.HandKeys[slot] = "PSS";
    }
  }
  // Side 1 (or 2) burns the card in place 3.
  void Burned(T side) {
    state.TurnSide = side;
    state.BurnSideTag = side == T::PlyrTurn ? BurnSideWord::BURNcardP : BurnSideWord::BURNcardC;
    state.DiscardDone = true;
    state.BurnSlot = 3;
    state.PickedKey = "PSS";
    calls.clear();
    rink.rules.ResolveBurn();
  }
  // The stalling penalty's draws: the dot, the infraction (off a delay card, none), the whistle and the
  // new limit, each against an identity permutation.
  void ScriptStallPenalty(int dot, int infraction, int whistle, int limit) {
    for (int v = 1; v <= 4; ++v) h.scriptDraw(v, 4);
    h.scriptDraw(dot, 4);
    for (int v = 1; v <= 6; ++v) h.scriptDraw(v, 6);
    if (infraction) h.scriptDraw(infraction, 6);
    h.scriptDraw(whistle, 6);
    h.scriptDraw(limit, 6);
  }
};

// The first burn on a table card leaves the streak at 0; with a limit of 8, eight burns leave it at 7
// and the ninth reaches 8 and tests who was stalling.
TEST_F(Burn, TheNinthBurnWithALimitOfEightTestsForStalling) {
  for (int burn = 1; burn <= 8; ++burn) {
    Burned(burn % 2 ? T::PlyrTurn : T::CompTurn);
    EXPECT_EQ(state.BurnStreak, burn - 1);
    EXPECT_EQ(state.PenaltyState, P::finiPuni);
    EXPECT_EQ(calls, (Calls{"DispatchTurn"})) << burn;
  }
  EXPECT_EQ(state.DiscardPileCount, 8);
  EXPECT_EQ(state.Used.UsedPSS, 8);
  EXPECT_EQ(state.CompDiscards, 4);
  ScriptStallPenalty(3, 0, 5, 6);
  Burned(T::PlyrTurn);
  ExpectNoDrawMismatch();
  // Nobody held a face-off: side 1, whose icing is on the table, is punished for a delay of game.
  EXPECT_EQ(state.PenaltyState, P::pyrPunis);
  EXPECT_EQ(state.PenaltyMode, PenaltyModeWord::Ptygive);
  EXPECT_TRUE(state.StallPenaltyDue);
  EXPECT_EQ(state.BurnStreak, 0);
  EXPECT_EQ(state.TableKind, kind::PTYCC);
  EXPECT_EQ(state.PrevCardCode, kind::ICG);
  for (int e = 1; e <= 16; ++e) EXPECT_EQ(state.NextOptions[e], FaceOffCode);
  EXPECT_EQ(state.FaceOffSpot, FaceOffSpotCode::FOLeftBtm);
  EXPECT_EQ(rink.LblPtyWhat.caption(), "DÉLAI de MATCH");
  EXPECT_EQ(state.InfractionName, "Délai de Match");
  EXPECT_EQ(rink.PicBxPUCK.toolTipText(), "Pénalité Délai de Match");
  // Side 1 on the left under "ODD": the referee at centre ice looks left.
  EXPECT_EQ(rink.ImgJoueurREF.left(), 3480);
  EXPECT_EQ(rink.LblPtyWhat.left(), 2220);
  EXPECT_EQ(rink.LblPtyWhat.top(), 480);
  EXPECT_EQ(rink.ShapePty.left(), 2160);
  EXPECT_EQ(h.sounds().back(), "PokPTYr2");
  EXPECT_EQ(state.BurnLimitTag, 13);
  EXPECT_EQ(state.TurnSide, T::CompTurn) << "the burn's side hands over";
  EXPECT_TRUE(rink.TimerPTY.enabled());
  EXPECT_TRUE(state.PenaltyFresh);
  EXPECT_TRUE(calls.empty()) << "the announcement hands the turn on";
}

TEST_F(Burn, WhatBreaksTheStreak) {
  Burned(T::PlyrTurn);
  Burned(T::CompTurn);
  EXPECT_EQ(state.BurnStreak, 1);
  // A card played between two burns, even of the same kind: the play total changed.
  state.PlyrNZPlays += 1;
  Burned(T::PlyrTurn);
  EXPECT_EQ(state.BurnStreak, 0);
  Burned(T::CompTurn);
  EXPECT_EQ(state.BurnStreak, 1);
  // Another table card.
  state.TableKey = "FO";
  Burned(T::PlyrTurn);
  EXPECT_EQ(state.BurnStreak, 0);
  // While the penalty shot is on the table, burns are not counted.
  state.TableKey = "PST";
  state.TableKind = kind::PST;
  Burned(T::PlyrTurn);
  Burned(T::CompTurn);
  EXPECT_EQ(state.BurnStreak, 0);
  // Nor while a penalty runs.
  state.TableKey = "FO";
  state.TableKind = kind::FO;
  Burned(T::PlyrTurn);
  Burned(T::CompTurn);
  EXPECT_EQ(state.BurnStreak, 1);
  state.PenaltyState = P::comPunis;
  Burned(T::PlyrTurn);
  EXPECT_EQ(state.BurnStreak, 0);
}

// Both sides held a playable card: the side that burned is punished. A held scoring card of the
// two-human mode does not count as playable.
TEST_F(Burn, TheTwoTests) {
  state.BurnLimitTag = 8;
  state.BurnStreak = 8;
  state.StreakTableKey = "ICG";
  state.StreakPlayTotal = 0;
  state.HandCodes[4] = FaceOffCode;   // side 1, whose icing is on the table
  state.HandCodes[28] = FaceOffCode;  // a team-mate of side 2
  ScriptStallPenalty(1, 0, 1, 1);
  Burned(T::CompTurn);
  EXPECT_EQ(state.PenaltyState, P::comPunis);
  EXPECT_FALSE(state.CheatTableSide || state.CheatOtherSide) << "emptied by the call";

  // Two humans: side 1 holds only a scoring card among its options, which does not count.
  session().CombatMode = true;
  session().MatchMode = MatchModeWord::HUMvsHUM;
  state.PenaltyState = P::finiPuni;
  state.StallPenaltyDue = false;
  state.BurnLimitTag = 8;
  state.BurnStreak = 8;
  state.TableKey = "OZ";
  state.TableKind = kind::OZ;
  state.StreakTableKey = "OZ";
  state.HandCodes[4] = 39;
  state.HandCodes[28] = 27;
  state.NextOptions.fill(39);
  ScriptStallPenalty(1, 2, 1, 1);
  Burned(T::CompTurn);
  ExpectNoDrawMismatch();
  EXPECT_EQ(state.PenaltyState, P::pyrPunis) << "nobody could play: the table card's side";
  EXPECT_EQ(rink.LblPtyWhat.caption(), "RETENIR");
}

// Side 2's pass into the zone side 1 defends has been shown, so its play code reads "NoPuckMove" again;
// side 1, which holds an interception, burns instead. The stalling test reads the pass where the pass rule
// kept it and charges side 1, which could have answered, not side 2.
TEST_F(Burn, AfterThePassIsShownTheSideThatCouldAnswerIsCharged) {
  state.BurnLimitTag = 8;
  state.BurnStreak = 8;
  state.TableKey = "PSS";
  state.TableKind = kind::PSS;
  state.StreakTableKey = "PSS";
  state.StreakPlayTotal = 0;
  state.CardSide = T::CompTurn;
  state.OptionsZone = Z::NZ;
  state.PlayCode = PC::NoPuckMove;
  state.LastPlayCode = PC::PASSLft;
  state.HandCodes[4] = 20;  // side 1's captain holds an interception
  state.NextOptions.fill(20);
  state.NextOptions[2] = 22;
  state.NextOptions[3] = 25;
  ScriptStallPenalty(1, 3, 1, 1);
  Burned(T::PlyrTurn);
  ExpectNoDrawMismatch();
  EXPECT_EQ(state.PenaltyState, P::pyrPunis);
  EXPECT_EQ(rink.LblPtyWhat.caption(), "BÂTON ÉLEVÉ");
}

// A streak that reaches the limit again before the stalling penalty's face-off goes through the re-arm
// draw: 6 in 10 it starts over, 4 in 10 the side is tested again and the delay becomes a misconduct.
TEST_F(Burn, TheReArmDraw) {
  state.StallPenaltyDue = true;
  state.BurnStreak = 8;
  state.StreakTableKey = "ICG";
  state.StreakPlayTotal = 0;
  h.scriptDraw(6, 10);
  Burned(T::PlyrTurn);
  EXPECT_EQ(state.BurnStreak, 0);
  EXPECT_EQ(state.PenaltyState, P::finiPuni);
  EXPECT_EQ(calls, (Calls{"DispatchTurn"}));

  state.BurnStreak = 8;
  h.scriptDraw(7, 10);
  ScriptStallPenalty(1, 0, 1, 1);
  Burned(T::PlyrTurn);
  ExpectNoDrawMismatch();
  EXPECT_EQ(state.PenaltyState, P::pyrPunis);
  EXPECT_EQ(rink.LblPtyWhat.caption(), "Inconduite");
  EXPECT_EQ(state.InfractionName, "INCONDUITE");
  EXPECT_FALSE(state.DelayAgain);
}

TEST_F(Burn, ThePileAndTheHandOver) {
  state.BurnLimitTag = 13;  // no stalling penalty on the way
  // The computer's burn: it is owed the card, and side 1 gets the turn.
  state.CompMatesPhase = true;
  Burned(T::CompTurn);
  EXPECT_EQ(state.TurnSide, T::PlyrTurn);
  EXPECT_EQ(state.CardsToRefill, 1);
  EXPECT_FALSE(state.CompMatesPhase);
  EXPECT_TRUE(state.CompNeedsCards);
  EXPECT_EQ(state.CompLastDiscard, "PSS");
  EXPECT_EQ(state.BurnSideTag, BurnSideWord::na);
  EXPECT_FALSE(state.DiscardDone);
  EXPECT_EQ(state.PickedKey, "none");
  EXPECT_EQ(rink.ImgDscrd.picture(), library::CardFace(CardIndexOfKey("PSS")));
  EXPECT_EQ(calls, (Calls{"DispatchTurn"}));

  // Side 1's burn against the computer waits for a play still on show or a face-off being staged.
  state.PlayCode = PC::CheckNZ;
  Burned(T::PlyrTurn);
  EXPECT_EQ(state.TurnSide, T::CompTurn);
  EXPECT_EQ(state.MateLastDiscard, "PSS");
  EXPECT_TRUE(calls.empty());
  state.PlayCode = PC::NoPuckMove;
  state.TableKind = FaceOffCode;
  state.FaceOffStaged = true;
  state.FaceOffSpot = FaceOffSpotCode::NZTR;
  rink.TimerPTY2.setEnabled(true);
  Burned(T::PlyrTurn);
  EXPECT_TRUE(calls.empty());
  // The end-zone trail resting between two trails still hands on; a staging that has handed over does not.
  rink.TimerPTY2.setEnabled(false);
  state.FaceOffSpot = FaceOffSpotCode::FORightTop;
  state.FaceOffPlay = true;
  rink.TimerPukZoom1.setEnabled(true);
  Burned(T::PlyrTurn);
  EXPECT_TRUE(calls.empty());
  state.FaceOffLoopTag = true;
  Burned(T::PlyrTurn);
  EXPECT_EQ(calls, (Calls{"DispatchTurn"}));
  state.FaceOffLoopTag = false;
  state.FaceOffPlay = false;
  rink.TimerPukZoom1.setEnabled(false);
  state.FaceOffSpot = FaceOffSpotCode::NZTR;
  rink.TimerPTY2.setEnabled(true);
  state.PuckNowCode = PuckNowWord::FOdone;  // the opening face-off's
  state.FaceOffSpot = FaceOffSpotCode::NZCtrIce;
  Burned(T::PlyrTurn);
  EXPECT_TRUE(calls.empty());
  state.PuckNowCode = PuckNowWord::none;
  Burned(T::PlyrTurn);
  EXPECT_EQ(calls, (Calls{"DispatchTurn"}));
  // A staging already ended would hand nothing on: the hub runs at once.
  state.FaceOffSpot = FaceOffSpotCode::NZTR;
  rink.TimerPTY2.setEnabled(false);
  Burned(T::PlyrTurn);
  EXPECT_EQ(calls, (Calls{"DispatchTurn"}));
  state.FaceOffStaged = false;
  Burned(T::PlyrTurn);
  EXPECT_EQ(calls, (Calls{"DispatchTurn"}));
  // On the two-sided board the hub always runs.
  session().CombatMode = true;
  state.PlayCode = PC::CheckNZ;
  Burned(T::PlyrTurn);
  EXPECT_EQ(calls, (Calls{"DispatchTurn"}));

  // A burned Period card moves no counter and leaves the pile's picture.
  const UsedKinds used = state.Used;
  state.HandKeys[3] = "PRD";
  Burned(T::PlyrTurn);
  EXPECT_EQ(state.Used, used);
  EXPECT_EQ(rink.ImgDscrd.picture(), library::CardFace(CardIndexOfKey("PSS")));
}

}  // namespace
