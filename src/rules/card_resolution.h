#pragma once
// The entry of the rules engine for every card put down: ResolvePlay clears what the previous play left,
// carries the last whistle over into the puck's position, works out the card's situation and hands the
// card to the zone handler of that situation. FollowOutRink first brings back a puck the previous card
// sent out of the rink.
#include "board/match_part.h"

namespace game {

// The situation of the card to resolve: where the puck is seen from the side in turn (the end it defends,
// the neutral zone, the end it attacks) and whether that side played the card on the table (C) or answers
// it (B). The right end wins over the neutral zone, the neutral zone over the left end. With no puck flag
// set, or no side in turn or in possession, the previous situation stands.
SituationCode SituationOf(const MatchState& state);

// The whistle of the card before the one resolved (PrevCardCode) places the puck: an offside in the
// neutral zone, a goal at centre ice, an icing at the end the side in possession attacks.
void CarryOverWhistle(MatchState& state);

// Where a puck sent out of the rink comes back: at the end the side in possession defends after a slap
// shot or a rebound, in the neutral zone after a dump from it, at the end the dumping side attacks after
// a dump to the circle, in the neutral zone after an end-to-end dump.
void BringPuckBackIn(MatchState& state);

class CardResolution : public MatchPart {
 public:
  using MatchPart::MatchPart;

  void ResolvePlay();
  void FollowOutRink();

  // Cards handed to a zone handler, and those the handler left without a play (read by the checks that
  // play whole exercises).
  int Handled = 0;
  int Unresolved = 0;

 private:
  void RefereeQuip();
  void ClearTwoSidedBoard();
  void CallHandler();
};

}  // namespace game
