#pragma once
// The exercise clock: the exercise's length counted down in steps of 5 game seconds, one step a tick of
// FrmPeriod.Timer20min (4.5 s), shown as "MM : SS" on the rink; once it reads zero it walks its word
// through "season", "FINI" and "VOILA", and the exercise ends.
#include <optional>
#include <string>

#include "shared/match_words.h"

namespace game {

struct ExerciseClock {
  int ClockMinutes = 0;
  int ClockSeconds = 0;  // 0..55 in steps of 5, or 100: a new minute starts at the next step
};

struct ClockTick {
  std::optional<std::string> shown;  // the rink's LblTime2 reads this now
  bool ends = false;                 // the clock stops and the exercise ends
};

// One tick, on the clock's own figures, ExerciseTicksLeft and ExerciseClockTag.
ClockTick TickExerciseClock(ExerciseClock& clock, int& ticksLeft, ExerciseClockWord& clockTag, bool rinkLoaded);

}  // namespace game
