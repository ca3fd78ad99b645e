// Strips of frames of the plays at the nets, the goal, the stray pass, the dumps, the icing and the puck
// out of the rink on the dealt rink, written out for review (under the review folder), each from its
// launch to the end of its first stage; in every frame, counted from the pixels drawn, the pucks the play
// shows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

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
    Shot(name + "_1");
    for (int k = 2; k <= shots; ++k) {
      h.advance(stageMs / (shots - 1));
      Shot(name + "_" + std::to_string(k));
    }
    for (auto* t : {&b.TimerPukZoom1, &b.TimerPukZoom2, &b.TimerGdPck}) t->setEnabled(false);
    PucksOff(b);
    for (auto* c : std::initializer_list<forms::Control*>{&b.ImgJoueurREF, &b.LblPtyWhat, &b.ShapePty, &b.ImgNETvrai})
      c->setVisible(false);
  }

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
