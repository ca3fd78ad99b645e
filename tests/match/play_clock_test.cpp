/*
 * Tests the play clock. ClockStep, ClockCaption and RefereeInterval are pure functions checked
 * against tables. TickClockPlay and TickClockDiscard run on a rink built by TurnFixture's Prepare.
 * Those fixture tests script chance draws as value/range pairs with h.scriptDraw, then read the
 * referee's picture and timer, the clock caption and the calls recorded by the fake rules.
 */
#include "match/play_clock.h"

#include <gtest/gtest.h>

#include "match/turn_fixture.h"

namespace {

using namespace game;
using matchtest::TurnFixture;

// Each row gives units before the step, the penalty mode, the cards drawn so far, and the units
// expected after one step.
TEST(PlayClock, OneStepOfTheClock) {
  struct Row {
    int units;
    PenaltyModeWord penalty;
    int cardsDrawn;
    int after;
  };
  // When a step lands on 54 or 55, the rows expect 144 minus the cards drawn. For example, 56
  // doubled to 54 with 95 drawn gives 49. The 53 and 52 rows show that the doubling and the
  // re-base both stop below that band.
  const Row rows[] = {
      {120, PenaltyModeWord::na, 32, 119},       // 19 : 50
      {120, PenaltyModeWord::Ptygive, 32, 118},  // a running penalty doubles the step
      {120, PenaltyModeWord::Ptytake, 32, 118},
      {56, PenaltyModeWord::Ptygive, 95, 49},  // lands on 54: re-based on the 49 cards left
      {57, PenaltyModeWord::Ptytake, 95, 49},  // lands on 55
      {56, PenaltyModeWord::na, 95, 49},
      {56, PenaltyModeWord::na, 89, 55},  // re-based to 55 itself
      {55, PenaltyModeWord::na, 89, 55},  // and stays while no card is drawn
      {55, PenaltyModeWord::na, 90, 54},
      {56, PenaltyModeWord::na, 40, 104},  // a re-based value above 55 falls again
      {104, PenaltyModeWord::Ptygive, 40, 102},
      {57, PenaltyModeWord::na, 40, 56},
      {53, PenaltyModeWord::Ptygive, 100, 52},  // below 54 a penalty no longer doubles the step
      {54, PenaltyModeWord::na, 100, 44},
      {1, PenaltyModeWord::na, 130, 0},
      {0, PenaltyModeWord::na, 130, 0},  // never below 0
      {0, PenaltyModeWord::Ptytake, 144, 0},
  };
  // Streaming r.penalty relies on an output operator for PenaltyModeWord, used only in the failure
  // message.
  for (const Row& r : rows)
    EXPECT_EQ(ClockStep(r.units, r.penalty, r.cardsDrawn), r.after)
        << r.units << " " << r.penalty << " with " << r.cardsDrawn << " drawn";
}

// Each unit is ten seconds. For example, 55 is 550 s, which is 9 min 10 s and shows as "09 : 10",
// with both fields zero-padded to two digits.
TEST(PlayClock, MinutesAndSeconds) {
  const std::pair<int, const char*> rows[] = {{120, "20 : 00"}, {119, "19 : 50"}, {118, "19 : 40"}, {55, "09 : 10"},
                                              {49, "08 : 10"},  {6, "01 : 00"},   {1, "00 : 10"},   {0, "00 : 00"}};
  for (auto [units, caption] : rows) EXPECT_EQ(ClockCaption(units), caption) << units;
}

// d is the referee's die from 1 to 8. The rows pair 3 with 5 and 4 with 6 to show those draws
// share an interval. The end zone is not monotonic: 7 gives 450 and 8 gives 550.
TEST(PlayClock, RefereeIntervalByDrawAndZone) {
  struct Row {
    int d, neutral, endZone;
  };
  const Row rows[] = {{1, 250, 400}, {2, 250, 400}, {3, 300, 500}, {5, 300, 500},
                      {4, 350, 600}, {6, 350, 600}, {7, 400, 450}, {8, 400, 550}};
  for (const Row& r : rows) {
    EXPECT_EQ(RefereeInterval(PuckZoneWord::NEUTzone, r.d), r.neutral) << r.d;
    EXPECT_EQ(RefereeInterval(PuckZoneWord::LEFTzone, r.d), r.endZone) << r.d;
    EXPECT_EQ(RefereeInterval(PuckZoneWord::RIGHTzone, r.d), r.endZone) << r.d;
  }
  // Without a zone the interval is 0, whatever the die says.
  EXPECT_EQ(RefereeInterval(PuckZoneWord::none, 3), 0);
}

struct PlayClockTick : TurnFixture {};

// Each row scripts its draws in order: two for the neutral zone and three for an end zone. The
// expected left position is a base plus a step times the range draw. Looking left uses a base of
// 5100, looking right 760, and the right end zone 2800. The dump-in to the right uses a step of 26
// instead of 40.
TEST_F(PlayClockTick, TheRefereeStandsAndLooksByZoneAndPlay) {
  Prepare();
  struct Row {
    const char* situation;
    PuckZoneWord zone;
    PlayCodeWord play;
    CardCode kind;
    FaceOffSpotCode spot;
    std::vector<std::pair<int, int>> draws;  // value, range
    int interval;
    double left;
    RefereePoseWord pose;
  };
  const Row rows[] = {
      {"a dump from the left looks left", PuckZoneWord::NEUTzone, PlayCodeWord::DNZLftTop, 15,
       FaceOffSpotCode::NonApp, {{2, 8}, {12, 40}}, 250, 5100 + 40 * 12, RefereePoseWord::LookLeft},
      {"a dump from the right looks right", PuckZoneWord::NEUTzone, PlayCodeWord::DNZRghtMid, 15,
       FaceOffSpotCode::NonApp, {{8, 8}, {40, 40}}, 400, 760 + 40 * 40, RefereePoseWord::LookRight},
      {"the draw decides", PuckZoneWord::NEUTzone, PlayCodeWord::PASSLft, 27, FaceOffSpotCode::NonApp,
       {{5, 8}, {3, 40}}, 300, 5100 + 40 * 3, RefereePoseWord::LookLeft},
      {"a face-off at the top right dot", PuckZoneWord::NEUTzone, PlayCodeWord::NoPuckMove, 17,
       FaceOffSpotCode::NZTR, {{7, 8}, {1, 40}}, 400, 760 + 40 * 1, RefereePoseWord::LookRight},
      {"a face-off at the bottom left dot", PuckZoneWord::NEUTzone, PlayCodeWord::NoPuckMove, 17,
       FaceOffSpotCode::NZBL, {{1, 8}, {20, 40}}, 250, 5100 + 40 * 20, RefereePoseWord::LookLeft},
      {"a dump in to the right stays close", PuckZoneWord::NEUTzone, PlayCodeWord::DOZciRght, 16,
       FaceOffSpotCode::NonApp, {{6, 8}, {10, 40}}, 350, 760 + 26 * 10, RefereePoseWord::LookRight},
      {"the right end zone", PuckZoneWord::RIGHTzone, PlayCodeWord::PASSRght, 27, FaceOffSpotCode::NonApp,
       {{8, 8}, {16, 16}, {5, 9}}, 550, 2800 + 40 * 16, RefereePoseWord::RightCCC},
      {"the left end zone", PuckZoneWord::LEFTzone, PlayCodeWord::PASSLft, 27, FaceOffSpotCode::NonApp,
       {{1, 8}, {1, 16}, {9, 9}}, 400, 4000 + 40 * 1, RefereePoseWord::LeftBBB},
      {"the left end zone, first stance", PuckZoneWord::LEFTzone, PlayCodeWord::PASSLft, 27,
       FaceOffSpotCode::NonApp, {{3, 8}, {2, 16}, {3, 9}}, 500, 4000 + 40 * 2, RefereePoseWord::LeftAAA},
  };
  rink->ImgJoueur.setLeft(2000);
  // The state is overwritten field by field on every row, so each row sets everything the tick
  // reads.
  for (const Row& r : rows) {
    SCOPED_TRACE(r.situation);
    auto& s = rink->state;
    s.TurnSide = TurnCode::PlyrTurn;
    s.NextOpsStep[1] = 1;
    s.PuckZone = r.zone;
    s.PlayCode = r.play;
    s.TableKind = r.kind;
    s.FaceOffSpot = r.spot;
    for (auto [value, range] : r.draws) h.scriptDraw(value, range);
    rink->match.TickClockPlay();
    // pending() being false means the tick consumed every scripted draw, so a row with a missing
    // or extra draw fails here.
    EXPECT_FALSE(h.chance().pending());
    EXPECT_EQ(rink->TimerREFLRpx.interval(), r.interval);
    EXPECT_EQ(rink->ImgREFLR.left(), r.left);
    EXPECT_EQ(rink->ImgREFLR.top(), 2080);
    EXPECT_EQ(s.RefereePose, r.pose);
    EXPECT_EQ(s.ZoneNow, r.zone);
  }
  ExpectNoDrawMismatch();
}

// A zone word of none skips the referee entirely. The clock still steps from the prepared 120 to
// 119, which shows as "19 : 50".
TEST_F(PlayClockTick, WithoutAZoneWordTheRefereeStays) {
  Prepare();
  rink->state.PuckZone = PuckZoneWord::none;
  rink->state.NextOpsStep[1] = 1;
  rink->ImgREFLR.setLeft(1234);
  const auto drawsBefore = h.chance().log().size();
  rink->match.TickClockPlay();
  EXPECT_EQ(rink->ImgREFLR.left(), 1234);
  EXPECT_EQ(h.chance().log().size(), drawsBefore) << "no draw for the referee";
  EXPECT_EQ(rink->LblTime.caption(), "19 : 50");
}

// After the clock, the card goes on: the computer's to its sound, a human side's to its follow-ups.
TEST_F(PlayClockTick, HandsThePlayOnBySideAndMode) {
  // optionsStep is written into NextOpsStep[1]. The rows show that a value of 1 means side 1's
  // follow-up options are already built, so no call follows.
  struct Row {
    const char* situation;
    MatchModeWord mode;
    TurnCode side;
    int optionsStep;
    std::vector<std::string> calls;
    TwoSidedStepWord step;
  };
  const Row rows[] = {
      {"the computer's card", MatchModeWord::none, TurnCode::CompTurn, 0, {"PlayCardSound"}, TwoSidedStepWord::none},
      {"side 1's card", MatchModeWord::none, TurnCode::PlyrTurn, 0, {"NextOpsFollowUp"}, TwoSidedStepWord::none},
      {"side 1's card, options built", MatchModeWord::none, TurnCode::PlyrTurn, 1, {}, TwoSidedStepWord::none},
      {"side 2 of two people", MatchModeWord::HUMvsHUM, TurnCode::CompTurn, 0, {"NextOpsFollowUp"},
       TwoSidedStepWord::none},
      {"side 2 played by the computer on the two-sided board", MatchModeWord::COMvsCOM, TurnCode::CompTurn, 0,
       {"NextOpsFollowUp"}, TwoSidedStepWord::CardPlayed},
      {"side 1 on the two-sided board", MatchModeWord::COMvsCOM, TurnCode::PlyrTurn, 0, {"NextOpsFollowUp"},
       TwoSidedStepWord::none},
      {"a goal word", MatchModeWord::none, TurnCode::GoalPlyr, 0, {}, TwoSidedStepWord::none},
  };
  // Each row resets CardResolved, TwoSidedStep and ClockUnits. Without this reset, a row would
  // inherit the previous row's resolved flag and clock.
  Prepare();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.situation);
    session().CombatMode = r.mode != MatchModeWord::none;
    session().MatchMode = r.mode;
    auto& s = rink->state;
    s.TurnSide = r.side;
    s.NextOpsStep[1] = r.optionsStep;
    s.TwoSidedStep = TwoSidedStepWord::none;
    s.CardResolved = false;
    s.ClockUnits = 120;
    // The recorded calls are cleared so each row compares only what its own tick asked of the
    // rules.
    rules->calls.clear();
    rink->match.TickClockPlay();
    EXPECT_TRUE(s.CardResolved);
    EXPECT_EQ(s.ClockUnits, 119);
    EXPECT_EQ(rules->calls, r.calls);
    EXPECT_EQ(s.TwoSidedStep, r.step);
  }
}

// Under Ptygive, each discard tick takes two units: 120 becomes 118, then 116. ResolveBurn is
// called only once DiscardDone is set.
TEST_F(PlayClockTick, ABurnedCardMovesTheClockAndGoesToTheBurnRules) {
  Prepare();
  auto& s = rink->state;
  s.PenaltyMode = PenaltyModeWord::Ptygive;
  s.DiscardDone = false;
  rink->match.TickClockDiscard();
  EXPECT_EQ(s.ClockUnits, 118);
  EXPECT_EQ(rink->LblTime.caption(), "19 : 40");
  EXPECT_TRUE(rules->calls.empty());
  s.DiscardDone = true;
  rink->match.TickClockDiscard();
  EXPECT_EQ(s.ClockUnits, 116);
  EXPECT_EQ(rules->calls, std::vector<std::string>{"ResolveBurn"});
}

}  // namespace
