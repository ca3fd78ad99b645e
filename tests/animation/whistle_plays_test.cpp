// The icing and the puck out of the rink frame by frame, typed from their tables: the icing's route by the
// play before, its skater's lane, its whistle and call, the icing with no route; the out-of-rink call's
// places, the flights over the boards, their sounds and whistle, and the sideways run after a slap.
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "animation/frame_run.h"
#include "shared/picture_library.h"

namespace {

using namespace game;
using animtest::Seen;
using P = PlayCodeWord;
using R = PathDirWord;

// Adds to the frame-run fixture a reset of the markers and call, and two checks on the referee,
// label and bubble taken together.
struct WhistlePlays : animtest::FrameRun {
  // Every marker, the moving puck and the three parts of the call are hidden, so each row starts
  // with nothing on show. The moving puck is then set at 3900, 1700 with size 195.
  void Clear() {
    for (auto* c : std::initializer_list<forms::Control*>{&rink->ShpePuckLeft, &rink->ShpePuckMid, &rink->ShpePuckRight,
                                                           &rink->ShpePuckXample2, &rink->ImgJoueurREF, &rink->LblPtyWhat,
                                                           &rink->ShapePty})
      c->setVisible(false);
    rink->ShpePuckXample2.move(3900, 1700, 195, 195);
  }
  // This is true only when all three parts show, so a call half shown counts as neither shown nor
  // hidden.
  bool CallShown() const { return rink->ImgJoueurREF.visible() && rink->LblPtyWhat.visible() && rink->ShapePty.visible(); }
  bool CallHidden() const {
    return !rink->ImgJoueurREF.visible() && !rink->LblPtyWhat.visible() && !rink->ShapePty.visible();
  }
};

// The play before and the variant pick the route to a net. The four dumps along the boards start
// their icing at frame 19; every other play before starts it at 26. The end frame and the whistle
// follow the route: Bot2LeftNet and Bot2RghtNet end at 51 with the whistle at 48, Top2LeftNet at
// 57 and Top2RghtNet at 55, both with the whistle at 52.
TEST_F(WhistlePlays, TheIcingTakesItsRouteByThePlayBefore) {
  struct Row {
    P icing, before;
    int variant;
    R route;
    int firstFrame;
    std::array<int, 2> firstPoint;
    int lastFrame;
    std::array<int, 2> lastPoint;
    // The whistle is the frame of the PokICG sound. The end frame is the last recorded frame
    // before the pause starts.
    int whistle, endFrame;
  };
  // On the right the variants reverse: after PASSRght or NzPSSBluRght, variant 1 takes the top
  // route. After DOZBtm10to0 the route is Bot2LeftNet for both variants.
  const Row rows[] = {
      {P::IcingLeft, P::DOZciLeft, 1, R::Bot2LeftNet, 26, {4560, 3400}, 50, {140, 1540}, 48, 51},
      {P::IcingLeft, P::DOZciLeft, 2, R::Top2LeftNet, 26, {4880, 120}, 56, {140, 2940}, 52, 57},
      {P::IcingLeft, P::DOZBtm10to0, 1, R::Bot2LeftNet, 19, {6240, 2640}, 50, {140, 1540}, 48, 51},
      {P::IcingLeft, P::DOZBtm10to0, 2, R::Bot2LeftNet, 19, {6240, 2640}, 50, {140, 1540}, 48, 51},
      {P::IcingLeft, P::DOZTop10to0, 2, R::Top2LeftNet, 19, {6240, 720}, 56, {140, 2940}, 52, 57},
      {P::IcingLeft, P::NzPSSBluLeft, 1, R::Bot2LeftNet, 26, {4560, 3400}, 50, {140, 1540}, 48, 51},
      {P::IcingLeft, P::NzPSSBluLeft, 2, R::Top2LeftNet, 26, {4880, 120}, 56, {140, 2940}, 52, 57},
      {P::IcingLeft, P::PASSLft, 1, R::Bot2LeftNet, 26, {4560, 3400}, 50, {140, 1540}, 48, 51},
      {P::IcingLeft, P::PASSLft, 2, R::Top2LeftNet, 26, {4880, 120}, 56, {140, 2940}, 52, 57},
      {P::IcingRight, P::DOZciRght, 1, R::Bot2RghtNet, 26, {3360, 3400}, 50, {7700, 1540}, 48, 51},
      {P::IcingRight, P::DOZciRght, 2, R::Top2RghtNet, 26, {3360, 120}, 54, {7700, 3100}, 52, 55},
      {P::IcingRight, P::DOZ0to10Btm, 2, R::Bot2RghtNet, 19, {1560, 2380}, 50, {7700, 1540}, 48, 51},
      {P::IcingRight, P::DOZ0to10tp, 1, R::Top2RghtNet, 19, {1560, 480}, 54, {7700, 3100}, 52, 55},
      {P::IcingRight, P::NzPSSBluRght, 1, R::Top2RghtNet, 26, {3360, 120}, 54, {7700, 3100}, 52, 55},
      {P::IcingRight, P::NzPSSBluRght, 2, R::Bot2RghtNet, 26, {3360, 3400}, 50, {7700, 1540}, 48, 51},
      {P::IcingRight, P::PASSRght, 1, R::Top2RghtNet, 26, {3360, 120}, 54, {7700, 3100}, 52, 55},
      {P::IcingRight, P::PASSRght, 2, R::Bot2RghtNet, 26, {3360, 3400}, 50, {7700, 1540}, 48, 51},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.icing << " after " << r.before << " variant " << r.variant);
    Clear();
    s().LastPlayCode = r.before;
    Pace(r.variant);
    // The lane is scripted the same in every row, so only the route differs between rows.
    h.scriptDraw(7, 14);  // the skater's lane
    std::size_t heard = h.sounds().size();
    Launch(r.icing, TurnCode::PlyrTurn, PuckPaceWord::OldCard, kind::ICG);
    std::vector<Seen> seen{Now(heard)};
    // The route is fixed at launch, before any frame has run.
    EXPECT_EQ(s().PathDir, r.route);
    EXPECT_EQ(s().SpotX, 777);
    EXPECT_TRUE(CallHidden());
    EXPECT_FALSE(rink->ImgJoueur.visible());
    // The limit of 60 entries covers the longest route, frames 26 to 57.
    while (!rink->TimerPukZoom1.enabled() && seen.size() < 60) {
      h.advance(100);
      seen.push_back(Now(heard));
    }
    EXPECT_EQ(seen.front().frame, r.firstFrame);
    EXPECT_EQ(seen.front().left, r.firstPoint[0]);
    EXPECT_EQ(seen.front().top, r.firstPoint[1]);
    const Seen* last = At(seen, r.lastFrame);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->left, r.lastPoint[0]);
    EXPECT_EQ(last->top, r.lastPoint[1]);
    EXPECT_EQ(seen.back().frame, r.endFrame);
    // There must be no gaps between frames. For example, a run from 26 to 51 records 26 entries.
    EXPECT_EQ(seen.size(), static_cast<std::size_t>(r.endFrame - r.firstFrame + 1)) << "one frame every 100 ms";
    // PokMP is heard at frames 28 and 39 on every route, and also at 19 when the run starts there.
    const std::vector<int> mp = r.firstFrame == 19 ? std::vector<int>{19, 28, 39} : std::vector<int>{28, 39};
    EXPECT_EQ(FramesOf(seen, "PokMP"), mp);
    EXPECT_EQ(FramesOf(seen, "PokICG"), std::vector<int>{r.whistle});
    // The skater of the end has taken the puck: the skater, the marker and the call show.
    EXPECT_TRUE(CallShown());
    EXPECT_TRUE(rink->ImgJoueur.visible());
    EXPECT_TRUE((r.icing == P::IcingLeft ? rink->ShpePuckLeft : rink->ShpePuckRight).visible());
    // Once the skater of the end has the puck, the moving puck is no longer shown.
    EXPECT_FALSE(rink->ShpePuckXample2.visible());
    StopClocks();
  }
}

// Each row draws the skater's lane and sets the face-off spot, then checks where the icing puts
// the skater, the marker and the call. The left icing puts its skater at 120 with pose 14; the
// right one at 7100 with pose 58.
TEST_F(WhistlePlays, TheIcingsSkaterAndCall) {
  struct Row {
    P icing;
    int lane;
    FaceOffSpotCode spot;
    int pose, skaterLeft, markerLeft;
    bool looksRight;
    int refLeft, labelLeft, bubbleLeft;
    const char* tip;
  };
  // The tooltip follows the face-off spot, not the icing's side. FORightBtm gives the right zone's
  // tip even for the right icing, and NZTL leaves the preset text untouched.
  const Row rows[] = {
      {P::IcingLeft, 14, FaceOffSpotCode::FORightTop, 14, 120, 220, true, 1920, 2360, 2200, "Face-Off in Right Zone"},
      {P::IcingLeft, 1, FaceOffSpotCode::FOLeftBtm, 14, 120, 220, true, 1920, 2360, 2200, "Face-Off in Left Zone"},
      {P::IcingRight, 5, FaceOffSpotCode::FORightBtm, 58, 7100, 7600, false, 5400, 4240, 4080, "Face-Off in Right Zone"},
      {P::IcingRight, 9, FaceOffSpotCode::NZTL, 58, 7100, 7600, false, 5400, 4240, 4080, "as it was"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.icing << " lane " << r.lane);
    Clear();
    // A plain pass into the icing's own end before it gives the icing a route.
    s().LastPlayCode = r.icing == P::IcingLeft ? P::PASSLft : P::PASSRght;
    s().FaceOffSpot = r.spot;
    // The preset tooltip is what a spot that sets none leaves behind.
    rink->ImgJoueurREF.setToolTipText("as it was");
    Pace(1);
    h.scriptDraw(r.lane, 14);
    Launch(r.icing, TurnCode::PlyrTurn, PuckPaceWord::OldCard, kind::ICG);
    // The lane sets the height of the skater and marker: lane 14 gives 1700, and the marker 1200
    // lower at 2900. The lowest-lane test expects that same 2900.
    const int spotY = r.lane * 100 + 300;
    EXPECT_EQ(s().SpotY, spotY);
    EXPECT_EQ(rink->ImgJoueur.picture(), library::Pose(r.pose));
    EXPECT_EQ(rink->ImgJoueur.left(), r.skaterLeft);
    EXPECT_EQ(rink->ImgJoueur.top(), spotY);
    forms::Shape& marker = r.icing == P::IcingLeft ? rink->ShpePuckLeft : rink->ShpePuckRight;
    EXPECT_EQ(marker.left(), r.markerLeft);
    EXPECT_EQ(marker.top(), spotY + 1200);
    EXPECT_EQ(rink->ImgJoueurREF.picture(), r.looksRight ? library::RefLookR() : library::RefLookL());
    EXPECT_EQ(rink->ImgJoueurREF.left(), r.refLeft);
    EXPECT_EQ(rink->ImgJoueurREF.top(), 1320);
    EXPECT_EQ(rink->LblPtyWhat.caption(), "Dégagement");
    EXPECT_EQ(rink->LblPtyWhat.left(), r.labelLeft);
    EXPECT_EQ(rink->LblPtyWhat.top(), 620);
    EXPECT_EQ(rink->LblPtyWhat.width(), 1500);
    EXPECT_EQ(rink->LblPtyWhat.height(), 400);
    EXPECT_EQ(rink->ShapePty.left(), r.bubbleLeft);
    EXPECT_EQ(rink->ShapePty.top(), 180);
    EXPECT_EQ(rink->ImgJoueurREF.toolTipText(), r.tip);
    // Both picks are back at 0 after an icing launch.
    EXPECT_EQ(s().TmpPickA, 0);
    EXPECT_EQ(s().TmpPickB, 0);
    EXPECT_EQ(rink->TimerPukZoom2.interval(), 100);
    StopClocks();
  }
}

// The skater in the lowest lane on the route along the top boards to the left net: the puck comes down
// the end boards to it only at the very end, on the call of frame 57 that also ends the stage.
TEST_F(WhistlePlays, TheIcingReachesTheLowestLaneAtTheVeryEnd) {
  Clear();
  s().LastPlayCode = P::DOZTop10to0;
  Pace(1);
  // Lane 14 is the last of 14, the lowest lane, so the marker stands at 1700 + 1200 = 2900.
  h.scriptDraw(14, 14);
  // The lambda runs the launch and collects the frames into a const vector, at 100 ms a frame.
  const std::vector<Seen> seen = [&] {
    std::size_t heard = h.sounds().size();
    Launch(P::IcingLeft, TurnCode::PlyrTurn, PuckPaceWord::OldCard, kind::ICG);
    std::vector<Seen> out{Now(heard)};
    while (!rink->TimerPukZoom1.enabled() && out.size() < 60) {
      h.advance(100);
      out.push_back(Now(heard));
    }
    return out;
  }();
  EXPECT_EQ(rink->ShpePuckLeft.top(), 2900);
  // Every frame but the last keeps the puck shown. The puck does not drop out before reaching the
  // lowest lane.
  for (std::size_t i = 0; i + 1 < seen.size(); ++i) EXPECT_TRUE(seen[i].shown) << seen[i].frame;
  // 57 is the end frame given for Top2LeftNet in the route table.
  EXPECT_EQ(seen.back().frame, 57);
  EXPECT_FALSE(seen.back().shown);
  EXPECT_TRUE(CallShown());
  EXPECT_TRUE(rink->ImgJoueur.visible());
  StopClocks();
}

// With another card on the table the skater and the marker stay where they are.
TEST_F(WhistlePlays, TheIcingPlacesItsSkaterOnlyForAnIcingCard) {
  Clear();
  s().LastPlayCode = P::PASSLft;
  // The skater and the left marker are put where no icing places them, so their unchanged places
  // prove nothing was moved.
  rink->ImgJoueur.move(3000, 900);
  rink->ShpePuckLeft.move(1000, 1000);
  Watch(P::IcingLeft, kind::PSS, 1, 100, 3);
  EXPECT_EQ(rink->ImgJoueur.left(), 3000);
  EXPECT_EQ(rink->ShpePuckLeft.left(), 1000);
  StopClocks();
}

// An icing after a play that gives it no route (or a route of the other end) rests on the face-off dot
// with the call, and its stage ends through the stage pause.
TEST_F(WhistlePlays, AnIcingWithNoRouteRestsOnTheFaceOffDot) {
  // These are a missing play before, a dump of the other end (whose icing route goes right) and a
  // check in the neutral zone.
  for (P before : {P::na, P::DOZciRght, P::CheckNZ}) {
    SCOPED_TRACE(before);
    Clear();
    s().LastPlayCode = before;
    s().FaceOffSpot = FaceOffSpotCode::FORightBtm;
    // A route is preset so that the check for na shows the launch cleared it.
    s().PathDir = R::Top2RghtNet;
    const std::vector<Seen> seen = Watch(P::IcingLeft, kind::ICG, 1, 100, 3);
    EXPECT_EQ(s().PathDir, R::na);
    EXPECT_TRUE(rink->TimerPukZoom1.enabled());
    EXPECT_FALSE(rink->TimerPukZoom2.enabled());
    EXPECT_TRUE(rink->ShpePuckXample2.visible());
    // Half of the size of 195 is 97.5, so these two checks put the puck's centre at 6497, 2700,
    // for the FORightBtm spot set above.
    EXPECT_EQ(rink->ShpePuckXample2.left() + 97.5, 6497);
    EXPECT_EQ(rink->ShpePuckXample2.top() + 97.5, 2700);
    EXPECT_TRUE(CallShown());
    h.advance(rink->TimerPukZoom1.interval());
    EXPECT_TRUE(rink->TimerPukZoom1.enabled()) << "each showing ends through the pause again";
    StopClocks();
  }
}

// The codes of one row share the referee's place, the way he looks and where the label and bubble
// sit. The label, its size and its top are the same for all twelve codes.
TEST_F(WhistlePlays, TheOutOfRinkCallStandsByTheCode) {
  struct Row {
    std::vector<P> codes;
    bool looksRight;
    int refLeft, labelLeft, bubbleLeft;
  };
  const Row rows[] = {
      {{P::OORLft, P::OORRbdLft, P::OORSlapLft}, false, 2000, 800, 780},
      {{P::OORLftFrDZ, P::OORNZfrRght, P::OORNZfrRght2}, true, 3760, 4120, 4080},
      {{P::OORRghtFrDZ, P::OORNZfrLft, P::OORNZfrLft2}, false, 3540, 2240, 2220},
      {{P::OORRght, P::OORRbdRght, P::OORSlapRght}, true, 5320, 5440, 5400},
  };
  // The four spots are cycled over the twelve codes, so each spot meets three of them. NZCtrIce
  // leaves the preset text.
  struct Tip {
    FaceOffSpotCode spot;
    const char* tip;
  };
  const Tip tips[] = {{FaceOffSpotCode::FORightTop, "Mise-au-Jeu Zone Droite"}, {FaceOffSpotCode::FOLeftTop, "Mise-au-Jeu Zone Gauche"},
                      {FaceOffSpotCode::NZBR, "Mise-au-Jeu Zone Neutre"}, {FaceOffSpotCode::NZCtrIce, "as it was"}};
  // t counts codes across all rows. It is not reset per row, so the spots keep cycling from one
  // row to the next.
  std::size_t t = 0;
  for (const Row& r : rows)
    for (P code : r.codes) {
      SCOPED_TRACE(code);
      Clear();
      s().FaceOffSpot = tips[t % 4].spot;
      rink->ImgJoueurREF.setToolTipText("as it was");
      Pace(1);
      Launch(code, TurnCode::PlyrTurn, PuckPaceWord::OldCard, kind::OOR);
      EXPECT_EQ(rink->ImgJoueurREF.picture(), r.looksRight ? library::RefLookR() : library::RefLookL());
      EXPECT_EQ(rink->ImgJoueurREF.left(), r.refLeft);
      EXPECT_EQ(rink->ImgJoueurREF.top(), 1320);
      EXPECT_EQ(rink->LblPtyWhat.caption(), " HORS Patinoire");
      EXPECT_EQ(rink->LblPtyWhat.left(), r.labelLeft);
      EXPECT_EQ(rink->LblPtyWhat.top(), 400);
      EXPECT_EQ(rink->LblPtyWhat.width(), 1800);
      EXPECT_EQ(rink->LblPtyWhat.height(), 705);
      EXPECT_EQ(rink->ShapePty.left(), r.bubbleLeft);
      EXPECT_EQ(rink->ShapePty.top(), 180);
      EXPECT_EQ(rink->ImgJoueurREF.toolTipText(), tips[t % 4].tip);
      EXPECT_TRUE(CallHidden()) << "the call shows at the whistle";
      ++t;
      StopClocks();
      // The Tag is emptied because StopClocks stops the run before any pause. A slap code's launch
      // leaves "OOORfromSlap" there, and only the pause would empty it.
      rink->ImgJoueurREF.setTag("");
    }
}

// Each flight is watched to its whistle. Flights from the defensive zone start at frame 19 and end
// one frame later than the others, which start at 20.
TEST_F(WhistlePlays, TheFlightsOverTheBoardsEndInAWhistle) {
  struct Row {
    P code;
    int variant;
    int firstFrame;
    std::array<int, 2> first, last;  // the first point, the last (frame 30, or 31 from the defensive zone)
  };
  const Row rows[] = {
      {P::OORLft, 1, 20, {3060, 1200}, {1280, -120}},       {P::OORRght, 2, 20, {4680, 1200}, {6500, -120}},
      {P::OORNZfrLft, 1, 20, {2380, 1200}, {4200, -120}},   {P::OORNZfrRght2, 1, 20, {5300, 1200}, {3480, -120}},
      {P::OORNZfrRght, 1, 20, {5300, 2280}, {3480, 3600}},  {P::OORNZfrLft2, 2, 20, {2480, 2280}, {4300, 3600}},
      {P::OORRbdLft, 1, 20, {1160, 1700}, {0, 2540}},       {P::OORRbdLft, 2, 20, {1160, 1700}, {0, 840}},
      {P::OORRbdRght, 1, 20, {6760, 1700}, {7920, 840}},    {P::OORRbdRght, 2, 20, {6760, 1700}, {7920, 2540}},
      {P::OORLftFrDZ, 1, 19, {5650, 2910}, {2980, 3380}},   {P::OORRghtFrDZ, 2, 19, {2130, 590}, {4800, 120}},
  };
  // The whistle counter picks the scripted draw out of 3: 1 gives PokICG, 2 PokOS and 3 PokTLP.
  // The draw is kept in TmpPickB.
  int whistle = 0;
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.code << " variant " << r.variant);
    Clear();
    s().PlaySoundFile = "PokOOR1.wav";
    // With a second argument of 1 the frames are checked to tick at 50 ms.
    Pace(r.variant, 1);
    h.scriptDraw(whistle % 3 + 1, 3);
    const std::vector<Seen> seen = [&] {
      std::size_t heard = h.sounds().size();
      Launch(r.code, TurnCode::PlyrTurn, PuckPaceWord::OldCard, kind::OOR);
      std::vector<Seen> out{Now(heard)};
      // The limit of 30 entries covers frames 19 to 32. The skater must stay shown through frames
      // 20 to 30, until he is hidden at the end.
      while (!rink->TimerPukZoom1.enabled() && out.size() < 30) {
        if (out.back().frame >= 20 && out.back().frame < 31) {
          EXPECT_TRUE(rink->ImgJoueur.visible()) << out.back().frame;
        }
        h.advance(50);
        out.push_back(Now(heard));
      }
      return out;
    }();
    // The last point is at 31 for a flight from the defensive zone and at 30 otherwise; the hidden
    // end frame is one after it.
    const int lastFrame = r.firstFrame == 19 ? 31 : 30;
    EXPECT_EQ(seen.front().frame, r.firstFrame);
    EXPECT_EQ(seen.front().left, r.first[0]);
    EXPECT_EQ(seen.front().top, r.first[1]);
    const Seen* last = At(seen, lastFrame);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->left, r.last[0]);
    EXPECT_EQ(last->top, r.last[1]);
    EXPECT_EQ(seen.back().frame, r.firstFrame == 19 ? 32 : 31);
    EXPECT_FALSE(seen.back().shown);
    // PokOOR1, the sound file set above, is heard on frame 22 in every row. The whistle always
    // comes on frame 31.
    EXPECT_EQ(FramesOf(seen, "PokOOR1"), std::vector<int>{22});
    const char* whistles[] = {"PokICG", "PokOS", "PokTLP"};
    EXPECT_EQ(FramesOf(seen, whistles[whistle % 3]), std::vector<int>{31});
    EXPECT_EQ(s().TmpPickB, whistle % 3 + 1);
    EXPECT_TRUE(CallShown());
    EXPECT_FALSE(rink->ImgJoueur.visible());
    EXPECT_EQ(rink->TimerPukZoom2.interval(), 50);
    ++whistle;
    StopClocks();
  }
}

// Intermediate points of two flights, with a different sound file from the flights test.
TEST_F(WhistlePlays, TheFlightsTellingRows) {
  struct Row {
    P code;
    int variant;
    std::vector<std::array<int, 3>> points;
  };
  const Row rows[] = {
      {P::OORLft, 1, {{20, 3060, 1200}, {21, 2880, 1080}, {22, 2700, 940}, {23, 2520, 800}, {29, 1460, 20}}},
      {P::OORRbdLft, 1, {{20, 1160, 1700}, {21, 1080, 1800}, {22, 960, 1900}, {29, 120, 2500}}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.code);
    Clear();
    // PokOOR3 gives the same frames here as PokOOR1 gives in the flights test; the given points
    // match.
    s().PlaySoundFile = "PokOOR3.wav";
    const std::vector<Seen> seen = Watch(r.code, kind::OOR, r.variant, 50, 20, 1);
    for (const auto& [frame, left, top] : r.points) {
      const Seen* x = At(seen, frame);
      ASSERT_NE(x, nullptr);
      EXPECT_EQ(x->left, left) << frame;
      EXPECT_EQ(x->top, top) << frame;
    }
    StopClocks();
  }
}

// The frames between the points the courses give are the game's own, straight between them: the start of
// the icing along the top boards to the right net (up to the boards at frame 24), the icing along the
// bottom boards to the left net down to them, and two flights over the boards.
TEST_F(WhistlePlays, TheCoursesBetweenTheirPoints) {
  // The frames must follow on from firstFrame with no gaps. Where the course is straight the steps
  // are equal up to rounding. For example, the icing from 6240, 2640 to 4560, 3400 falls 760 over
  // 7 frames, 108.57 a frame, and shows 2748, 2857, 2965: the fractions are dropped.
  struct Row {
    P code, before;
    int variant, firstFrame, tickMs;
    std::vector<std::array<int, 2>> frames;
  };
  // The top icing climbs 72 a frame from 480 to the boards at 120 by frame 24 (frames 19 to 24),
  // moving 260 across each frame. It then runs along the boards 250 a frame.
  const Row rows[] = {
      {P::IcingRight, P::DOZ0to10tp, 1, 19, 100,
       {{1560, 480}, {1820, 408}, {2080, 336}, {2340, 264}, {2600, 192}, {2860, 120}, {3110, 120}, {3360, 120}}},
      {P::IcingLeft, P::DOZBtm10to0, 1, 19, 100,
       {{6240, 2640}, {6000, 2748}, {5760, 2857}, {5520, 2965}, {5280, 3074}, {5040, 3182}, {4800, 3291}, {4560, 3400},
        {4320, 3400}, {4080, 3380}}},
      {P::OORRght, P::na, 1, 20, 50,
       {{4680, 1200}, {4860, 1080}, {5040, 940}, {5220, 800}, {5403, 670}, {5586, 540}, {5770, 410}, {5953, 280},
        {6136, 150}, {6320, 20}, {6500, -120}}},
      {P::OORNZfrRght, P::na, 1, 20, 50,
       {{5300, 2280}, {5120, 2400}, {4940, 2540}, {4760, 2680}, {4577, 2810}, {4394, 2940}, {4210, 3070}, {4027, 3200},
        {3844, 3330}, {3660, 3460}, {3480, 3600}}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.code);
    Clear();
    s().LastPlayCode = r.before;
    s().PlaySoundFile = "PokOOR1.wav";
    const bool icing = r.code == P::IcingLeft || r.code == P::IcingRight;
    Pace(r.variant, 1);
    // Only the icings draw a lane; lane 1 is used for both.
    if (icing) h.scriptDraw(1, 14);
    std::size_t heard = h.sounds().size();
    Launch(r.code, TurnCode::PlyrTurn, PuckPaceWord::OldCard, icing ? kind::ICG : kind::OOR);
    std::vector<Seen> seen{Now(heard)};
    // Exactly as many frames are read as the row lists, ticking at the row's own interval.
    while (seen.size() < r.frames.size()) {
      h.advance(r.tickMs);
      seen.push_back(Now(heard));
    }
    for (std::size_t k = 0; k < r.frames.size(); ++k) {
      EXPECT_EQ(seen[k].frame, r.firstFrame + static_cast<int>(k));
      EXPECT_EQ(seen[k].left, r.frames[k][0]) << seen[k].frame;
      EXPECT_EQ(seen[k].top, r.frames[k][1]) << seen[k].frame;
    }
    StopClocks();
  }
}

// The flight's pace and sound go with its sound variant.
TEST_F(WhistlePlays, TheFlightsSoundSetsItsPace) {
  struct Row {
    const char* file;
    int interval;
    const char* sound;
    int frame;
  };
  // PokOOR2 sets 110 ms a frame and is heard on frame 21. PokOOR3 and PokOOR1 set 70 ms and are
  // heard on frame 22.
  for (const Row& r : {Row{"PokOOR2.wav", 110, "PokOOR2", 21}, Row{"PokOOR3.wav", 70, "PokOOR3", 22},
                       Row{"PokOOR1.wav", 70, "PokOOR1", 22}}) {
    SCOPED_TRACE(r.file);
    Clear();
    s().PlaySoundFile = r.file;
    Pace(1, 3, 2);
    std::size_t heard = h.sounds().size();
    Launch(P::OORRght, TurnCode::PlyrTurn, PuckPaceWord::OldCard, kind::OOR);
    std::vector<Seen> seen{Now(heard)};
    EXPECT_EQ(rink->TimerPukZoom2.interval(), r.interval);
    // Three ticks at the row's interval reach the frame of its sound.
    for (int i = 0; i < 3; ++i) {
      h.advance(r.interval);
      seen.push_back(Now(heard));
    }
    EXPECT_EQ(FramesOf(seen, r.sound), std::vector<int>{r.frame});
    StopClocks();
  }
}

// After a slap shot the puck runs sideways over the end boards, a drawn step a tick; the whistle and the
// call come at the boards.
TEST_F(WhistlePlays, AfterASlapThePuckRunsOverTheEndBoards) {
  // The step pick out of 3 sets the sideways step a tick: 1 gives 230, 2 gives 280 and 3 gives
  // 340, the same 340 the next stage draws below. The sound file kept before the launch may be
  // replaced, as the after column shows.
  struct Row {
    P code;
    bool deflected;
    int quickPick;
    const char* fileBefore;
    const char* fileAfter;
    int stepPick, step;
    int startLeft, startTop;
  };
  // In these rows a deflected slap starts its flight on the marker itself (6300, 2600 or 900,
  // 600). An undeflected one starts at 6000, 1700 on the right and 1560, 1700 on the left.
  const Row rows[] = {
      {P::OORSlapRght, false, 2, "PokOOR2.wav", "PokOOR1.wav", 1, 230, 6000, 1700},
      {P::OORSlapRght, true, 3, "PokOOR2.wav", "PokOOR3.wav", 2, 280, 6300, 2600},
      {P::OORSlapLft, false, 4, "PokOOR3.wav", "PokOOR3.wav", 3, 340, 1560, 1700},
      {P::OORSlapLft, true, 1, "PokOOR1.wav", "PokOOR1.wav", 1, 230, 900, 600},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.code << " deflected " << r.deflected);
    Clear();
    const bool right = r.code == P::OORSlapRght;
    forms::Shape& marker = right ? rink->ShpePuckRight : rink->ShpePuckLeft;
    // The marker is placed where the deflected rows expect the flight to start. It must be hidden
    // once the flight starts.
    marker.move(right ? 6300 : 900, right ? 2600 : 600);
    marker.setVisible(true);
    s().GameFlags[flag::DeflectedSlap] = r.deflected;
    s().PlaySoundFile = r.fileBefore;
    s().PlyrNeedsCards = true;
    // An empty Tag lets this launch draw its step. The launch then sets the Tag.
    rink->ImgJoueurREF.setTag("");
    Pace(1, 2, 1, r.quickPick);
    h.scriptDraw(r.stepPick, 3);
    const std::size_t heard = h.sounds().size();
    Launch(r.code, TurnCode::PlyrTurn, PuckPaceWord::OldCard, kind::OOR);
    EXPECT_EQ(s().ZoomTickMs, r.step);
    EXPECT_EQ(rink->ImgJoueurREF.tag(), "OOORfromSlap");
    EXPECT_EQ(s().PlaySoundFile, r.fileAfter);
    ASSERT_EQ(h.sounds().size(), heard + 1);
    // The sound of the after file is played at launch, not on a later frame.
    EXPECT_EQ(h.sounds().back() + ".wav", r.fileAfter) << "at once";
    EXPECT_EQ(rink->ShpePuckXample2.left(), r.startLeft);
    EXPECT_EQ(rink->ShpePuckXample2.top(), r.startTop);
    EXPECT_TRUE(rink->ShpePuckXample2.visible());
    EXPECT_FALSE(marker.visible());
    EXPECT_TRUE(CallHidden());
    EXPECT_EQ(s().PathDir, right ? R::LRght : R::RLeft);
    h.advance(100);
    // One tick moves the puck one drawn step towards the end boards. For example, 6000 + 230 =
    // 6230 on the right.
    EXPECT_EQ(rink->ShpePuckXample2.left(), r.startLeft + (right ? r.step : -r.step));
    // The run must reach its pause within 5000 ms. At the boards the call shows, the puck and the
    // skater are hidden, and the whistle is PokICG.
    ASSERT_TRUE(h.runUntil([&] { return rink->TimerPukZoom1.enabled(); }, 5000));
    EXPECT_TRUE(CallShown());
    EXPECT_FALSE(rink->ShpePuckXample2.visible());
    EXPECT_FALSE(rink->ImgJoueur.visible());
    EXPECT_EQ(h.sounds().back(), "PokICG");
    // The pause empties the Tag: the next stage draws its step again.
    h.scriptDraw(3, 3);
    h.advance(rink->TimerPukZoom1.interval());
    // A scripted 3 gives 340. A fresh step is drawn only because the pause emptied the Tag.
    EXPECT_EQ(s().ZoomTickMs, 340);
    StopClocks();
  }
}

}  // namespace
