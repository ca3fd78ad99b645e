#pragma once
// Stands in for the end of the exercise and its commentary (the real ones replace it): the exercise
// clock's end reaches ToutCesse, EndPeriodNow marks the exercise over, keeps the record and freezes the
// hands, and the message timer hides the rink's messages and shows the deal button once the players are on
// the ice.
#include "rink/match_part.h"

namespace game {

class ExerciseEnd : public MatchPart {
 public:
  using MatchPart::MatchPart;

  void ToutCesse();
  void EndPeriodNow();
  void TimerPeriod_Timer();
};

}  // namespace game
