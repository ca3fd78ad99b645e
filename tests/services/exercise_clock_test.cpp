// The exercise clock, tick by tick, as the end-of-period form's timer runs it: the figures shown on the
// rink, the whole-minute resynchronisation and the walk of its word to the end of the exercise.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "services/exercise_clock.h"

namespace {

using game::ClockTick;
using game::ExerciseClock;
using game::ExerciseClockWord;

struct ClockRun {
  std::vector<std::string> shown;  // "" where the tick showed nothing
  std::vector<std::string> words;  // the clock's word after each tick
  int endsAt = 0;                  // the tick (1-based) that ends the exercise; 0: none
  int ends = 0;
};

ClockRun RunClock(ExerciseClock& clock, int& ticks, ExerciseClockWord& word, int count, bool rinkLoaded = true) {
  ClockRun run;
  for (int i = 1; i <= count; ++i) {
    const ClockTick t = TickExerciseClock(clock, ticks, word, rinkLoaded);
    run.shown.push_back(t.shown.value_or(""));
    run.words.push_back(std::string(game::word(word)));
    if (t.ends) {
      ++run.ends;
      if (run.endsAt == 0) run.endsAt = i;
    }
  }
  return run;
}

TEST(ExerciseClock, AFiveMinuteExerciseCountsDownAndEndsThreeTicksAfterZero) {
  ExerciseClock clock;
  int ticks = 60;
  auto word = ExerciseClockWord::none;
  const ClockRun run = RunClock(clock, ticks, word, 70);
  // Each tick is 5 game seconds: 55, 50, ... 05, 00 within a minute.
  const std::vector<std::string> firstMinute{"04 : 55", "04 : 50", "04 : 45", "04 : 40", "04 : 35", "04 : 30",
                                             "04 : 25", "04 : 20", "04 : 15", "04 : 10", "04 : 05", "04 : 00"};
  EXPECT_EQ(std::vector<std::string>(run.shown.begin(), run.shown.begin() + 12), firstMinute);
  EXPECT_EQ(run.shown[12], "03 : 55") << "twelve ticks later";
  EXPECT_EQ(run.shown[58], "00 : 05");
  EXPECT_EQ(run.shown[59], "00 : 00");
  EXPECT_EQ(run.words[59], "season");
  // "season" becomes "FINI" (777 ticks left), then 776, then 775 gives "VOILA" and the end: once.
  EXPECT_EQ(run.words[60], "FINI");
  EXPECT_EQ(run.shown[60], "");
  EXPECT_EQ(run.words[61], "FINI");
  EXPECT_EQ(run.words[62], "VOILA");
  EXPECT_EQ(run.endsAt, 63);
  EXPECT_EQ(run.ends, 1 + (70 - 63)) << "a clock left running would end again at every tick";
}

// With ExerciseTicksLeft on a whole minute from 5 to 20 the clock is put on that minute; below 5 minutes
// the minutes fall only as the seconds wrap.
TEST(ExerciseClock, WholeMinutesResynchroniseTheClock) {
  struct Case {
    int ticksLeft;
    int minutes, seconds;  // the clock's figures before the tick
    const char* shown;
  };
  const Case cases[] = {
      {144, 0, 0, "11 : 55"},   // 12 minutes
      {120, 3, 20, "09 : 55"},  // 10 minutes, whatever the clock showed
      {240, 0, 0, "19 : 55"},   // 20 minutes
      {252, 2, 30, "02 : 25"},  // 21 minutes: past the table, no resynchronisation
      {48, 4, 0, "03 : 55"},    // 4 minutes: the seconds wrap and the minute falls
      {50, 3, 10, "03 : 05"},
  };
  for (const Case& c : cases) {
    ExerciseClock clock{c.minutes, c.seconds};
    int ticks = c.ticksLeft;
    auto word = ExerciseClockWord::none;
    const ClockTick t = TickExerciseClock(clock, ticks, word, true);
    EXPECT_EQ(t.shown.value_or(""), c.shown) << c.ticksLeft;
    EXPECT_EQ(ticks, c.ticksLeft - 1);
  }
}

// A stop between "season" and "VOILA" only delays the end; with the rink gone nothing is shown, and the
// ticks still run down.
TEST(ExerciseClock, AStoppedClockGoesOnFromItsWordAndTheRinkMayBeGone) {
  ExerciseClock clock;
  int ticks = 1;
  auto word = ExerciseClockWord::none;
  ClockRun run = RunClock(clock, ticks, word, 2);
  EXPECT_EQ(run.shown[0], "00 : 00");
  EXPECT_EQ(word, ExerciseClockWord::FINI);
  run = RunClock(clock, ticks, word, 2);
  EXPECT_EQ(run.endsAt, 2);

  ExerciseClock away;
  int left = 30;
  auto still = ExerciseClockWord::none;
  run = RunClock(away, left, still, 3, false);
  EXPECT_EQ(run.shown, (std::vector<std::string>{"", "", ""}));
  EXPECT_EQ(left, 27);
}

}  // namespace
