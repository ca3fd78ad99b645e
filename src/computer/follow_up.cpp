/*
 * Decides the computer's follow-up once the Next Options are built, for its captain (hand slots
 * 9..16) and for its team-mates (slots 25..32). Each entry copies the match state into the
 * returned choice and runs its checks in a fixed order, returning at the first one that settles a
 * card, an end or a hand-back. LookAtHand records the relative index 1..8 of the highest slot
 * holding each weighed kind, and the checks add 8 or 24 to get the absolute slot. CompIntent
 * serves only as scratch and is cleared before each helper returns.
 */
#include "computer/follow_up.h"

#include <algorithm>
#include <array>

#include "computer/card_choice.h"

namespace game {

namespace {

using End = FollowUpChoice::End;
using namespace kind;

// The kinds LookAtHand records. PenaltyPick stands for whichever penalty card CountsAsPenalty
// accepts, so a held penalty card is indexed under it rather than under its own code.
constexpr std::array<CardCode, 7> LookedAt{CHK, DNZ, DOZ, OOR, ITCP, RCVR, PenaltyPick};
// The table kinds after which MateFollowUp, in the computer's defending zone, clears the puck with
// a dump.
constexpr std::array<CardCode, 6> MatesDumpTables{FO, HP, ITCP, MN, RBD, SVE};

// The penalty cards a follow-up may answer with: any, or after a breakaway only hooking, interference and
// tripping.
bool CountsAsPenalty(const MatchState& s, CardCode code) {
  // After a breakaway only three codes count. Elsewhere any code from PTYCC to PTYTRP counts, so
  // the penalty codes must stay contiguous.
  if (s.TableKind == BRK) return code == PTYHK || code == PTYINT || code == PTYTRP;
  return code >= PTYCC && code <= PTYTRP;
}

// Uses the full penalty range whatever the table, where the breakaway restriction must not apply.
bool IsPenaltyCard(CardCode code) { return code >= PTYCC && code <= PTYTRP; }

// Scans the eight slots first..first+7, the size of one hand.
bool HandHolds(const MatchState& s, HandSlot first, CardCode code) {
  for (HandSlot slot = first; slot < first + 8; ++slot)
    if (s.HandCodes[slot] == code) return true;
  return false;
}

// Returns r so that each check can end its entry with a single return Put(...).
FollowUpChoice& Put(FollowUpChoice& r, End end, HandSlot slot) {
  r.end = end;
  r.slot = slot;
  return r;
}

bool InNeutralZone(const MatchState& s) { return s.PuckZone == PuckZoneWord::NEUTzone; }

// The intent read from the options: an icing or a wrap-around among them, the later in the list winning.
CompIntentWord IntentOfOptions(const MatchState& s) {
  // A later match overwrites an earlier one: with ICG at option 2 and WA at option 5, the intent
  // is WAnxt.
  CompIntentWord intent = CompIntentWord::none;
  for (int n = 1; n <= 10; ++n) {
    if (s.NextOptions[n] == ICG) intent = CompIntentWord::ICGnxt;
    if (s.NextOptions[n] == WA) intent = CompIntentWord::WAnxt;
  }
  return intent;
}

// The wrap-around after a post or a rebound in the attacking zone, the icing after the user's dump in.
int WrapOrIcing(MatchState& s, HandSlot first) {
  s.CompIntent = IntentOfOptions(s);
  int index = 0;
  for (HandSlot slot = first; slot < first + 8; ++slot) {
    const CardCode c = s.HandCodes[slot];
    if ((c == ICG && s.CompIntent == CompIntentWord::ICGnxt) || (c == WA && s.CompIntent == CompIntentWord::WAnxt))
      index = slot - first + 1;
  }
  int put = 0;
  if (index != 0 && s.CompIntent == CompIntentWord::WAnxt && InCompAttackingZone(s) &&
      (s.TableKind == HP || s.TableKind == RBD))
    put = index;
  if (index != 0 && s.CompIntent == CompIntentWord::ICGnxt && s.TableKind == DOZ && s.CardSide == TurnCode::PlyrTurn)
    put = index;
  s.CompIntent = CompIntentWord::none;
  return put;
}

// In its defending zone the computer clears the puck with a dump, or takes a penalty card instead half the
// time when it holds both.
int DefendingIntents(MatchState& s, const HandLook& look, forms::Chance& chance) {
  // Returns at once outside the defending zone, before any draw, so the chance generator is only
  // consumed there.
  if (!InCompDefendingZone(s)) return 0;
  const bool dump = look.has(DNZ) || look.has(DOZ);
  int d = 0;
  // Only a hand holding both a dump and a penalty card draws: 1..3 of 6 picks the dump, 4..6 the
  // penalty. DOZ beats DNZ because it is assigned second.
  if (dump && look.has(PenaltyPick)) {
    d = chance.uniform(6);
    if (d <= 3) {
      if (look.has(DNZ)) s.CompIntent = CompIntentWord::xDumpNZx;
      if (look.has(DOZ)) s.CompIntent = CompIntentWord::xDumpOZx;
    } else {
      s.CompIntent = CompIntentWord::xPTYx;
    }
  }
  // d stays 0 when no draw was made, so this ranking runs for hands without that choice: DOZ
  // first, then DNZ, then a penalty card.
  if (s.CompIntent == CompIntentWord::none && d <= 3) {
    if (look.has(DOZ)) s.CompIntent = CompIntentWord::xDumpOZx;
    else if (look.has(DNZ)) s.CompIntent = CompIntentWord::xDumpNZx;
    else if (look.has(PenaltyPick)) s.CompIntent = CompIntentWord::xPTYx;
  }
  // After the user's offensive-zone card, the penalty intent is abandoned and put stays 0.
  if (s.CompIntent == CompIntentWord::xPTYx && s.TableKind == OZ && s.CardSide == TurnCode::PlyrTurn)
    s.CompIntent = CompIntentWord::none;
  int put = 0;
  // look.at gives the relative index of the highest slot holding the kind, which the caller
  // offsets to an absolute slot.
  if (d <= 3 && s.CompIntent == CompIntentWord::xDumpOZx) put = look.at(DOZ);
  else if (d <= 3 && s.CompIntent == CompIntentWord::xDumpNZx) put = look.at(DNZ);
  else if (d >= 3 && s.CompIntent == CompIntentWord::xPTYx) put = look.at(PenaltyPick);
  s.CompIntent = CompIntentWord::none;
  return put;
}

// After the user's neutral-zone or offensive-zone entry the options narrow to checks, or checks and offside.
void NarrowOptions(MatchState& s, HandLook& look, CompIntentWord intent) {
  // Every option becomes a check, so only checks stay playable.
  if (intent == CompIntentWord::NZnoPtyNZ) s.NextOptions.fill(CHK);
  // In the offensive zone, option 1 is a check and every other option an offside.
  if (intent == CompIntentWord::OZnoPtyOZ) {
    s.NextOptions.fill(OS);
    s.NextOptions[1] = CHK;
  }
  // Any narrowing removes PenaltyPick from the look, so TeamStep cannot choose a penalty card the
  // options no longer hold.
  if (intent != CompIntentWord::none) look.drop(PenaltyPick);
  s.CompIntent = CompIntentWord::none;
}

// Acts only on the user's card. After a face-off or interception, a lone check is withheld 4 in 10
// in the attacking zone and 3 in 10 in the neutral zone, and a lone recover 2 in 10 in either.
// With both held, ahead or level keeps the check 3 in 10; otherwise the recover is kept.
void CaptainAnswers(MatchState& s, HandLook& look, forms::Chance& chance) {
  if (s.CardSide != TurnCode::PlyrTurn) return;
  const bool attacking = InCompAttackingZone(s), neutral = InNeutralZone(s);
  // A check counts as seen among the options or anywhere in the hand, available or not, so a lone
  // card means the other kind is nowhere in sight.
  const bool checkSeen = InOptions(s, CHK) || look.at(CHK) != 0;
  const bool recoverSeen = InOptions(s, RCVR) || look.at(RCVR) != 0;
  if (s.TableKind == FO || s.TableKind == ITCP) {
    if (look.has(CHK) && !recoverSeen) {
      const int r = chance.uniform(10);
      if ((attacking && r >= 7) || (neutral && (r == 2 || r == 4 || r == 7))) {
        s.CompVetoMark = CompVetoWord::ComDontPlay;
        look.drop(CHK);
      }
    }
    if (look.has(RCVR) && !checkSeen) {
      const int r = chance.uniform(10);
      if ((attacking && (r == 2 || r == 8)) || (neutral && (r == 1 || r == 4))) {
        s.CompVetoMark = CompVetoWord::ComDontPlay;
        look.drop(RCVR);
      }
    }
    if (look.has(CHK) && look.has(RCVR)) {
      const int r = chance.uniform(10);
      if (s.CompScore >= s.PlyrScore && (r == 3 || r == 4 || r == 6)) look.drop(RCVR);
      else look.drop(CHK);
    }
  }
  if ((s.TableKind == NZ || s.TableKind == OZ) && look.has(PenaltyPick)) {
    // Only the captain's slots 9..16 are searched for an offside.
    const bool offsideHeld = s.TableKind == OZ && HandHolds(s, 9, OS);
    const int r = chance.uniform(10);
    const bool noCheck = !checkSeen, checkAvailable = look.has(CHK);
    const bool checkOrOffside = InOptions(s, CHK) || offsideHeld;
    const bool ahead = s.CompScore >= s.PlyrScore;
    const bool nz = s.TableKind == NZ;
    bool narrow = false;
    // Ahead or level in the neutral zone: with no check in sight the options narrow 5 in 10, and
    // with an available check 2 in 10.
    if (ahead && nz) narrow = (noCheck && r >= 6) || (checkAvailable && (r == 7 || r == 9));
    // Ahead or level in the offensive zone: 7 in 10 with neither a check in sight nor an offside
    // held, and 1 in 10 when a check is offered or an offside held.
    if (ahead && !nz) narrow = (noCheck && !offsideHeld && r >= 4) || (checkOrOffside && r == 2);
    // Behind in the neutral zone: 3 in 10 with no check in sight, 2 in 10 with one available.
    if (!ahead && nz) narrow = (noCheck && r <= 3) || (checkAvailable && (r == 4 || r == 8));
    // Behind in the offensive zone, an offered check or a held offside always narrows.
    if (!ahead && !nz) narrow = (noCheck && !offsideHeld && r <= 5) || checkOrOffside;
    NarrowOptions(s, look, narrow ? (nz ? CompIntentWord::NZnoPtyNZ : CompIntentWord::OZnoPtyOZ) : CompIntentWord::none);
  }
}

// Acts only on the user's card. Unlike the captain, the team-mates narrow before the face-off
// answers and need a strict lead: 3 in 10 when leading and 5 in 10 otherwise in the neutral zone,
// and half the time in the offensive zone whatever the score.
void MatesAnswers(MatchState& s, HandLook& look, forms::Chance& chance) {
  if (s.CardSide != TurnCode::PlyrTurn) return;
  const bool attacking = InCompAttackingZone(s), neutral = InNeutralZone(s);
  if ((s.TableKind == NZ || s.TableKind == OZ) && look.has(PenaltyPick)) {
    const int r = chance.uniform(10);
    const bool leads = s.CompScore > s.PlyrScore;
    CompIntentWord intent = CompIntentWord::none;
    if (s.TableKind == NZ && ((leads && r >= 8) || (!leads && r >= 6))) intent = CompIntentWord::NZnoPtyNZ;
    if (s.TableKind == OZ && r <= 5) intent = CompIntentWord::OZnoPtyOZ;
    NarrowOptions(s, look, intent);
  }
  if (s.TableKind == FO || s.TableKind == ITCP) {
    const bool checkSeen = InOptions(s, CHK) || look.at(CHK) != 0;
    const bool recoverSeen = InOptions(s, RCVR) || look.at(RCVR) != 0;
    if (look.has(CHK) && !recoverSeen) {
      const int r = chance.uniform(10);
      // A lone check is withheld 5 in 10 in the attacking zone and 6 in 10 in the neutral zone,
      // and a lone recover 3 in 10 in either. Each withholding marks ComTMnoPlay.
      if ((attacking && r >= 6) || (neutral && r >= 5)) {
        s.CompVetoMark = CompVetoWord::ComTMnoPlay;
        look.drop(CHK);
      }
    }
    if (look.has(RCVR) && !checkSeen) {
      const int r = chance.uniform(10);
      if ((attacking && (r == 2 || r == 3 || r == 8)) || (neutral && (r == 3 || r == 5 || r == 9))) {
        s.CompVetoMark = CompVetoWord::ComTMnoPlay;
        look.drop(RCVR);
      }
    }
    if (look.has(CHK) && look.has(RCVR)) {
      const int r = chance.uniform(10);
      // With both held, ahead or level keeps the check half the time. When behind, both stay for
      // TeamStep.
      if (s.CompScore >= s.PlyrScore) look.drop(r <= 5 ? RCVR : CHK);
    }
  }
}

// The hand-back after the computer's own breakaway or offensive-zone entry, level or behind.
bool HandBackDue(const MatchState& s) {
  return (s.TableKind == BRK || s.TableKind == OZ) && s.CardSide == TurnCode::CompTurn &&
         s.PenaltyState != PenaltyStateWord::pyrPunis && s.CardsThisTurn >= 1 && s.PlyrScore >= s.CompScore;
}

// The entries use this to see whether a hand has anything playable at all.
bool AnyInOptions(const MatchState& s, HandSlot first) {
  for (HandSlot slot = first; slot < first + 8; ++slot)
    if (InOptions(s, s.HandCodes[slot])) return true;
  return false;
}

}  // namespace

HandLook LookAtHand(const MatchState& s, HandSlot first) {
  HandLook look;
  bool penaltyInOptions = false;
  for (int n = 1; n <= 10; ++n) penaltyInOptions = penaltyInOptions || CountsAsPenalty(s, s.NextOptions[n]);
  // Later slots overwrite earlier ones, so each kind keeps its highest slot: CHK at slots 10 and
  // 13 with first 9 gives index 5.
  for (HandSlot slot = first; slot < first + 8; ++slot) {
    const CardCode c = s.HandCodes[slot];
    const int index = slot - first + 1;
    if (c == PeriodCardCode) look.periodIndex = index;
    if (CountsAsPenalty(s, c)) look.index[PenaltyPick] = index;
    else if (std::find(LookedAt.begin(), LookedAt.end(), c) != LookedAt.end()) look.index[static_cast<std::size_t>(c)] = index;
  }
  for (CardCode k : LookedAt) {
    const bool offered = k == PenaltyPick ? penaltyInOptions : InOptions(s, k);
    // A kind is available only when it is both offered and held.
    look.available[static_cast<std::size_t>(k)] = offered && look.at(k) != 0;
  }
  return look;
}

// Works on r.after, a copy of the input state; the input itself is never written.
FollowUpChoice FollowUp(const MatchState& state, forms::Chance& chance, const FollowUpContext& context) {
  FollowUpChoice r;
  r.step = context.step;
  MatchState& s = r.after;
  s = state;
  s.CompState = CompStateWord::Cplay;
  s.CompMatesPhase = false;
  // When none of slots 9..16 is among the options, the captain passes to its team-mates and opens
  // the mates phase, in which MateFollowUp weighs the team's habits.
  if (!AnyInOptions(s, 9)) {
    s.CompNextSlot = 0;
    if (context.comVsCom) r.step = CombatCompStepWord::ComP1nothing;
    s.CompMatesPhase = true;
    r.end = End::MatesFollowUp;
    return r;
  }
  if (HandBackDue(s)) {
    // The hand-back happens 7 draws in 10, on every draw but 2, 5 and 9.
    const int d = chance.uniform(10);
    if (d != 2 && d != 5 && d != 9) {
      s.CompNextSlot = 0;
      r.end = End::HandBack;
      return r;
    }
  }
  // A kept follow-up, CompNextSlot 1..8 relative to the captain's hand, goes down first if its
  // card is still among the options.
  if (s.CompNextSlot >= 1 && s.CompNextSlot <= 8 && InOptions(s, s.HandCodes[8 + s.CompNextSlot]))
    return Put(r, End::KeptFollowUp, 8 + s.CompNextSlot);
  // A follow-up the new options do not allow is dropped: kept on, it would go down turns later in place
  // of whatever the situation calls for.
  s.CompNextSlot = 0;

  HandLook look = LookAtHand(s, 9);
  if (const int n = WrapOrIcing(s, 9)) return Put(r, End::PutDown, 8 + n);
  if (look.has(RCVR) && s.PlayVariant == 1) {
    if (look.has(DOZ)) return Put(r, End::PutDown, 8 + look.at(DOZ));
    if (look.has(DNZ)) return Put(r, End::PutDown, 8 + look.at(DNZ));
  }
  if (const int n = DefendingIntents(s, look, chance)) return Put(r, End::PutDown, 8 + n);
  // CaptainAnswers runs before TeamStep so that its drops, narrowed options and veto shape the
  // team's choice.
  CaptainAnswers(s, look, chance);
  const TeamChoice team = TeamStep(s, context.team, PrefHand::Captain, look);
  if (team.periodCard) return Put(r, End::PeriodCard, 8 + team.index);
  if (team.index != 0) return Put(r, End::PutDown, 8 + team.index);
  // On a two-sided board, a vetoed captain hands the turn to the team-mates with the ComDontPlay
  // step instead of asking CompChooseCard.
  if (context.twoSided && s.CompVetoMark == CompVetoWord::ComDontPlay) {
    r.step = CombatCompStepWord::ComDontPlay;
    r.end = End::MatesFollowUp;
    return r;
  }
  r.end = End::ChooseCard;
  return r;
}

// The team-mates' counterpart, working on slots 25..32 with offset 24.
FollowUpChoice MateFollowUp(const MatchState& state, forms::Chance& chance, const FollowUpContext& context) {
  FollowUpChoice r;
  r.step = context.step;
  MatchState& s = r.after;
  s = state;
  s.CompState = CompStateWord::Cplay;
  // With the computer on both sides, nothing playable and no card yet this turn, the captain's
  // step decides. After ComP1nothing the team-mates discard; after ComDontPlay their turn comes
  // straight away.
  if (context.comVsCom && !AnyInOptions(s, 25) && s.CardsThisTurn == 0) {
    if (r.step == CombatCompStepWord::ComP1nothing) {
      r.step = CombatCompStepWord::ComTeamDiscard;
      r.end = End::MateTurn;
      return r;
    }
    if (r.step == CombatCompStepWord::ComDontPlay) {
      r.end = End::MateTurn;
      return r;
    }
  }
  if (HandBackDue(s)) {
    const int d = chance.uniform(10);
    // The team-mates hand back only 4 draws in 10, against the captain's 7.
    if (d == 3 || d == 7 || d == 8 || d == 10) {
      r.end = End::HandBack;
      return r;
    }
  }
  HandLook look = LookAtHand(s, 25);
  // The Period card is hidden from the look while the user serves a penalty or the options are in
  // the offensive zone.
  if (s.PenaltyState == PenaltyStateWord::pyrPunis || s.OptionsZone == OptionsZoneWord::OZ) look.periodIndex = 0;
  if (const int n = WrapOrIcing(s, 25)) return Put(r, End::PutDown, 24 + n);
  if (InCompDefendingZone(s)) {
    bool penaltyInOptions = false, penaltyHeld = false;
    for (int n = 1; n <= 10; ++n) penaltyInOptions = penaltyInOptions || IsPenaltyCard(s.NextOptions[n]);
    for (HandSlot slot = 25; slot <= 32; ++slot) penaltyHeld = penaltyHeld || IsPenaltyCard(s.HandCodes[slot]);
    // The user's check also prompts a dump when a penalty is offered but the team-mates hold none.
    // The full penalty range applies here.
    const bool userCheck = s.TableKind == CHK && s.CardSide == TurnCode::PlyrTurn && penaltyInOptions && !penaltyHeld;
    if (std::find(MatesDumpTables.begin(), MatesDumpTables.end(), s.TableKind) != MatesDumpTables.end() || userCheck) {
      if (look.has(DOZ)) return Put(r, End::PutDown, 24 + look.at(DOZ));
      if (look.has(DNZ)) return Put(r, End::PutDown, 24 + look.at(DNZ));
    }
  }
  if (const int n = DefendingIntents(s, look, chance)) return Put(r, End::PutDown, 24 + n);
  MatesAnswers(s, look, chance);
  // Any kept follow-up is dropped once the team-mates reach this point.
  s.CompNextSlot = 0;
  // The team's habits apply only in the mates phase, which FollowUp opens when the captain has
  // nothing playable.
  if (s.CompMatesPhase) {
    const TeamChoice team = TeamStep(s, context.team, PrefHand::Mates, look);
    if (team.periodCard) return Put(r, End::PeriodCard, 24 + team.index);
    if (team.index != 0) return Put(r, End::PutDown, 24 + team.index);
  }
  if (!context.twoSided) {
    r.end = End::ChooseCard;
    return r;
  }
  // A team-mates' veto turns the step into ComTeamDiscardXXX, unless the captain had nothing to
  // play.
  if (s.CompVetoMark == CompVetoWord::ComTMnoPlay && r.step != CombatCompStepWord::ComP1nothing)
    r.step = CombatCompStepWord::ComTeamDiscardXXX;
  r.end = End::MateTurn;
  return r;
}

}  // namespace game
