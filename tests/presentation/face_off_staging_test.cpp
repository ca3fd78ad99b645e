// The face-off staging: the puck drop and its hand-over to the turn hub, the circling light and its colour
// ramps, the end-zone trail and the goal ring, traced tick by tick.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "match/turn_fixture.h"
#include "presentation/face_off_rings.h"
#include "presentation/face_off_staging.h"
#include "shared/globals.h"

namespace {

using namespace game;
using Calls = std::vector<std::string>;
using F = FaceOffSpotCode;

struct Staging : matchtest::TurnFixture {
  void SetUp() override {
    Prepare();
    RecordSteps(false);
    staging = std::make_unique<game::FaceOffStaging>(MatchContext{rink->state, *rink, rink->contracts});
    settings().IceCustomColour = false;
  }
  void TearDown() override { settings().IceCustomColour = false; }

  // A face-off card on the table at a dot, the puck placed as the face-off set-up places it.
  void Stage(TurnCode side, F spot, int pathStep = 1) {
    auto& s = rink->state;
    s.TableKind = FaceOffCode;
    s.FaceOffStaged = true;
    s.FaceOffSpot = spot;
    s.FaceOffPlay = spot == F::FOLeftTop || spot == F::FOLeftBtm || spot == F::FORightTop || spot == F::FORightBtm;
    s.TurnSide = side;
    s.PathStep = pathStep;
    s.StageCount = 0;
    s.PenaltyTeamTag = PenaltyTeamWord::none;
    s.FaceOffLoopTag = false;
    s.FaceOffRingTag = FaceOffRingWord::showME;
    struct Start {
      F spot;
      int left, top;
    };
    for (const Start& p : {Start{F::NZCtrIce, 3900, 1800}, Start{F::NZTL, 3240, 1200}, Start{F::NZBL, 3240, 3120},
                           Start{F::NZTR, 4560, 1200}, Start{F::NZBR, 4560, 3120}})
      if (p.spot == spot) rink->ShpePuckMid.move(p.left, p.top);
    rink->ShapeFOff.setVisible(true);
    rink->ShapeFOff.setBorderStyle(forms::LineStyle::Solid);
    steps->calls.clear();
  }
  // Drop ticks until the hub is called (or the limit), each puck Top noted.
  int DropUntilHandOver(int limit, std::vector<int>* tops = nullptr) {
    for (int tick = 1; tick <= limit; ++tick) {
      staging->TimerPTY2_Timer();
      if (tops) tops->push_back(static_cast<int>(rink->ShpePuckMid.top()));
      if (!steps->calls.empty()) return tick;
    }
    return 0;
  }
  std::unique_ptr<game::FaceOffStaging> staging;
};

TEST_F(Staging, TheCentreDropFallsFiveTicksAndHandsOverAfterTheDrawnRepeats) {
  // PathStep 1: the count is compared before it grows, so the computer sees two drops.
  Stage(TurnCode::CompTurn, F::NZCtrIce, 1);
  std::vector<int> tops;
  EXPECT_EQ(DropUntilHandOver(40, &tops), 10);
  EXPECT_EQ(tops, (std::vector<int>{1920, 2040, 2160, 2280, 1800, 1920, 2040, 2160, 2280, 2160}));
  EXPECT_EQ(steps->calls, Calls{"DispatchTurn"});
  EXPECT_TRUE(rink->state.FaceOffLoopTag);
  EXPECT_EQ(rink->state.CompState, CompStateWord::waiting);
  EXPECT_FALSE(rink->ShapeFOff.visible());
  EXPECT_EQ(rink->ShapeFOff.left(), 3210);
  EXPECT_EQ(rink->ShapeFOff.top(), 1050);
  EXPECT_EQ(rink->ShapeFOff.borderWidth(), 14);

  // After the hand-over the drop loops on, without counting and without a second hand-over.
  steps->calls.clear();
  EXPECT_EQ(DropUntilHandOver(40), 0);
  EXPECT_TRUE(rink->TimerPTY2.enabled() || rink->ShpePuckMid.top() <= 2400);

  // PathStep 2: three drops.
  Stage(TurnCode::CompTurn, F::NZCtrIce, 2);
  EXPECT_EQ(DropUntilHandOver(40), 15);
}

TEST_F(Staging, ANeutralDotDropsFromItsLineAndTheHighlightChangesOnceADrop) {
  // The first drop at the top dots lasts one tick, the later ones four.
  Stage(TurnCode::CompTurn, F::NZTL, 1);
  std::vector<int> tops;
  std::vector<bool> ringOn;
  for (int tick = 0; tick < 5; ++tick) {
    staging->TimerPTY2_Timer();
    tops.push_back(static_cast<int>(rink->ShpePuckMid.top()));
    ringOn.push_back(rink->ShapeFOff.borderStyle() != forms::LineStyle::Transparent);
  }
  // The re-drop puts the puck back on its line at once; the hand-over leaves it where it ended.
  EXPECT_EQ(tops, (std::vector<int>{840, 960, 1080, 1200, 1320}));
  EXPECT_EQ(ringOn, (std::vector<bool>{true, false, false, false, false}));
  EXPECT_EQ(steps->calls, Calls{"DispatchTurn"});

  // The bottom dots drop from 2880 to 3240.
  Stage(TurnCode::CompTurn, F::NZBR, 1);
  tops.clear();
  EXPECT_EQ(DropUntilHandOver(20, &tops), 4);
  EXPECT_EQ(tops, (std::vector<int>{2880, 3000, 3120, 3240}));
}

TEST_F(Staging, TheDropLoopsWithoutHandingOverWhereNoComputerWaits) {
  struct Row {
    const char* why;
    TurnCode side;
    bool combat;
    PenaltyTeamWord penalty;
  };
  for (const Row& row : {Row{"side 1 to play", TurnCode::PlyrTurn, false, PenaltyTeamWord::none},
                         Row{"the two-sided board", TurnCode::CompTurn, true, PenaltyTeamWord::none},
                         Row{"a penalty step", TurnCode::CompTurn, false, PenaltyTeamWord::ComTeamPTY}}) {
    SCOPED_TRACE(row.why);
    Stage(row.side, F::NZCtrIce, 1);
    session().CombatMode = row.combat;
    rink->state.PenaltyTeamTag = row.penalty;
    EXPECT_EQ(DropUntilHandOver(60), 0);
    EXPECT_EQ(rink->state.StageCount, 0);
    session().CombatMode = false;
  }
}

TEST_F(Staging, ADropEndsOnceTheCardOnTheTableIsNoLongerAFaceOff) {
  Stage(TurnCode::PlyrTurn, F::NZTR);
  rink->TimerPTY2.setEnabled(true);
  rink->state.TableKind = 21;
  staging->TimerPTY2_Timer();
  EXPECT_FALSE(rink->TimerPTY2.enabled());
  EXPECT_FALSE(rink->ShapeFOff.visible());
  EXPECT_EQ(rink->state.FaceOffRingTag, FaceOffRingWord::invisible);
}

TEST_F(Staging, TheRampsClimbAndComeBackAndGoOnFromTheLastFaceOff) {
  // One ramp step each lap of the light: 16 ticks at an end-zone dot.
  Stage(TurnCode::PlyrTurn, F::FOLeftBtm);
  rink->state.FOLightWay = CircleWayWord::ClockWise;
  rink->state.FOLightStep = 0;
  const std::vector<forms::Color> endZone{245,      6908414,  10395390, 11382270, 11842814, 12961278,
                                          14079742, 14737662, 14079742, 11842814, 10395390, 245,
                                          245,      6908414,  10395390};
  std::vector<forms::Color> seen;
  for (int lap = 0; lap < 15; ++lap) {
    for (int tick = 0; tick < 16; ++tick) staging->TimerFOCircum_Timer();
    seen.push_back(rink->ShapeCircumFO.fillColor());
  }
  EXPECT_EQ(seen, endZone);
  EXPECT_EQ(rink->TimerFOCircum.interval(), 50);

  // The centre ramp takes the shade on where the end-zone ramp left it: shade 3 climbing, so 4 next.
  Stage(TurnCode::PlyrTurn, F::NZCtrIce);
  settings().IceCustomColour = true;
  rink->state.FOLightStep = 0;
  seen.clear();
  for (int lap = 0; lap < 7; ++lap) {
    for (int tick = 0; tick < 15; ++tick) staging->TimerFOCircum_Timer();
    seen.push_back(rink->ShapeCircumFO.fillColor());
  }
  EXPECT_EQ(seen, (std::vector<forms::Color>{16238197, 16372110, 16506284, 16574144, 16708318, 16574144, 16372110}));
}

TEST_F(Staging, TheLightCirclesEitherWayFromTheSameFirstPoint) {
  struct Pt {
    int left, top;
    bool operator==(const Pt&) const = default;
  };
  auto lap = [&](F spot, CircleWayWord way, int ticks) {
    Stage(TurnCode::PlyrTurn, spot);
    rink->state.FOLightWay = way;
    rink->state.FOLightStep = 0;
    std::vector<Pt> seen;
    for (int tick = 0; tick < ticks; ++tick) {
      staging->TimerFOCircum_Timer();
      seen.push_back({static_cast<int>(rink->ShapeCircumFO.left()), static_cast<int>(rink->ShapeCircumFO.top())});
    }
    return seen;
  };
  // The left bottom ring as given, standard ice.
  const std::vector<Pt> clockwise{{1700, 2140}, {1880, 2300}, {1950, 2480}, {1980, 2680}, {1950, 2860}, {1840, 3040},
                                  {1680, 3180}, {1440, 3230}, {1180, 3180}, {1000, 3030}, {900, 2860}, {870, 2660},
                                  {900, 2440}, {1010, 2280}, {1180, 2130}, {1440, 2080}, {1700, 2140}};
  EXPECT_EQ(lap(F::FOLeftBtm, CircleWayWord::ClockWise, 17), clockwise);
  std::vector<Pt> counter{clockwise[0]};
  for (int k = 2; k <= 16; ++k) counter.push_back(clockwise[static_cast<std::size_t>(18 - k - 1)]);
  counter.push_back(clockwise[0]);
  EXPECT_EQ(lap(F::FOLeftBtm, CircleWayWord::CounterClock, 17), counter);

  // Centre ice (custom-colour ice): the even steps only; counter-clockwise step k is clockwise step 32 - k.
  settings().IceCustomColour = true;
  const std::vector<Pt> centreClockwise = lap(F::NZCtrIce, CircleWayWord::ClockWise, 15);
  EXPECT_EQ(centreClockwise[3], (Pt{4710, 1800}));   // step 8, the right
  EXPECT_EQ(centreClockwise[10], (Pt{3210, 1800}));  // step 22, the left
  EXPECT_EQ(centreClockwise[14], (Pt{3960, 940}));   // step 30, the top
  const std::vector<Pt> centreCounter = lap(F::NZCtrIce, CircleWayWord::CounterClock, 15);
  for (int k = 2; k <= 30; k += 2)
    EXPECT_EQ(centreCounter[static_cast<std::size_t>(k / 2 - 1)],
              centreClockwise[static_cast<std::size_t>((32 - k) / 2 - 1)]) << "step " << k;
}

}  // namespace
