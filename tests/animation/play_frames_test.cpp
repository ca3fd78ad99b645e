// Frames of plays on the dealt rink written out for review (under the review folder): a pass from its
// launch to its arrival, the offside call with the referee at the whistle and the linesman's figure, and a
// strip of each path play of the stoppages, skates, long shots, check, regain and interception. At every
// tick of the plays, the puck watch's rule holds (one puck, none back at a stick it left), and in every
// frame that changed what can show a puck, counted from the pixels drawn, the one puck the play has, the
// size of the rink's: a marker, or the skater's own at his stick or in flight while no marker shows.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "forms/stand_in.h"
#include "rink/exercise_watch.h"
#include "rink/rink_fixture.h"
#include "shared/picture_library.h"

namespace {

using namespace game;

struct PlayFrames : rinktest::RinkFixture {
  HockeyRXForm* rink = nullptr;

  void SetUp() override {
    DealAndStill(rink);
    rinktest::FollowThePuckEveryTick(h, *rink, trail);
  }
  MatchState& s() { return rink->state; }

  // A card's play starts: the puck is placed anew.
  void Launch() {
    flown = false;
    seen.clear();
    trail.NewPlay();
    rink->animation.LancePuckMove();
  }

  // Writes the rink out for review, its pucks counted.
  void Shot(const std::string& name) {
    h.renderPng(*rink, name);
    Count(platform::qt::renderForm(*rink), name);
  }

  // In the frame a player reads the play from one puck, where somebody has it. The test's own account of the
  // play says where it is when no marker shows: with its skater until a marker carries it off; once the
  // stage is over, with a figure only where the play leaves it there.
  void Count(const forms::Bitmap& frame, const std::string& name) {
    if (!rinktest::MarkersOnTheIce(*rink).empty()) flown = true;
    const bool withTheFigure =
        rink->TimerPukZoom1.enabled() ? rinktest::KeepsThePuckWithAFigure(s().PlayCode) : !flown;
    const std::vector<rinktest::Spot> pucks = rinktest::PucksOnTheRink(*rink, frame);
    EXPECT_EQ(pucks.size(), rinktest::SomebodyHasThePuck(*rink, withTheFigure) ? 1u : 0u)
        << name << ":" << rinktest::Where(pucks);
  }

  // Runs the play on a tick at a time until `done`, for `limitMs` at most: each frame that changed a marker
  // or a figure is drawn and its pucks counted.
  bool RunUntil(const std::function<bool()>& done, int limitMs, const std::string& name) {
    for (int t = 0; t < limitMs && !done(); t += 10) {
      h.advance(10);
      std::vector<std::intptr_t> now;
      for (const forms::Shape* marker : rinktest::PuckMarkers(*rink))
        now.insert(now.end(), {marker->shown(), static_cast<std::intptr_t>(marker->left()),
                               static_cast<std::intptr_t>(marker->top()), static_cast<std::intptr_t>(marker->width())});
      for (const forms::Image* figure : rinktest::PlayFigures(*rink))
        now.insert(now.end(), {figure->shown(), reinterpret_cast<std::intptr_t>(forms::painted(*figure).get()),
                               static_cast<std::intptr_t>(figure->left()), static_cast<std::intptr_t>(figure->top())});
      if (now == seen) continue;
      seen = std::move(now);
      Count(platform::qt::renderForm(*rink), name + " at " + std::to_string(h.now()) + " ms");
    }
    return done();
  }
  void RunFor(int ms, const std::string& name) {
    const std::int64_t until = h.now() + ms;
    RunUntil([&] { return h.now() >= until; }, ms, name);
  }

  bool flown = false;
  std::vector<std::intptr_t> seen;
  rinktest::PuckTrail trail;
};

TEST_F(PlayFrames, APassFromLaunchToArrival) {
  s().TurnSide = s().CardSide = TurnCode::PlyrTurn;
  s().TableKind = kind::PSS;
  s().PlayCode = PlayCodeWord::PASSRght;
  s().PuckPaceTag = PuckPaceWord::OldCard;
  s().PlaySoundFile = "PokSPass1.wav";
  s().GameFlags[flag::FirstFrame] = true;
  for (auto [value, range] : {std::pair{1, 5}, {1, 9}, {1, 5}, {1, 2}, {1, 4}, {1, 3}, {1, 2}}) h.scriptDraw(value, range);
  for (auto [value, range] : {std::pair{1, 4}, {3, 4}, {10, 27}, {1, 5}, {8, 14}, {4, 13}, {1, 10}, {2, 3}})
    h.scriptDraw(value, range);
  Launch();
  Shot("play_pass_1_launch");
  RunFor(400, "the pass");
  Shot("play_pass_2_flight");
  ASSERT_TRUE(RunUntil([&] { return rink->TimerPukZoom1.enabled(); }, 3000, "the pass"));
  Shot("play_pass_3_arrival");
  EXPECT_TRUE(rink->ShpePuckRight.visible());
  EXPECT_TRUE(rink->ImgJoueur.visible());
}

TEST_F(PlayFrames, TheOffsideCall) {
  // The call as the offside play sets it up, then the puck's run to its marker.
  auto& b = *rink;
  s().PlayCode = PlayCodeWord::OffSideLeft;
  s().TableKind = kind::OS;
  s().PlyrNeedsCards = true;
  b.LblPtyWhat.setWordWrap(false);
  b.LblPtyWhat.move(4280, 440, 1320, 705);
  b.LblPtyWhat.setCaption(" HORS JEU");
  b.LblPtyWhat.setFontSize(14);
  b.ImgJoueurREF.setPicture(library::RefLookR());
  b.ImgJoueurREF.move(3820, 1320);
  b.ShapePty.move(4040, 180);
  b.ImgJoueur.setPicture(library::Pose(27));
  b.ImgJoueur.move(2400, 1500);
  b.ShpePuckLeft.move(900, 2100);
  b.ShpePuckXample2.move(4200, 1500, 195, 195);
  b.ShpePuckXample2.setVisible(true);
  b.ShpePuckXample2.zOrder(0);
  s().PathDir = PathDirWord::LeftMTopP;
  s().StepX = 330;
  s().StepY = 60;
  b.TimerGdPck.setInterval(100);
  b.TimerGdPck.setEnabled(true);
  s().PuckZone = PuckZoneWord::NEUTzone;
  s().RefereePose = RefereePoseWord::LookLeft;
  b.ImgREFLR.move(3600, 2080);
  b.TimerREFLRpx.setEnabled(true);
  b.LblPeriodOver.setVisible(false);  // the linesman hides under the turn's banner
  trail.NewPlay();
  RunFor(500, "the offside");
  Shot("play_offside_1_run");
  ASSERT_TRUE(RunUntil([&] { return b.TimerPukZoom1.enabled(); }, 3000, "the offside"));
  Shot("play_offside_2_call");
  EXPECT_TRUE(b.ImgJoueurREF.visible() && b.LblPtyWhat.visible() && b.ShapePty.visible());
  EXPECT_EQ(h.sounds().back(), "PokOS");
  EXPECT_TRUE(b.ImgREFLR.visible());
}

// Each play from its launch, in flight and at its end (the check also in its shake), as side 1's card,
// after a served penalty, as in any game from its first penalty on: each new card's play places the puck
// anew, and the skaters who skate with it hold it through their pauses.
TEST_F(PlayFrames, AStripOfEachPathPlay) {
  struct Strip {
    PlayCodeWord code;
    CardCode kind;
    int pose;
  };
  const Strip strips[] = {
      {PlayCodeWord::OffSideRght, kind::OS, 100},   {PlayCodeWord::TwoLPLeft, kind::TLP, 100},
      {PlayCodeWord::BAwayLeft, kind::BRK, 100},    {PlayCodeWord::NeutZfrRght, kind::NZ, 100},
      {PlayCodeWord::SlpRghtZone, kind::SLP, 100},  {PlayCodeWord::WSLftZone, kind::WS, 100},
      {PlayCodeWord::CheckNZ, kind::CHK, 4},        {PlayCodeWord::RcverZoneLft, kind::RCVR, 32},
      {PlayCodeWord::ItceptRight, kind::ITCP, 16},  {PlayCodeWord::OZoneLeft, kind::OZ, 100},
  };
  auto& b = *rink;
  DispatchAPenaltyTurn(b);
  s().PlyrNeedsCards = true;
  for (const Strip& strip : strips) {
    SCOPED_TRACE(strip.code);
    const std::string name = "play_" + std::string(word(strip.code));
    s().TurnSide = s().CardSide = TurnCode::PlyrTurn;
    s().TableKind = strip.kind;
    s().PlayCode = strip.code;
    s().PoseIndex = strip.pose;
    s().PrevCardCode = kind::PSS;
    s().PuckPaceTag = PuckPaceWord::OldCard;
    s().GameFlags[flag::FirstFrame] = true;
    // As the board update leaves the rink: the referee's call and the last play's puck gone, the skater of
    // the play shown.
    for (forms::Control* c : std::initializer_list<forms::Control*>{&b.ImgJoueurREF, &b.LblPtyWhat, &b.ShapePty})
      c->setVisible(false);
    PucksOff(b);
    b.ImgJoueur.setVisible(true);
    Launch();
    Shot(name + "_1_launch");
    RunFor(400, name);
    Shot(name + "_2_flight");
    ASSERT_TRUE(RunUntil([&] { return b.TimerPukZoom1.enabled() || b.TimerPukZoom2.enabled(); }, 5000, name));
    Shot(name + "_3_end");
    if (b.TimerPukZoom2.enabled()) {
      RunFor(120, name);
      Shot(name + "_4_shake");
    }
    ASSERT_TRUE(RunUntil([&] { return b.TimerPukZoom1.enabled(); }, 5000, name));
    RunFor(100, name);
    Shot(name + "_5_pause");
    for (forms::Timer* t : {&b.TimerPukZoom1, &b.TimerPukZoom2, &b.TimerGdPck}) t->setEnabled(false);
  }
}

}  // namespace
