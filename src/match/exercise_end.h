#pragma once
// The end of an exercise: the exercise clock's end (ToutCesse), the Period card, the end of the deck or a
// step of the computer all end in EndPeriodNow, which freezes the board, shows the Period card large, keeps
// the record and starts the message timer; that timer's next tick closes the rink, composes the
// commentary and shows the end-of-period screen. During play the same tick only hides the message shown.
#include "board/match_part.h"

namespace game {

class ExerciseEnd : public MatchPart {
 public:
  using MatchPart::MatchPart;

  void ToutCesse();
  void EndPeriodNow();
  void TimerPeriod_Timer();

 private:
  void ShowThePeriodCard();
  void FreezeTheRink();
  void StopTheRinkSteps();
  void ShowTheResult();
};

}  // namespace game
