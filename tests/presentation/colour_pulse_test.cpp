// The colour pulse of the rink's messages: the rhythms and colours as tables, each tick as a step of the
// state (cue, level, way, rhythm) and the banners' colours, a whole cycle in virtual time, the stop when no
// message shows and the stop at the end of the exercise.
#include <gtest/gtest.h>

#include <vector>

#include "match/turn_fixture.h"
#include "presentation/colour_pulse.h"
#include "shared/globals.h"
#include "support/render.h"

namespace {

using namespace game;
using forms::rgb;

TEST(PulseRhythms, EachRhythmFallsAndRisesByItsRow) {
  const struct {
    int pattern, fall, rise;
  } rows[] = {{1, -5, 10}, {2, -10, 10}, {3, -15, 10}, {4, -15, 15}, {5, -10, 15}, {6, -5, 15}};
  for (const auto& r : rows) {
    EXPECT_EQ(pulse::LevelStep(r.pattern, PulseWayWord::MIN), r.fall) << r.pattern;
    EXPECT_EQ(pulse::LevelStep(r.pattern, PulseWayWord::PLUS), r.rise) << r.pattern;
    EXPECT_EQ(pulse::LevelStep(r.pattern, PulseWayWord::none), 0) << r.pattern;
  }
  EXPECT_EQ(pulse::LevelStep(0, PulseWayWord::PLUS), 0);
}

TEST(PulseColours, TheBaseWordMixesTowardsWhite) {
  const struct {
    PulseBaseWord base;
    int level;
    forms::Color want;
  } rows[] = {{PulseBaseWord::RED, 0, rgb(255, 0, 0)},      {PulseBaseWord::RED, 120, rgb(255, 120, 120)},
              {PulseBaseWord::BLUE, 0, rgb(0, 0, 255)},     {PulseBaseWord::BLUE, 214, rgb(214, 214, 255)},
              {PulseBaseWord::BLACK, 0, rgb(0, 0, 0)},      {PulseBaseWord::BLACK, 205, rgb(205, 205, 205)},
              {PulseBaseWord::none, 150, forms::colors::Black}};
  for (const auto& r : rows) EXPECT_EQ(pulse::PulseColour(r.base, r.level), r.want) << word(r.base) << r.level;
}

struct Pulse : matchtest::TurnFixture {
  MatchState* s = nullptr;
  void SetUp() override {
    Prepare();
    s = &rink->state;
    rink->TimerMSGcolor.setEnabled(false);
    rink->Label1Human.setVisible(false);
    rink->Label2Human.setVisible(false);
  }
  // The rink banner shown in a base colour with the pulse started, as the match flow does.
  void ShowBanner(PulseBaseWord base) {
    rink->LblPeriodOver.setCaption("A VOUS DE JOUER");
    rink->LblPeriodOver.setVisible(true);
    s->MessageMark = MessageMarkWord::none;
    s->PulseBaseTag = base;
    s->PulseCueTag = PulseCueWord::GO;
    rink->TimerMSGcolor.setEnabled(true);
  }
  void Tick() { rink->TimerMSGcolor.onTimer(); }
};

// A whole cycle in rhythm 4: the base colour held 1.5 s, up by 15 every 10 ms to 210, down by 15 to 0,
// then a new rhythm and the hold again.
TEST_F(Pulse, AWholeCycleHoldsRisesAndFalls) {
  ShowBanner(PulseBaseWord::BLUE);
  s->PulseLevel = 0;
  h.scriptDraw(4, 6);
  Tick();
  EXPECT_EQ(s->PulseCueTag, PulseCueWord::wait);
  EXPECT_EQ(s->PulsePattern, 4);
  EXPECT_EQ(rink->TimerMSGcolor.interval(), 1500);
  EXPECT_EQ(s->PulseWay, PulseWayWord::PLUS);
  EXPECT_EQ(rink->LblPeriodOver.foreColor(), rgb(0, 0, 255));

  std::vector<int> levels;
  for (int k = 0; k < 28; ++k) {
    Tick();
    levels.push_back(s->PulseLevel);
    EXPECT_EQ(rink->LblPeriodOver.foreColor(), pulse::PulseColour(PulseBaseWord::BLUE, s->PulseLevel)) << k;
    if (k == 0) {
      EXPECT_EQ(rink->TimerMSGcolor.interval(), 10);
    }
  }
  std::vector<int> want;
  for (int l = 15; l <= 210; l += 15) want.push_back(l);
  for (int l = 195; l >= 0; l -= 15) want.push_back(l);
  EXPECT_EQ(levels, want);
  // The tick that reaches 0 draws a new rhythm and holds.
  EXPECT_EQ(s->PulseCueTag, PulseCueWord::wait);
  EXPECT_EQ(rink->TimerMSGcolor.interval(), 1500);
  EXPECT_EQ(s->PulseWay, PulseWayWord::PLUS);
  ExpectNoDrawMismatch();
}

// A fall that passes below 0 shows the base colour and starts over from 0.
TEST_F(Pulse, AFallBelowZeroShowsTheBaseColour) {
  ShowBanner(PulseBaseWord::RED);
  s->PulseCueTag = PulseCueWord::none;
  s->PulsePattern = 3;
  s->PulseLevel = 10;
  s->PulseWay = PulseWayWord::MIN;
  h.scriptDraw(2, 6);
  Tick();
  EXPECT_EQ(s->PulseLevel, 0);
  EXPECT_EQ(s->PulsePattern, 2);
  EXPECT_EQ(rink->LblPeriodOver.foreColor(), rgb(255, 0, 0));
  EXPECT_EQ(s->PulseWay, PulseWayWord::PLUS);
}

// Started while the colour stands between its base and white, the pulse holds that colour, then falls back
// to the base colour and cycles from there.
TEST_F(Pulse, AStartHalfwayFallsBackToTheBase) {
  ShowBanner(PulseBaseWord::BLACK);
  s->PulseLevel = 100;
  s->PulseWay = PulseWayWord::PLUS;
  h.scriptDraw(2, 6);
  Tick();
  EXPECT_EQ(s->PulseLevel, 100);
  EXPECT_EQ(s->PulseWay, PulseWayWord::MIN);
  EXPECT_EQ(rink->LblPeriodOver.foreColor(), rgb(100, 100, 100));
  for (int k = 0; k < 9; ++k) Tick();
  EXPECT_EQ(s->PulseLevel, 10);
  h.scriptDraw(1, 6);
  Tick();
  EXPECT_EQ(s->PulseLevel, 0);
  EXPECT_EQ(s->PulseCueTag, PulseCueWord::wait);
  EXPECT_EQ(s->PulseWay, PulseWayWord::PLUS);
  ExpectNoDrawMismatch();
}

TEST_F(Pulse, WithNoMessageShownTheFirstTickStopsAndTheNextStartRunsFromZero) {
  ShowBanner(PulseBaseWord::RED);
  rink->LblPeriodOver.setVisible(false);
  s->PulseLevel = 130;
  Tick();
  EXPECT_EQ(s->PulseCueTag, PulseCueWord::end);
  EXPECT_FALSE(rink->TimerMSGcolor.enabled());
  EXPECT_EQ(rink->TimerMSGcolor.interval(), 200);
  EXPECT_EQ(s->PulseLevel, 0);
  EXPECT_EQ(s->PulseBaseTag, PulseBaseWord::none);

  ShowBanner(PulseBaseWord::RED);
  Tick();
  EXPECT_EQ(s->PulseWay, PulseWayWord::PLUS);
  Tick();
  EXPECT_GE(s->PulseLevel, 10);
  EXPECT_LE(s->PulseLevel, 15);
}

// The end of the exercise stops the pulse at its next tick, the banner as it stands; the next pulse starts
// from the base colour.
TEST_F(Pulse, TheEndOfTheExerciseStopsItAndTheNextStartsFromTheBase) {
  ShowBanner(PulseBaseWord::BLUE);
  s->PulseCueTag = PulseCueWord::none;
  s->PulseLevel = 150;
  s->PulsePattern = 1;
  s->PulseWay = PulseWayWord::PLUS;
  rink->LblPeriodOver.setForeColor(rgb(150, 150, 255));
  s->MessageMark = MessageMarkWord::endPRDend;
  Tick();
  EXPECT_FALSE(rink->TimerMSGcolor.enabled());
  EXPECT_EQ(rink->LblPeriodOver.foreColor(), rgb(150, 150, 255));

  ShowBanner(PulseBaseWord::RED);
  Tick();
  EXPECT_EQ(s->PulseLevel, 0);
  EXPECT_EQ(rink->LblPeriodOver.foreColor(), rgb(255, 0, 0));
  EXPECT_EQ(s->PulseWay, PulseWayWord::PLUS);
}

// A penalty-box message keeps its own colour while the two-sided banner of the side in turn pulses; only
// the banner named pulses.
TEST_F(Pulse, NoFadeKeepsTheRinkBannerWhileTheSideBannerPulses) {
  session().CombatMode = true;
  ShowBanner(PulseBaseWord::RED);
  s->MessageMark = MessageMarkWord::noFade;
  s->PulseLabelTag = PulseLabelWord::Label2Human;
  rink->LblPeriodOver.setForeColor(rgb(1, 2, 3));
  rink->Label1Human.setForeColor(rgb(4, 5, 6));
  rink->Label2Human.setVisible(true);
  s->PulseCueTag = PulseCueWord::none;
  s->PulsePattern = 2;
  s->PulseLevel = 40;
  s->PulseWay = PulseWayWord::PLUS;
  Tick();
  EXPECT_EQ(rink->Label2Human.foreColor(), rgb(255, 50, 50));
  EXPECT_EQ(rink->LblPeriodOver.foreColor(), rgb(1, 2, 3));
  EXPECT_EQ(rink->Label1Human.foreColor(), rgb(4, 5, 6));
  // Against the computer the side banners never take the colour.
  session().CombatMode = false;
  Tick();
  EXPECT_EQ(rink->Label2Human.foreColor(), rgb(255, 50, 50));
}

// In virtual time: the first tick 200 ms after the start, the fade 1.5 s later every 10 ms; the banner
// caught half way to white, written to the review folder.
TEST_F(Pulse, TheFadeRunsOnTheTimer) {
  review::useRealText();
  rink->PicBxPUCK.setVisible(true);
  ShowBanner(PulseBaseWord::RED);
  rink->LblPeriodOver.setFontSize(14);
  rink->TimerPeriod.setEnabled(false);
  s->PulseLevel = 0;
  rink->TimerMSGcolor.setInterval(200);
  h.scriptDrawAmid(6, 6);
  const std::int64_t start = h.now();
  ASSERT_TRUE(h.runUntil([&] { return s->PulseCueTag == PulseCueWord::wait; }, 1000));
  EXPECT_EQ(h.now() - start, 200);
  ASSERT_TRUE(h.runUntil([&] { return s->PulseLevel >= 105; }, 3000));
  EXPECT_EQ(h.now() - start, 200 + 1500 + 6 * 10);
  review::snapshot(*rink, "rink_message_pulse_half_way");
  EXPECT_EQ(rink->LblPeriodOver.foreColor(), rgb(255, 105, 105));
}

}  // namespace
