#include "services/exercise_clock.h"

#include <cstdio>

#include "board/rink_entry.h"
#include "services/frm_period.h"
#include "shared/globals.h"
#include "shared/match_state.h"

namespace game {

ClockTick TickExerciseClock(ExerciseClock& clock, int& ticksLeft, ExerciseClockWord& clockTag, bool rinkLoaded) {
  using W = ExerciseClockWord;
  // Whole minutes from 5 to 20 put the clock back on the exact minute.
  if (ticksLeft >= 60 && ticksLeft <= 240 && ticksLeft % 12 == 0) {
    clock.ClockMinutes = ticksLeft / 12;
    clock.ClockSeconds = 100;
  }
  const bool running = rinkLoaded && clockTag == W::none;
  std::string display;
  if (running) {
    if (clock.ClockSeconds == 0) clock.ClockSeconds = 100;
    if (clock.ClockSeconds == 100) {
      clock.ClockSeconds = 60;
      if (clock.ClockMinutes > 0) clock.ClockMinutes -= 1;
    }
    if (clock.ClockSeconds > 4) clock.ClockSeconds -= 5;
    char text[32];  // room for any two numbers, though the clock's keep to two figures
    std::snprintf(text, sizeof text, "%02d : %02d", clock.ClockMinutes, clock.ClockSeconds);
    display = text;
  }
  if (ticksLeft > 0) ticksLeft -= 1;
  if (clockTag == W::FINI && ticksLeft <= 775) clockTag = W::VOILA;
  if (clockTag == W::VOILA) return {std::nullopt, true};
  if (clockTag == W::season) {
    clockTag = W::FINI;
    ticksLeft = 777;
  }
  ClockTick tick;
  if (running) {
    tick.shown = display;
    if (ticksLeft <= 0) {
      tick.shown = "00 : 00";
      clockTag = W::season;
    }
  }
  return tick;
}

void FrmPeriod::Timer20min_Timer() {
  const bool rinkLoaded = session().FormLoadedFlags.HockeyRXFormLoaded;
  // The clock runs only while the rink is loaded: the exercise's end and its cancelling stop it first.
  int noRink = 0;
  int& ticksLeft = rinkLoaded ? rinkEntry().Match().ExerciseTicksLeft : noRink;
  const ClockTick tick = TickExerciseClock(clock_, ticksLeft, session().ExerciseClockTag, rinkLoaded);
  if (tick.ends) {
    Timer20min.setEnabled(false);
    if (rinkLoaded) rinkEntry().ToutCesse();
    return;
  }
  if (tick.shown) rinkEntry().SetExerciseClockLabel(*tick.shown);
}

}  // namespace game
