// The face-off staging as the presentation's contract has it: as the puck drop or the end-zone trail ends,
// the staging hands the turn back to the hub itself when the computer is to play against the user, and
// once only; a human side goes on with its turn meanwhile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/turn_fixture.h"
#include "presentation/rink_presentation.h"

namespace {

using namespace game;
using Calls = std::vector<std::string>;

struct FaceOffStaging : matchtest::TurnFixture {
  void Stage(TurnCode side, bool endZoneTrail) {
    auto& s = rink->state;
    s.TableKind = FaceOffCode;
    s.FaceOffStaged = true;
    s.FaceOffPlay = endZoneTrail;
    s.TurnSide = side;
    s.PenaltyTeamTag = PenaltyTeamWord::none;
    s.FaceOffLoopTag = false;
    steps->calls.clear();
  }
  RinkPresentation& presentation() { return *rink->contracts.presentation; }
};

TEST_F(FaceOffStaging, TheStagingHandsTheTurnBackAsItEnds) {
  Prepare();
  RecordSteps(false);
  // The puck drop.
  Stage(TurnCode::CompTurn, false);
  rink->TimerPTY2.setEnabled(true);
  rink->presentation.TimerPTY2_Timer();
  EXPECT_FALSE(rink->TimerPTY2.enabled());
  EXPECT_EQ(steps->calls, Calls{"DispatchTurn"});
  EXPECT_EQ(rink->state.CompState, CompStateWord::waiting);
  // Once only: the same staging ending again hands nothing more on.
  steps->calls.clear();
  rink->presentation.TimerPTY2_Timer();
  EXPECT_EQ(steps->calls, Calls{});

  // The end-zone trail.
  Stage(TurnCode::CompTurn, true);
  presentation().StartFOTrail();
  EXPECT_TRUE(rink->TimerSLPandWS2.enabled());
  rink->presentation.TimerSLPandWS2_Timer();
  EXPECT_FALSE(rink->TimerSLPandWS2.enabled());
  EXPECT_EQ(steps->calls, Calls{"DispatchTurn"});

  // Side 1 to play: its turn goes on, nothing is handed back.
  Stage(TurnCode::PlyrTurn, false);
  rink->TimerPTY2.setEnabled(true);
  rink->presentation.TimerPTY2_Timer();
  EXPECT_EQ(steps->calls, Calls{});
}

}  // namespace
