// The computer's follow-ups, called as functions of the match state with scripted draws: the hand-backs,
// the kept follow-up, the icing and wrap-around, the defending zone's dumps and penalty cards, the answers
// to the user's face-off or entry (the answer tables typed from the design), and the team step.
#include <gtest/gtest.h>

#include "computer/comp_state.h"
#include "computer/follow_up.h"

namespace {

using namespace game;
using namespace comptest;
using End = FollowUpChoice::End;

FollowUpContext NoTeam() { return {}; }
FollowUpContext Team(ComputerTeam team) {
  FollowUpContext c;
  c.team = {team, false};
  return c;
}

struct FollowUpTest : ::testing::Test {
  MatchState s = CompState();
  forms::ScriptedChance chance;
  void TearDown() override {
    EXPECT_FALSE(chance.pending()) << "a scripted draw was not made";
    EXPECT_TRUE(chance.mismatches().empty()) << chance.mismatches().front();
  }
};

TEST_F(FollowUpTest, NothingPlayableHandsOverToTheTeamMates) {
  Hold(s, {{9, kind::CHK}});
  Offer(s, {kind::RCVR});
  s.CompNextSlot = 1;
  const FollowUpChoice c = FollowUp(s, chance, NoTeam());
  EXPECT_EQ(c.end, End::MatesFollowUp);
  EXPECT_TRUE(c.after.CompMatesPhase);
  EXPECT_EQ(c.after.CompNextSlot, 0);
  EXPECT_EQ(c.after.CompState, CompStateWord::Cplay);
}

// After its own breakaway or offensive-zone entry, level or behind, the captain hands back 7 times in 10
// and its team-mates 4 times in 10; ahead, never.
TEST_F(FollowUpTest, HandBackAfterItsOwnEntry) {
  Hold(s, {{9, kind::PSS}, {25, kind::PSS}});
  Offer(s, {kind::PSS});
  s.TableKind = kind::OZ;
  s.CardSide = TurnCode::CompTurn;
  s.CardsThisTurn = 1;
  for (int d = 1; d <= 10; ++d) {
    chance.push(d, 10);
    const bool back = FollowUp(s, chance, NoTeam()).end == End::HandBack;
    EXPECT_EQ(back, d != 2 && d != 5 && d != 9) << "captain, draw " << d;
    chance.push(d, 10);
    MatchState mates = s;
    mates.CompMatesPhase = true;
    const bool matesBack = MateFollowUp(mates, chance, NoTeam()).end == End::HandBack;
    EXPECT_EQ(matesBack, d == 3 || d == 7 || d == 8 || d == 10) << "team-mates, draw " << d;
  }
  s.CompScore = 1;
  EXPECT_NE(FollowUp(s, chance, NoTeam()).end, End::HandBack) << "ahead: no draw, no hand-back";
}

TEST_F(FollowUpTest, TheKeptFollowUpGoesDownWhenTheOptionsAllowIt) {
  Hold(s, {{11, kind::SCRS}, {12, kind::CHK}});
  Offer(s, {kind::SCRS, kind::CHK});
  s.CompNextSlot = 3;
  FollowUpChoice c = FollowUp(s, chance, NoTeam());
  EXPECT_EQ(c.end, End::KeptFollowUp);
  EXPECT_EQ(c.slot, 11);
  Offer(s, {kind::CHK});
  c = FollowUp(s, chance, NoTeam());
  EXPECT_EQ(c.end, End::ChooseCard) << "dropped without effect";
  EXPECT_EQ(c.after.CompNextSlot, 0) << "dropped for good";
  // Later options that allow the card in that slot find no kept follow-up: the habits decide again.
  MatchState later = c.after;
  Offer(later, {kind::SCRS, kind::CHK});
  EXPECT_EQ(FollowUp(later, chance, NoTeam()).end, End::ChooseCard);
  // A card of the situation put down in its place drops it too.
  Hold(s, {{10, kind::ICG}});
  Offer(s, {kind::CHK, kind::ICG});
  s.TableKind = kind::DOZ;
  s.CardSide = TurnCode::PlyrTurn;
  c = FollowUp(s, chance, NoTeam());
  EXPECT_EQ(c.end, End::PutDown);
  EXPECT_EQ(c.slot, 10);
  EXPECT_EQ(c.after.CompNextSlot, 0);
}

TEST_F(FollowUpTest, IcingAfterTheUsersDumpInAndWrapAroundAfterAPost) {
  Hold(s, {{10, kind::ICG}, {14, kind::CHK}});
  Offer(s, {kind::CHK, kind::ICG});
  s.TableKind = kind::DOZ;
  s.CardSide = TurnCode::PlyrTurn;
  s.PuckZone = Defending;
  FollowUpChoice c = FollowUp(s, chance, NoTeam());
  EXPECT_EQ(c.end, End::PutDown);
  EXPECT_EQ(c.slot, 10);
  EXPECT_EQ(c.after.CompIntent, CompIntentWord::none);

  s = CompState();
  Hold(s, {{27, kind::WA}});
  Offer(s, {kind::WA});
  s.TableKind = kind::RBD;
  s.CardSide = TurnCode::CompTurn;
  s.PuckZone = Attacking;
  s.CompMatesPhase = true;
  c = MateFollowUp(s, chance, NoTeam());
  EXPECT_EQ(c.end, End::PutDown);
  EXPECT_EQ(c.slot, 27);
}

// In the defending zone an available dump is played (OZ before NZ) unless a penalty card is available too:
// then the dump on 1..3 and the penalty card on 4..6. A penalty card alone is not played by this step.
TEST_F(FollowUpTest, DefendingZoneDumpOrPenaltyCard) {
  struct Row {
    std::initializer_list<std::pair<HandSlot, CardCode>> hand;
    int draw;  // 0: no draw
    HandSlot played;  // 0: none by the step
  };
  const Row rows[] = {
      {{{9, kind::DNZ}, {10, kind::DOZ}}, 0, 10},
      {{{9, kind::DNZ}}, 0, 9},
      {{{9, kind::DOZ}, {12, kind::PTYHK}}, 3, 9},
      {{{9, kind::DOZ}, {12, kind::PTYHK}}, 4, 12},
      {{{9, kind::DNZ}, {12, kind::PTYHK}}, 1, 9},
      {{{9, kind::DNZ}, {12, kind::PTYHK}}, 6, 12},
      {{{12, kind::PTYHK}}, 0, 0},
  };
  for (const Row& r : rows) {
    s = CompState();
    Hold(s, r.hand);
    Offer(s, {kind::DNZ, kind::DOZ, kind::PTYHK});
    s.PuckZone = Defending;
    s.TableKind = kind::CHK;
    s.CardSide = TurnCode::PlyrTurn;
    if (r.draw) chance.push(r.draw, 6);
    const FollowUpChoice c = FollowUp(s, chance, NoTeam());
    EXPECT_EQ(c.end, r.played ? End::PutDown : End::ChooseCard) << "draw " << r.draw;
    EXPECT_EQ(c.slot, r.played) << "draw " << r.draw;
  }
}

// The penalty card played is the one at the penalty index, whatever kind stands in the options: an
// intended quirk of the computer (here the team step plays roughing where the options allow tripping).
TEST_F(FollowUpTest, QuirkRoughingForTripping) {
  Hold(s, {{13, kind::PTYRGH}, {9, kind::PSS}});
  Offer(s, {kind::PSS, kind::PTYTRP});
  const FollowUpChoice c = FollowUp(s, chance, Team(ComputerTeam::RailleursRuse));
  EXPECT_EQ(c.end, End::PutDown);
  EXPECT_EQ(c.slot, 13);
  EXPECT_EQ(s.HandCodes[13], kind::PTYRGH);
}

// The same quirk in the defending zone: the penalty card taken instead of a dump is the one at the penalty
// index, here hooking where the options allow only interference.
TEST_F(FollowUpTest, QuirkPenaltyCardOutsideTheOptionsInTheDefendingZone) {
  Hold(s, {{10, kind::DOZ}, {15, kind::PTYHK}});
  Offer(s, {kind::DOZ, kind::PTYINT});
  s.PuckZone = Defending;
  chance.push(5, 6);
  const FollowUpChoice c = FollowUp(s, chance, NoTeam());
  EXPECT_EQ(c.end, End::PutDown);
  EXPECT_EQ(c.slot, 15);
}

// The answer to the user's entry with a penalty card available: the captain's eight rules, typed from the
// table (not behind: CompScore at least PlyrScore).
TEST_F(FollowUpTest, AnswerTableOfTheCaptain) {
  enum CheckCase { NoCheck, CheckAvailable, CheckHeldOnly, CheckOfferedOnly };
  struct Row {
    CardCode table;
    bool behind;
    CheckCase check;
    bool offside;
    int r;
    CompIntentWord intent;
  };
  using I = CompIntentWord;
  const Row rows[] = {
      {kind::NZ, false, NoCheck, false, 6, I::NZnoPtyNZ},      {kind::NZ, false, NoCheck, false, 5, I::none},
      {kind::NZ, false, CheckAvailable, false, 7, I::NZnoPtyNZ}, {kind::NZ, false, CheckAvailable, false, 9, I::NZnoPtyNZ},
      {kind::NZ, false, CheckAvailable, false, 8, I::none},    {kind::NZ, false, CheckHeldOnly, false, 9, I::none},
      {kind::OZ, false, NoCheck, false, 4, I::OZnoPtyOZ},      {kind::OZ, false, NoCheck, false, 3, I::none},
      {kind::OZ, false, NoCheck, true, 4, I::none},            {kind::OZ, false, NoCheck, true, 2, I::OZnoPtyOZ},
      {kind::OZ, false, CheckAvailable, false, 2, I::OZnoPtyOZ}, {kind::OZ, false, CheckAvailable, false, 4, I::none},
      {kind::NZ, true, NoCheck, false, 3, I::NZnoPtyNZ},       {kind::NZ, true, NoCheck, false, 4, I::none},
      {kind::NZ, true, CheckAvailable, false, 4, I::NZnoPtyNZ}, {kind::NZ, true, CheckAvailable, false, 8, I::NZnoPtyNZ},
      {kind::NZ, true, CheckAvailable, false, 3, I::none},     {kind::OZ, true, NoCheck, false, 5, I::OZnoPtyOZ},
      {kind::OZ, true, NoCheck, false, 6, I::none},            {kind::OZ, true, NoCheck, true, 10, I::OZnoPtyOZ},
      {kind::OZ, true, CheckOfferedOnly, false, 9, I::OZnoPtyOZ}, {kind::OZ, true, CheckHeldOnly, false, 9, I::none},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "table " << r.table << (r.behind ? " behind" : "") << " check " << r.check
                                    << (r.offside ? " offside" : "") << " r " << r.r);
    s = CompState();
    s.TableKind = r.table;
    s.CardSide = TurnCode::PlyrTurn;
    s.PuckZone = r.table == kind::NZ ? PuckZoneWord::NEUTzone : Defending;
    s.PlyrScore = r.behind ? 1 : 0;
    Hold(s, {{16, kind::PTYCC}});
    if (r.check == CheckAvailable || r.check == CheckHeldOnly) Hold(s, {{10, kind::CHK}});
    if (r.offside) Hold(s, {{11, kind::OS}});
    if (r.check == CheckAvailable || r.check == CheckOfferedOnly) Offer(s, {kind::PTYCC, kind::CHK});
    else Offer(s, {kind::PTYCC, kind::PSS});
    chance.push(r.r, 10);
    const FollowUpChoice c = FollowUp(s, chance, Team(ComputerTeam::RailleursRuse));
    const auto& o = c.after.NextOptions;
    if (r.intent == I::NZnoPtyNZ) {
      for (int n = 1; n <= 16; ++n) EXPECT_EQ(o[n], kind::CHK) << n;
    } else if (r.intent == I::OZnoPtyOZ) {
      EXPECT_EQ(o[1], kind::CHK);
      for (int n = 2; n <= 16; ++n) EXPECT_EQ(o[n], kind::OS) << n;
    } else {
      EXPECT_EQ(o, s.NextOptions);
    }
    // The team whose habit is the penalty card first plays it only when the options stayed.
    const bool penaltyPlayed = c.end == End::PutDown && c.slot == 16;
    EXPECT_EQ(penaltyPlayed, r.intent == I::none);
    EXPECT_EQ(c.after.CompIntent, I::none);
  }
}

TEST_F(FollowUpTest, AnswerTableOfTheTeamMates) {
  struct Row {
    CardCode table;
    int compScore;
    int r;
    bool narrowed;
  };
  const Row rows[] = {
      {kind::NZ, 1, 8, true},  {kind::NZ, 1, 7, false}, {kind::NZ, 0, 6, true}, {kind::NZ, 0, 5, false},
      {kind::OZ, 1, 5, true},  {kind::OZ, 0, 1, true},  {kind::OZ, 0, 6, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "table " << r.table << " score " << r.compScore << " r " << r.r);
    s = CompState();
    s.TableKind = r.table;
    s.CardSide = TurnCode::PlyrTurn;
    s.CompScore = r.compScore;
    s.CompMatesPhase = true;
    Hold(s, {{30, kind::PTYINT}, {26, kind::CHK}});
    Offer(s, {kind::PTYINT, kind::CHK});
    chance.push(r.r, 10);
    const FollowUpChoice c = MateFollowUp(s, chance, NoTeam());
    EXPECT_EQ(c.after.NextOptions != s.NextOptions, r.narrowed);
    EXPECT_EQ(c.end, End::ChooseCard);
  }
}

// After the user's face-off or interception the captain may hold back: in the neutral zone with a check
// and no recover, 3 draws in 10 set "ComDontPlay".
TEST_F(FollowUpTest, VetoAfterTheUsersFaceOff) {
  for (int r = 1; r <= 10; ++r) {
    s = CompState();
    s.TableKind = kind::FO;
    s.CardSide = TurnCode::PlyrTurn;
    Hold(s, {{9, kind::CHK}});
    Offer(s, {kind::CHK});
    chance.push(r, 10);
    const FollowUpChoice c = FollowUp(s, chance, NoTeam());
    EXPECT_EQ(c.after.CompVetoMark == CompVetoWord::ComDontPlay, r == 2 || r == 4 || r == 7) << r;
    EXPECT_EQ(c.end, End::ChooseCard);
  }
  // The team-mates: 6 in 10 ("ComTMnoPlay").
  for (int r = 1; r <= 10; ++r) {
    s = CompState();
    s.TableKind = kind::ITCP;
    s.CardSide = TurnCode::PlyrTurn;
    s.CompMatesPhase = true;
    Hold(s, {{25, kind::CHK}});
    Offer(s, {kind::CHK});
    chance.push(r, 10);
    EXPECT_EQ(MateFollowUp(s, chance, NoTeam()).after.CompVetoMark == CompVetoWord::ComTMnoPlay, r >= 5) << r;
  }
}

// The team-mates in their defending zone dump at once after a face-off, with no draw.
TEST_F(FollowUpTest, TeamMatesDumpInTheirDefendingZone) {
  s.TableKind = kind::FO;
  s.CardSide = TurnCode::PlyrTurn;
  s.PuckZone = Defending;
  s.CompMatesPhase = true;
  Hold(s, {{29, kind::DOZ}, {31, kind::DNZ}});
  Offer(s, {kind::DNZ, kind::DOZ});
  const FollowUpChoice c = MateFollowUp(s, chance, NoTeam());
  EXPECT_EQ(c.end, End::PutDown);
  EXPECT_EQ(c.slot, 29);
}

// The team step runs only in its own phase: the captain's with the phase clear, the team-mates' with it set.
TEST_F(FollowUpTest, TheTeamStepAndThePeriodCard) {
  Hold(s, {{9, kind::PSS}, {12, PeriodCardCode}, {25, kind::RCVR}, {28, PeriodCardCode}});
  Offer(s, {kind::PSS, kind::RCVR});
  s.CompDiscards = 15;
  FollowUpChoice c = FollowUp(s, chance, Team(ComputerTeam::Essoreurs));
  EXPECT_EQ(c.end, End::PeriodCard);
  EXPECT_EQ(c.slot, 12);
  s.CompMatesPhase = false;
  c = MateFollowUp(s, chance, Team(ComputerTeam::Essoreurs));
  EXPECT_EQ(c.end, End::ChooseCard) << "the team-mates' step outside their phase";
  s.CompMatesPhase = true;
  s.CompDiscards = 0;
  c = MateFollowUp(s, chance, Team(ComputerTeam::Essoreurs));
  EXPECT_EQ(c.end, End::PutDown);
  EXPECT_EQ(c.slot, 25);
  s.OptionsZone = OptionsZoneWord::OZ;
  s.CompDiscards = 15;
  EXPECT_EQ(MateFollowUp(s, chance, Team(ComputerTeam::Essoreurs)).end, End::PutDown)
      << "no Period card on options built for its offensive zone";
}

}  // namespace
