// The pack and " CARTES NEUVES" clicked while a goal is handed back: the puck's word stays "Scores", so
// that the line-up still counts its ticks and gives the centre face-off; at any other time it follows the
// play's situation.
#include <gtest/gtest.h>

#include "match/turn_fixture.h"

namespace {

using namespace game;
using matchtest::TurnFixture;

using PackDuringGoal = TurnFixture;

TEST_F(PackDuringGoal, AClickLeavesTheGoalsWordAndOtherwiseFollowsTheSituation) {
  struct Row {
    TurnCode turn;
    PuckNowWord before;
    PuckNowWord after;
  };
  const Row rows[] = {
      {TurnCode::GoalComp, PuckNowWord::Scores, PuckNowWord::Scores},
      {TurnCode::GoalPlyr, PuckNowWord::Scores, PuckNowWord::Scores},
      {TurnCode::CompTurn, PuckNowWord::AfterGoal, PuckNowWord::OffZoneC},
      {TurnCode::PlyrTurn, PuckNowWord::FOdone, PuckNowWord::OffZoneC},
  };
  Prepare();
  RecordSteps(false);
  for (const Row& r : rows)
    for (const char* button : {"imgPack", "LblNewCards"}) {
      rink->state.TurnSide = r.turn;
      rink->state.CardsThisTurn = 3;
      rink->state.PlaySituation = SituationCode::OffZoneC;
      rink->state.PuckNowCode = r.before;
      if (std::string(button) == "imgPack") rink->cards.imgPack_Click();
      else rink->cards.LblNewCards_Click();
      EXPECT_EQ(rink->state.PuckNowCode, r.after) << button << " in " << word(r.turn);
    }
}

}  // namespace
