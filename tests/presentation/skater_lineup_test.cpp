// The skaters' line-up: modes drawn without repeats and the tick lengths their draws set, the poses each
// mode gives, the face-off search, and the restart it paces after a goal.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "match/turn_fixture.h"
#include "presentation/skater_lineup.h"
#include "shared/globals.h"
#include "shared/picture_library.h"

namespace {

using namespace game;
using Calls = std::vector<std::string>;
using F = FaceOffSpotCode;

TEST(SkaterLineUpRules, DrawsSetTheTickLengthAndNoModeComesTwice) {
  struct Row {
    int draw, ms;
  };
  for (const Row& row : {Row{1, 0}, Row{2, 700}, Row{3, 0}, Row{4, 0}, Row{5, 600}, Row{6, 0}, Row{7, 0}, Row{8, 0},
                         Row{9, 500}, Row{10, 0}, Row{11, 0}, Row{12, 0}, Row{13, 400}, Row{14, 300}, Row{15, 0}})
    EXPECT_EQ(SkaterLineUp::TickLengthOf(row.draw), row.ms) << "draw " << row.draw;
  struct Repeat {
    int draw, last, redraw, mode;
  };
  for (const Repeat& r : {Repeat{4, 3, 0, 4}, Repeat{3, 3, 0, 4}, Repeat{1, 1, 0, 2}, Repeat{14, 14, 0, 15},
                          Repeat{15, 15, 6, 6}, Repeat{15, 0, 0, 15}})
    EXPECT_EQ(SkaterLineUp::NoRepeat(r.draw, r.last, r.redraw), r.mode) << r.draw << " after " << r.last;
}

struct LineUp : matchtest::TurnFixture {
  void SetUp() override {
    Prepare();
    RecordSteps(false);
    lineUp = std::make_unique<SkaterLineUp>(MatchContext{rink->state, *rink, rink->contracts});
    auto& s = rink->state;
    s.PeriodPicTag = PeriodPicWord::PyrLeft;  // the home team on the left
    s.TableKind = 21;
    s.FaceOffSearch = FaceOffSearchWord::none;
    s.LineUpLastMode = 0;
    for (forms::Image* skater : Skaters()) skater->setVisible(true);
    steps->calls.clear();
  }
  std::vector<forms::Image*> Skaters() {
    return {&rink->ImgSBLftT, &rink->ImgSBLftB, &rink->ImgSBCIL, &rink->ImgSBRghtT, &rink->ImgSBRghtB, &rink->ImgSBCIR};
  }
  // Which of the six (left top, left bottom, left centre, right top, right bottom, right centre) show which
  // skating pose; 0 for a standing skater.
  std::vector<int> Poses() {
    std::vector<int> poses;
    for (forms::Image* skater : Skaters()) {
      int pose = 0;
      for (int n : {52, 53, 54, 55})
        if (skater->picture() == library::PoseBW(n)) pose = n;
      poses.push_back(pose);
    }
    return poses;
  }
  void Tick() { lineUp->SkateLineUp(); }
  std::unique_ptr<SkaterLineUp> lineUp;
};

TEST_F(LineUp, EachModeGivesItsSkatersAPose) {
  // The home team on the left: visitors are the right line. Picks: visitor 1 (top), home 1 moves on to 2.
  struct Row {
    int mode;
    std::vector<int> script;  // after the mode: visitor pick, home pick, pose draw, then each change's own
    std::vector<int> poses;
  };
  const std::vector<Row> rows{
      {1, {1, 3, 3}, {0, 0, 0, 52, 0, 0}},
      {2, {1, 1, 1, 4}, {0, 55, 0, 0, 0, 0}},  // the home pick 1 equals the visitor's: the bottom winger
      {3, {2, 3, 2, 1}, {0, 0, 54, 0, 53, 0}},
      {4, {3, 1, 4, 3, 1}, {0, 0, 0, 0, 53, 52}},  // the second visitor pick 3 moves on to 2
      {5, {1, 3, 1, 2, 1, 4}, {55, 0, 54, 0, 0, 0}},
      {6, {1, 2, 3, 3, 2, 2}, {0, 55, 0, 52, 53, 0}},
      {7, {2, 1, 3, 4, 3, 3}, {55, 0, 55, 0, 52, 0}},
      {8, {1, 1, 4, 2, 1, 3}, {0, 0, 0, 52, 53, 52}},
      {9, {1, 3, 1, 1, 3, 4, 2}, {55, 54, 55, 0, 0, 0}},
      {10, {1, 1, 1}, {0, 0, 0, 52, 52, 52}},
      {11, {1, 1, 1}, {0, 0, 0, 53, 53, 53}},
      {12, {1, 1, 1}, {0, 0, 0, 53, 53, 53}},
      {13, {1, 1, 1}, {54, 54, 54, 0, 0, 0}},
      {14, {1, 1, 1}, {55, 55, 55, 0, 0, 0}},
      {15, {1, 1, 1}, {55, 55, 55, 0, 0, 0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE("mode " + std::to_string(row.mode));
    rink->state.LineUpLastMode = 0;
    h.scriptDraw(row.mode, 15);
    for (int v : row.script) h.script({v});
    Tick();
    EXPECT_EQ(Poses(), row.poses);
    EXPECT_EQ(rink->state.LineUpLastMode, row.mode);
  }
  // The home team on the right: mode 12 takes picture 52, mode 15 picture 54.
  rink->state.PeriodPicTag = PeriodPicWord::CmpRight;
  rink->state.LineUpLastMode = 0;
  h.script({12, 1, 1, 1});
  Tick();
  EXPECT_EQ(Poses(), (std::vector<int>{52, 52, 52, 0, 0, 0}));
  h.script({15, 1, 1, 1});
  Tick();
  EXPECT_EQ(Poses(), (std::vector<int>{0, 0, 0, 54, 54, 54}));
}

TEST_F(LineUp, TheTickLengthFollowsTheDrawAndTheModeNeverRepeats) {
  rink->TimerRechaud.setInterval(900);
  rink->state.LineUpLastMode = 13;
  h.script({13, 1, 1, 1});  // drawn 13 again: 400 ms and the crowd, then mode 14 is used
  Tick();
  EXPECT_EQ(rink->state.LineUpLastMode, 14);
  EXPECT_EQ(rink->TimerRechaud.interval(), 400);
  EXPECT_TRUE(rink->TimerRechaud.enabled());
  EXPECT_EQ(h.sounds().empty() ? "" : h.sounds().back(), "PokFO2Crwd");
  h.script({15, 1, 1, 1});
  Tick();
  EXPECT_EQ(rink->state.LineUpLastMode, 15);
  EXPECT_EQ(rink->TimerRechaud.interval(), 400);  // 15 keeps the length
  h.script({15, 9, 1, 2, 1, 1, 1, 1, 1});         // a repeated 15 is drawn again from 1..14
  Tick();
  EXPECT_EQ(rink->state.LineUpLastMode, 9);
  EXPECT_EQ(rink->TimerRechaud.interval(), 400);  // the draw before the rule sets it, not the mode

  // Over many ticks no mode follows itself.
  int last = rink->state.LineUpLastMode;
  for (int tick = 0; tick < 300; ++tick) {
    Tick();
    EXPECT_NE(rink->state.LineUpLastMode, last);
    last = rink->state.LineUpLastMode;
  }
}

TEST_F(LineUp, AFaceOffSearchMovesTheCentresToTheDot) {
  struct Row {
    F spot;
    int left, right, top;
  };
  for (const Row& row : {Row{F::FOLeftBtm, 880, 1560, 2260}, Row{F::FOLeftTop, 880, 1560, 480},
                         Row{F::FORightBtm, 5940, 6620, 2260}, Row{F::FORightTop, 5940, 6620, 480},
                         Row{F::NZTL, 2560, 3240, 240}, Row{F::NZBL, 2560, 3240, 2520},
                         Row{F::NZBR, 4240, 4920, 2520}, Row{F::NZTR, 4240, 4920, 240}}) {
    SCOPED_TRACE(std::string(Spelling<F>::words[static_cast<std::size_t>(row.spot)]));
    rink->state.FaceOffSpot = row.spot;
    rink->state.FaceOffSearch = FaceOffSearchWord::FindFO;
    rink->state.LineUpLastMode = 0;
    h.scriptDraw(2, 3);  // the search draws its mode from 1..3
    Tick();
    EXPECT_EQ(rink->ImgSBCIL.left(), row.left);
    EXPECT_EQ(rink->ImgSBCIR.left(), row.right);
    EXPECT_EQ(rink->ImgSBCIL.top(), row.top);
    EXPECT_EQ(rink->ImgSBCIR.top(), row.top);
    EXPECT_EQ(rink->state.FaceOffSearch, FaceOffSearchWord::Alive);
  }
  // "Alive" still draws from 1..3; a repeated 3 becomes 4.
  rink->state.LineUpLastMode = 3;
  h.scriptDraw(3, 3);
  Tick();
  EXPECT_EQ(rink->state.LineUpLastMode, 4);

  // At centre ice nobody moves and the search ends: the range is 15 again.
  rink->state.FaceOffSpot = F::NZCtrIce;
  rink->state.FaceOffSearch = FaceOffSearchWord::FindFO;
  const double left = rink->ImgSBCIL.left();
  h.scriptDraw(7, 15);
  Tick();
  EXPECT_EQ(rink->ImgSBCIL.left(), left);
  EXPECT_EQ(rink->state.FaceOffSearch, FaceOffSearchWord::none);
}

TEST_F(LineUp, WithTheLeftCentreOffTheIceNobodySkates) {
  rink->ImgSBCIL.setVisible(false);
  rink->state.LineUpLastMode = 5;
  for (int tick = 0; tick < 5; ++tick) Tick();
  EXPECT_EQ(Poses(), (std::vector<int>(6, 0)));
  EXPECT_EQ(rink->state.LineUpLastMode, 0);
}

TEST_F(LineUp, AfterAGoalTheCrowdAndThenTheCentreFaceOff) {
  struct Row {
    const char* who;
    TurnCode scorer;
    bool scorerHome;
    std::vector<std::string> sounds;
  };
  for (const Row& row : {Row{"home", TurnCode::PlyrTurn, true, {"PokSCheer2"}},
                         Row{"visitors", TurnCode::CompTurn, false, {"Pokboo2mn", "Pokboo2mn"}}}) {
    SCOPED_TRACE(row.who);
    auto& s = rink->state;
    session().HomeTeamName = row.scorerHome == (row.scorer == TurnCode::PlyrTurn) ? session().PlayerTeamName
                                                                                  : session().ComputerTeamName;
    s.TableKind = 39;
    s.CardSide = row.scorer;
    s.PuckNowCode = PuckNowWord::Scores;
    s.StageCount = 0;
    s.GoalSlotsTag = GoalSlotsWord::Eight;
    rink->imgIPyrCard(8).setVisible(false);
    rink->ImgGoalLight(0).setVisible(true);
    steps->calls.clear();
    const std::size_t before = h.sounds().size();
    int ticks = 0;
    while (steps->calls.empty() && ticks < 20) {
      Tick();
      ++ticks;
    }
    std::vector<std::string> crowd;
    for (std::size_t k = before; k < h.sounds().size(); ++k)
      if (h.sounds()[k] != "PokFO2Crwd") crowd.push_back(h.sounds()[k]);
    EXPECT_EQ(crowd, row.sounds);
    EXPECT_EQ(ticks, 7);
    EXPECT_EQ(steps->calls, Calls{"DispatchTurn"});
    EXPECT_EQ(s.PuckNowCode, PuckNowWord::AfterGoal);
    EXPECT_TRUE(rink->imgIPyrCard(8).visible());
    EXPECT_FALSE(rink->ImgGoalLight(0).visible());
    EXPECT_EQ(s.GoalSlotsTag, GoalSlotsWord::none);
    // The line-up skates on, and hands nothing more on once the hub has taken the count back to 0.
    steps->calls.clear();
    s.StageCount = 0;
    for (int tick = 0; tick < 10; ++tick) Tick();
    EXPECT_EQ(steps->calls, Calls{});
    EXPECT_TRUE(rink->TimerRechaud.enabled());
  }
}

}  // namespace
