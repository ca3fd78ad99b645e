/*
 * Implements ZoneKit and the free helpers the zone handlers share. These cover kind counters
 * reached through a member-pointer table, a table of face-off dots giving the skater's and rest
 * marker's places, and ends derived from SideLayout. They also keep home and visitor tallies and
 * write plays into state and board. ZonePrologue draws perm_, so it must run before e(),
 * FirstHalf, FourWay or ThreeWay read it.
 */
#include "rules/zone_kit.h"

#include <array>

#include "board/turn_kit.h"
#include "match/turn_flow.h"
#include "shared/globals.h"
#include "shared/picture_library.h"

namespace game {

namespace {

using Used = int UsedKinds::*;
// By CardCode 11..43; the six penalty cards share one counter, the Period card (35) has none.
constexpr std::array<Used, 33> UsedByCode{
    &UsedKinds::UsedBS,  &UsedKinds::UsedBRK, &UsedKinds::UsedCHK,  &UsedKinds::UsedDS,  &UsedKinds::UsedDNZ,
    &UsedKinds::UsedDOZ, &UsedKinds::UsedFO,  &UsedKinds::UsedHP,   &UsedKinds::UsedICG, &UsedKinds::UsedITCP,
    &UsedKinds::UsedMN,  &UsedKinds::UsedMP,  &UsedKinds::UsedNZ,   &UsedKinds::UsedOZ,  &UsedKinds::UsedOS,
    &UsedKinds::UsedOOR, &UsedKinds::UsedPSS, &UsedKinds::UsedPST,  &UsedKinds::UsedPTY, &UsedKinds::UsedPTY,
    &UsedKinds::UsedPTY, &UsedKinds::UsedPTY, &UsedKinds::UsedPTY,  &UsedKinds::UsedPTY, nullptr,
    &UsedKinds::UsedRBD, &UsedKinds::UsedRCVR, &UsedKinds::UsedSVE, &UsedKinds::UsedSCRS, &UsedKinds::UsedSLP,
    &UsedKinds::UsedTLP, &UsedKinds::UsedWA,  &UsedKinds::UsedWS,
};

// FaceOffPlacement: the face-off skater's and the rest marker's places at each dot, in twips of the rink
// picture.
struct FaceOffRow {
  // Dots without a row, such as NonApp, have no layout.
  FaceOffSpotCode spot;
  FaceOffLayout layout;
};
// Each layout holds the pose left/top, the marker word, the marker left/top and the zone word. Top
// dots put the skater at top 120 and bottom dots at 2040.
constexpr std::array<FaceOffRow, 9> FaceOffPlacementRows{{
    {FaceOffSpotCode::NZCtrIce, {3540, 1200, PuckSideWord::PckNZ, 3900, 1800, PuckZoneWord::NEUTzone}},
    {FaceOffSpotCode::NZTL, {2880, 120, PuckSideWord::PckNZ, 3240, 1200, PuckZoneWord::NEUTzone}},
    {FaceOffSpotCode::NZBL, {2880, 2040, PuckSideWord::PckNZ, 3240, 3120, PuckZoneWord::NEUTzone}},
    {FaceOffSpotCode::NZTR, {4200, 120, PuckSideWord::PckNZ, 4560, 1200, PuckZoneWord::NEUTzone}},
    {FaceOffSpotCode::NZBR, {4200, 2040, PuckSideWord::PckNZ, 4560, 3120, PuckZoneWord::NEUTzone}},
    {FaceOffSpotCode::FOLeftTop, {1040, 120, PuckSideWord::LeftPck, 1400, 1090, PuckZoneWord::LEFTzone}},
    {FaceOffSpotCode::FOLeftBtm, {1040, 2040, PuckSideWord::LeftPck, 1440, 3000, PuckZoneWord::LEFTzone}},
    {FaceOffSpotCode::FORightTop, {6060, 120, PuckSideWord::RghtPck, 6400, 1090, PuckZoneWord::RIGHTzone}},
    {FaceOffSpotCode::FORightBtm, {6060, 2040, PuckSideWord::RghtPck, 6360, 2880, PuckZoneWord::RIGHTzone}},
}};

}  // namespace

int* UsedCounter(UsedKinds& used, CardCode kind) {
  // The kind is normalised by KindOf before the range test.
  kind = KindOf(kind);
  if (kind < 11 || kind > 43) return nullptr;
  // Index is kind - 11; for example, the Period card (35) lands on index 24, which holds nullptr.
  Used counter = UsedByCode[static_cast<std::size_t>(kind - 11)];
  // Null is returned both for kinds outside 11..43 and for kinds with no counter.
  return counter ? &(used.*counter) : nullptr;
}

// Any end that is not Left counts as the right end.
PuckZoneWord ZoneWordOf(End end) { return end == End::Left ? PuckZoneWord::LEFTzone : PuckZoneWord::RIGHTzone; }
PuckSideWord PuckSideOf(End end) { return end == End::Left ? PuckSideWord::LeftPck : PuckSideWord::RghtPck; }

// Linear lookup that returns nullptr for any spot without a row.
const FaceOffLayout* FaceOffPlacementOf(FaceOffSpotCode spot) {
  for (const FaceOffRow& dot : FaceOffPlacementRows)
    if (dot.spot == spot) return &dot.layout;
  return nullptr;
}

void ZoneKit::ZonePrologue(Zone zone) {
  // A fresh permutation on every run, so draws in different handler runs do not share one.
  perm_ = DrawPermutation(4);
  // Option rows 1 to 5 are blanked with the hidden caption and option icon 49.
  for (int i = 1; i <= 5; ++i) {
    board.LblOpsNxt1(i).setCaption("Hide");
    board.ImgNxtOppz(i).setPicture(library::OptionIcon(49));
  }
  state.OptionRowEmpty.fill(true);
  state.FaceOffPlay = false;
  state.PuckInNZ = state.PuckAtRight = state.PuckAtLeft = false;
  board.ImgRnkZNZ.setVisible(false);
  state.PoseBlinking = false;
  state.PoseIndex = 100;
  // A deflected slap shot is forgotten when the previous card was a slap shot, unless the table
  // card is an out-of-rink.
  if (state.PrevCardCode == kind::SLP && KindOf(state.TableKind) != kind::OOR) state.GameFlags[flag::DeflectedSlap] = false;

  // Only the player or computer side is counted; any other CardSide leaves every zone counter
  // untouched.
  const bool side1 = state.CardSide == TurnCode::PlyrTurn;
  const bool side2 = state.CardSide == TurnCode::CompTurn;
  int* counter = nullptr;
  switch (zone) {
    case Zone::Defensive: counter = side1 ? &state.PlyrDZPlays : side2 ? &state.CompDZPlays : nullptr; break;
    case Zone::Neutral: counter = side1 ? &state.PlyrNZPlays : side2 ? &state.CompNZPlays : nullptr; break;
    case Zone::Offensive: counter = side1 ? &state.PlyrOZPlays : side2 ? &state.CompOZPlays : nullptr; break;
  }
  if (counter) *counter += 1;
  // The flag is set after all three were cleared at the top, so it ends up the only one set.
  if (zone == Zone::Defensive) SetFlag(DefendingEnd(state.CardSide));
  if (zone == Zone::Offensive) SetFlag(AttackingEnd(state.CardSide));
}

// Under "ODD" side 1 attacks the right end and side 2 the left end; under "EVEN" the reverse.
End ZoneKit::AttackingEnd(TurnCode side) const {
  const bool odd = state.SideLayout == SideLayoutWord::ODD;
  const bool side1 = side == TurnCode::PlyrTurn;
  // ODD with side 1, or EVEN with side 2, gives Right; for example, side 2 under EVEN has side1 ==
  // odd, both false, so Right.
  return side1 == odd ? End::Right : End::Left;
}

End ZoneKit::DefendingEnd(TurnCode side) const {
  // Always the opposite of the attacking end.
  return AttackingEnd(side) == End::Right ? End::Left : End::Right;
}

HomeOrVisitor ZoneKit::IsHomeSide(TurnCode side) const {
  // Side 2 counts as home only when side 1 does not. If neither team name matches the home team,
  // every side is Neither.
  const bool side1Home = session().PlayerTeamName == session().HomeTeamName;
  const bool side2Home = !side1Home && session().ComputerTeamName == session().HomeTeamName;
  if (!side1Home && !side2Home) return HomeOrVisitor::Neither;
  if (side == TurnCode::PlyrTurn) return side1Home ? HomeOrVisitor::Home : HomeOrVisitor::Visitor;
  if (side == TurnCode::CompTurn) return side2Home ? HomeOrVisitor::Home : HomeOrVisitor::Visitor;
  // A TurnCode other than player or computer is Neither.
  return HomeOrVisitor::Neither;
}

// Neither adds to no tally.
void ZoneKit::AddCheck(TurnCode side) {
  switch (IsHomeSide(side)) {
    case HomeOrVisitor::Home: state.HomeChecks += 1; break;
    case HomeOrVisitor::Visitor: state.VisitorChecks += 1; break;
    case HomeOrVisitor::Neither: break;
  }
}

void ZoneKit::AddShot(TurnCode side) {
  switch (IsHomeSide(side)) {
    case HomeOrVisitor::Home: state.HomeShots += 1; break;
    case HomeOrVisitor::Visitor: state.VisitorShots += 1; break;
    case HomeOrVisitor::Neither: break;
  }
}

bool ZoneKit::FirstHalf() {
  const int d = Draw(4);
  // Each call makes a fresh Draw(4) and compares it against the perm_ of this run.
  return d == e(1) || d == e(2);
}

int ZoneKit::FourWay() {
  const int d = Draw(4);
  for (int k = 1; k <= 4; ++k)
    if (d == e(k)) return k;
  // Outcome 4 is also the fallback when the draw matches no entry.
  return 4;
}

int ZoneKit::ThreeWay() { return ThreeWayEntry(Draw(3), perm_); }

void ZoneKit::CountUsed(CardCode kind) {
  if (int* counter = UsedCounter(state.Used, kind)) *counter += 1;
}

// OnlyFlag clears all three flags first, while SetFlag leaves the others as they stand.
void ZoneKit::OnlyFlag(End end) {
  state.PuckInNZ = state.PuckAtLeft = state.PuckAtRight = false;
  SetFlag(end);
}

void ZoneKit::OnlyNeutralFlag() {
  state.PuckAtLeft = state.PuckAtRight = false;
  state.PuckInNZ = true;
}

void ZoneKit::SetFlag(End end) { (end == End::Left ? state.PuckAtLeft : state.PuckAtRight) = true; }

// PoseIndex is recorded together with the picture, so state and board agree.
void ZoneKit::ShowPose(int n) {
  state.PoseIndex = n;
  board.ImgJoueur.setPicture(library::Pose(n));
}

void ZoneKit::ShowPoseAt(int n, double left, double top) {
  ShowPose(n);
  board.ImgJoueur.move(left, top);
}

void ZoneKit::FaceOffPlacement(FaceOffSpotCode spot) { game::FaceOffPlacement(spot, state, board); }

void ZoneKit::PenaltyShot(bool rinkInFront) {
  CountUsed(kind::PST);
  state.ShotsTaken += 1;
  AddShot(state.CardSide);

  board.ImgSpotzRink.setVisible(false);
  // The card picture takes the neutral-zone rink image and is shown with a border.
  board.imgCrdzRnk.setPicture(board.ImgRnkZNZ.picture());
  board.imgCrdzRnk.move(4120, 2380);
  board.imgCrdzRnk.setBorderStyle(1);
  board.imgCrdzRnk.setVisible(true);
  // zOrder 0 brings the rink to the front and 1 sends it behind.
  board.imgCrdzRnk.zOrder(rinkInFront ? 0 : 1);
  board.PicBxPUCK.setVisible(false);

  // Pose 31 is both the recorded index and the shooter picture shown further down.
  state.PoseIndex = 31;
  state.PuckInNZ = state.PuckAtLeft = state.PuckAtRight = false;
  SetFlag(AttackingEnd(state.CardSide));

  auto& banner = board.LblIceAdv;
  banner.setCaption("LANCER DE PÉNALITÉ");
  banner.move(4000, 4840);
  banner.setTransparent(false);
  banner.setBackColor(forms::colors::Black);
  banner.setVisible(true);
  state.PenaltyShotFaceOff = true;

  // A penalty shot ends the penalty being served, and with it the double steps of the play clock and the
  // hidden rest markers of the turn hub.
  board.TimerPTY.setEnabled(false);
  state.BlinkPhase = 0;
  // The running penalty is marked finished and its stage, mode and sign step are reset to zero.
  state.PenaltyState = PenaltyStateWord::finiPuni;
  if (session().CombatMode) {
    board.Frame1Human.setVisible(true);
    board.Frame2Human.setVisible(true);
  }
  state.PenaltyStage = 0;
  state.PenaltyMode = PenaltyModeWord::na;
  state.PenaltySignStep = 0;

  board.ImgHiYlw.setPicture(library::Pose(31));
  board.ImgHiYlw.move(5540, 2500);
  board.ImgHiYlw.setVisible(true);

  // The puck zone becomes neutral before the clock ticks.
  state.PuckZone = PuckZoneWord::NEUTzone;
  turnFlow().TickClockPlay();
}

void ZoneKit::NoRule() {
  // The count is read back by the checks that play whole exercises; the tick lets the turn go on.
  NoRules += 1;
  turnFlow().TickClockPlay();
}

}  // namespace game

// ---- Shared by the neutral-zone and answer handlers and the shot outcomes ----------------------------
namespace game {

// Example with perm = (3, 1, 4, 2) and v = 2. Since 2 equals perm(4), it folds: v = 2 becomes
// perm(2) = 1, and the later test for 3 does not fire. Then v = 1 matches perm(2), so the entry is
// 2.
int ThreeWayEntry(int v, const Permutation& perm) {
  if (v == perm(4)) {
    if (v == 1) v = perm(1);
    if (v == 2) v = perm(2);
    if (v == 3) v = perm(3);
  }
  for (int k = 1; k <= 3; ++k)
    if (v == perm(k)) return k;
  // A v that matches none of perm(1..3) falls back to entry 3.
  return 3;
}

forms::Shape& RestMarker(PuckSideWord side, Board& board) {
  switch (side) {
    case PuckSideWord::LeftPck: return board.ShpePuckLeft;
    case PuckSideWord::RghtPck: return board.ShpePuckRight;
    // Any word other than LeftPck or RghtPck uses the middle marker.
    default: return board.ShpePuckMid;
  }
}

void FaceOffPlacement(FaceOffSpotCode spot, MatchState& state, Board& board) {
  const FaceOffLayout* dot = FaceOffPlacementOf(spot);
  if (!dot) return;
  board.ImgJoueur.move(dot->poseLeft, dot->poseTop);
  // The marker is chosen by the dot's marker word and then moved to the dot's marker place.
  MoveRestMarker(RestMarker(dot->marker, board), dot->markerLeft, dot->markerTop, state, board);
}

RinkHalf EndMarkerHalf(End end, const MatchState& state) {
  return end == End::Left ? state.LeftMarkerHalf : state.RightMarkerHalf;
}

FaceOffSpotCode EndDotOnPuckHalf(End end, const MatchState& state) {
  // For example, the right end with its marker on the bottom half gives FORightBtm.
  const bool top = EndMarkerHalf(end, state) == RinkHalf::Top;
  if (end == End::Left) return top ? FaceOffSpotCode::FOLeftTop : FaceOffSpotCode::FOLeftBtm;
  return top ? FaceOffSpotCode::FORightTop : FaceOffSpotCode::FORightBtm;
}

void HoldForFaceOff(FaceOffSpotCode spot, MatchState& state, Board& board) {
  const FaceOffLayout* dot = FaceOffPlacementOf(spot);
  // An unknown spot leaves state untouched, so FaceOffSpot and the flags keep their old values.
  if (!dot) return;
  state.FaceOffSpot = spot;
  // Exactly one flag comes out true, matching the dot's marker.
  state.PuckInNZ = dot->marker == PuckSideWord::PckNZ;
  state.PuckAtLeft = dot->marker == PuckSideWord::LeftPck;
  state.PuckAtRight = dot->marker == PuckSideWord::RghtPck;
  state.PuckSide = dot->marker;
  state.PuckZone = dot->zone;
  FaceOffPlacement(spot, state, board);
}

PassEnd PassEndOf(PlayCodeWord lastPlay) {
  using P = PlayCodeWord;
  switch (lastPlay) {
    // Each case lists the play words that count as a pass ending at that end; any other word is
    // None.
    case P::OZPSSRight: case P::RghtPSSRght: case P::PASSRght: case P::NzPSSBluRght: return PassEnd::Right;
    case P::NZRghtPssNZLft: case P::NZPSSRght: case P::NZLftPssNZRght: case P::NZPSSLft: return PassEnd::Neutral;
    case P::OZPSSLeft: case P::LeftPSSLeft: case P::PASSLft: case P::NzPSSBluLeft: return PassEnd::Left;
    default: return PassEnd::None;
  }
}

int VariantsOf(PassEnd end) {
  switch (end) {
    case PassEnd::Right: return 3;
    case PassEnd::Neutral: return 4;
    case PassEnd::Left: return 2;
    case PassEnd::None: return 0;
  }
  // Reached only by a value outside the enum.
  return 0;
}

void ApplyPlay(const ZonePlay& play, MatchState& state, Board& board) {
  state.PlayCode = play.play;
  state.PoseIndex = play.pose;
  // With Keep the three flags stay; otherwise exactly one is set and the other two are cleared.
  if (play.flag != ZonePlay::Flag::Keep) {
    state.PuckAtLeft = play.flag == ZonePlay::Flag::Left;
    state.PuckInNZ = play.flag == ZonePlay::Flag::Neutral;
    state.PuckAtRight = play.flag == ZonePlay::Flag::Right;
  }
  // Side and zone are always written, even when the flags are kept.
  state.PuckSide = play.side;
  state.PuckZone = play.zone;
  // The board moves only for a placed play; an unplaced one changes state alone.
  if (play.places.placed) {
    board.ImgJoueur.setPicture(library::Pose(play.pose));
    board.ImgJoueur.move(play.places.poseLeft, play.places.poseTop);
    MoveRestMarker(RestMarker(play.side, board), play.places.markerLeft, play.places.markerTop, state, board);
  }
}

}  // namespace game
