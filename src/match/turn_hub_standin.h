#pragma once
// Stands in for the turn hub (the real one replaces it): DispatchTurn only records that the turn was
// handed over, and the worker timer runs the line-up while one is pending.
#include "rink/match_part.h"

namespace game {

class TurnHub : public MatchPart {
 public:
  using MatchPart::MatchPart;

  void DispatchTurn();
  void TimerRechaud_Timer();

  int Dispatches = 0;                   // how many times the turn was handed over
  TurnCode LastTurnSide = TurnCode::na;  // the side in turn at the last hand-over
};

}  // namespace game
