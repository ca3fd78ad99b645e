// The computer's general choice, called as a function of the match state with scripted draws: the pick
// among candidates and its probe order, the chained pair and its table, the vetoes (team-mates holding
// back, the pass held, after its own dump, a face-off in its defending zone) and the ends without a card.
#include <gtest/gtest.h>

#include "computer/card_choice.h"
#include "computer/comp_state.h"

namespace {

using namespace game;
using namespace comptest;
using End = CardChoice::End;

struct ChoiceTest : ::testing::Test {
  MatchState s = CompState();
  forms::ScriptedChance chance;
  void TearDown() override {
    EXPECT_FALSE(chance.pending()) << "a scripted draw was not made";
    EXPECT_TRUE(chance.mismatches().empty()) << chance.mismatches().front();
  }
};

TEST(CardChoiceTables, ProbeOrdersAndTries) {
  EXPECT_EQ(SingleProbeOrder.captain, (std::array<HandSlot, 8>{10, 12, 15, 13, 16, 14, 11, 9}));
  EXPECT_EQ(SingleProbeOrder.mates, (std::array<HandSlot, 8>{26, 28, 31, 29, 32, 30, 27, 25}));
  EXPECT_EQ(PickTries(2), 12);
  EXPECT_EQ(PickTries(3), 10);
  EXPECT_EQ(PickTries(4), 8);
  EXPECT_EQ(PickTries(8), 8);
}

TEST(CardChoiceTables, ChainTable) {
  using A = std::array<CardCode, 5>;
  struct Row {
    CardCode candidate;
    CardCode prev;
    A followUps;
  };
  const Row rows[] = {
      {11, 0, {14, 39, 14, 14, 14}}, {40, 0, {14, 39, 14, 14, 14}}, {43, 0, {14, 39, 14, 14, 14}},
      {12, 0, {11, 40, 43, 11, 11}}, {19, 0, {17, 17, 17, 17, 17}}, {25, 0, {17, 17, 17, 17, 17}},
      {26, 0, {17, 17, 17, 17, 17}}, {29, 0, {17, 17, 17, 17, 17}}, {30, 0, {17, 17, 17, 17, 17}},
      {31, 0, {17, 17, 17, 17, 17}}, {32, 0, {17, 17, 17, 17, 17}}, {33, 0, {17, 17, 17, 17, 17}},
      {34, 0, {17, 17, 17, 17, 17}}, {41, 0, {17, 17, 17, 17, 17}}, {15, 0, {37, 37, 37, 37, 37}},
      {16, 0, {37, 37, 37, 37, 37}}, {18, 28, {17, 17, 17, 17, 17}}, {18, 13, {13, 15, 16, 37, 13}},
      {21, 0, {13, 15, 16, 37, 13}}, {23, 0, {16, 24, 27, 16, 16}}, {24, 0, {11, 27, 40, 43, 11}},
      {28, 0, {39, 39, 39, 39, 39}}, {36, 0, {13, 15, 16, 26, 37}}, {38, 28, {17, 17, 17, 17, 17}},
      {38, 17, {15, 16, 17, 27, 15}}, {42, 0, {39, 39, 39, 39, 39}}, {35, 0, {0, 0, 0, 0, 0}},
  };
  for (const Row& r : rows) EXPECT_EQ(ChainFollowUps(r.candidate, r.prev), r.followUps) << r.candidate << " after " << r.prev;
}

// Two or more captain candidates: a slot drawn from 9..16, re-drawn while it is no candidate, up to the
// tries of the count; then the first candidate in the probe order.
TEST_F(ChoiceTest, PickAmongCandidates) {
  Hold(s, {{9, kind::CHK}, {11, kind::CHK}, {14, kind::CHK}});
  Offer(s, {kind::CHK});
  chance.push({2, 6});  // slot 10, no candidate, then slot 14 at the first try
  CardChoice c = ChooseCard(s, chance);
  EXPECT_EQ(c.end, End::PutDown);
  EXPECT_EQ(c.slot, 14);
  chance.clear();
  // Ten tries missing (three candidates): the probe order finds 14 before 11 and 9.
  chance.push(2, 8);
  for (int t = 0; t < 10; ++t) chance.push(t % 2 ? 5 : 7, 8);  // slots 13 and 15, never candidates
  c = ChooseCard(s, chance);
  EXPECT_EQ(c.slot, 14);
  // The team-mates' candidates go straight to their probe order.
  s = CompState();
  Hold(s, {{25, kind::CHK}, {27, kind::CHK}, {9, kind::PSS}});
  Offer(s, {kind::CHK});
  c = ChooseCard(s, chance);
  EXPECT_TRUE(c.after.CompMatesPhase);
  EXPECT_EQ(c.slot, 27);
}

TEST_F(ChoiceTest, NoPickOutsideADecision) {
  Hold(s, {{9, kind::CHK}, {11, kind::CHK}});
  Offer(s, {kind::CHK});
  s.CompDeciding = false;
  s.CardsThisTurn = 1;
  EXPECT_EQ(ChooseCard(s, chance).end, End::HandBack);
}

// Two shots among the options, no card yet this turn, the scoring card in hand: a chained pair.
TEST_F(ChoiceTest, TwoChainCandidatesMakeAChainedPair) {
  Hold(s, {{10, kind::SLP}, {13, kind::WS}, {15, kind::SCRS}, {9, kind::CHK}});
  Offer(s, {kind::SLP, kind::WS, kind::CHK});
  const CardChoice c = ChooseCard(s, chance);
  EXPECT_EQ(c.end, End::ChainedPair);
  EXPECT_EQ(c.after.ChoiceCall, ChoiceCallWord::TwoPlus);
  OneBased<bool, 8> marks;
  marks[2] = marks[5] = true;  // the check never chains
  EXPECT_EQ(c.after.ChainMarks, marks);
  // The examination from the highest slot down: each shot has the scoring card behind; the lower wins.
  MatchState m = c.after;
  m.ChainSlot = 13;
  m.ChainCode = kind::WS;
  EXPECT_EQ(ChainCheck(m).nextSlot, 7);
  EXPECT_EQ(ChainCheck(m).pick, 5);
  m.ChainSlot = 10;
  m.ChainCode = kind::SLP;
  EXPECT_EQ(ChainCheck(m).pick, 2);
  // With a card of the turn down already, or in the second pass, the pick draws instead.
  s.CardsThisTurn = 2;
  chance.push(2, 8);
  EXPECT_EQ(ChooseCard(s, chance).slot, 10);
  s.CardsThisTurn = 0;
  s.NextOpsStep[1] = 2;
  chance.push(5, 8);
  const CardChoice second = ChooseCard(s, chance);
  EXPECT_EQ(second.slot, 13);
  EXPECT_EQ(second.after.NextOpsStep[1], 1);
}

// A post after a penalty shot: only a face-off card follows it, and the options stay as they are.
TEST_F(ChoiceTest, ChainCheckAfterAPenaltyShot) {
  Hold(s, {{9, kind::HP}, {12, kind::CHK}, {16, kind::FO}});
  s.PrevCardCode = kind::PST;
  s.ChainSlot = 9;
  s.ChainCode = kind::HP;
  Offer(s, {kind::HP, kind::CHK});
  const MatchState before = s;
  EXPECT_EQ(ChainCheck(s).nextSlot, 8);
  EXPECT_EQ(s.NextOptions, before.NextOptions);
  s.PrevCardCode = kind::SVE;
  EXPECT_EQ(ChainCheck(s).nextSlot, 4);
}

// "ComDontPlay" from the follow-up: the captain plays nothing; its team-mates hold back too on 6..10 in
// the neutral zone, 1..4 in the attacking zone, 1..6 in the defending zone.
TEST_F(ChoiceTest, TeamMatesHoldBackWithTheirCaptain) {
  struct Row {
    PuckZoneWord zone;
    int d;
    bool holdBack;
  };
  const Row rows[] = {{PuckZoneWord::NEUTzone, 5, false}, {PuckZoneWord::NEUTzone, 6, true},
                      {Attacking, 4, true},               {Attacking, 5, false},
                      {Defending, 6, true},               {Defending, 7, false}};
  for (const Row& r : rows) {
    s = CompState();
    s.PuckZone = r.zone;
    s.CardsThisTurn = 1;
    s.CompVetoMark = CompVetoWord::ComDontPlay;
    Hold(s, {{9, kind::CHK}, {25, kind::CHK}});
    Offer(s, {kind::CHK});
    chance.push(r.d, 10);
    const CardChoice c = ChooseCard(s, chance);
    EXPECT_EQ(c.end, r.holdBack ? End::HandBack : End::PutDown) << r.d;
    if (!r.holdBack) {
      EXPECT_EQ(c.slot, 25);
    }
    EXPECT_EQ(c.after.CompVetoMark, CompVetoWord::none);
    EXPECT_FALSE(c.after.MateDontPlay);
  }
}

// A lone candidate pass after its own offensive-zone entry in its attacking zone: played 1 time in 5; after
// a table card outside 20, 24, 27 and 37 never.
TEST_F(ChoiceTest, ThePassHeldBack) {
  for (int d = 1; d <= 5; ++d) {
    s = CompState();
    s.PuckZone = Attacking;
    s.TableKind = kind::OZ;
    s.CardSide = TurnCode::CompTurn;
    s.CardsThisTurn = 1;
    Hold(s, {{11, kind::PSS}});
    Offer(s, {kind::PSS, kind::BS});
    chance.push(d, 5);
    const CardChoice c = ChooseCard(s, chance);
    EXPECT_EQ(c.end, d == 5 ? End::PutDown : End::HandBack) << d;
    EXPECT_TRUE(c.after.PassHeldMark);
    EXPECT_FALSE(c.after.PassVeto);
  }
  s.TableKind = kind::SLP;
  EXPECT_EQ(ChooseCard(s, chance).end, End::HandBack);
}

// Nothing to play on the turn's first card: the captain burns on 1, 4, 6, 7 and the team-mates otherwise;
// the captain always after a face-off let go in its defending zone.
TEST_F(ChoiceTest, BurnsWhenNothingIsPlayable) {
  Hold(s, {{9, kind::CHK}});
  Offer(s, {kind::RCVR});
  for (int d = 1; d <= 8; ++d) {
    chance.push(d, 8);
    EXPECT_EQ(ChooseCard(s, chance).end, d == 1 || d == 4 || d == 6 || d == 7 ? End::CaptainBurn : End::MatesBurn) << d;
  }
  s.CaptainHold = CaptainHoldWord::Comp1discard;
  chance.push(2, 8);
  const CardChoice c = ChooseCard(s, chance);
  EXPECT_EQ(c.end, End::CaptainBurn);
  EXPECT_EQ(c.after.CaptainHold, CaptainHoldWord::none);
  s.CardsThisTurn = 1;
  EXPECT_EQ(ChooseCard(s, chance).end, End::HandBack);
}

// A face-off in its defending zone on the turn's first card, one face-off card with the team-mates and none
// with the captain: let go on 1 or 2, and the captain owes a burn.
TEST_F(ChoiceTest, FaceOffLetGoInTheDefendingZone) {
  s.PuckZone = Defending;
  s.NextOptions.fill(FaceOffCode);
  Hold(s, {{25, kind::FO}});
  for (int e = 1; e <= 4; ++e) {
    chance.push(e, 4);
    if (e <= 2) chance.push(5, 8);  // the burn's draw, overruled
    const CardChoice c = ChooseCard(s, chance);
    EXPECT_EQ(c.end, e <= 2 ? End::CaptainBurn : End::PutDown) << e;
    EXPECT_EQ(c.after.CaptainHold, CaptainHoldWord::none) << e;
  }
}

// After its own dump in, a recover with the team-mates and none with the captain: the computer waits (plays
// nothing) 2 times in 3.
TEST_F(ChoiceTest, WaitsForTheRecoverAfterItsOwnDump) {
  s.TableKind = kind::DOZ;
  s.CardSide = TurnCode::CompTurn;
  s.CardsThisTurn = 1;
  Hold(s, {{9, kind::CHK}, {26, kind::RCVR}});
  Offer(s, {kind::CHK, kind::RCVR});
  for (int d = 1; d <= 3; ++d) {
    chance.push(d, 3);
    EXPECT_EQ(ChooseCard(s, chance).end, d == 3 ? End::PutDown : End::HandBack) << d;
  }
}

TEST_F(ChoiceTest, PunishedItServesInstead) {
  s.PenaltyState = PenaltyStateWord::comPunis;
  Hold(s, {{9, kind::CHK}});
  Offer(s, {kind::CHK});
  EXPECT_EQ(ChooseCard(s, chance).end, End::ServePenalty);
  s.TurnSide = TurnCode::PlyrTurn;
  EXPECT_EQ(ChooseCard(s, chance).end, End::Nothing);
}

TEST_F(ChoiceTest, OnTheTwoSidedBoardNothingPlayableGoesToTheTeamMates) {
  const ChoiceContext comVsCom{true, true};
  Hold(s, {{9, kind::CHK}});
  Offer(s, {kind::RCVR});
  s.CompDeciding = false;
  CardChoice c = ChooseCard(s, chance, comVsCom);
  EXPECT_EQ(c.end, End::MatesFollowUp);
  EXPECT_TRUE(c.after.CompMatesPhase);
  s.CaptainHold = CaptainHoldWord::Comp1discard;
  c = ChooseCard(s, chance, comVsCom);
  EXPECT_EQ(c.end, End::MateTurnBurn);
  EXPECT_EQ(c.after.CaptainHold, CaptainHoldWord::none);
}

}  // namespace
