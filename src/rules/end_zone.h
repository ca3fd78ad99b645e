#pragma once
// What the handlers of the two end zones share beyond the zone kit: the card side's ends, the rest
// markers of the ends, the face-off card, the skater who fetches a puck gone out of the rink, and the
// face-off after a stoppage that names no place for the puck.
#include <optional>

#include "board/match_part.h"
#include "rules/zone_kit.h"

namespace game {

// Where the face-off is taken after a stoppage that names no place: the dot of the end where the play
// stood, on the half (top or bottom) where the puck lay, or centre ice when the play stood in the neutral
// zone.
FaceOffSpotCode FaceOffWherePlayStood(PuckZoneWord zone, RinkHalf puckHalf);

// The end a side defends or attacks; none for a side that is neither side 1 nor side 2, whose rules then
// leave their side-dependent writes out.
std::optional<End> DefendedEnd(SideLayoutWord layout, TurnCode side);
std::optional<End> AttackedEnd(SideLayoutWord layout, TurnCode side);

class EndZone : public MatchPart {
 public:
  EndZone(const MatchContext& m, ZoneKit& kit) : MatchPart(m), kit_(kit) {}

 protected:
  std::optional<End> DefEnd() const { return DefendedEnd(state.SideLayout, state.CardSide); }
  std::optional<End> OffEnd() const { return AttackedEnd(state.SideLayout, state.CardSide); }

  forms::Shape& Marker(End end);
  void PlaceMarker(End end, double left, double top);
  // The end's flag set and the puck shown at that end.
  void PuckAt(End end);

  // The face-off card. A follow-up starts from clear flags and reads the stoppage before it as it stands;
  // an answer keeps the prologue's flag. Without a stoppage that placed the puck, the face-off is taken at
  // the handler's own end (the card side's defensive end, or its offensive end in the offensive zone).
  void FaceOff(bool answering, std::optional<End> ownEnd);

  // The skater who fetches a puck sent out of the rink from the end of the play's code (none when the
  // card wrote no code), then the puck goes out; a stoppage that names no loose puck is taken where the
  // play stood instead.
  void FetchOutOfRink(std::optional<End> codeEnd);

  // The face-off after a stoppage that names no place for the puck: flag, puck side, zone word and dot.
  void FaceOffWhereItStood(PuckZoneWord zone);

  ZoneKit& kit_;
};

}  // namespace game
