#pragma once
// Penalty cards: a penalty card answering a check, a recovery, a skater entering a zone or a breakaway
// calls a penalty. The call decides the punished side, counts the penalty, puts the referee and his
// bubble with the infraction on the rink, names the punished team, locks the punished side's board when
// it played the card itself, blows the whistle and starts the announcement, which hands the turn on.
#include <optional>
#include <string_view>

#include "board/match_part.h"
#include "rules/zone_kit.h"

namespace game {

// Who is punished: PenaltyMode, then PenaltyState.
struct PenaltyCall {
  PenaltyModeWord mode;
  PenaltyStateWord punished;
  friend bool operator==(const PenaltyCall&, const PenaltyCall&) = default;
};
// By the kind of the card answered, the penalty card's own key and the side that played it; none for a
// card answered that calls no penalty.
std::optional<PenaltyCall> PenaltyCallOf(CardCode answered, std::string_view penaltyKey, TurnCode cardSide);

// The side a penalty falls on: the card's side when it took the penalty, the other side when it gave it.
TurnCode PunishedSideOf(PenaltyModeWord mode, TurnCode cardSide);
// The referee looks toward the half of the board that shows the punished team (side 1 the left half under
// "ODD").
bool RefereeLooksLeft(TurnCode punished, SideLayoutWord layout);

// Where the referee and his bubble stand, by the puck's zone and his look; none for another zone word.
struct RefereePlace {
  double refereeLeft;
  double bubbleLeft;
};
std::optional<RefereePlace> RefereePlaceOf(PuckZoneWord zone, bool looksLeft);

// The infraction of a penalty card: its name, its picture and how far left of the bubble the picture
// stands.
struct Infraction {
  CardCode kind;
  const char* name;
  forms::Image RinkBoard::*picture;
  double pictureOffset;
};
const Infraction* InfractionOf(CardCode kind);

// The whistle of a call by its draw (1..9), one in three each.
std::string_view CallWhistle(int draw);

// The referee's tooltip by the puck's zone: where the face-off will be.
std::string_view FaceOffZoneTip(PuckZoneWord zone);

// Counts a penalty as the home side's or the visitor's on the scoreboard (neither when no team has home
// ice by its name).
void CountPenalty(HomeOrVisitor who, MatchState& state, Board& board);

// The punished team's name under the sign, on a plate of the ice's colour from the call on, so that the
// rink's red lines do not run through its red words.
void ShowPunishedTeam(Board& board, const std::string& team);
// The sign's word and its no-entry picture beside the punished side's score, on the left or the right half
// of the board.
void PlacePenaltyWord(Board& board, bool leftHalf);

class PenaltyCards : public MatchPart {
 public:
  explicit PenaltyCards(const MatchContext& m) : MatchPart(m), kit_(m) {}

  void CallPenalty();

 private:
  // The punished side cannot touch its hand or the board until the turn comes back to it.
  void LockSide(int side);
  // What was under way on the rink stops for the call.
  void ClearTheRink();

  ZoneKit kit_;
};

}  // namespace game
