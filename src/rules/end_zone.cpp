/*
 * Gives the end-zone handlers their shared ground: which end a side defends or attacks, where the
 * puck markers go, the face-off after a stoppage and the fetch of a puck sent out of the rink.
 * FaceOff reads the previous card kind to flag the end the stoppage left the puck at, then picks
 * the dot. FetchOutOfRink places the fetching skater, then either marks the puck as out or calls
 * FaceOffWhereItStood.
 */
#include "rules/end_zone.h"

#include "board/turn_kit.h"
#include "match/turn_flow.h"
#include "shared/draws.h"

namespace game {

// Only the two end-zone words give an end dot, chosen by the half; any other word, none included,
// gives centre ice.
FaceOffSpotCode FaceOffWherePlayStood(PuckZoneWord zone, RinkHalf puckHalf) {
  const bool top = puckHalf == RinkHalf::Top;
  switch (zone) {
    case PuckZoneWord::LEFTzone: return top ? FaceOffSpotCode::FOLeftTop : FaceOffSpotCode::FOLeftBtm;
    case PuckZoneWord::RIGHTzone: return top ? FaceOffSpotCode::FORightTop : FaceOffSpotCode::FORightBtm;
    default: return FaceOffSpotCode::NZCtrIce;
  }
}

// Under "ODD" side 1 defends the left end and side 2 the right end; under "EVEN" the reverse.
std::optional<End> DefendedEnd(SideLayoutWord layout, TurnCode side) {
  const bool odd = layout == SideLayoutWord::ODD;
  if (side == TurnCode::PlyrTurn) return odd ? End::Left : End::Right;
  if (side == TurnCode::CompTurn) return odd ? End::Right : End::Left;
  return std::nullopt;
}

// Returns the end opposite the defended one, or none for a side that is neither the player nor the
// computer.
std::optional<End> AttackedEnd(SideLayoutWord layout, TurnCode side) {
  const std::optional<End> defended = DefendedEnd(layout, side);
  if (!defended) return std::nullopt;
  return *defended == End::Left ? End::Right : End::Left;
}

forms::Shape& EndZone::Marker(End end) { return end == End::Left ? board.ShpePuckLeft : board.ShpePuckRight; }

void EndZone::PlaceMarker(End end, double left, double top) { MoveRestMarker(Marker(end), left, top, state, board); }

void EndZone::PuckAt(End end) {
  kit_.SetFlag(end);
  state.PuckSide = PuckSideOf(end);
}

namespace {

bool IsEndZoneDot(FaceOffSpotCode spot) {
  return spot != FaceOffSpotCode::NZCtrIce && spot != FaceOffSpotCode::NonApp;
}

}  // namespace

void EndZone::FaceOff(bool answering, std::optional<End> ownEnd) {
  kit_.CountUsed(kind::FO);
  kit_.ShowPose(11);
  state.FaceOffPlay = true;
  // Only a follow-up starts from cleared flags; an answer keeps the flags of the card on the
  // table, and the branches below clear only what they need.
  if (!answering) state.PuckInNZ = state.PuckAtLeft = state.PuckAtRight = false;

  // Where the stoppage before it left the puck.
  const CardCode prev = state.PrevCardCode;
  if (prev == kind::SVE) {
    if (auto end = DefendedEnd(state.SideLayout, state.PossessionSide)) {
      if (answering) (*end == End::Left ? state.PuckAtRight : state.PuckAtLeft) = false;
      PuckAt(*end);
    }
  } else if (prev == kind::TLP) {
    if (answering) state.PuckInNZ = state.PuckAtLeft = state.PuckAtRight = false;
    if (auto end = AttackedEnd(state.SideLayout, state.PossessionSide)) PuckAt(*end);
  } else if (prev == kind::OOR) {
    // Here PuckZone is what OutOfRink wrote; a neutral zone word flags nothing.
    if (state.PuckZone == PuckZoneWord::LEFTzone || state.PuckZone == PuckZoneWord::RIGHTzone) {
      const End end = state.PuckZone == PuckZoneWord::LEFTzone ? End::Left : End::Right;
      if (answering) state.PuckSide = PuckSideOf(end);
      else PuckAt(end);
    }
  } else {
    state.PuckAtLeft = state.PuckAtRight = false;
    if (ownEnd) PuckAt(*ownEnd);
  }
  const bool stalling = state.StallPenaltyDue;
  if (stalling && ownEnd) PuckAt(*ownEnd);

  // After a two-line pass or an out-of-rink card the stoppage chose the dot.
  const bool dotChosen = prev == kind::TLP || prev == kind::OOR;
  // After a stoppage that chose a neutral dot, with no stalling penalty, neither branch runs, and
  // the dot and the zone word stay as they were.
  if (dotChosen && IsEndZoneDot(state.FaceOffSpot)) {
    kit_.FaceOffPlacement(state.FaceOffSpot);
    state.PuckZone = FaceOffPlacementOf(state.FaceOffSpot)->zone;
  }
  // Otherwise, and always for a stalling penalty, a dot at the flagged end, the left end tested last.
  if (!dotChosen || stalling) {
    const bool top = kit_.FirstHalf();
    // For example, with both end flags set in the first half, FORightTop is placed first and
    // FOLeftTop then replaces it.
    for (End end : {End::Right, End::Left}) {
      if (!(end == End::Left ? state.PuckAtLeft : state.PuckAtRight)) continue;
      state.FaceOffSpot = end == End::Left ? (top ? FaceOffSpotCode::FOLeftTop : FaceOffSpotCode::FOLeftBtm)
                                           : (top ? FaceOffSpotCode::FORightTop : FaceOffSpotCode::FORightBtm);
      kit_.FaceOffPlacement(state.FaceOffSpot);
      state.PuckZone = ZoneWordOf(end);
    }
  }
  state.StallPenaltyDue = false;
  turnFlow().TickClockPlay();
}

void EndZone::FetchOutOfRink(std::optional<End> codeEnd) {
  // For example, the left end adds 840 to the draw, the right end adds 5280, and no end adds
  // nothing.
  const int offset = !codeEnd ? 0 : *codeEnd == End::Left ? 840 : 5280;
  state.SpotX = Draw(1200) + offset;
  state.SpotY = 120 + Draw(2040);
  if (codeEnd) {
    kit_.ShowPose(*codeEnd == End::Right ? 56 : 23);
    board.ImgJoueur.move(state.SpotX, state.SpotY);
  }
  board.ImgJoueur.zOrder(0);

  // The puck of a dump from the neutral zone comes back at the end the dumping side attacks, so that side
  // is kept until the next card has brought the puck back.
  const bool fromNeutralDump = state.OutOfRinkFrom == kind::DOZ && (state.LastPlayCode == PlayCodeWord::DOZciRght ||
                                                                state.LastPlayCode == PlayCodeWord::DOZciLeft);
  if (!fromNeutralDump) state.DumpSide = TurnCode::na;
  // With no source recorded, a face-off is set where the puck stood; otherwise the OutRink puck
  // side leaves the puck for the next card's FollowOutRink to bring back.
  if (state.OutOfRinkFrom == 0) FaceOffWhereItStood(state.PuckZone);
  else state.PuckSide = PuckSideWord::OutRink;
  turnFlow().TickClockPlay();
}

void EndZone::FaceOffWhereItStood(PuckZoneWord zone) {
  state.PuckInNZ = state.PuckAtLeft = state.PuckAtRight = false;
  if (zone != PuckZoneWord::LEFTzone && zone != PuckZoneWord::RIGHTzone) {
    state.FaceOffSpot = FaceOffSpotCode::NZCtrIce;
    state.PuckInNZ = true;
    state.PuckSide = PuckSideWord::PckNZ;
    state.PuckZone = PuckZoneWord::NEUTzone;
    return;
  }
  const End end = zone == PuckZoneWord::LEFTzone ? End::Left : End::Right;
  // The dot's half comes from EndMarkerHalf for that end rather than from the game half.
  state.FaceOffSpot = FaceOffWherePlayStood(zone, EndMarkerHalf(end, state));
  PuckAt(end);
  state.PuckZone = zone;
}

}  // namespace game
