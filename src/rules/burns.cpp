/*
 * Settles a burned card and judges stalling. ResolveBurn drives it all: it resets or keeps the
 * burn streak, puts the card on the pile, counts the streak, then either hands the turn over or,
 * with the streak at the stalling limit, runs StallingTest and CallStalling. StreakTableKey and
 * StreakPlayTotal carry from one burn to the next, so each burn is judged against the one before
 * it.
 */
#include "rules/burns.h"

#include <array>
#include <initializer_list>

#include "board/turn_kit.h"
#include "match/turn_flow.h"
#include "presentation/rink_presentation.h"
#include "rules/next_options.h"
#include "rules/rules_engine.h"
#include "rules/zone_kit.h"
#include "shared/card_table.h"
#include "shared/globals.h"
#include "shared/picture_library.h"

namespace game {

namespace {

using P = PlayCodeWord;

// Conditions a RebuiltRow can carry, tested by Applies; the four pass conditions hold only while
// OptionsZone is NZ or OZ.
enum class When {
  Always,
  TagNZ,
  TagDZ,
  TagOZ,
  DumpFromAnEnd,     // ZoneBefore an end zone
  AfterPenaltyShot,  // PrevCardCode "PST"
  PassIntoZone,      // tag NZ or OZ, a pass into the attacked zone
  PassEndsInNZ,      // tag NZ or OZ, a pass that ends in the neutral zone
  PassInsideZone,    // tag NZ or OZ, a pass inside the attacked zone
  PassOther,         // tag NZ or OZ, any other pass
  BreakawayFoul,     // PrevCardCode "BRK" and PenaltyStage 0
};

// Zero cells end both arrays early: a zero kind matches nothing and zero entries are skipped when
// the list is built.
struct RebuiltRow {
  std::array<CardCode, 10> kinds;  // 0: no more
  When when;
  std::array<CardCode, 10> entries;
};

constexpr CardCode FO = FaceOffCode;

// First match wins; the rows are the answer lists' (not the follow-ups').
constexpr std::array<RebuiltRow, 29> RebuiltRows{{
    {{11}, When::Always, {18, 20, 21, 36, 38}},
    {{12}, When::Always, {25, 31, 32, 34}},
    {{13}, When::TagNZ, {13, 16, 37, 29, 30, 31, 32, 33, 34}},
    {{13}, When::TagDZ, {13, 37, 29, 30, 31, 32, 33, 34}},
    {{13}, When::TagOZ, {13, 15, 16, 37, 29, 30, 31, 32, 33, 34}},
    {{14, 19, 25, 26, 29, 30, 33, 38, 39, 41}, When::Always, {FO}},
    {{15}, When::Always, {26, 37, 20}},
    {{16}, When::DumpFromAnEnd, {19, 26, 37, 20}},
    {{16}, When::Always, {19, 26, 37}},
    {{17, 20}, When::Always, {13, 37}},
    {{18}, When::AfterPenaltyShot, {FO}},
    {{18}, When::Always, {13, 37, 42}},
    {{21}, When::Always, {27, 37}},
    {{22}, When::Always, {37}},
    {{23}, When::Always, {13, 29, 30, 31, 32, 33, 34}},
    {{24}, When::Always, {13, 25, 29, 30, 31, 32, 33, 34}},
    {{27}, When::PassIntoZone, {20, 22, 25}},
    {{27}, When::PassEndsInNZ, {20, 22, 41}},
    {{27}, When::PassInsideZone, {20, 22}},
    {{27}, When::PassOther, {}},
    {{27}, When::TagDZ, {20, 22}},
    {{28}, When::Always, {18, 38}},
    {{31, 32, 34}, When::BreakawayFoul, {28, FO}},
    {{31, 32, 34}, When::Always, {FO}},
    {{36}, When::Always, {13, 37, 42}},
    {{37}, When::Always, {13, 29, 30, 31, 32, 33, 34}},
    {{40}, When::Always, {18, 21, 26, 36, 38}},
    {{42}, When::Always, {18, 36, 38}},
    {{43}, When::Always, {18, 20, 21, 36, 38}},
}};

bool OneOf(PlayCodeWord play, std::initializer_list<PlayCodeWord> words) {
  for (PlayCodeWord w : words)
    if (w == play) return true;
  return false;
}

// Row order matters here: for kind 27 under an NZ or OZ tag, a pass in none of the three play
// lists falls to PassOther and its empty answer list, while under a DZ tag every pass row fails
// and the TagDZ row applies.
bool Applies(When when, const MatchState& s) {
  const OptionsZoneWord tag = s.OptionsZone;
  const bool forward = tag == OptionsZoneWord::NZ || tag == OptionsZoneWord::OZ;
  switch (when) {
    case When::Always: return true;
    case When::TagNZ: return tag == OptionsZoneWord::NZ;
    case When::TagDZ: return tag == OptionsZoneWord::DZ;
    case When::TagOZ: return tag == OptionsZoneWord::OZ;
    case When::DumpFromAnEnd: return s.ZoneBefore == PuckZoneWord::LEFTzone || s.ZoneBefore == PuckZoneWord::RIGHTzone;
    case When::AfterPenaltyShot: return s.PrevCardCode == kind::PST;
    case When::PassIntoZone:
      return forward && OneOf(PassPlay(s), {P::PASSLft, P::NzPSSBluLeft, P::NzPSSBluRght, P::PASSRght});
    case When::PassEndsInNZ:
      return forward && OneOf(PassPlay(s), {P::NZLftPssNZRght, P::NZRghtPssNZLft, P::NZPSSLft, P::NZPSSRght});
    case When::PassInsideZone:
      return forward && OneOf(PassPlay(s), {P::LeftPSSLeft, P::RghtPSSRght, P::OZPSSLeft, P::OZPSSRight});
    case When::PassOther: return forward;
    case When::BreakawayFoul: return s.PrevCardCode == kind::BRK && s.PenaltyStage == 0;
  }
  return false;
}

// The first row that lists the table kind and whose condition holds wins, so a conditional row
// must come before its kind's Always row. A kind listed in no row gives null.
const RebuiltRow* RowOf(const MatchState& s) {
  const CardCode kind = KindOf(s.TableKind);
  for (const RebuiltRow& row : RebuiltRows)
    for (CardCode k : row.kinds)
      if (k != 0 && k == kind && Applies(row.when, s)) return &row;
  return nullptr;
}

// The hand places of a side: its captain's and its team-mates'.
std::array<HandSlot, 16> SlotsOf(TurnCode side) {
  // Cells 0..7 take the captain's places and 8..15 the team-mates': 1..8 and 17..24 for the
  // player, 9..16 and 25..32 for any other side.
  std::array<HandSlot, 16> slots{};
  const int captain = side == TurnCode::PlyrTurn ? 1 : 9;
  const int mates = side == TurnCode::PlyrTurn ? 17 : 25;
  for (int i = 0; i < 8; ++i) {
    slots[static_cast<std::size_t>(i)] = captain + i;
    slots[static_cast<std::size_t>(8 + i)] = mates + i;
  }
  return slots;
}

TurnCode OtherSide(TurnCode side) {
  if (side == TurnCode::PlyrTurn) return TurnCode::CompTurn;
  if (side == TurnCode::CompTurn) return TurnCode::PlyrTurn;
  return TurnCode::na;
}

}  // namespace

int StallingLimit(int burnLimitTag) { return burnLimitTag >= 8 && burnLimitTag <= 13 ? burnLimitTag : 0; }

// Example: entries {13, 37} give list[1] = 13, list[2] = 37 and list[3..16] = 13. When the row's
// entries are all zero, or no row applies, the whole list stays 0.
OneBased<CardCode, 16> RebuiltAnswers(const MatchState& s) {
  OneBased<CardCode, 16> list;
  list.fill(0);
  const RebuiltRow* row = RowOf(s);
  if (!row) return list;
  int i = 0;
  for (CardCode k : row->entries)
    if (k != 0) list[++i] = k;
  for (int e = 2; e <= 16; ++e)
    if (list[e] == 0) list[e] = list[1];
  return list;
}

// Stops at the first held kind found; in two-human mode a held 14 or 39 is passed over before any
// comparison.
bool HoldsAnyOf(const MatchState& s, TurnCode side, const OneBased<CardCode, 16>& kinds, bool twoHumans) {
  if (side != TurnCode::PlyrTurn && side != TurnCode::CompTurn) return false;
  for (HandSlot slot : SlotsOf(side)) {
    const CardCode held = s.HandCodes[slot];
    if (twoHumans && (held == 14 || held == 39)) continue;
    for (int e = 1; e <= 16; ++e)
      if (held == kinds[e]) return true;
  }
  return false;
}

// A card side that names neither player nor computer falls back to the side in turn.
TurnCode StallingSide(bool cheatTableSide, bool cheatOtherSide, TurnCode cardSide, TurnCode turnSide) {
  TurnCode side = cardSide;
  if (cheatTableSide && cheatOtherSide) side = turnSide;
  else if (cheatOtherSide) side = OtherSide(cardSide);
  if (side != TurnCode::PlyrTurn && side != TurnCode::CompTurn) side = turnSide;
  return side;
}

bool TestsAgain(int draw) { return draw == 2 || draw == 5 || draw == 7 || draw == 8; }

// Plays by both sides in all three zones; a total unchanged since the last burn means no card was
// played between the two burns.
int Burns::PlayTotal() const {
  const auto& s = state;
  return s.PlyrDZPlays + s.CompDZPlays + s.PlyrNZPlays + s.CompNZPlays + s.PlyrOZPlays + s.CompOZPlays;
}

// The reset checks run before CountTheStreak, which overwrites the key and total they compare
// against. On a fresh table card the first burn leaves the streak at 0 and each further burn adds
// 1, so with a limit of 8 the ninth burn in a row is the one tested.
void Burns::ResolveBurn() {
  auto& s = state;
  const bool penaltyRuns = s.PenaltyState == PenaltyStateWord::pyrPunis || s.PenaltyState == PenaltyStateWord::comPunis;
  if (penaltyRuns || s.TableKey != s.StreakTableKey) s.BurnStreak = 0;
  s.BurnPlayTotal = PlayTotal();
  if (s.TableKey == s.StreakTableKey && s.BurnPlayTotal != s.StreakPlayTotal) s.BurnStreak = 0;
  const int limit = StallingLimit(s.BurnLimitTag);

  // In combat mode a computer captain's burn slot 1..8 reads places 9..16, slot 3 reading place
  // 11; in every other case PickedKey stays as it was already set.
  if (s.BurnSideTag == BurnSideWord::BURNcardP && s.BurnSlot >= 1 && s.BurnSlot <= HandSlots) {
    state.PickedKey = s.HandKeys[s.BurnSlot];
  } else if (s.BurnSideTag == BurnSideWord::BURNcardC && session().CombatMode && !s.CompMatesPhase && s.BurnSlot >= 1 &&
             s.BurnSlot <= 8) {
    state.PickedKey = s.HandKeys[s.BurnSlot + 8];
  }
  ToThePile();
  s.DiscardPileCount += 1;
  if (s.BurnSideTag == BurnSideWord::BURNcardP) {
    s.MateLastDiscard = state.PickedKey;
  } else if (s.BurnSideTag == BurnSideWord::BURNcardC) {
    state.CompDiscards += 1;
    s.CompLastDiscard = state.PickedKey;
    if (!session().CombatMode) s.CardsToRefill = 1;  // the computer is owed the card it burned
  }
  s.DiscardDone = false;
  s.BurnSlot = 0;
  state.PickedKey = NoCardKey;
  s.NextOpsStep[1] = 0;
  s.CompDeciding = false;

  if (!penaltyRuns) CountTheStreak();
  bool stalling = false;
  // With a stalling penalty already due, a 1..10 draw goes into BurnSlot: a re-test draw clears
  // the due mark and sets DelayAgain, any other draw zeroes the streak so the check below finds no
  // stalling.
  if (s.BurnStreak >= limit && !penaltyRuns) {
    if (s.StallPenaltyDue) {
      const int draw = Draw(10);
      s.BurnSlot = draw;
      if (TestsAgain(draw)) {
        s.StallPenaltyDue = false;
        s.DelayAgain = true;
      } else {
        s.BurnStreak = 0;
      }
    }
    if (s.BurnStreak >= limit) {
      StallingTest();
      stalling = true;
    }
  }
  board.ImgDscrd.refresh();
  board.ImgScrCom.refresh();
  if (stalling) CallStalling();
  else HandOver();
}

// The burned card's picture goes on the pile and its kind is counted; a Period card or an unknown key
// leaves the pile as it was.
void Burns::ToThePile() {
  auto& b = board;
  b.ImgDscrd.setEnabled(true);
  b.PixDscrd.setEnabled(true);
  b.ImgDscrd.setVisible(true);
  b.PixDscrd.setVisible(true);
  const CardIndex index = CardIndexOfKey(state.PickedKey);
  // The pile controls are already shown; index 0 or a kind without a counter stops here and leaves
  // the pile picture as it was.
  int* used = index ? UsedCounter(state.Used, cardKind(index).code()) : nullptr;
  if (!used) return;
  *used += 1;
  b.PicDBrastru.setPicture(library::CardFace(index));
  b.ImgDscrd.setPicture(b.PicDBrastru.picture());
  b.PixDscrd.cls();
  // The face is painted at 0.52 of its scale size: a picture 1000 wide is painted 520 wide.
  b.PixDscrd.paintPicture(b.PicDBrastru.picture(), 0, 0, b.PicDBrastru.scaleWidth() * 0.52,
                          b.PicDBrastru.scaleHeight() * 0.52);
}

// A burn on the same table card, with no card played since the last one, adds to the streak; a burn while
// a penalty shot is on the table does not.
void Burns::CountTheStreak() {
  auto& s = state;
  // Whether or not the streak grows, the key and play total become the reference for the next
  // burn.
  if (s.TableKey == s.StreakTableKey && s.BurnPlayTotal == s.StreakPlayTotal && s.TableKind != kind::PST) s.BurnStreak += 1;
  s.StreakTableKey = s.TableKey;
  s.StreakPlayTotal = s.BurnPlayTotal;
}

// NextOptions serves twice: as it stands, to test the table card's side, then replaced by the
// rebuilt answers, to test the other side. The two marks are only set here and keep their value
// until CallStalling clears them. A punished PenaltyState makes later burns reset the streak
// instead of counting it.
void Burns::StallingTest() {
  auto& s = state;
  const bool twoHumans = session().CombatMode && session().MatchMode == MatchModeWord::HUMvsHUM;
  if (HoldsAnyOf(s, s.CardSide, s.NextOptions, twoHumans)) s.CheatTableSide = true;
  s.NextOptions = RebuiltAnswers(s);
  s.CardsThisTurn = 0;
  if (HoldsAnyOf(s, OtherSide(s.CardSide), s.NextOptions, false)) s.CheatOtherSide = true;
  const TurnCode side = StallingSide(s.CheatTableSide, s.CheatOtherSide, s.CardSide, s.TurnSide);
  if (side == TurnCode::PlyrTurn) s.PenaltyState = PenaltyStateWord::pyrPunis;
  if (side == TurnCode::CompTurn) s.PenaltyState = PenaltyStateWord::comPunis;
  s.StallPenaltyDue = true;
}

// Each branch gives the turn to the side that did not burn and clears BurnSideTag, so a repeated
// call falls to the na case and does nothing.
void Burns::HandOver() {
  auto& s = state;
  s.BurnSlot = 0;
  switch (s.BurnSideTag) {
    case BurnSideWord::BURNcardC:
      s.CompNeedsCards = true;
      s.CompMatesPhase = false;
      s.TurnSide = TurnCode::PlyrTurn;
      s.CompMayPlay = false;
      s.CompState = CompStateWord::waiting;
      s.CardsThisTurn = 0;
      s.BurnSideTag = BurnSideWord::na;
      turnFlow().DispatchTurn();
      break;
    case BurnSideWord::BURNcardP: {
      s.PlyrNeedsCards = true;
      s.PlyrTurnDone = false;
      s.TurnSide = TurnCode::CompTurn;
      s.CardsThisTurn = 0;
      s.BurnSideTag = BurnSideWord::na;
      if (session().CombatMode) {
        turnFlow().DispatchTurn();
        break;
      }
      // Against the computer, a play still on show or a face-off being staged hands the turn on when it
      // ends. A face-off whose staging has already ended or handed over would hand nothing on: the hub
      // runs now.
      const bool faceOffWaits = s.FaceOffStaged && !(s.FaceOffSpot == FaceOffSpotCode::NZCtrIce &&
                                                     s.PuckNowCode != PuckNowWord::FOdone);
      // A play still on show, or a staged face-off that will hand on, leaves the dispatch to them;
      // only a dispatch from here clears the first-frame flag.
      if (s.PlayCode != PlayCodeWord::NoPuckMove || (faceOffWaits && presentation().FaceOffHandsOn())) break;
      s.GameFlags[flag::FirstFrame] = false;
      turnFlow().DispatchTurn();
      break;
    }
    case BurnSideWord::none:
    case BurnSideWord::na: break;
  }
}

// The side found stalling is penalised: a face-off follows, and a new limit is drawn.
void Burns::CallStalling() {
  // The table card becomes PTYCC with the face-off as its only answer, the old card's code kept in
  // PrevCardCode, and the marks and streak start over. BurnLimitTag 0 makes the stalling limit 0
  // until a tag is set again. Pose 31 is kept; any other pose is dropped.
  auto& s = state;
  s.PenaltyMode = PenaltyModeWord::Ptygive;
  s.BurnLimitTag = 0;
  s.PrevCardCode = CardCodeOfKey(s.TableKey);
  s.TableKind = kind::PTYCC;
  s.NextOptions.fill(FaceOffCode);
  s.CheatTableSide = s.CheatOtherSide = false;
  if (s.PoseIndex != 31) {
    s.PoseIndex = 100;
    s.PoseBlinking = false;
  }
  ShowFaceOffAlone(s, board);
  s.BurnSlot = 0;
  s.CardsThisTurn = 0;
  s.NextOpsStep[1] = 0;
  s.BurnStreak = 0;
  rules().StallPenalty();
}

}  // namespace game
