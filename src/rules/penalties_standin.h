#pragma once
// Stands in for the penalty steps and the burn resolution (the real ones replace it) with the least that
// keeps the game going: a penalty card ends like a card without a rule, a burn hands the turn to the other
// side, and nobody is found stalling or serves a penalty.
#include "rink/match_part.h"

namespace game {

class PenaltiesStandin : public MatchPart {
 public:
  using MatchPart::MatchPart;

  // The puck stays where it is and the play clock ticks.
  void CallPenalty();
  void StallPenalty() {}
  void ServePenalty() {}
  // The burn is done; the side that burned hands the turn over.
  void ResolveBurn();
};

}  // namespace game
