/*
 * Works on a copy of the match state: it marks the captain's slots 9..16 whose code stands in the
 * Next Options, else the team-mates' slots 25..32, then the zone draw, the chained-pair test, the
 * pass veto, the after-dump wait and the face-off hold may each zero the candidate count. What
 * survives goes to Pick. When nothing is put down, the mode and the turn's card count choose the
 * burn or hand-back. All draws share one generator, so their order shapes later draws.
 */
#include "computer/card_choice.h"

#include <algorithm>

namespace game {

namespace {

using End = CardChoice::End;
using namespace kind;

// Kinds never counted as chain candidates; fewer than two marked captain cards outside this list
// means no chained pair.
constexpr std::array<CardCode, 8> NeverChained{CHK, DS, FO, ITCP, MP, PSS, RCVR, SCRS};
// Any of these in either hand, after the computer's own dump, makes a captain holding a recover
// play rather than wait.
constexpr std::array<CardCode, 5> AfterOwnDumpPlays{OZ, PSS, SLP, WA, WS};
constexpr std::array<CardCode, 4> FaceOffStopSpares{DNZ, DOZ, NZ, PSS};
// Tables under which a vetoed pass may still survive a lucky draw; on any other table the veto
// drops the candidates.
constexpr std::array<CardCode, 4> PassVetoDrawTables{ITCP, OZ, PSS, RCVR};

template <std::size_t N>
bool OneOf(CardCode code, const std::array<CardCode, N>& codes) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

int CountIn(const MatchState& s, HandSlot first, CardCode code) {
  int n = 0;
  for (HandSlot slot = first; slot < first + 8; ++slot) n += s.HandCodes[slot] == code;
  return n;
}

// Unused places in both arrays are zero codes; zero follow-ups are filled in by ChainFollowUps.
struct ChainRow {
  std::array<CardCode, 8> candidates;
  std::array<CardCode, 5> followUps;
};
constexpr std::array<ChainRow, 10> ChainRows{{
    {{BS, SLP, WS}, {DS, SCRS}},
    {{BRK}, {BS, SLP, WS}},
    {{ICG, OS, OOR, PTYCC, PTYELB, PTYHK, PTYINT, PTYRGH}, {FO}},
    {{PTYTRP, TLP}, {FO}},
    {{DNZ, DOZ}, {RCVR}},
    {{MN}, {CHK, DNZ, DOZ, RCVR}},
    {{NZ}, {DOZ, OZ, PSS}},
    {{OZ}, {BS, PSS, SLP, WS}},
    {{PST, WA}, {SCRS}},
    {{RBD}, {CHK, DNZ, DOZ, OOR, RCVR}},
}};

// The pick among the candidates: a random captain card when two or more compete, else the first in the
// probe order. Returns the slot put down, 0 for none.
HandSlot Pick(const OneBased<bool, 32>& marks, bool matesPhase, int count, forms::Chance& chance) {
  // Draws a slot 9..16 and redraws on a miss, checking PickTries times; e.g. three candidates get
  // 10 checks and up to 11 draws, then fall back to the probe order.
  if (!matesPhase && count >= 2) {
    HandSlot slot = 8 + chance.uniform(8);
    for (int t = 0; t < PickTries(count); ++t) {
      if (!marks[slot]) slot = 8 + chance.uniform(8);
      if (marks[slot]) return slot;
    }
    count = 1;
  }
  if (count < 1) return 0;
  for (HandSlot slot : matesPhase ? SingleProbeOrder.mates : SingleProbeOrder.captain)
    if (marks[slot]) return slot;
  return 0;
}

}  // namespace

bool InCompAttackingZone(const MatchState& s) {
  // A zone other than the two ends makes both this test and the defending one false.
  return s.PuckZone == (s.SideLayout == SideLayoutWord::ODD ? PuckZoneWord::LEFTzone : PuckZoneWord::RIGHTzone);
}
bool InCompDefendingZone(const MatchState& s) {
  return s.PuckZone == (s.SideLayout == SideLayoutWord::ODD ? PuckZoneWord::RIGHTzone : PuckZoneWord::LEFTzone);
}
bool InOptions(const MatchState& s, CardCode code) {
  for (int n = 1; n <= 10; ++n)
    if (s.NextOptions[n] == code) return true;
  return false;
}

int PickTries(int candidates) { return candidates <= 2 ? 12 : candidates == 3 ? 10 : 8; }

std::array<CardCode, 5> ChainFollowUps(CardCode candidate, CardCode prevCard) {
  std::array<CardCode, 5> list{};
  if (candidate == HP || candidate == SVE) {
    if (prevCard == PST) list = {FO};
    else if (candidate == HP) list = {CHK, DNZ, DOZ, RCVR};
    else list = {DNZ, DOZ, FO, PSS};
  }
  for (const ChainRow& row : ChainRows)
    if (OneOf(candidate, row.candidates)) list = row.followUps;
  // Zero places repeat the first follow-up, so {FO} becomes five FO entries; a candidate of no
  // rule stays all zeros, which ChainCheck skips.
  for (CardCode& c : list)
    if (c == 0) c = list[0];
  return list;
}

ChainMatch ChainCheck(const MatchState& s) {
  ChainMatch match;
  // Each hit overwrites the match, so the last one wins; e.g. FO held at slots 10 and 14 gives
  // nextSlot 6.
  for (CardCode wanted : ChainFollowUps(s.ChainCode, s.PrevCardCode))
    for (HandSlot slot = 9; slot <= 16; ++slot)
      if (wanted != 0 && s.HandCodes[slot] == wanted) match = {slot - 8, s.ChainSlot - 8};
  return match;
}

CardChoice ChooseCard(const MatchState& state, forms::Chance& chance, const ChoiceContext& context) {
  CardChoice choice;
  MatchState& s = choice.after;
  // The chain fields and mates phase are cleared before any early return, so even End::Nothing
  // hands back the reset state.
  s = state;
  s.CompMatesPhase = false;
  s.ChainCode = s.ChainSlot = s.AiCounter = s.ChainPick = 0;
  if (s.TurnSide == TurnCode::PlyrTurn) return choice;
  if (s.PenaltyState == PenaltyStateWord::comPunis) {
    choice.end = End::ServePenalty;
    return choice;
  }
  OneBased<bool, 32> marks;
  int count = 0;
  for (HandSlot slot = 9; slot <= 16; ++slot)
    if (InOptions(s, s.HandCodes[slot])) marks[slot] = true, ++count;
  if (s.CompVetoMark == CompVetoWord::ComDontPlay) {
    marks.fill(false);
    count = 0;
  }
  // The mates phase marks 25..32 but leaves count at 0; it is recounted after the chained-pair
  // test.
  if (count == 0 && s.CompVetoMark != CompVetoWord::ComTMnoPlay) {
    s.CompMatesPhase = true;
    for (HandSlot slot = 25; slot <= 32; ++slot) marks[slot] = InOptions(s, s.HandCodes[slot]);
  }
  // The team-mates may hold back with their captain, by the zone.
  if (s.CompVetoMark == CompVetoWord::ComDontPlay) {
    // d is 1..10: the team-mates stand down on 4 draws in 10 when attacking, 6 in 10 when
    // defending, and 5 in 10 (6..10) elsewhere.
    const int d = chance.uniform(10);
    if (InCompAttackingZone(s)) s.MateDontPlay = d <= 4;
    else if (InCompDefendingZone(s)) s.MateDontPlay = d <= 6;
    else s.MateDontPlay = d >= 6;
    if (s.MateDontPlay) marks.fill(false);
    // Only the cleared marks keep the stand-down; the flag and veto word are reset so they do not
    // carry into the next choice.
    s.MateDontPlay = false;
    s.CompVetoMark = CompVetoWord::none;
  }

  if (s.NextOpsStep[1] == 1) {
    s.ChainMarks.fill(false);
    int chained = 0;
    // Chaining looks only at the captain's own candidates, on the turn's first or second card.
    if (count >= 2 && s.CardsThisTurn <= 1 && !s.CompMatesPhase)
      for (HandSlot slot = 9; slot <= 16; ++slot)
        if (marks[slot] && !OneOf(s.HandCodes[slot], NeverChained)) s.ChainMarks[slot - 8] = true, ++chained;
    if (chained >= 2) {
      s.ChoiceCall = ChoiceCallWord::TwoPlus;
      choice.end = End::ChainedPair;
      return choice;
    }
    s.ChainMarks.fill(false);
  } else if (s.NextOpsStep[1] == 2) {
    s.ChoiceCall = ChoiceCallWord::none;
    s.NextOpsStep[1] = 1;
  }

  if (s.CompVetoMark == CompVetoWord::ComTMnoPlay) s.CompVetoMark = CompVetoWord::none;
  if (s.CompMatesPhase) {
    count = 0;
    for (HandSlot slot = 25; slot <= 32; ++slot) count += marks[slot];
  }
  const HandSlot handFirst = s.CompMatesPhase ? 25 : 9;
  // The mark is only set here; it records a pass in the hand whose candidates are counted.
  if (count > 0 && CountIn(s, handFirst, PSS) > 0) s.PassHeldMark = true;

  // The pass veto: in its attacking zone after its own card the computer keeps a pass it holds.
  const bool attacking = InCompAttackingZone(s);
  const bool ownCard = s.CardSide == TurnCode::CompTurn;
  if (s.PassHeldMark && ownCard && s.TableKind != FO && attacking && InOptions(s, PSS)) s.PassVeto = true;
  if (s.PassVeto && count == 1) {
    // One candidate survives the veto only on a table in PassVetoDrawTables and a draw of 5 from
    // 1..5.
    if (attacking && ownCard) count = OneOf(s.TableKind, PassVetoDrawTables) && chance.uniform(5) > 4 ? count : 0;
    s.PassVeto = false;
  } else if (s.PassVeto && count == 2) {
    // Passes are counted in the captain's hand only; with none, the veto stays set.
    const int passes = CountIn(s, 9, PSS);
    if (passes == 1) {
      s.PassVeto = false;
    } else if (passes >= 2) {
      if (attacking && ownCard) count = OneOf(s.TableKind, PassVetoDrawTables) && chance.uniform(3) > 2 ? count : 0;
      s.PassVeto = false;
    }
  }

  // After its own dump the computer may wait for its recover.
  if (count > 0 && ownCard && (s.TableKind == DNZ || s.TableKind == DOZ)) {
    if (CountIn(s, 9, RCVR) > 0) s.CaptainHold = CaptainHoldWord::CP1;
    const int recovers = CountIn(s, 25, RCVR);
    const int d = chance.uniform(3);
    const bool cp1 = s.CaptainHold == CaptainHoldWord::CP1;
    // With two cards played, either hand's recover can make it wait; earlier only the team-mates'
    // recover can, and only when the captain holds none.
    if (s.CardsThisTurn == 2 && d != 3 && (recovers > 0 || cp1)) s.ChoiceCall = ChoiceCallWord::STOP;
    if (s.CardsThisTurn <= 1 && d != 3 && recovers > 0 && !cp1) s.ChoiceCall = ChoiceCallWord::STOP;
    // A captain holding a recover early plays on if either hand holds an AfterOwnDumpPlays card,
    // DOZ on a DNZ table or BS on a DOZ table; otherwise it waits on d != 3, 2 in 3.
    if (s.CardsThisTurn <= 1 && cp1) {
      bool play = false;
      for (HandSlot slot : {9, 25})
        for (HandSlot n = slot; n < slot + 8; ++n) {
          const CardCode c = s.HandCodes[n];
          play = play || OneOf(c, AfterOwnDumpPlays) || (c == DOZ && s.TableKind == DNZ) ||
                 (c == BS && s.TableKind == DOZ);
        }
      if (play) s.ChoiceCall = ChoiceCallWord::PLAY;
      else if (d != 3) s.ChoiceCall = ChoiceCallWord::STOP;
    }
    // The hold and call words are reset afterwards, so only the zeroed count survives this step.
    if (s.ChoiceCall == ChoiceCallWord::STOP) count = 0;
    s.CaptainHold = CaptainHoldWord::none;
    s.ChoiceCall = ChoiceCallWord::none;
  }

  // A face-off in its defending zone: the computer may let it go and keep its face-off cards.
  if (count > 0 && s.NextOptions[1] == FO && InCompDefendingZone(s)) {
    s.CaptainHold = CaptainHoldWord::none;
    const int own = CountIn(s, 9, FO);
    if (own == 1) s.CaptainHold = CaptainHoldWord::CP1;
    else if (own >= 2) s.CaptainHold = CaptainHoldWord::CP1Twice;
    const int mates = CountIn(s, 25, FO);
    // e is 1..4; e.g. on the first card the face-off is let go on e of 1 or 2 when only the
    // team-mates hold one FO.
    const int e = chance.uniform(4);
    const bool cp1 = s.CaptainHold == CaptainHoldWord::CP1;
    bool stop = false;
    if (s.CardsThisTurn == 2)
      stop = e >= 3 && ((cp1 && mates <= 1) || (mates == 1 && s.CaptainHold != CaptainHoldWord::CP1Twice));
    if (s.CardsThisTurn == 0) stop = e <= 2 && mates == 1 && s.CaptainHold == CaptainHoldWord::none;
    // On the second card a stop needs some index where neither hand's card is a FaceOffStopSpares
    // kind.
    if (s.CardsThisTurn == 1 && cp1 && mates <= 1 && (e == 2 || e == 3))
      for (int n = 1; n <= 8; ++n)
        stop = stop || (!OneOf(s.HandCodes[8 + n], FaceOffStopSpares) && !OneOf(s.HandCodes[24 + n], FaceOffStopSpares));
    // Comp1discard, left only by a first-card stop, later forces the captain's burn or, under
    // COMvsCOM, MateTurnBurn.
    if (stop && s.CardsThisTurn == 0) s.CaptainHold = CaptainHoldWord::Comp1discard;
    s.ChoiceCall = ChoiceCallWord::none;
    if (stop) count = 0;
  }

  // Without CombatMode or CompDeciding nothing is picked and the choice falls through to a burn or
  // hand-back.
  if (context.twoSided || s.CompDeciding) choice.slot = Pick(marks, s.CompMatesPhase, count, chance);
  if (choice.slot != 0) {
    choice.end = End::PutDown;
    return choice;
  }
  if (!context.comVsCom) {
    if (s.CardsThisTurn == 0) {
      const int d = chance.uniform(8);
      // d is 1..8: 1, 4, 6 or 7 send the captain, so each burner gets 4 draws in 8.
      choice.end = d == 1 || d == 4 || d == 6 || d == 7 ? End::CaptainBurn : End::MatesBurn;
      if (s.CaptainHold == CaptainHoldWord::Comp1discard) {
        s.CaptainHold = CaptainHoldWord::none;
        choice.end = End::CaptainBurn;
      }
    } else {
      choice.end = End::HandBack;
    }
    return choice;
  }
  if (s.CardsThisTurn == 0 && s.CaptainHold == CaptainHoldWord::Comp1discard) {
    s.CaptainHold = CaptainHoldWord::none;
    choice.end = End::MateTurnBurn;
  } else {
    s.CompMatesPhase = true;
    choice.end = End::MatesFollowUp;
  }
  return choice;
}

}  // namespace game
