/*
 * Turns the card just put on the table into a play. FollowOutRink first puts the puck back in from
 * where it left the rink; ResolvePlay then sets or clears the referee's quip, clears the board's
 * lights and face-off staging, moves the puck for the previous whistle and for a face-off dot, and
 * derives PlaySituation with SituationOf. The situation picks the zone handler in CallHandler, and
 * a card no handler resolves ticks the play clock instead. The puck's place lives in the flags
 * PuckAtLeft, PuckInNZ and PuckAtRight, read against EndsTable for the side in turn.
 */
#include "rules/card_resolution.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <span>

#include "match/turn_flow.h"
#include "rules/zone_kit.h"
#include "rules/zone_rules.h"
#include "services/side_screens.h"
#include "shared/draws.h"
#include "shared/globals.h"
#include "shared/picture_library.h"

namespace game {

namespace {

enum class ZonePart { Def, Ntr, Off };

// How the two ends look to the side in turn: side 1 defends the left end under "ODD".
struct EndsSeen {
  TurnCode side;
  SideLayoutWord layout;
  ZonePart left;
  ZonePart right;
};
// Each layout gives the two sides opposite ends: under EVEN the player attacks the left end and
// the computer defends it.
constexpr std::array<EndsSeen, 4> EndsTable{{
    {TurnCode::PlyrTurn, SideLayoutWord::ODD, ZonePart::Def, ZonePart::Off},
    {TurnCode::PlyrTurn, SideLayoutWord::EVEN, ZonePart::Off, ZonePart::Def},
    {TurnCode::CompTurn, SideLayoutWord::ODD, ZonePart::Off, ZonePart::Def},
    {TurnCode::CompTurn, SideLayoutWord::EVEN, ZonePart::Def, ZonePart::Off},
}};

// Null for a side or layout outside the table, such as a side of na.
const EndsSeen* EndsOf(TurnCode side, SideLayoutWord layout) {
  for (const EndsSeen& e : EndsTable)
    if (e.side == side && e.layout == layout) return &e;
  return nullptr;
}

// C when the side in turn has the puck, B otherwise.
SituationCode SituationFor(ZonePart part, bool followsUp) {
  switch (part) {
    case ZonePart::Def: return followsUp ? SituationCode::DefZoneC : SituationCode::DefZoneB;
    case ZonePart::Ntr: return followsUp ? SituationCode::NtrZoneC : SituationCode::NtrZoneB;
    case ZonePart::Off: return followsUp ? SituationCode::OffZoneC : SituationCode::OffZoneB;
  }
  return SituationCode::na;
}

// The flag of the end a side defends or attacks; none for a side that is neither.
bool* EndFlag(MatchState& s, TurnCode side, ZonePart part) {
  const EndsSeen* ends = EndsOf(side, s.SideLayout);
  if (!ends) return nullptr;
  return ends->left == part ? &s.PuckAtLeft : &s.PuckAtRight;
}

bool OneOf(CardCode code, std::span<const CardCode> codes) {
  return std::find(codes.begin(), codes.end(), code) != codes.end();
}

// Cards that stop play (goals, face-offs, icing, offside, out of the rink, penalties, two-line passes)
// leave the referee without a quip; the stoppages but the goals and face-offs also silence the referee
// figure.
constexpr std::array<CardCode, 13> WhistleKinds{kind::DS,     kind::FO,     kind::ICG,    kind::OS,     kind::OOR,
                                                 kind::PTYCC,  kind::PTYELB, kind::PTYHK,  kind::PTYINT, kind::PTYRGH,
                                                 kind::PTYTRP, kind::SCRS,   kind::TLP};
constexpr std::array<CardCode, 10> StoppageKinds{kind::ICG,    kind::OS,     kind::OOR,    kind::PTYCC,  kind::PTYELB,
                                                 kind::PTYHK,  kind::PTYINT, kind::PTYRGH, kind::PTYTRP, kind::TLP};

// Indexed by a 1..10 draw less one.
constexpr std::array<const char*, 10> RefereeQuips{
    "Je vous surveille", "J'ai tout vu",   "Patinez, vous-là",   "Retenez pas",    "Prudence",
    "On se calme",       "Ça j'ai pas vu", "Suivez la Rondelle", "C'est légal ça", "Bâton plus bas",
};

}  // namespace

// The flags are read left, neutral, right, each overriding the one before, so the right end wins
// when several are set. With no ends, no side in possession or no flag set, the previous situation
// stands. Example: player in turn under ODD, puck at the right, player in possession: the right
// end is Off and the side follows up, giving OffZoneC.
SituationCode SituationOf(const MatchState& s) {
  const EndsSeen* ends = EndsOf(s.TurnSide, s.SideLayout);
  const bool possession = s.PossessionSide == TurnCode::PlyrTurn || s.PossessionSide == TurnCode::CompTurn;
  if (!ends || !possession) return s.PlaySituation;
  ZonePart part = ZonePart::Ntr;
  if (s.PuckAtLeft) part = ends->left;
  if (s.PuckInNZ) part = ZonePart::Ntr;
  if (s.PuckAtRight) part = ends->right;
  if (!s.PuckAtLeft && !s.PuckInNZ && !s.PuckAtRight) return s.PlaySituation;
  return SituationFor(part, s.PossessionSide == s.TurnSide);
}

// Places the puck for the previous card's whistle: an offside moves it to the neutral zone only
// while PuckNowCode still says OffSide, DS and SCRS send it to centre ice, and icing marks the end
// the possessing side attacks. Flags already set are not cleared here.
void CarryOverWhistle(MatchState& s) {
  if (s.PrevCardCode == kind::OS) {
    if (s.PuckNowCode == PuckNowWord::OffSide) s.PuckInNZ = true;
  } else if (s.PrevCardCode == kind::DS || s.PrevCardCode == kind::SCRS) {
    s.PuckInNZ = true;
    s.FaceOffSpot = FaceOffSpotCode::NZCtrIce;
  } else if (s.PrevCardCode == kind::ICG) {
    if (bool* flag = EndFlag(s, s.PossessionSide, ZonePart::Off)) *flag = true;
  }
}

// All three flags are cleared first, so at most one place is set afterwards; a kind or DOZ play
// not listed sets none, and SituationOf then keeps the previous situation.
void BringPuckBackIn(MatchState& s) {
  using P = PlayCodeWord;
  s.PuckInNZ = s.PuckAtRight = s.PuckAtLeft = false;
  const CardCode from = s.OutOfRinkFrom;
  if (from == kind::RBD || from == kind::SLP)
    if (bool* flag = EndFlag(s, s.PossessionSide, ZonePart::Def)) *flag = true;
  if (from == kind::DNZ) s.PuckInNZ = true;
  if (from == kind::DOZ && (s.LastPlayCode == P::DOZciRght || s.LastPlayCode == P::DOZciLeft))
    if (bool* flag = EndFlag(s, s.DumpSide, ZonePart::Off)) *flag = true;
  if (from == kind::DOZ && (s.LastPlayCode == P::DOZ0to10tp || s.LastPlayCode == P::DOZ0to10Btm ||
                        s.LastPlayCode == P::DOZBtm10to0 || s.LastPlayCode == P::DOZTop10to0))
    s.PuckInNZ = true;
}

void CardResolution::FollowOutRink() {
  BringPuckBackIn(state);
  ResolvePlay();
}

// The quip is drawn before the stoppage branches clear it, and possession defaults to the side in
// turn before SituationOf needs it; CarryOverWhistle reads PrevCardCode before the opening
// face-off check clears it.
void CardResolution::ResolvePlay() {
  const CardCode kind = KindOf(state.TableKind);
  RefereeQuip();
  if (kind == kind::DS || kind == kind::SCRS) {
    board.ImgREFLR.setToolTipText("");
    state.LastPlayCode = GoalMarkOf(state.TurnSide);
  } else if (kind == kind::FO) {
    board.ImgREFLR.setToolTipText("");
  } else if (OneOf(kind, StoppageKinds)) {
    board.ImgREFLR.setToolTipText("");
    board.ImgJoueurREF.setToolTipText("");
  }
  // RefereeQuip sets text only in variant 2, so in variant 1 a computer card that opens its turn
  // clears any quip left from before.
  if (state.PlayVariant == 1 && state.CardSide == TurnCode::CompTurn && state.CardsThisTurn == 1)
    board.ImgREFLR.setToolTipText("");

  if (session().CombatMode) ClearTwoSidedBoard();
  if (state.CardLightsOn) {
    for (int n = 1; n <= 8; ++n) board.ImgValide(n).setVisible(false);
    board.ShapeValide.setVisible(false);
    state.CardLightsOn = false;
  }
  board.ShapeValide.setVisible(false);
  board.ImgJoueurREF.setTag("");

  if (state.PossessionSide == TurnCode::na) state.PossessionSide = state.TurnSide;
  // PathDir is reset only when a play was still moving; the play code and first frame are then
  // cleared for the handler's new play.
  if (state.PlayCode != PlayCodeWord::NoPuckMove) state.PathDir = PathDirWord::NA;
  state.ZoomFrame = 0;
  state.PlayCode = PlayCodeWord::NoPuckMove;
  state.GameFlags[flag::FirstFrame] = false;

  // Any card but a face-off ends the face-off staging and its circle light.
  if (kind != kind::FO) {
    state.FaceOffSpot = FaceOffSpotCode::NonApp;
    state.FaceOffStaged = false;
    if (board.TimerFOCircum.enabled()) {
      board.TimerFOCircum.setEnabled(false);
      state.FOLightStep = 0;
      board.ShapeCircumFO.setVisible(false);
    }
  }
  state.NextOpsStep[1] = 0;
  if (kind == kind::FO) {
    state.FaceOffStaged = true;
    // The face-off after a penalty shot is at centre ice.
    if (state.PenaltyShotFaceOff) {
      state.FaceOffSpot = FaceOffSpotCode::NZCtrIce;
      state.PenaltyShotFaceOff = false;
    }
  }

  CarryOverWhistle(state);
  // The opening face-off of the exercise.
  if (state.FaceOffSpot == FaceOffSpotCode::NZCtrIce && state.FaceOffCue == FaceOffCueWord::FO) {
    state.PuckInNZ = true;
    state.PuckNowCode = PuckNowWord::FOdone;
    state.PrevCardCode = 0;
    state.PuckZone = PuckZoneWord::NEUTzone;
  }
  if (kind == kind::FO) {
    const FaceOffSpotCode spot = state.FaceOffSpot;
    if (spot == FaceOffSpotCode::FORightTop || spot == FaceOffSpotCode::FORightBtm) state.PuckAtRight = true;
    if (spot == FaceOffSpotCode::FOLeftTop || spot == FaceOffSpotCode::FOLeftBtm) state.PuckAtLeft = true;
    // A penalty called before any play of the exercise sends the face-off to a neutral-zone dot while the
    // puck has no place yet: the dot gives it one, or no zone handler would take the card.
    const bool neutralDot = spot == FaceOffSpotCode::NZTL || spot == FaceOffSpotCode::NZBL ||
                            spot == FaceOffSpotCode::NZTR || spot == FaceOffSpotCode::NZBR;
    if (neutralDot && !state.PuckAtLeft && !state.PuckAtRight) state.PuckInNZ = true;
  }

  state.PlaySituation = SituationOf(state);
  state.NextFaceOff = text(state.PlaySituation);
  // Cleared once the puck's place is known from it.
  state.OutOfRinkFrom = 0;
  // A puck out of the rink takes its side from the flags, the last one set winning as in
  // SituationOf.
  if (state.PuckSide == PuckSideWord::OutRink) {
    if (state.PuckAtLeft) state.PuckSide = PuckSideWord::LeftPck;
    if (state.PuckInNZ) state.PuckSide = PuckSideWord::PckNZ;
    if (state.PuckAtRight) state.PuckSide = PuckSideWord::RghtPck;
  }
  state.ZoneNow = state.PuckZone;
  CallHandler();
}

// Only the first card of a computer turn in variant 2 gets a quip, and a whistle card never does.
void CardResolution::RefereeQuip() {
  if (state.PlayVariant != 2 || state.CardSide != TurnCode::CompTurn || state.CardsThisTurn != 1) return;
  if (OneOf(KindOf(state.TableKind), WhistleKinds)) return;
  board.ImgREFLR.setToolTipText(RefereeQuips[static_cast<std::size_t>(Draw(10) - 1)]);
}

// Disables both sides' hand images and turns them to the team backs, then disables the puck, pile,
// score and pack controls.
void CardResolution::ClearTwoSidedBoard() {
  board.TmrHmnsBlnk.setEnabled(false);
  for (int n = 1; n <= 8; ++n) {
    for (auto* hand : {&board.Img1Human(n), &board.Img2Human(n)}) {
      hand->setEnabled(false);
      hand->setTag("");
    }
    board.Img1Human(n).setPicture(library::TeamBack(state.TeamBackPlyr));
    board.Img2Human(n).setPicture(library::TeamBack(state.TeamBackComp));
  }
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &board.Rondelix, &board.ImgDscrd, &board.PixDscrd, &board.ImgScrCom, &board.ImgScrPlyr, &board.PixScrCom,
           &board.PixScrPlyr, &board.ImgMenuezX2(0), &board.ImgMenuezX2(1), &board.imgPack})
    c->setEnabled(false);
  screens().StopButtonGlow();
  state.PackClickGuard = false;
}

// A card the chosen handler has no rule for, or a situation that names no handler, would leave the game
// waiting for a play that never comes: such a card leaves the puck where it is and the play clock ticks,
// so the turn goes on.
void CardResolution::CallHandler() {
  // CardResolved is cleared first so only this card's handler can set it. Handled counts every
  // card, Unresolved those left unresolved, including SituationCode na, which calls no handler.
  state.CardResolved = false;
  switch (state.PlaySituation) {
    case SituationCode::DefZoneC: zones().PlayDefZoneC(); break;
    case SituationCode::OffZoneC: zones().PlayOffZoneC(); break;
    case SituationCode::DefZoneB: zones().PlayDefZoneB(); break;
    case SituationCode::OffZoneB: zones().PlayOffZoneB(); break;
    case SituationCode::NtrZoneC: zones().PlayNtrZoneC(); break;
    case SituationCode::NtrZoneB: zones().PlayNtrZoneB(); break;
    case SituationCode::na: break;
  }
  Handled += 1;
  if (state.CardResolved) return;
  Unresolved += 1;
  turnFlow().TickClockPlay();
}

}  // namespace game
