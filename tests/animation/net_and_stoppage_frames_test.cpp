// Strips of frames of the plays at the nets, the goal, the stray pass, the dumps, the icing and the puck
// out of the rink on the dealt rink, written out for review (under the review folder), each from its
// launch to the end of its first stage; in every frame, counted from the pixels drawn, the pucks the play
// shows. Then the clocks run on through the stage pause into the play shown again. At every tick the puck
// watch's rule holds: one puck, and none back at a stick it left.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "forms/stand_in.h"
#include "rink/exercise_watch.h"
#include "rink/rink_fixture.h"
#include "shared/picture_library.h"

namespace {

using namespace game;

struct NetAndStoppageFrames : rinktest::RinkFixture {
  HockeyRXForm* rink = nullptr;

  void SetUp() override {
    DealAndStill(rink);
    rinktest::FollowThePuckEveryTick(h, *rink, trail);
  }
  MatchState& s() { return rink->state; }

  // Writes the rink out for review: in every frame, counted from the pixels drawn, the one puck the play
  // shows where somebody has it (a marker on the ice, or a figure where the test's account of the play puts
  // the puck with it), none where nobody has.
  void Shot(const std::string& name) {
    CountIn(review::snapshot(*rink, name), name);
  }
  // Whether the frame shows the pucks the play shows.
  bool CountIn(const forms::Bitmap& frame, const std::string& name) {
    const std::vector<rinktest::Spot> pucks = rinktest::PucksOnTheRink(*rink, frame);
    EXPECT_EQ(pucks.size(), ShowsAPuck() ? 1u : 0u)
        << name << ":" << rinktest::Where(pucks) << "; the board paints " << rinktest::Describe(rinktest::PucksDrawn(*rink));
    return pucks.size() == (ShowsAPuck() ? 1u : 0u);
  }

  // The test's own account of where the play has the puck: a goal's is in the net from the start; else with
  // its skater until a marker carries it off; once the stage is over, with a figure only where the play
  // leaves it there (the goalie's glove, the rebound skater's stick), never back at a stick it left.
  bool WithTheFigure() {
    if (!rinktest::MarkersOnTheIce(*rink).empty()) flown = true;
    if (rink->TimerPukZoom1.enabled()) stageOver = true;
    if (s().PlayCode == PlayCodeWord::ScresLft || s().PlayCode == PlayCodeWord::ScresRght) return false;
    return stageOver ? rinktest::KeepsThePuckWithAFigure(s().PlayCode) : !flown;
  }

  // While a marker shows, the figures leave their own puck out; a marker shrunk below the smallest puck a
  // player reads (the save's last frames, in the glove) or with its middle gone past the rink's edge shows none.
  bool ShowsAPuck() {
    bool shown = false, read = false;
    for (const rinktest::DrawnPuck& puck : rinktest::PucksDrawn(*rink)) {
      if (puck.carried) continue;
      shown = true;
      read = read || rinktest::Readable(*rink, puck);
    }
    return rinktest::SomebodyHasThePuck(*rink, WithTheFigure()) && (!shown || read);
  }

  // Launches the play as the player's card.
  void Launch(PlayCodeWord code, CardCode kind, int variant) {
    auto& b = *rink;
    // A goal's celebration would darken the rink under the play.
    EXPECT_NE(s().ShowState, ShowStateWord::LanceCompte);
    s().TurnSide = s().CardSide = TurnCode::PlyrTurn;
    s().TableKind = kind;
    s().PlayCode = code;
    s().PuckPaceTag = PuckPaceWord::OldCard;
    s().GameFlags[flag::FirstFrame] = true;
    s().StageCount = 0;
    for (auto [value, range] : {std::pair{1, 5}, {1, 9}, {1, 5}, {variant, 2}, {1, 4}, {3, 3}, {2, 2}})
      h.scriptDraw(value, range);
    b.ImgJoueur.setVisible(true);
    flown = stageOver = false;
    trail.NewPlay();
    b.animation.LancePuckMove();
  }

  // Shows the play as the player's card and writes `shots` frames spread over its first stage.
  void Strip(const std::string& name, PlayCodeWord code, CardCode kind, int variant, int stageMs, int shots = 4) {
    auto& b = *rink;
    Launch(code, kind, variant);
    Shot(name + "_1");
    for (int k = 2; k <= shots; ++k) {
      h.advance(stageMs / (shots - 1));
      Shot(name + "_" + std::to_string(k));
    }
    RunOn(name);
    for (auto* t : {&b.TimerPukZoom1, &b.TimerPukZoom2, &b.TimerGdPck}) t->setEnabled(false);
    PucksOff(b);
    for (auto* c : std::initializer_list<forms::Control*>{&b.ImgJoueurREF, &b.LblPtyWhat, &b.ShapePty, &b.ImgNETvrai})
      c->setVisible(false);
  }

  // The clocks run on past the stage's last frame, through its pause and into the play shown again, a
  // frame every 100 ms: where no marker stands, in every frame that changed what can show a puck, the
  // pucks the play shows.
  void RunOn(const std::string& name) {
    auto& b = *rink;
    std::vector<std::intptr_t> seen;
    for (int t = 0; t <= RunOnMs; t += 100) {
      h.advance(100);
      // Where a marker stands, it is where the player sees the puck.
      if (!rinktest::MarkersOnTheIce(b).empty()) {
        WithTheFigure();
        seen.clear();
        continue;
      }
      std::vector<std::intptr_t> now;
      for (const forms::Image* figure : rinktest::PlayFigures(b))
        now.insert(now.end(), {figure->shown(), reinterpret_cast<std::intptr_t>(forms::painted(*figure).get()),
                               static_cast<std::intptr_t>(figure->left()), static_cast<std::intptr_t>(figure->top())});
      if (now == seen) continue;
      seen = std::move(now);
      const forms::Bitmap frame = platform::qt::renderForm(b);
      const std::string at = name + " " + std::to_string(t) + " ms past its first stage";
      if (!CountIn(frame, at)) {
        platform::qt::savePng(frame, (review::outputFolder() / (name + "_run_on_" + std::to_string(t) + ".png")).string());
        return;
      }
    }
  }
  static constexpr int RunOnMs = 6500;

  // Runs the play on for `ms`, a tick at a time: no figure paints the puck.
  void NoFigureHasThePuck(int ms, const std::string& what) {
    for (int t = 0; t < ms && !HasFailure(); t += 10) {
      h.advance(10);
      for (const rinktest::DrawnPuck& puck : rinktest::PucksDrawn(*rink))
        if (puck.carried) {
          h.renderPng(*rink, "puck_back_at_the_stick");
          ADD_FAILURE() << what << ", " << t << " ms on: " << rinktest::Describe({puck});
          return;
        }
    }
  }
  bool flown = false, stageOver = false;
  rinktest::PuckTrail trail;

  void Skater(int pose, int left, int top) {
    rink->ImgJoueur.setPicture(library::Pose(pose));
    rink->ImgJoueur.move(left, top);
  }
  // The play's puck in front of the skaters, as the shot before it leaves it.
  void Marker(forms::Shape& marker, int left, int top) {
    rink->ShpePuckXample2.move(left, top, 195, 195);
    rink->ShpePuckXample2.zOrder(0);
    marker.move(left, top);
    marker.setVisible(true);
  }
};

// After a served penalty, as in any game from its first penalty on: each new card's play places the puck
// anew, and the glove and the rebound skater hold it through their pauses.
TEST_F(NetAndStoppageFrames, ShotsAtTheNets) {
  auto& b = *rink;
  DispatchAPenaltyTurn(b);
  Skater(37, 6480, 1320);
  Marker(b.ShpePuckRight, 6500, 1580);
  Strip("play_save_right", PlayCodeWord::SaveRght, kind::SVE, 1, 16 * 70);
  Skater(35, 600, 1320);
  Marker(b.ShpePuckLeft, 1520, 1840);
  Strip("play_rebound_left", PlayCodeWord::RbndLft, kind::RBD, 1, 20 * 70);
  Skater(19, 6480, 1200);
  Marker(b.ShpePuckRight, 7680, 2240);
  Strip("play_miss_right", PlayCodeWord::MNRghtB, kind::MN, 1, 21 * 70);
  Skater(57, 5600, 1200);
  Marker(b.ShpePuckRight, 5800, 2200);
  s().SpotX = 5800;
  s().SpotY = 2200;
  s().PathDir = PathDirWord::LeftPTopM;
  s().StepX = 130;
  s().StepY = 40;
  Strip("play_backhand_right", PlayCodeWord::BSRght, kind::BS, 1, 5 * 70 + 9 * 100);
}

// The puck springs off the post and stops in the slot; through the stage pause it lies there, one puck
// within a puck's width of where it stopped, clear of the shooter, at both ends.
TEST_F(NetAndStoppageFrames, ThePostsPuckStaysWhereItStopped) {
  auto& b = *rink;
  struct Post {
    PlayCodeWord code;
    int pose, left, top;
    forms::Shape& marker;
    int markerLeft, markerTop;  // where the rules put the end's marker
  };
  const Post posts[] = {{PlayCodeWord::HPLft, 12, 600, 1200, b.ShpePuckLeft, 840, 2400},
                        {PlayCodeWord::HPRght, 13, 6520, 1320, b.ShpePuckRight, 6960, 2520}};
  for (const Post& post : posts) {
    SCOPED_TRACE(post.code);
    Skater(post.pose, post.left, post.top);
    post.marker.move(post.markerLeft, post.markerTop);
    post.marker.setVisible(true);
    Launch(post.code, kind::HP, 1);
    // Where the flying puck stopped: its middle in its last frame.
    double stopX = 0, stopY = 0;
    ASSERT_TRUE(h.runUntil([&] {
      const forms::RectF puck = b.ShpePuckXample2.rectInForm();
      if (b.ShpePuckXample2.shown()) stopX = puck.x + puck.width / 2, stopY = puck.y + puck.height / 2;
      return b.TimerPukZoom1.enabled();
    }, 3000));
    const forms::Picture skater = forms::painted(b.ImgJoueur);
    const forms::RectF at = b.ImgJoueur.rectInForm();
    while (b.TimerPukZoom1.enabled() && !HasFailure()) {
      const std::vector<rinktest::DrawnPuck> pucks = rinktest::PucksDrawn(b);
      ASSERT_EQ(pucks.size(), 1u) << rinktest::Describe(pucks);
      EXPECT_LE(std::hypot(pucks[0].x - stopX, pucks[0].y - stopY), art::rink::PuckSize / forms::TwipsPerPixel)
          << rinktest::Describe(pucks);
      // No pixel of the shooter under the puck's middle.
      const int px = static_cast<int>(pucks[0].x - at.x), py = static_cast<int>(pucks[0].y - at.y);
      if (px >= 0 && py >= 0 && px < skater->width && py < skater->height) {
        EXPECT_LT(skater->pixels()[static_cast<std::size_t>(py * skater->width + px)] >> 24, 32u)
            << "the puck on the shooter at " << rinktest::Describe(pucks);
      }
      const forms::Bitmap frame = platform::qt::renderForm(b);
      const std::vector<rinktest::Spot> read = rinktest::PucksOnTheRink(b, frame);
      EXPECT_EQ(read.size(), 1u) << rinktest::Where(read);
      h.advance(500);
    }
    for (auto* t : {&b.TimerPukZoom1, &b.TimerPukZoom2, &b.TimerGdPck}) t->setEnabled(false);
    PucksOff(b);
  }
}

// Each goal on a rink of its own: a goal's run-on leads into its celebration, which darkens the rink.
TEST_F(NetAndStoppageFrames, TheGoal) {
  auto& b = *rink;
  Skater(39, 1560, 360);
  b.ImgNETvrai.setPicture(library::LeftNet());
  Strip("play_goal_left", PlayCodeWord::ScresLft, kind::SCRS, 2, 15 * 110);
}

TEST_F(NetAndStoppageFrames, TheDeflectedGoal) {
  auto& b = *rink;
  Skater(5, 6480, 1320);
  b.ImgJoueurREF.setPicture(library::Pose(38));
  Strip("play_goal_deflected_right", PlayCodeWord::ScresRght, kind::DS, 1, 15 * 110);
}

TEST_F(NetAndStoppageFrames, TheStrayPassAndTheDumps) {
  auto& b = *rink;
  Skater(17, 960, 40);
  s().LastPlayCode = PlayCodeWord::PASSLft;
  Marker(b.ShpePuckLeft, 120, 1200);
  Strip("play_stray_pass_left", PlayCodeWord::MPLftTp, kind::MP, 1, 11 * 110);
  Skater(8, 6240, 1200);
  Marker(b.ShpePuckRight, 6120, 1680);
  Strip("play_dump_out_right", PlayCodeWord::DNZRghtMid, kind::DNZ, 1, 8 * 110);
  s().DumpFindsStart = true;
  Marker(b.ShpePuckMid, 3000, 1200);
  Strip("play_dump_in_neutral", PlayCodeWord::DOZciRght, kind::DOZ, 2, 10 * 110);
  Marker(b.ShpePuckLeft, 1800, 360);
  Strip("play_dump_along_top", PlayCodeWord::DOZ0to10tp, kind::DOZ, 1, 30 * 100, 6);
}

// Once its flight has taken the puck from the shooter, whatever hides the flying puck before the stage ends
// (the two-sided board's hand-over while a penalty is served hides every marker) gives it back to no stick,
// nor does the puck going past the ice's edge; only a new play does. A penalty dispatched in a save's or a
// rebound's flight takes the puck off the rink: the stage's end gives it to neither the glove nor the stick.
TEST_F(NetAndStoppageFrames, AFlightGivesThePuckBackToNoStick) {
  auto& b = *rink;
  enum class Cut { None, MarkersHidden, Penalty };
  struct Flight {
    const char* what;
    PlayCodeWord code;
    CardCode kind;
    int pose, left, top;
    Cut cut;
    bool fromTheRight = false;  // the play's puck at the right end's marker
  };
  const Flight flights[] = {
      {"a dump along the top boards, cut short", PlayCodeWord::DOZ0to10tp, kind::DOZ, 9, 1440, 120, Cut::MarkersHidden},
      {"a dump round the far net, cut short", PlayCodeWord::DOZBtm10to0, kind::DOZ, 10, 6000, 2400, Cut::MarkersHidden, true},
      {"the slap out of the rink", PlayCodeWord::OORSlapRght, kind::OOR, 56, 5600, 1300, Cut::None, true},
      {"the slap out of the rink, cut short", PlayCodeWord::OORSlapRght, kind::OOR, 56, 5600, 1300, Cut::MarkersHidden, true},
      {"a save, a penalty in its flight", PlayCodeWord::SaveRght, kind::SVE, 37, 6480, 1320, Cut::Penalty, true},
      {"a rebound, a penalty in its flight", PlayCodeWord::RbndLft, kind::RBD, 35, 600, 1320, Cut::Penalty},
  };
  for (const Flight& flight : flights) {
    SCOPED_TRACE(flight.what);
    Skater(flight.pose, flight.left, flight.top);
    Marker(flight.fromTheRight ? b.ShpePuckRight : b.ShpePuckLeft, flight.left + 600, flight.top + 600);
    s().GameFlags[flag::DeflectedSlap] = false;
    Launch(flight.code, flight.kind, 1);
    ASSERT_TRUE(h.runUntil([&] { return b.ShpePuckXample2.shown() || b.TimerPukZoom1.enabled(); }, 3000));
    h.advance(200);
    if (flight.cut == Cut::MarkersHidden) PucksOff(b);
    if (flight.cut == Cut::Penalty) {
      ASSERT_TRUE(b.ShpePuckXample2.shown() && !b.TimerPukZoom1.enabled()) << "in flight";
      DispatchAPenaltyTurn(b);
    }
    NoFigureHasThePuck(6000, flight.what);
    for (auto* t : {&b.TimerPukZoom1, &b.TimerPukZoom2, &b.TimerGdPck}) t->setEnabled(false);
    PucksOff(b);
    for (auto* c : std::initializer_list<forms::Control*>{&b.ImgJoueurREF, &b.LblPtyWhat, &b.ShapePty}) c->setVisible(false);
  }
}

TEST_F(NetAndStoppageFrames, TheWhistles) {
  s().LastPlayCode = PlayCodeWord::PASSLft;
  s().FaceOffSpot = FaceOffSpotCode::FORightTop;
  Strip("play_icing_left", PlayCodeWord::IcingLeft, kind::ICG, 2, 31 * 100, 6);
  Skater(23, 3200, 1500);
  s().PlaySoundFile = "PokOOR1.wav";
  s().FaceOffSpot = FaceOffSpotCode::FOLeftTop;
  Strip("play_out_of_rink_left", PlayCodeWord::OORLft, kind::OOR, 1, 11 * 70);
  Skater(40, 5600, 1300);
  s().GameFlags[flag::DeflectedSlap] = false;
  Strip("play_out_of_rink_slap", PlayCodeWord::OORSlapRght, kind::OOR, 1, 9 * 100);
}

}  // namespace
