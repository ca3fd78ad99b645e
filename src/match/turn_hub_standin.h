#pragma once
// Stands in for the turn hub (the real one replaces it): DispatchTurn only records that the turn was
// handed over, and the worker timer runs the line-up while one is pending.
#include <string>

namespace game {

class HockeyRXForm;

class TurnHub {
 public:
  explicit TurnHub(HockeyRXForm& rink) : rink(rink) {}

  void DispatchTurn();
  void TimerRechaud_Timer();

  int Dispatches = 0;          // how many times the turn was handed over
  std::string LastTurnSide;    // the side in turn at the last hand-over

 private:
  HockeyRXForm& rink;
};

}  // namespace game
