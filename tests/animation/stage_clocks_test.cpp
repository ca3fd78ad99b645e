// The frame clock and the stage pause: the post shot's frames at the frame interval, typed from its frame
// table; the stage pause's rest markers and set-ups; the penalty shot's blink; the clocks' edges.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "animation/animation_fixture.h"
#include "board/carried_puck.h"
#include "shared/picture_library.h"

namespace {

using namespace game;

struct StageClocks : animtest::AnimationFixture {};

struct PuckAt {
  int frame, left, top, size;
};

// The puck off the post, frame by frame (left, top, size), as the frame table gives it.
const std::vector<PuckAt> PostLeftFrames{{20, 660, 1920, 80},  {21, 680, 2000, 105}, {22, 690, 2060, 135},
                                         {23, 740, 2160, 150}, {24, 800, 2280, 165}, {25, 840, 2400, 165}};
const std::vector<PuckAt> PostRightFrames{{20, 7300, 2040, 80},  {21, 7260, 2080, 105}, {22, 7220, 2160, 135},
                                          {23, 7160, 2260, 150}, {24, 7100, 2360, 165}, {25, 7050, 2420, 165},
                                          {26, 7000, 2500, 165}};

TEST_F(StageClocks, ThePostShotFollowsItsFramesAndEndsAtFrame28) {
  struct Case {
    PlayCodeWord code;
    const std::vector<PuckAt>* frames;
    int skaterLeft;
    forms::Shape* marker;
  };
  for (const Case& c : {Case{PlayCodeWord::HPLft, &PostLeftFrames, 600, &rink->ShpePuckLeft},
                        Case{PlayCodeWord::HPRght, &PostRightFrames, 6520, &rink->ShpePuckRight}}) {
    SCOPED_TRACE(c.code);
    rink->ShpePuckXample2.move(0, 0, 195, 195);
    game::ShowThePuck(rink->state, *rink, *c.marker);
    h.startTrace();
    const std::int64_t t0 = h.now();
    ClearCalls();
    // The pacing draws, the frame interval of 50, 60 or 70 ms at its second value.
    for (auto [value, n] : {std::pair{1, 5}, {1, 9}, {1, 5}, {1, 2}, {1, 4}, {2, 3}, {1, 2}}) h.scriptDraw(value, n);
    Launch(c.code, TurnCode::PlyrTurn, PuckPaceWord::OldCard, kind::HP);
    ASSERT_EQ(s().ZoomTickMs, 60);
    EXPECT_EQ(rink->ImgJoueur.left(), c.skaterLeft);
    EXPECT_FALSE(c.marker->visible());
    EXPECT_EQ(h.sounds().back(), "PokHP");
    h.advance(480 + 4000);

    std::vector<PuckAt> seen;
    for (const auto& row : h.traceOf("HockeyRXForm.ShpePuckXample2")) {
      if (!row.visible || row.time - t0 >= 4000) continue;  // the next stage's frames come after the pause
      const int frame = 20 + static_cast<int>((row.time - t0) / 60);
      EXPECT_EQ((row.time - t0) % 60, 0) << "a frame at " << row.time - t0 << " ms";
      if (!seen.empty() && seen.back().frame == frame) seen.pop_back();
      seen.push_back({frame, static_cast<int>(row.left), static_cast<int>(row.top), static_cast<int>(row.width)});
    }
    ASSERT_EQ(seen.size(), c.frames->size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
      EXPECT_EQ(seen[i].frame, (*c.frames)[i].frame);
      EXPECT_EQ(seen[i].left, (*c.frames)[i].left) << "frame " << seen[i].frame;
      EXPECT_EQ(seen[i].top, (*c.frames)[i].top) << "frame " << seen[i].frame;
      EXPECT_EQ(seen[i].size, (*c.frames)[i].size) << "frame " << seen[i].frame;
    }
    // Frame 28 (eight frames after the first) ends the stage: the puck goes and the pause starts.
    const auto puck = h.traceOf("HockeyRXForm.ShpePuckXample2");
    ASSERT_FALSE(puck.empty());
    const auto shown = std::find_if(puck.begin(), puck.end(), [](const harness::TraceRow& r) { return r.visible; });
    const auto ended = std::find_if(shown, puck.end(), [](const harness::TraceRow& r) { return !r.visible; });
    ASSERT_NE(ended, puck.end());
    EXPECT_EQ(ended->time - t0, 8 * 60);
    // The end's marker shows where the puck stopped as the stage ends, and stays through the pause; 4000 ms
    // later the pause dispatches again: the player's play shows anew.
    const auto marker = h.traceOf(std::string("HockeyRXForm.") + c.marker->name());
    ASSERT_GE(marker.size(), 3u);
    EXPECT_TRUE(marker[1].visible);
    EXPECT_EQ(marker[1].time - t0, 8 * 60);
    EXPECT_FALSE(marker[2].visible);
    EXPECT_EQ(marker[2].time - t0, 480 + 4000);
    EXPECT_EQ(s().ZoomFrame, 20) << "the next stage has begun";
    EXPECT_TRUE(rink->TimerPukZoom2.enabled());
    EXPECT_EQ(Count("DispatchTurn"), 0);
    rink->TimerPukZoom2.setEnabled(false);
  }
}

// The stage pause shows the finished stage's rest marker and keeps (flag 0) or renews (flag -1) the play's
// set-up, by its two tables.
TEST_F(StageClocks, TheStagePauseShowsTheMarkerAndKeepsOrRenewsTheSetUp) {
  enum class Shows { None, Left, Right, Mid };
  struct Row {
    PlayCodeWord code;
    bool puckShown;
    Shows shows;
    bool keeps;
  };
  const Row rows[] = {
      {PlayCodeWord::DNZLftMid, true, Shows::Left, false},     {PlayCodeWord::DNZLftMid, false, Shows::None, false},
      {PlayCodeWord::DNZRghtTop, true, Shows::Right, false},   {PlayCodeWord::DOZciLeft, true, Shows::None, false},
      {PlayCodeWord::DOZ0to10Btm, false, Shows::Left, false},  {PlayCodeWord::DOZTop10to0, false, Shows::Right, false},
      {PlayCodeWord::MPLftCtr, true, Shows::Left, false},      {PlayCodeWord::MPRghtBtm, true, Shows::Right, false},
      {PlayCodeWord::HPLft, false, Shows::Left, false},        {PlayCodeWord::SaveRght, false, Shows::Right, false},
      {PlayCodeWord::BSdoLftdo, false, Shows::Left, false},    {PlayCodeWord::ScresLft, false, Shows::None, true},
      {PlayCodeWord::BAwayLeft, false, Shows::Left, true},     {PlayCodeWord::WSRghtZone, false, Shows::Right, true},
      {PlayCodeWord::NZRghtPssNZLft, false, Shows::Mid, true}, {PlayCodeWord::TwoLPRght, false, Shows::None, true},
      {PlayCodeWord::ItceptNtrlZn, false, Shows::None, true},  {PlayCodeWord::OORSlapLft, false, Shows::None, false},
      {PlayCodeWord::SlapDivRt, false, Shows::None, false},    {PlayCodeWord::IcingLeft, false, Shows::None, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.code);
    for (auto* m : {&rink->ShpePuckLeft, &rink->ShpePuckMid, &rink->ShpePuckRight}) m->setVisible(false);
    rink->ShpePuckXample2.setVisible(r.puckShown);
    s().PlayCode = r.code;
    s().TableKind = 27;
    // On the two-sided board, with no pacing word and stages enough, no stage follows: only the pause's
    // own steps are seen.
    session().CombatMode = true;
    s().StageCount = 5;
    s().PuckPaceTag = PuckPaceWord::NA;
    rink->animation.TimerPukZoom1_Timer();
    EXPECT_EQ(rink->ShpePuckLeft.visible(), r.shows == Shows::Left);
    EXPECT_EQ(rink->ShpePuckRight.visible(), r.shows == Shows::Right);
    EXPECT_EQ(rink->ShpePuckMid.visible(), r.shows == Shows::Mid);
    EXPECT_EQ(s().GameFlags[flag::FirstFrame], !r.keeps);
    if (r.code == PlayCodeWord::IcingLeft) {
      EXPECT_EQ(s().SpotX, 777);
    }
    for (auto* t : {&rink->TimerPukZoom1, &rink->TimerPukZoom2, &rink->TimerGdPck}) t->setEnabled(false);
  }
}

// The computer's penalty shot blinks eleven times, lit first and last, with its sound each time, and
// hands back once; the clock stops there, on the two-sided board as well.
TEST_F(StageClocks, ThePenaltyShotBlinksElevenTimesAndHandsBackOnce) {
  for (bool twoSided : {false, true}) {
    SCOPED_TRACE(twoSided ? "two-sided" : "against the computer");
    session().CombatMode = twoSided;
    ClearCalls();
    s().TableKind = kind::PST;
    s().PlayCode = PlayCodeWord::NoPuckMove;
    s().ZoomFrame = 0;
    rink->TimerPukZoom2.setInterval(700);
    rink->TimerPukZoom2.setEnabled(true);
    const std::size_t soundsBefore = h.sounds().size();
    std::vector<bool> lit;
    for (int tick = 1; tick <= 11; ++tick) {
      h.advance(700);
      lit.push_back(rink->ImgHiYlw.picture() == library::Pose(31));
    }
    EXPECT_EQ(lit, (std::vector<bool>{true, false, true, false, true, false, true, false, true, false, true}));
    EXPECT_EQ(h.sounds().size() - soundsBefore, 11u);
    EXPECT_EQ(Count("DispatchTurn"), 1);
    EXPECT_EQ(s().ZoomFrame, 30);
    EXPECT_EQ(s().CompState, CompStateWord::waiting);
    EXPECT_FALSE(rink->TimerPukZoom2.enabled());
    h.advance(7000);
    EXPECT_EQ(Count("DispatchTurn"), 1);
  }
}

TEST_F(StageClocks, TheFrameClocksEdges) {
  // Above 254 the frame starts again from 1 (a path play: no keyframed routine takes the frame over).
  s().PlayCode = PlayCodeWord::PASSLft;
  s().TableKind = kind::PSS;
  s().ZoomFrame = 255;
  rink->animation.TimerPukZoom2_Timer();
  EXPECT_EQ(s().ZoomFrame, 1);
  // With no play the clock stops at its next tick, after a cross-checking card or any other.
  for (CardCode kind : {kind::PTYCC, kind::PSS}) {
    s().PlayCode = PlayCodeWord::NoPuckMove;
    s().TableKind = kind;
    s().ZoomFrame = 7;
    rink->TimerPukZoom2.setEnabled(true);
    rink->animation.TimerPukZoom2_Timer();
    EXPECT_FALSE(rink->TimerPukZoom2.enabled()) << kind;
    EXPECT_EQ(s().ZoomFrame, 0);
  }
}

// The computer's wrap-around: the pause hands the turn back with its sound.
TEST_F(StageClocks, TheWrapAroundsPauseHandsBack) {
  s().TableKind = kind::WA;
  s().CompDeciding = true;
  rink->animation.TimerPukZoom1_Timer();
  EXPECT_EQ(h.sounds().back(), "PokWA");
  EXPECT_FALSE(s().CompDeciding);
  EXPECT_EQ(Count("DispatchTurn"), 1);
}

}  // namespace
