// Strips of frames of the plays at the nets, the goal, the stray pass, the dumps, the icing and the puck
// out of the rink on the dealt rink, written out for review (under the review folder), each from its
// launch to the end of its first stage; in every frame, counted from the pixels drawn, the pucks the play
// shows. Then the clocks run on through the stage pause into the play shown again, where no puck may come
// back to a stick it left.
#include <gtest/gtest.h>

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

  void SetUp() override { DealAndStill(rink); }
  MatchState& s() { return rink->state; }

  // Writes the rink out for review: in every frame, counted from the pixels drawn, the one puck the play
  // shows where somebody has it (a marker on the ice, or a figure whose play holds it), none where nobody
  // has.
  void Shot(const std::string& name) {
    const forms::Bitmap frame = review::snapshot(*rink, name);
    const std::vector<rinktest::Spot> pucks = rinktest::PucksOnTheRink(*rink, frame);
    EXPECT_EQ(pucks.size(), ShowsAPuck() ? 1u : 0u) << name << ":" << rinktest::Where(pucks);
    const std::string wrong =
        follower.See(pucks, rinktest::MarkersOnTheIce(*rink), rinktest::HandsThePuckToAFigure(s().PlayCode));
    EXPECT_TRUE(wrong.empty()) << name << ": " << wrong;
  }

  // While a marker shows, the figures leave their own puck out; a marker shrunk below the smallest puck a
  // player reads (the save's last frames, in the glove) or with its middle gone past the rink's edge shows none.
  bool ShowsAPuck() {
    bool shown = false, read = false;
    for (const forms::Control* marker : rinktest::PuckMarkers(*rink)) {
      if (!marker->shown()) continue;
      const double x = marker->left() + marker->width() / 2, y = marker->top() + marker->height() / 2;
      shown = true;
      read = read || (marker->width() >= rinktest::SmallestMarker && x >= 0 && y >= 0 && x < rink->PicBxPUCK.width() &&
                      y < rink->PicBxPUCK.height());
    }
    return rinktest::SomebodyHasThePuck(*rink) && (!shown || read);
  }

  // Shows the play as the player's card and writes `shots` frames spread over its first stage.
  void Strip(const std::string& name, PlayCodeWord code, CardCode kind, int variant, int stageMs, int shots = 4) {
    auto& b = *rink;
    s().TurnSide = s().CardSide = TurnCode::PlyrTurn;
    s().TableKind = kind;
    s().PlayCode = code;
    s().PuckPaceTag = PuckPaceWord::OldCard;
    s().GameFlags[flag::FirstFrame] = true;
    s().StageCount = 0;
    for (auto [value, range] : {std::pair{1, 5}, {1, 9}, {1, 5}, {variant, 2}, {1, 4}, {3, 3}, {2, 2}})
      h.scriptDraw(value, range);
    b.ImgJoueur.setVisible(true);
    b.animation.LancePuckMove();
    follower = rinktest::PuckFollower(art::rink::PuckSize / forms::TwipsPerPixel);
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
  // frame every 100 ms: once a marker has carried the puck away from its skater, no puck is drawn where
  // the puck never went. A frame is drawn only where what can show a puck changed since the last one.
  void RunOn(const std::string& name) {
    auto& b = *rink;
    std::vector<std::intptr_t> seen;
    bool paused = b.TimerPukZoom1.enabled();
    for (int t = 0; t <= RunOnMs; t += 100) {
      h.advance(100);
      // The stage pause's tick shows the play again from its start.
      if (paused && !b.TimerPukZoom1.enabled()) follower.NewStage();
      paused = b.TimerPukZoom1.enabled();
      const bool handOff = rinktest::HandsThePuckToAFigure(s().PlayCode);
      // Where a marker stands, it is where the player sees the puck.
      if (const std::vector<rinktest::Spot> markers = rinktest::MarkersOnTheIce(b); !markers.empty()) {
        follower.See({}, markers, handOff);
        seen.clear();
        continue;
      }
      std::vector<std::intptr_t> now;
      for (const forms::Image* figure : rinktest::PlayFigures(b))
        now.insert(now.end(), {figure->shown(), reinterpret_cast<std::intptr_t>(forms::painted(*figure).get()),
                               static_cast<std::intptr_t>(figure->left()), static_cast<std::intptr_t>(figure->top())});
      if (now == seen) continue;
      seen = std::move(now);
      const std::string wrong = follower.See(rinktest::PucksOnTheRink(b), {}, handOff);
      if (!wrong.empty()) {
        h.renderPng(b, name + "_run_on_" + std::to_string(t));
        ADD_FAILURE() << name << " " << t << " ms past its first stage: " << wrong;
        return;
      }
    }
  }
  static constexpr int RunOnMs = 6500;
  rinktest::PuckFollower follower{art::rink::PuckSize / forms::TwipsPerPixel};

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

TEST_F(NetAndStoppageFrames, ShotsAtTheNets) {
  auto& b = *rink;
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

TEST_F(NetAndStoppageFrames, TheGoal) {
  auto& b = *rink;
  Skater(39, 1560, 360);
  b.ImgNETvrai.setPicture(library::LeftNet());
  Strip("play_goal_left", PlayCodeWord::ScresLft, kind::SCRS, 2, 15 * 110);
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
