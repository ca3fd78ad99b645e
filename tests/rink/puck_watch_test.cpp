// The puck watch of the whole exercises and the varied players, on the dealt rink set by hand: a figure
// takes the puck from afar only where the play's own path ends farther than a skater's reach, and the board
// drawn and read agrees with the watch's reading of the same moment both ways, a puck painted by something
// the watch does not know found as well as one it holds and no pixel shows.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "board/banner_plates.h"
#include "board/carried_puck.h"
#include "match/end_commentary.h"
#include "platform/qt/qt_platform.h"
#include "rink/exercise_watch.h"
#include "rink/rink_fixture.h"
#include "shared/picture_library.h"

namespace {

using namespace game;

// The slap shot's card, "Lancer Frappé", 30th of the 33 kinds: its picture shows the puck.
constexpr CardIndex SlapShotCard = 30;

struct PuckWatchRules : rinktest::RinkFixture {
  HockeyRXForm* rink = nullptr;
  void SetUp() override {
    DealAndStill(rink);
    for (const forms::Image* figure : rinktest::PlayFigures(*rink)) const_cast<forms::Image*>(figure)->setVisible(false);
    HandThePuck(rink->state, *rink, false);
  }

  // The moving puck's middle put at a point of the form, in pixels.
  void FlyingPuckAt(double x, double y) {
    forms::Shape& puck = rink->ShpePuckXample2;
    const forms::RectF ice = rink->PicBxPUCK.clientRectInForm();
    puck.move((x - ice.x) * forms::TwipsPerPixel - puck.width() / 2, (y - ice.y) * forms::TwipsPerPixel - puck.height() / 2);
    puck.setVisible(true);
  }
};

// The figure of the play takes the puck from the flying puck, as the stage ends or in the flight, `apart`
// pixels from where the flying puck was seen: only the save's glove and the rebound skater's stick, as their
// stage ends and within their path's reach, pass the watch.
TEST_F(PuckWatchRules, AFigureTakesThePuckFromAfarOnlyAsASavesOrAReboundsFlightEnds) {
  auto& b = *rink;
  const struct {
    const char* what;
    PlayCodeWord code;
    forms::Image* figure;
    int pose;
    bool stageEnds;
    double apart;
    bool passes;
  } rows[] = {
      {"the glove as the save's flight ends", PlayCodeWord::SaveRght, &b.ImgJoueur, 37, true, 100, true},
      {"the glove as the save's flight ends, at the left net", PlayCodeWord::SaveLft, &b.ImgJoueur, 36, true, 100, true},
      {"the rebound skater's stick as the flight ends", PlayCodeWord::RbndLft, &b.ImgJoueur, 35, true, 100, true},
      {"the rebound skater's stick as the flight ends, at the right end", PlayCodeWord::RbndRght, &b.ImgJoueur, 34, true,
       100, true},
      {"the glove within a skater's reach in the flight", PlayCodeWord::SaveRght, &b.ImgJoueur, 37, false, 50, true},
      {"the glove in the save's flight", PlayCodeWord::SaveRght, &b.ImgJoueur, 37, false, 300, false},
      {"the rebound skater's stick in the flight", PlayCodeWord::RbndLft, &b.ImgJoueur, 35, false, 300, false},
      {"the glove far from where the flight ends", PlayCodeWord::SaveRght, &b.ImgJoueur, 37, true, 300, false},
      {"the shooter's stick as the save's flight ends", PlayCodeWord::SaveLft, &b.ImgJoueur, 40, true, 100, false},
      {"the shooter's stick in the rebound's flight", PlayCodeWord::RbndRght, &b.ImgJoueur, 41, false, 300, false},
      {"the checker's figure as the rebound's flight ends", PlayCodeWord::RbndLft, &b.ImgJoueurREF, 35, true, 100, false},
      {"a wrist shooter's stick as the shot's stage ends", PlayCodeWord::WSLftZone, &b.ImgJoueur, 47, true, 100, false},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    b.state.PlayCode = row.code;
    forms::Image& figure = *row.figure;
    figure.setPicture(library::Pose(row.pose));
    figure.move(1200, 1200);
    figure.setVisible(true);
    // Where the figure's picture carries the puck.
    HandThePuck(b.state, b, true);
    const std::vector<rinktest::DrawnPuck> carried = rinktest::PucksDrawn(b);
    ASSERT_EQ(carried.size(), 1u) << rinktest::Describe(carried);
    HandThePuck(b.state, b, false);

    rinktest::PuckTrail trail;
    trail.NewPlay();
    FlyingPuckAt(carried[0].x + row.apart, carried[0].y);
    ASSERT_EQ(trail.See(b), "");
    ASSERT_EQ(trail.now().size(), 1u);
    b.ShpePuckXample2.setVisible(false);
    b.TimerPukZoom1.setEnabled(row.stageEnds);
    HandThePuck(b.state, b, true);
    const std::string wrong = trail.See(b);
    EXPECT_EQ(wrong.empty(), row.passes) << wrong;

    b.TimerPukZoom1.setEnabled(false);
    HandThePuck(b.state, b, false);
    figure.setVisible(false);
  }
}

// The board drawn and read against the watch's reading of the same moment, with no puck shown before:
// a puck in the pixels that the watch does not hold, or one it holds that a player could read and nothing
// covers, missing from the pixels, fails; a puck whose disc something painted over it cuts (a banner's
// plate, a penalty's words) is left out, but not one beside it, nor one under a zoom that paints no card.
TEST_F(PuckWatchRules, ThePixelsAndTheWatchAgreeBothWays) {
  auto& b = *rink;
  forms::Shape& marker = b.ShpePuckMid;
  const auto markerAt = [&](double left, double top) {
    marker.move(left, top);
    marker.setVisible(true);
  };
  // The marker's middle at a point of the form, in pixels.
  const auto middleAt = [&](double x, double y) {
    const forms::RectF ice = b.PicBxPUCK.clientRectInForm();
    markerAt((x - ice.x) * forms::TwipsPerPixel - marker.width() / 2, (y - ice.y) * forms::TwipsPerPixel - marker.height() / 2);
  };
  const auto underIt = [&](forms::Control& cover) {
    const forms::RectF over = cover.rectInForm();
    middleAt(over.x + over.width / 2, over.y + over.height / 2);
  };
  // Its middle `above` pixels over the top edge of `cover`'s plate: at 1 its lower half lies under it.
  const auto overTheEdgeOf = [&](forms::Control& cover, double above) {
    const forms::RectF over = cover.rectInForm();
    middleAt(over.x + over.width / 2, over.y - above);
  };
  const double radius = marker.width() / forms::TwipsPerPixel / 2;
  // The turn's banner on a plate, as the end of the exercise or a penalty's message shows it: over all else
  // in the rink.
  const auto banner = [&](forms::Color plate, forms::Color ink, const char* words) {
    forms::Label& label = b.LblPeriodOver;
    label.setTransparent(false);
    label.setBackColor(plate);
    label.setForeColor(ink);
    label.setCaption(words);
    label.setVisible(true);
    label.zOrder(0);
  };
  const auto periodOver = [&] { banner(EndOfExercisePlate(), 0xFF8000, EndOfExerciseText); };
  // The penalty's words, written on no plate of their own, over the marker.
  const auto penaltyWords = [&] {
    b.LblPtyWhat.setCaption("ACCROCHAGE");
    b.LblPtyWhat.setVisible(true);
    b.LblPtyWhat.zOrder(0);
    return platform::qt::paintedCaption(b.LblPtyWhat).at(0);
  };
  // The zoom of an empty pile stands over the rink's top with no card in it; the marker on the ice under it.
  const auto emptyZoom = [&] {
    forms::Image& zoom = b.ImgScrZoom(2);
    zoom.setPicture({});
    zoom.setVisible(true);
    const forms::RectF over = zoom.rectInForm();
    middleAt(over.x + over.width * 0.8, b.PicBxPUCK.clientRectInForm().y + 70);
    ASSERT_LT(b.PicBxPUCK.clientRectInForm().y + 70 + radius, over.y + over.height) << "under the zoom";
  };
  // The punished team's name, one the game draws, on its plate over the bottom of the ice as the penalty
  // shows it, in its black step; the middle of its words.
  const auto punishedTeam = [&] {
    forms::Label& who = b.LblPtyNmeWho;
    who.move(b.PicBxPUCK.width() / 2 - 3975.0 / 2, 3120, 3975, 420);
    who.setCaption("Unis-T-Moin");
    who.setTransparent(false);
    who.setForeColor(forms::colors::Black);
    who.setBackColor(MessagePlate(forms::colors::Black, settings().RinkColour));
    who.setVisible(true);
    const forms::RectF words = platform::qt::paintedCaption(who).at(0);
    return std::pair{words.x + words.width / 2, words.y + words.height / 2};
  };
  const auto noInk = [&] {
    marker.setFillStyle(forms::FillStyle::Transparent);
    marker.setBorderStyle(forms::LineStyle::Transparent);
  };
  // The first card of the hand, flown over the ice and put back.
  forms::Image& card = b.imgIPyrCard(1);
  const double cardLeft = card.left(), cardTop = card.top();
  const bool cardShown = card.visible();
  const forms::Picture cardFace = card.picture();
  const double size = marker.width();
  const forms::FillStyle fill = marker.fillStyle();
  const forms::LineStyle border = marker.borderStyle();
  const struct {
    const char* what;
    std::function<void()> set;
    const char* wrong;  // what the proof finds; none where they agree
  } rows[] = {
      {"nothing on the ice", [] {}, nullptr},
      {"a marker on the ice", [&] { markerAt(3000, 1500); }, nullptr},
      // The backhand's lift starts from a speck 80 twips across, the smallest a player reads, here on the
      // open ice of the left end zone.
      {"the backhand's first speck, its middle where four pixels meet", [&] {
         marker.setWidth(80);
         marker.setHeight(80);
         middleAt(303, 180);
       }, nullptr},
      {"the skater carrying the puck", [&] {
         b.ImgJoueur.setPicture(library::Pose(24));
         b.ImgJoueur.move(3000, 1200);
         b.ImgJoueur.setVisible(true);
         HandThePuck(b.state, b, true);
       }, nullptr},
      {"a skater's picture with a puck of its own, the watch reading none", [&] {
         b.ImgJoueur.setPicture(library::PoseCarrying(24, false, b.ShpePuckXample2.borderColor()));
         b.ImgJoueur.move(3000, 1200);
         b.ImgJoueur.setVisible(true);
       }, "that the board paints nowhere"},
      {"a marker painted with no ink", [&] {
         marker.setFillStyle(forms::FillStyle::Transparent);
         marker.setBorderStyle(forms::LineStyle::Transparent);
         markerAt(3000, 1500);
       }, "no puck is read there"},
      {"a marker under the turn's banner", [&] {
         b.LblPeriodOver.setTransparent(false);
         b.LblPeriodOver.setCaption(" une PÉNALITÉ  est attribuée à Essoreurs");
         b.LblPeriodOver.setVisible(true);
         underIt(b.LblPeriodOver);
       }, nullptr},
      {"a marker under the burn question", [&] {
         b.FrameDiscard.setVisible(true);
         underIt(b.FrameDiscard);
       }, nullptr},
      {"a marker half under the dark plate of the period's end", [&] {
         periodOver();
         overTheEdgeOf(b.LblPeriodOver, 1);
       }, nullptr},
      {"a marker half under the light plate of a penalty's message", [&] {
         banner(MessagePlate(0x808000, settings().RinkColour), 0x808000, "une Pénalité oblige l'équipe pénalisé");
         overTheEdgeOf(b.LblPeriodOver, 1);
       }, nullptr},
      {"a marker under the penalty's words", [&] {
         const forms::RectF words = penaltyWords();
         middleAt(words.x + words.width / 2, words.y + words.height / 2);
       }, nullptr},
      {"a marker under a card zoom that shows no card", [&] { emptyZoom(); }, nullptr},
      {"a hand's card flying from the pack over the ice, the slap shot's picture with its puck", [&] {
         // While cards fly the rink's picture stands in its place, under them.
         forms::Image& cover = b.imgCrdzRnk;
         cover.setPicture(b.PicBxPUCK.picture());
         cover.move(b.PicBxPUCK.left(), b.PicBxPUCK.top());
         cover.setBorderStyle(0);
         cover.setVisible(true);
         b.PicBxPUCK.setVisible(false);
         card.setPicture(library::CardFace(SlapShotCard));
         card.move(225 * forms::TwipsPerPixel, 0);
         card.setVisible(true);
         card.zOrder(0);
         const forms::RectF ice = b.PicBxPUCK.clientRectInForm(), over = card.rectInForm();
         ASSERT_GT(over.y + over.height, ice.y + 100) << "over the ice";
       }, nullptr},
      // Only what is painted over the puck's disc excuses it.
      {"a marker with no ink just clear of the period's end", [&] {
         periodOver();
         noInk();
         overTheEdgeOf(b.LblPeriodOver, radius + 1);
       }, "no puck is read there"},
      {"a marker with no ink beside the penalty's words, on their label", [&] {
         const forms::RectF words = penaltyWords(), label = b.LblPtyWhat.rectInForm();
         noInk();
         middleAt(words.x + words.width / 2, words.y + words.height + radius + 2);
         ASSERT_LT(words.y + words.height + 2 * radius + 2, label.y + label.height) << "under the words, on the label";
       }, "no puck is read there"},
      {"a marker with no ink under a card zoom that shows no card", [&] {
         noInk();
         emptyZoom();
       }, "no puck is read there"},
      // Words over the ice are no ice: a hyphen is no puck; a puck over them is still one.
      {"the punished team's name on its plate, a hyphen in it", [&] { punishedTeam(); }, nullptr},
      {"a marker over the punished team's name", [&] {
         const auto [x, y] = punishedTeam();
         middleAt(x, y);
         marker.zOrder(0);
       }, nullptr},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    row.set();
    rinktest::PuckWatch watch{1};
    const std::string wrong = watch.Look(b, h.now());
    EXPECT_EQ(watch.drawn(), 1) << "the board is drawn at its first look, a puck held or none";
    if (row.wrong) EXPECT_NE(wrong.find(row.wrong), std::string::npos) << wrong;
    else EXPECT_EQ(wrong, "");

    PucksOff(b);
    card.move(cardLeft, cardTop);
    card.setPicture(cardFace);
    card.setVisible(cardShown);
    b.imgCrdzRnk.setVisible(false);
    b.PicBxPUCK.setVisible(true);
    marker.setWidth(size);
    marker.setHeight(size);
    marker.setFillStyle(fill);
    marker.setBorderStyle(border);
    HandThePuck(b.state, b, false);
    for (forms::Control* c : std::initializer_list<forms::Control*>{&b.ImgJoueur, &b.LblPeriodOver, &b.FrameDiscard,
                                                                    &b.LblPtyWhat, &b.ImgScrZoom(2), &b.LblPtyNmeWho})
      c->setVisible(false);
  }
}

// A figure painted over a puck: the skaters, the face-off ring and the rest stand on the ice and the puck is
// laid in front of them, so one over it is a fault, at rest or in flight; only the linesman, whom his own
// animation brings to the front, the skater the design itself puts over the moving puck (the one who
// fetches it out of the rink, the one whose stick a dump leaves from) and the table hockey's mallets over
// the table's puck may be. The watch's check at every change and its pixel proof must each find it alone:
// the whole exercises draw the board only now and then, and a figure over the puck between two drawings
// passes them unless the check at the change finds it.
TEST_F(PuckWatchRules, AFigureOverThePuckIsAFaultUnlessTheDesignBringsItInFront) {
  auto& b = *rink;
  // The figure's middle over the puck's, in front of it, or behind it where `inFront` is false.
  const auto over = [&](forms::Control& figure, const forms::Shape& puck, bool inFront = true) {
    const forms::RectF at = puck.rectInForm(), size = figure.rectInForm();
    const forms::RectF in = figure.container()->clientRectInForm();
    figure.move((at.x + at.width / 2 - size.width / 2 - in.x) * forms::TwipsPerPixel,
                (at.y + at.height / 2 - size.height / 2 - in.y) * forms::TwipsPerPixel);
    figure.setVisible(true);
    if (inFront) figure.zOrder(0);
    else const_cast<forms::Shape&>(puck).zOrder(0);
  };
  const auto skater = [&](int pose) -> forms::Image& {
    b.ImgJoueur.setPicture(library::Pose(pose));
    return b.ImgJoueur;
  };
  const auto marker = [&]() -> forms::Shape& {
    b.ShpePuckMid.move(3000, 1500);
    b.ShpePuckMid.setVisible(true);
    return b.ShpePuckMid;
  };
  const auto flying = [&](PlayCodeWord code) -> forms::Shape& {
    b.state.PlayCode = code;
    FlyingPuckAt(300, 200);
    return b.ShpePuckXample2;
  };
  const auto tablePuck = [&]() -> forms::Shape& {
    b.puck.move(3000, 1500);
    b.puck.setVisible(true);
    return b.puck;
  };
  const auto faceOffFlash = [&]() -> forms::Shape& {
    b.ShapeFOff.setFillStyle(forms::FillStyle::Solid);
    b.ShapeFOff.setFillColor(forms::colors::White);
    b.ShapeFOff.setBorderStyle(forms::LineStyle::Solid);
    return b.ShapeFOff;
  };
  const struct {
    const char* what;
    std::function<void()> set;
    const char* figure;  // the figure the watch finds over the puck; none where the design lays them so
  } rows[] = {
      {"the rest marker in front of the play's skater", [&] { over(skater(24), marker(), false); }, nullptr},
      {"the rest marker under the play's skater", [&] { over(skater(24), marker()); }, "ImgJoueur"},
      {"the rest marker under the checker", [&] {
         b.ImgJoueurREF.setPicture(library::Pose(24));
         over(b.ImgJoueurREF, marker());
       }, "ImgJoueurREF"},
      {"the rest marker under the face-off ring's flash", [&] { over(faceOffFlash(), marker()); }, "ShapeFOff"},
      {"the rest marker under the linesman", [&] {
         b.ImgREFLR.setPicture(library::RefereeFrame(34));
         over(b.ImgREFLR, marker());
       }, nullptr},
      {"the flying puck of a hit post under the skater", [&] { over(skater(40), flying(PlayCodeWord::HPLft)); },
       "ImgJoueur"},
      {"the flying puck of a wrist shot under the skater", [&] { over(skater(47), flying(PlayCodeWord::WSLftZone)); },
       "ImgJoueur"},
      {"the puck fetched out of the rink under its skater", [&] { over(skater(24), flying(PlayCodeWord::OORLft)); },
       nullptr},
      {"the puck of a dump under the dumping skater", [&] { over(skater(24), flying(PlayCodeWord::DOZ0to10tp)); },
       nullptr},
      {"the puck of a dump under the checker", [&] {
         b.ImgJoueurREF.setPicture(library::Pose(24));
         over(b.ImgJoueurREF, flying(PlayCodeWord::DOZ0to10tp));
       }, "ImgJoueurREF"},
      {"the table hockey's puck under the computer's mallet", [&] { over(b.HStick2, tablePuck()); }, nullptr},
      {"the table hockey's puck under the player's mallet", [&] { over(b.HStick1, tablePuck()); }, nullptr},
      // The mallets stand over the table's puck alone.
      {"the rest marker under the computer's mallet", [&] { over(b.HStick2, marker()); }, "HStick2"},
      {"the table hockey's puck under the skater", [&] { over(skater(24), tablePuck()); }, "ImgJoueur"},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.what);
    row.set();
    // Each on its own: the watch's check at the change, which draws nothing, and the pixel proof of the
    // board as drawn.
    rinktest::PuckWatch watch{0};
    const std::string atTheChange = watch.Look(b, h.now());
    const std::string inThePixels =
        rinktest::PuckWatch::Proof(b, rinktest::PucksDrawn(b), platform::qt::renderForm(b));
    if (row.figure) {
      const std::string under = std::string(" under ") + row.figure + ", which the design does not bring in front of it";
      EXPECT_NE(atTheChange.find(" lies" + under), std::string::npos)
          << "the check at the change: " << (atTheChange.empty() ? "found nothing" : atTheChange);
      EXPECT_NE(inThePixels.find(under + ", and no puck is read there"), std::string::npos)
          << "the pixel proof: " << (inThePixels.empty() ? "found nothing" : inThePixels);
    } else {
      EXPECT_EQ(atTheChange, "");
      EXPECT_EQ(inThePixels, "");
    }

    PucksOff(b);
    HandThePuck(b.state, b, false);
    for (forms::Control* c : std::initializer_list<forms::Control*>{&b.ImgJoueur, &b.ImgJoueurREF, &b.ImgREFLR, &b.ShapeFOff,
                                                                    &b.HStick1, &b.HStick2, &b.puck})
      c->setVisible(false);
  }
}

}  // namespace
