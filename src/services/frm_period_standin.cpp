/*
 * Sets up the end-of-period form's captions and its two wired timers, the exercise clock and the
 * rematch timer. Each clock tick counts down the shared exercise ticks and writes the time into
 * the rink's LblTime2 while the clock word is none. Once the time runs out, it steps the word
 * through season, FINI and VOILA, then stops itself.
 */
#include "services/frm_period_standin.h"

#include <cstdio>

#include "match/turn_flow.h"
#include "rink/board.h"
#include "rink/rink_entry.h"
#include "shared/globals.h"

namespace game {

FrmPeriod::FrmPeriod() : FormOf("FrmPeriod") {
  move(0, 0, 9600, 7200);
  LblSvgrdeP.setCaption("SAUVEGARDE PÉRIODE");
  CmdAirHockey.setCaption("Hockey sur Table");
  Timer20min.setInterval(4500);
  Timer20min.onTimer = [this] { Timer20min_Timer(); };
  TimerButonAnim.setInterval(80);
  TimerRevanche.setInterval(3000);
  TimerRevanche.onTimer = [this] { TimerRevanche_Timer(); };
}

void FrmPeriod::Form_Load() { g().FormLoadedFlags.FrmPeriodLoaded = true; }

void FrmPeriod::Form_Unload(int&) { g().FormLoadedFlags.FrmPeriodLoaded = false; }

void FrmPeriod::Timer20min_Timer() {
  auto& G = g();
  bool rinkLoaded = G.FormLoadedFlags.HockeyRXFormLoaded;
  int& ticks = G.ExerciseTicksLeft;
  auto& clockTag = G.ExerciseClockTag;
  // At every twelfth tick from 240 down to 60, the minutes are reset from the count and seconds
  // are set to 100, a mark meaning the next step rolls over. For example, 240 ticks gives 20
  // minutes, then shows 19 : 55.
  if (ticks >= 60 && ticks <= 240 && ticks % 12 == 0) {
    ClockMinutes = ticks / 12;
    ClockSeconds = 100;
  }
  std::string display;
  if (rinkLoaded && clockTag == ExerciseClockWord::none) {
    // Both 0 and the 100 mark roll to 60 and take one minute off, so the first shown value is 55.
    if (ClockSeconds == 0) ClockSeconds = 100;
    if (ClockSeconds == 100) {
      ClockSeconds = 60;
      if (ClockMinutes > 0) ClockMinutes -= 1;
    }
    if (ClockSeconds > 4) ClockSeconds -= 5;
    char text[16];
    std::snprintf(text, sizeof text, "%02d : %02d", ClockMinutes, ClockSeconds);
    display = text;
  }
  if (ticks > 0) ticks -= 1;
  // The tick that reaches 00 : 00 sets season; the next tick sets FINI with 777 ticks. Two ticks
  // later the count is at 775, so ToutCesse runs on the third tick after 00 : 00.
  if (clockTag == ExerciseClockWord::FINI && ticks <= 775) clockTag = ExerciseClockWord::VOILA;
  if (clockTag == ExerciseClockWord::VOILA) {
    Timer20min.setEnabled(false);
    if (rinkLoaded) rinkTurnFlow().ToutCesse();
    return;
  }
  if (clockTag == ExerciseClockWord::season) {
    clockTag = ExerciseClockWord::FINI;
    ticks = 777;
  }
  if (rinkLoaded && clockTag == ExerciseClockWord::none) {
    auto& label = rinkBoard().LblTime2;
    label.setCaption(display);
    if (ticks <= 0) {
      label.setCaption("00 : 00");
      clockTag = ExerciseClockWord::season;
    }
  }
}

// Every tick starts a new period while the rink stays loaded; otherwise the timer switches itself
// off.
void FrmPeriod::TimerRevanche_Timer() {
  if (g().FormLoadedFlags.HockeyRXFormLoaded) rinkTurnFlow().NewPeriod();
  else TimerRevanche.setEnabled(false);
}

}  // namespace game
