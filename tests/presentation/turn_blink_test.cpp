// The turn blink: " CARTES NEUVES" against the computer by card back and on the two-sided board by home
// ice, the first half's pace by pose, the pose swapped between colour and black and white (the penalty
// shot's picture and caption with it, and its sound), the hand-over between the two halves, and the rest
// marker lit after a card of the side the blink serves.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "match/turn_fixture.h"
#include "presentation/turn_blink.h"
#include "shared/globals.h"
#include "shared/home_ice.h"
#include "shared/picture_library.h"

namespace {

using namespace game;
using namespace forms::colors;
using forms::Color;

constexpr Color Grey = 14737632;

TEST(NewCardsColours, TwoSidedHomeBlinksYellowAndWhiteVisitorsYellowAndBlack) {
  const struct {
    bool home;
    Color now, next;
  } rows[] = {{true, White, Yellow}, {true, Black, Yellow}, {true, Yellow, White},
              {false, Black, Yellow}, {false, White, Yellow}, {false, Yellow, Black}};
  for (const auto& r : rows) EXPECT_EQ(blink::TwoSidedNewCardsColour(r.home, r.now), r.next) << r.home << " " << r.now;
}

struct Blink : matchtest::TurnFixture {
  MatchState* s = nullptr;
  void Load(MatchModeWord mode = MatchModeWord::none) {
    Prepare(mode);
    s = &rink->state;
    for (auto* t : {&rink->TimerSmPicBk1, &rink->TimerSmPicBk2}) t->setEnabled(false);
    s->PoseIndex = 100;
    s->PoseBlinking = false;
    rink->LblNewCards.setVisible(false);
    h.chance().clear();
  }
  void Tick1() { rink->TimerSmPicBk1.onTimer(); }
  void Tick2() { rink->TimerSmPicBk2.onTimer(); }
  // The pose of a play on the rink, in colour, blinking.
  void PoseOnTheRink(int n) {
    s->PoseIndex = n;
    s->PoseBlinking = true;
    rink->PicBxPUCK.setVisible(true);
    rink->ImgJoueur.setPicture(library::Pose(n));
    rink->ImgJoueur.setVisible(true);
  }
  int Played(const std::string& sound) const {
    int n = 0;
    for (const std::string& p : h.sounds()) n += p == sound;
    return n;
  }
};

TEST_F(Blink, AgainstTheComputerNewCardsBlinkByTheCardBack) {
  Load();
  rink->LblNewCards.setVisible(true);
  const struct {
    const char* back;
    Color now;
    int phaseBefore;
    Color next;
    int border, phase;
  } rows[] = {{"IceAge BACK", Yellow, 0, Black, 1, 11},  {"IceAge BACK", Black, 11, Yellow, 0, 22},
              {"IceAge BACK", White, 11, Yellow, 0, 22}, {"Team BACK", Yellow, 22, White, 1, 11},
              {"Team BACK", White, 11, Yellow, 0, 22},   {"IceAge BACK", Red, 22, Yellow, 0, 22},
              {"IceAge BACK", Red, 11, Black, 1, 11}};
  for (const auto& r : rows) {
    settings().CardBack = r.back;
    rink->LblNewCards.setForeColor(r.now);
    s->BlinkPhase = r.phaseBefore;
    Tick1();
    EXPECT_EQ(rink->LblNewCards.foreColor(), r.next) << r.back << " " << r.now;
    EXPECT_EQ(rink->imgPack.borderStyle(), r.border) << r.back << " " << r.now;
    EXPECT_EQ(s->BlinkPhase, r.phase) << r.back << " " << r.now;
  }
  // Hidden, the label is left alone.
  rink->LblNewCards.setVisible(false);
  rink->LblNewCards.setForeColor(Yellow);
  Tick2();
  EXPECT_EQ(rink->LblNewCards.foreColor(), Yellow);
}

TEST_F(Blink, TwoSidedNewCardsFollowHomeIce) {
  Load(MatchModeWord::HUMvsHUM);
  rink->LblNewCards.setVisible(true);
  rink->LblNewCards.setTransparent(false);
  GiveHomeIce(TurnCode::CompTurn);
  const struct {
    TurnCode turn;
    Color now, next;
  } rows[] = {{TurnCode::CompTurn, Yellow, White}, {TurnCode::CompTurn, White, Yellow},
              {TurnCode::PlyrTurn, Yellow, Black}, {TurnCode::PlyrTurn, Black, Yellow}};
  for (const auto& r : rows) {
    s->TurnSide = r.turn;
    rink->LblNewCards.setForeColor(r.now);
    Tick2();
    EXPECT_EQ(rink->LblNewCards.foreColor(), r.next) << word(r.turn) << " " << r.now;
    EXPECT_EQ(s->BlinkPhase, 44);
  }
  EXPECT_TRUE(rink->LblNewCards.transparent());
  // With no side at home the label keeps its colour.
  ClearHomeIce();
  rink->LblNewCards.setForeColor(White);
  Tick1();
  EXPECT_EQ(rink->LblNewCards.foreColor(), White);
  EXPECT_EQ(s->BlinkPhase, 0);
}

TEST_F(Blink, TheFirstHalfPacesItselfByThePoseAndStopsTheSecond) {
  Load();
  const struct {
    int pose, before, after;
  } rows[] = {{5, 900, 1500}, {31, 900, 1500}, {100, 900, 750}, {120, 900, 900}};
  for (const auto& r : rows) {
    s->PoseIndex = r.pose;
    rink->TimerSmPicBk1.setInterval(r.before);
    rink->TimerSmPicBk2.setInterval(1500);
    rink->TimerSmPicBk2.setEnabled(true);
    Tick1();
    EXPECT_EQ(rink->TimerSmPicBk1.interval(), r.after) << r.pose;
    EXPECT_FALSE(rink->TimerSmPicBk2.enabled()) << r.pose;
    EXPECT_EQ(rink->TimerSmPicBk2.interval(), 500) << r.pose;
  }
}

// The pose stays in colour for the first half's 1.5 s and in black and white for the second's 0.5 s.
TEST_F(Blink, ThePoseAlternatesColourAndBlackAndWhite) {
  Load();
  PoseOnTheRink(7);
  s->WhosCard = TurnCode::PlyrTurn;
  s->PuckSide = PuckSideWord::PckNZ;
  rink->ShpePuckMid.setBorderColor(Red);
  rink->TimerSmPicBk1.setInterval(1500);
  rink->TimerSmPicBk1.setEnabled(true);
  std::vector<std::pair<std::int64_t, bool>> swaps;  // when, and whether it shows black and white
  const std::int64_t start = h.now();
  for (int k = 0; k < 4; ++k) {
    const forms::Picture before = rink->ImgJoueur.picture();
    ASSERT_TRUE(h.runUntil([&] { return rink->ImgJoueur.picture() != before; }, 2000)) << k;
    swaps.push_back({h.now() - start, rink->ImgJoueur.picture() == library::PoseBW(7)});
    EXPECT_NE(rink->TimerSmPicBk1.enabled(), rink->TimerSmPicBk2.enabled()) << k;
  }
  const std::vector<std::pair<std::int64_t, bool>> want{{1500, true}, {2000, false}, {3500, true}, {4000, false}};
  EXPECT_EQ(swaps, want);
  // While the pose blinks the marker is left alone.
  EXPECT_EQ(rink->ShpePuckMid.borderColor(), Red);
}

// During a penalty shot the rink's pose and the penalty-shot picture each toggle, each enabling the half
// of its new picture, the caption cyan with the colour picture and yellow with the other.
TEST_F(Blink, APenaltyShotTogglesBothPicturesAndItsCaption) {
  Load();
  PoseOnTheRink(31);
  s->TableKind = kind::PST;
  rink->ImgHiYlw.setPicture(library::PoseBW(31));
  rink->presentation.TimerSmPicBk1_Timer();
  EXPECT_EQ(rink->ImgJoueur.picture(), library::PoseBW(31));
  EXPECT_EQ(rink->ImgHiYlw.picture(), library::Pose(31));
  EXPECT_TRUE(rink->TimerSmPicBk1.enabled());
  EXPECT_TRUE(rink->TimerSmPicBk2.enabled());
  EXPECT_EQ(rink->LblIceAdv.foreColor(), forms::rgb(192, 255, 255));
  // The play's pose gone from the rink, the penalty-shot picture blinks on its own.
  rink->ImgJoueur.setVisible(false);
  rink->ImgJoueur.setPicture(nullptr);
  rink->ImgHiYlw.setVisible(true);
  Tick2();
  EXPECT_EQ(rink->ImgHiYlw.picture(), library::PoseBW(31));
  EXPECT_EQ(rink->LblIceAdv.foreColor(), Yellow);
  EXPECT_FALSE(rink->TimerSmPicBk1.enabled());
  EXPECT_TRUE(rink->TimerSmPicBk2.enabled());
  // The penalty-shot sound at every tick of either half.
  EXPECT_EQ(Played("PokPSTxxx"), 2);
}

// A pose that changed meanwhile ends the blink, unless new cards are still to be taken.
TEST_F(Blink, AChangedPoseEndsTheBlinkUnlessNewCardsWait) {
  Load();
  PoseOnTheRink(7);
  rink->ImgJoueur.setPicture(library::Pose(8));
  Tick1();
  EXPECT_FALSE(rink->TimerSmPicBk1.enabled());
  EXPECT_FALSE(rink->TimerSmPicBk2.enabled());
  rink->LblNewCards.setVisible(true);
  Tick2();
  EXPECT_TRUE(rink->TimerSmPicBk1.enabled());
  EXPECT_FALSE(rink->TimerSmPicBk2.enabled());
}

// The rest marker that holds the puck, and the puck, after a card of the side the blink serves.
TEST_F(Blink, TheMarkerLightsAfterACardOfTheServedSide) {
  struct Row {
    bool twoSided;
    TurnCode home, whose;
    int half;
    bool lit;
    Color marker, puck;
  };
  const Row rows[] = {
      {false, TurnCode::CompTurn, TurnCode::PlyrTurn, 1, true, Yellow, Yellow},
      {false, TurnCode::CompTurn, TurnCode::PlyrTurn, 2, true, Grey, Grey},
      {false, TurnCode::PlyrTurn, TurnCode::CompTurn, 1, false, 0, 0},
      {true, TurnCode::PlyrTurn, TurnCode::PlyrTurn, 1, true, Yellow, Grey},
      {true, TurnCode::CompTurn, TurnCode::CompTurn, 2, true, Grey, Grey},
      {true, TurnCode::CompTurn, TurnCode::PlyrTurn, 1, false, 0, 0},
  };
  const struct {
    PuckSideWord side;
    forms::Shape HockeyRXForm::*marker;
  } markers[] = {{PuckSideWord::RghtPck, &HockeyRXForm::ShpePuckRight},
                 {PuckSideWord::LeftPck, &HockeyRXForm::ShpePuckLeft},
                 {PuckSideWord::PckNZ, &HockeyRXForm::ShpePuckMid}};
  Load();
  for (const Row& r : rows) {
    session().CombatMode = r.twoSided;
    GiveHomeIce(r.home);
    s->PoseIndex = 12;
    s->WhosCard = r.whose;
    for (const auto& m : markers) {
      s->PuckSide = m.side;
      for (auto* shape : {&rink->ShpePuckRight, &rink->ShpePuckLeft, &rink->ShpePuckMid, &rink->ShpePuckXample2})
        shape->setBorderColor(Magenta);
      r.half == 1 ? Tick1() : Tick2();
      const std::string at = std::string(r.twoSided ? "two-sided " : "") + std::string(word(r.whose)) + " half " +
                             std::to_string(r.half) + " " + std::string(word(m.side));
      EXPECT_EQ((rink->*m.marker).borderColor(), r.lit ? r.marker : Magenta) << at;
      EXPECT_EQ(rink->ShpePuckXample2.borderColor(), r.lit ? r.puck : Magenta) << at;
      for (const auto& other : markers)
        if (other.marker != m.marker) {
          EXPECT_EQ((rink->*other.marker).borderColor(), Magenta) << at;
        }
    }
  }
}

// The message timer's tick rests the turn blink and the card cursor and takes the frame away.
TEST_F(Blink, TheMessagesEndRestsTheBlinkAndTheCursor) {
  Load();
  for (auto* t : {&rink->TimerSmPicBk1, &rink->TimerSmPicBk2, &rink->TimerCardIcoAnim}) t->setEnabled(true);
  rink->ShapeValide.setVisible(true);
  rink->TimerPeriod.onTimer();
  for (auto* t : {&rink->TimerSmPicBk1, &rink->TimerSmPicBk2, &rink->TimerCardIcoAnim}) EXPECT_FALSE(t->enabled());
  EXPECT_FALSE(rink->ShapeValide.visible());
}

// With no pose the label alone blinks: no sound, no marker.
TEST_F(Blink, WithoutAPoseNeitherSoundNorMarker) {
  Load();
  s->PoseIndex = 100;
  s->WhosCard = TurnCode::PlyrTurn;
  s->PuckSide = PuckSideWord::RghtPck;
  rink->ShpePuckRight.setBorderColor(Magenta);
  const std::size_t sounds = h.sounds().size();
  Tick1();
  Tick2();
  EXPECT_EQ(rink->ShpePuckRight.borderColor(), Magenta);
  EXPECT_EQ(h.sounds().size(), sounds);
}

}  // namespace
