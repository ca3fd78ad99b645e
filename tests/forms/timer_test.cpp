/*
 * Checks how Timer controls are armed and fired by the runtime's simulated scheduler, whose clock
 * starts at 0. TimerFixture loads TimerForm and has each of its three timers log its ticks as
 * name@time, and the tests compare those logs with the times they expect. A timer fires only while
 * it is enabled, has a non-zero interval and sits on a loaded form, and its schedule counts from
 * the moment it is armed. Timers due at the same instant fire in the order they were armed, and a
 * run of late ticks collapses to a single tick. Late ticks drawn from a seed stay apart from the
 * program's own chance.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "forms/forms.h"

namespace {

using forms::Timer;

// A form holding just three timers.
class TimerForm : public forms::FormOf<TimerForm> {
 public:
  TimerForm() : FormOf("TimerForm") {}
  Timer A{this, "A"};
  Timer B{this, "B"};
  Timer C{this, "C"};
};

// rt is declared before f, so it is constructed first and already exists when TimerForm::get()
// runs. The log collects every tick of the three timers.
struct TimerFixture : ::testing::Test {
  forms::Runtime rt;
  std::vector<std::string> log;
  TimerForm& f = TimerForm::get();
  void SetUp() override {
    // Loading comes first, since timers on a form that is not loaded do not tick.
    f.load();
    // Each handler captures its own timer so it logs that timer's name with the scheduler's time,
    // such as A@300.
    for (Timer* t : {&f.A, &f.B, &f.C})
      t->onTimer = [this, t] { log.push_back(t->name() + "@" + std::to_string(rt.scheduler().now())); };
  }
};

TEST_F(TimerFixture, IntervalZeroNeverFires) {
  // The timer is enabled with the interval it starts with, zero, and has fired nothing even 100000
  // ms later.
  f.A.setEnabled(true);
  rt.scheduler().advance(100000);
  EXPECT_TRUE(log.empty());
}

TEST_F(TimerFixture, ArmingRules) {
  struct Case {
    const char* what;
    std::function<void(TimerForm&, forms::Scheduler&)> act;
    std::vector<std::string> expected;  // ticks of A within 1000 ms
  };
  std::vector<Case> cases = {
      {"enabling a stopped timer arms it from now",
       [](TimerForm& f, forms::Scheduler& s) {
         // Armed at 100 with 300 ms, it ticks at 400, 700 and 1000; a tick due exactly at the end
         // of the run still fires.
         f.A.setInterval(300);
         s.advance(100);
         f.A.setEnabled(true);
       },
       {"A@400", "A@700", "A@1000"}},
      {"setting the interval of a running timer re-arms it from now",
       [](TimerForm& f, forms::Scheduler& s) {
         f.A.setInterval(300);
         f.A.setEnabled(true);
         s.advance(200);
         // Setting even the same interval at 200 restarts the count: ticks at 500 and 800, with
         // 1100 past the end.
         f.A.setInterval(300);
       },
       {"A@500", "A@800"}},
      {"enabling a running timer changes nothing",
       [](TimerForm& f, forms::Scheduler& s) {
         f.A.setInterval(300);
         f.A.setEnabled(true);
         s.advance(200);
         // Enabling again at 200 keeps the schedule counted from 0: 300, 600 and 900.
         f.A.setEnabled(true);
       },
       {"A@300", "A@600", "A@900"}},
      {"a disabled timer does not fire",
       [](TimerForm& f, forms::Scheduler& s) {
         f.A.setInterval(300);
         f.A.setEnabled(true);
         s.advance(200);
         // Disabled at 200, before its first tick at 300, so nothing fires.
         f.A.setEnabled(false);
       },
       {}},
  };
  for (const auto& c : cases) {
    // Each case runs on its own Runtime, whose clock starts at 0.
    forms::Runtime local;
    auto& form = TimerForm::get();
    form.load();
    std::vector<std::string> ticks;
    // The handler reads the local scheduler's time, not the fixture's.
    form.A.onTimer = [&] { ticks.push_back("A@" + std::to_string(local.scheduler().now())); };
    c.act(form, local.scheduler());
    // Runs on to exactly 1000 ms, whatever time the case already spent.
    local.scheduler().advance(1000 - local.scheduler().now());
    EXPECT_EQ(ticks, c.expected) << c.what;
  }
}

TEST_F(TimerFixture, SameInstantFiresInArmingOrder) {
  f.C.setInterval(100);
  f.C.setEnabled(true);
  f.A.setInterval(100);
  f.A.setEnabled(true);
  // Setting the interval of a disabled timer does not arm it: B does not fire at 50.
  f.B.setInterval(50);
  rt.scheduler().advance(50);
  f.B.setEnabled(true);  // due at 100 too, armed last
  rt.scheduler().advance(50);
  // C and A were armed at 0 in that order. B, armed at 50, is due at the same 100 and fires last.
  EXPECT_EQ(log, (std::vector<std::string>{"C@100", "A@100", "B@100"}));
}

TEST_F(TimerFixture, LateTickFiresOnceWhenCatchingUp) {
  f.A.setInterval(10);
  f.A.setEnabled(true);
  // catchUp jumps to the absolute time 500: the 50 ticks due by then fire as one, at 500.
  rt.scheduler().catchUp(500);
  EXPECT_EQ(log, (std::vector<std::string>{"A@500"}));
  // The next tick is due one interval after the catch-up tick, at 510.
  rt.scheduler().catchUp(510);
  EXPECT_EQ(log.back(), "A@510");
}

TEST_F(TimerFixture, HandlerIsNeverReentered) {
  int depth = 0, maxDepth = 0;
  f.A.setInterval(10);
  f.A.onTimer = [&] {
    ++depth;
    maxDepth = std::max(maxDepth, depth);
    // A nested fire() from inside the handler does not run the handler again, so the depth stays 1
    // across the ticks at 10, 20 and 30.
    f.A.fire();
    --depth;
  };
  f.A.setEnabled(true);
  rt.scheduler().advance(30);
  EXPECT_EQ(maxDepth, 1);
}

TEST_F(TimerFixture, TicksOnHiddenAndDisabledFormsOnlyWhileLoaded) {
  f.hide();
  f.setEnabled(false);
  f.A.setInterval(100);
  f.A.setEnabled(true);
  // Hidden and disabled, the form still ticks at 100 and 200.
  rt.scheduler().advance(250);
  EXPECT_EQ(log.size(), 2u);
  f.unload();
  // Once the form is unloaded, 1000 ms more brings no tick.
  rt.scheduler().advance(1000);
  EXPECT_EQ(log.size(), 2u);
}

TEST(TimerLoad, DesignTimersStartWhenTheFormLoads) {
  forms::Runtime rt;
  auto& f = TimerForm::get();
  int ticks = 0;
  f.A.onTimer = [&] { ++ticks; };
  f.A.setInterval(100);
  f.A.setEnabled(true);
  // Enabled with an interval before the form loads, the timer does not tick.
  rt.scheduler().advance(500);
  EXPECT_EQ(ticks, 0);
  f.load();
  rt.scheduler().advance(250);
  // Loading at 500 arms it from then: ticks at 600 and 700 within the 250 ms.
  EXPECT_EQ(ticks, 2);
}

TEST(SchedulerRun, RunUntilStopsWhenTheConditionHolds) {
  forms::Runtime rt;
  auto& f = TimerForm::get();
  f.load();
  int ticks = 0;
  f.A.onTimer = [&] { ++ticks; };
  f.A.setInterval(70);
  f.A.setEnabled(true);
  // runUntil stops at the moment the condition first holds, which is the third tick at 210, and
  // returns true.
  EXPECT_TRUE(rt.scheduler().runUntil([&] { return ticks == 3; }, 10000));
  EXPECT_EQ(rt.scheduler().now(), 210);
  // The limit counts from now: the condition never holds within 1000 ms, so runUntil returns false
  // with the clock at 210 plus 1000.
  EXPECT_FALSE(rt.scheduler().runUntil([&] { return ticks == 100; }, 1000));
  EXPECT_EQ(rt.scheduler().now(), 1210);
}

// Late ticks: every gap between two ticks lies between the interval and one and a half times it, the gaps
// vary, the same seed gives the same gaps, and the program's chance draws as it would without them.
TEST(SchedulerRun, LateTicksComeUpToHalfAnIntervalLate) {
  const auto gapsWith = [](std::uint64_t seed, std::vector<int>& draws) {
    // The program's chance has its own seed, 7, apart from the late-tick seed set on the
    // scheduler.
    forms::Runtime rt(std::make_unique<forms::SeededChance>(7));
    rt.scheduler().setLateTicks(seed);
    auto& f = TimerForm::get();
    f.load();
    std::vector<std::int64_t> gaps;
    std::int64_t last = 0;
    f.A.onTimer = [&] {
      // Each gap runs from the previous tick, or from 0 for the first tick.
      gaps.push_back(rt.scheduler().now() - last);
      last = rt.scheduler().now();
      // One draw from the program's chance per tick, to compare runs with different late-tick
      // seeds.
      draws.push_back(rt.chance().uniform(1000));
    };
    f.A.setInterval(40);
    f.A.setEnabled(true);
    // 20000 ms at gaps of 40 to 60 gives at least 333 ticks, hence the floor of 300.
    rt.scheduler().advance(20000);
    return gaps;
  };
  std::vector<int> draws1, draws2, draws3;
  const auto gaps = gapsWith(11, draws1);
  ASSERT_GT(gaps.size(), 300u);
  for (std::int64_t gap : gaps) {
    EXPECT_GE(gap, 40);
    EXPECT_LE(gap, 60);
  }
  // Both ends of the range are reached: a tick can come on time or exactly half an interval late.
  EXPECT_EQ(*std::min_element(gaps.begin(), gaps.end()), 40);
  EXPECT_EQ(*std::max_element(gaps.begin(), gaps.end()), 60);
  EXPECT_EQ(gapsWith(11, draws2), gaps);
  EXPECT_NE(gapsWith(12, draws3), gaps);
  // Different seeds may give different tick counts, so only the draws both runs made are compared.
  draws3.resize(std::min(draws1.size(), draws3.size()));
  draws1.resize(draws3.size());
  EXPECT_EQ(draws3, draws1) << "the program's chance does not see the late ticks";
}

}  // namespace

namespace {

// The runtime tells which timers of the loaded forms are armed: enabled, with an interval, on a loaded form.
TEST_F(TimerFixture, TheArmedTimersOfTheLoadedForms) {
  f.A.setInterval(100);
  f.A.setEnabled(true);
  f.B.setEnabled(true);  // no interval: never fires
  f.C.setInterval(100);
  // Only A is armed: B has no interval and C is not enabled.
  auto armed = rt.armedTimers();
  ASSERT_EQ(armed.size(), 1u);
  EXPECT_EQ(armed[0], &f.A);
  f.unload();
  // Unloading the form disarms its timers.
  EXPECT_TRUE(rt.armedTimers().empty());
}

}  // namespace
