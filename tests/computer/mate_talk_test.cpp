// Where the team-mates speak: the speech bubble in its place for each side and board, hidden by the next
// tick of TimerAirHcky 2500 ms on; the bench message on the rink banner at font size 10, centred, in the
// side's colour with its pulse and sound; and the team-mate button's quotes as the team-mates stand down
// (idle, then their burn) or hand the turn on after the captain's cards (praise).
#include "board/mate_talk.h"

#include <gtest/gtest.h>

#include <string>

#include "cards/card_model.h"
#include "match/turn_fixture.h"
#include "services/side_screens.h"
#include "shared/card_table.h"
#include "shared/home_ice.h"

namespace {

using namespace game;
using matchtest::TurnFixture;
using T = TurnCode;

constexpr forms::Color LightBlue = forms::rgb(126, 176, 252);

struct MateTalk : TurnFixture {
  MatchState& s() { return rink->state; }
  // The hands filled, side 1's captain with checks and passes, the team-mates with shots.
  void Deal() {
    for (HandSlot slot = 1; slot <= HandSlots; ++slot) {
      const char* key = slot <= 16 ? (slot % 2 ? "CHK" : "PSS") : (slot % 2 ? "BS" : "WS");
      s().HandKeys[slot] = key;
      s().HandCodes[slot] = GetCardCode(CardIndexOfKey(key));
    }
    s().PlyrSlotsToFill.fill(false);
    s().CompSlotsToFill.fill(false);
    s().TableKey = "NZ";
    s().TableKind = kind::NZ;
    s().CardSide = T::CompTurn;
    s().NextOptions.fill(kind::NZ);
    s().PuckZone = PuckZoneWord::NEUTzone;
    s().PenaltyState = PenaltyStateWord::finiPuni;
    s().CardsToRefill = 0;
    s().CardsThisTurn = 0;
    s().BurnLimitTag = 13;
    s().TeamMatesCalled = false;
    s().DiscardDone = false;
  }
  // The team-mates speak during play: the deal has ended the opening comet and the skate-in, whose passes
  // would take the rink banner away.
  void EndOpeningShow() {
    for (forms::Timer* t : {&rink->TimerToutUsage, &rink->TimerBoardz2, &rink->TimerRnkShowRim, &rink->TimerRnkRimPS})
      t->setEnabled(false);
  }
  // The bubble goes at the tick 2500 ms after it showed, not before.
  void ExpectHiddenAtTheTick(const forms::Label& bubble) {
    EXPECT_TRUE(rink->TimerAirHcky.enabled());
    EXPECT_EQ(rink->TimerAirHcky.interval(), MateBubbleMs);
    h.advance(MateBubbleMs - 1);
    EXPECT_TRUE(bubble.visible()) << "still up just before the tick";
    h.advance(1);
    EXPECT_FALSE(bubble.visible());
    EXPECT_FALSE(rink->TimerAirHcky.enabled());
  }
};

TEST_F(MateTalk, AgainstTheComputerSide1SpeaksAboveTheRink) {
  Prepare();
  ShowMateBubble(*rink, s(), T::PlyrTurn, " TROP OCCUPÉ !");
  auto& bubble = rink->LblTMquoi;
  EXPECT_EQ(bubble.caption(), " TROP OCCUPÉ !");
  EXPECT_EQ(bubble.left(), 7360);
  EXPECT_EQ(bubble.top(), 1320);
  EXPECT_EQ(bubble.foreColor(), forms::colors::White);
  EXPECT_TRUE(bubble.visible());
  EXPECT_FALSE(rink->Label1TM.visible());
  ExpectHiddenAtTheTick(bubble);
}

// Against the computer side 2's hand frame is not on show: its team-mates speak by its name and score.
TEST_F(MateTalk, AgainstTheComputerSide2SpeaksByItsName) {
  Prepare();
  s().HandsLayout = HandsLayoutWord::P1onLEFT;
  ShowMateBubble(*rink, s(), T::CompTurn, "Il Veut Ma Peau !");
  auto& bubble = rink->LblTMquoi;
  EXPECT_EQ(bubble.caption(), "Il Veut Ma Peau !");
  EXPECT_EQ(bubble.left(), 150);
  EXPECT_EQ(bubble.top(), 1140);
  EXPECT_EQ(bubble.foreColor(), LightBlue);
  EXPECT_TRUE(bubble.visible());
  EXPECT_FALSE(rink->Label2TM.visible());
  rink->PixScrCom.setVisible(true);
  rink->PixScrPlyr.setVisible(true);
  h.renderPng(*rink, "mate_bubble_side2_computer");
  ExpectHiddenAtTheTick(bubble);
}

TEST_F(MateTalk, OnTheTwoSidedBoardEachSideSpeaksInItsHandFrameTowardsTheMiddle) {
  struct Row {
    MatchModeWord mode;
    HandsLayoutWord layout;
    T side;
    double left;
  };
  const Row rows[] = {
      {MatchModeWord::HUMvsHUM, HandsLayoutWord::P1onRIGHT, T::PlyrTurn, 60},
      {MatchModeWord::HUMvsHUM, HandsLayoutWord::P1onLEFT, T::PlyrTurn, 2840},
      {MatchModeWord::COMvsCOM, HandsLayoutWord::P1onLEFT, T::CompTurn, 60},
      {MatchModeWord::HUMvsHUM, HandsLayoutWord::P1onRIGHT, T::CompTurn, 2840},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.side == T::PlyrTurn ? "side 1" : "side 2") +
                 (row.layout == HandsLayoutWord::P1onLEFT ? ", P1onLEFT" : ", P1onRIGHT"));
    Prepare(row.mode);
    s().HandsLayout = row.layout;
    ShowMateBubble(*rink, s(), row.side, "Il Veut Ma Peau !");
    auto& bubble = row.side == T::PlyrTurn ? rink->Label1TM : rink->Label2TM;
    auto& quiet = row.side == T::PlyrTurn ? rink->Label2TM : rink->Label1TM;
    EXPECT_EQ(bubble.caption(), "Il Veut Ma Peau !");
    EXPECT_EQ(rink->LblTMquoi.caption(), "Il Veut Ma Peau !") << "the quote's text is kept in LblTMquoi";
    EXPECT_FALSE(rink->LblTMquoi.visible());
    EXPECT_EQ(bubble.left(), row.left);
    EXPECT_EQ(bubble.top(), 60);
    EXPECT_EQ(bubble.foreColor(), LightBlue);
    EXPECT_TRUE(bubble.visible());
    EXPECT_FALSE(quiet.visible());
    ExpectHiddenAtTheTick(bubble);
  }
}

// A quote said just before an exercise ends stays up, the end having stopped the timer that hides it; the
// next exercise's set-up takes it away.
TEST_F(MateTalk, TheNextExercisesSetUpTakesAStaleQuoteAway) {
  Prepare();
  ShowMateBubble(*rink, s(), T::PlyrTurn, " TROP OCCUPÉ !");
  rink->TimerAirHcky.setEnabled(false);
  rink->match.IceAdvantage();
  EXPECT_FALSE(rink->LblTMquoi.visible());
}

// While the pause panel shows, the shared tick steps its stripes and leaves the bubble alone.
TEST_F(MateTalk, ThePausePanelKeepsTheTick) {
  Prepare();
  ShowMateBubble(*rink, s(), T::PlyrTurn, " TROP OCCUPÉ !");
  rink->presentation.ImgMenuezX2_Click(0);
  h.advance(MateBubbleMs);
  EXPECT_TRUE(rink->LblTMquoi.visible());
  EXPECT_TRUE(rink->TimerAirHcky.enabled());
}

TEST_F(MateTalk, TheBenchMessageStandsOnTheRinkInItsSidesColour) {
  struct Row {
    const char* what;
    MatchModeWord mode;
    T side;
    T home;
    bool blue;
  };
  const Row rows[] = {
      {"side 1 against the computer, visiting", MatchModeWord::none, T::PlyrTurn, T::CompTurn, true},
      {"side 1 against the computer, at home", MatchModeWord::none, T::PlyrTurn, T::PlyrTurn, true},
      {"side 1 at home", MatchModeWord::HUMvsHUM, T::PlyrTurn, T::PlyrTurn, true},
      {"side 1 visiting", MatchModeWord::HUMvsHUM, T::PlyrTurn, T::CompTurn, false},
      {"side 2 at home", MatchModeWord::HUMvsHUM, T::CompTurn, T::CompTurn, true},
      {"side 2 visiting", MatchModeWord::HUMvsHUM, T::CompTurn, T::PlyrTurn, false},
  };
  const std::string text = " pas de choix. Il faut se regroupers!  Débarras?";
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Prepare(row.mode);
    GiveHomeIce(row.home);
    EndOpeningShow();
    rink->TimerMSGcolor.setEnabled(false);
    rink->TimerPeriod.setEnabled(true);
    const auto soundsBefore = h.sounds().size();
    ShowBenchMessage(s(), *rink, *rink->contracts.screens, row.side, text);
    auto& banner = rink->LblPeriodOver;
    EXPECT_EQ(banner.caption(), text);
    EXPECT_TRUE(banner.visible());
    EXPECT_EQ(banner.font().size, 10);
    EXPECT_EQ(banner.left(), (rink->PicBxPUCK.width() - banner.width()) / 2);
    EXPECT_EQ(banner.backColor(), settings().RinkColour);
    EXPECT_EQ(banner.foreColor(), row.blue ? forms::colors::Blue : forms::colors::Black);
    EXPECT_EQ(s().PulseBaseTag, row.blue ? PulseBaseWord::BLUE : PulseBaseWord::BLACK);
    EXPECT_EQ(s().PulseCueTag, PulseCueWord::GO);
    EXPECT_TRUE(rink->TimerMSGcolor.enabled());
    ASSERT_EQ(h.sounds().size(), soundsBefore + 1);
    EXPECT_EQ(h.sounds().back(), "PokFrmz");
    // The message stays until the captain's next step: TimerPeriod does not take it away.
    h.advance(10000);
    EXPECT_TRUE(banner.visible());
  }
}

// The team-mate button with no card down: the team-mates say why they stand down, then burn.
TEST_F(MateTalk, StandingDownTheTeamMatesSayWhyThenBurn) {
  struct Row {
    MatchModeWord mode;
    T side;
    HandSlot burned;
  };
  const Row rows[] = {
      {MatchModeWord::none, T::PlyrTurn, 17},
      {MatchModeWord::HUMvsHUM, T::CompTurn, 25},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.side == T::PlyrTurn ? "side 1" : "side 2");
    Prepare(row.mode);
    rink->contracts.computer = &rink->computer;
    RecordSteps(false);
    Deal();
    s().TurnSide = row.side;
    s().HandsLayout = HandsLayoutWord::P1onLEFT;
    // Nothing they may play: no bench message (three cells and a fourth draw on none of them), then the quote.
    for (int cell : {1, 2, 3, 4}) h.scriptDraw(cell, 6);
    h.scriptDraw(10, 20);
    rink->computer.LblEndTurn_Click();
    ExpectNoDrawMismatch();
    auto& bubble = !session().CombatMode ? rink->LblTMquoi : row.side == T::PlyrTurn ? rink->Label1TM : rink->Label2TM;
    EXPECT_EQ(bubble.caption(), " TROP ÉSSOUFFLÉ");
    EXPECT_TRUE(bubble.visible());
    EXPECT_EQ(s().HandCodes[row.burned], EmptySlotMark) << "the team-mates burn after their quote";
    h.advance(MateBubbleMs);
    EXPECT_FALSE(bubble.visible());
  }
}

// After the captain's card the team-mates praise it as the turn passes; the quote reads the situation, here
// the puck in side 1's own zone.
TEST_F(MateTalk, AfterTheCaptainsCardTheTeamMatesPraiseIt) {
  Prepare();
  rink->contracts.computer = &rink->computer;
  RecordSteps(false);
  Deal();
  s().TurnSide = T::PlyrTurn;
  s().CardsThisTurn = 1;
  s().SideLayout = SideLayoutWord::ODD;
  s().PuckZone = PuckZoneWord::LEFTzone;
  h.scriptDraw(16, 20);
  rink->computer.LblEndTurn_Click();
  ExpectNoDrawMismatch();
  EXPECT_EQ(rink->LblTMquoi.caption(), "Sortez La RONDELLE");
  EXPECT_TRUE(rink->LblTMquoi.visible());
  EXPECT_NE(s().HandCodes[17], EmptySlotMark) << "nothing burned";
  EXPECT_NE(s().TurnSide, T::PlyrTurn) << "the turn has passed";
  // The longest praise beside side 1's played pile, over the hint button.
  rink->PixScrPlyr.setVisible(true);
  ShowMateBubble(*rink, s(), T::PlyrTurn, " Content que t'es avec nous");
  h.renderPng(*rink, "mate_bubble_computer");
}

TEST_F(MateTalk, ReviewTwoSidedBubbleAndBenchMessage) {
  Prepare(MatchModeWord::HUMvsHUM);
  rink->Frame1Human.setVisible(true);
  rink->Frame2Human.setVisible(true);
  ShowMateBubble(*rink, s(), T::PlyrTurn, "Pénalize-Le, Je suis Blessé !");
  ShowMateBubble(*rink, s(), T::CompTurn, " Laissons-les S'approchers");
  ShowBenchMessage(s(), *rink, *rink->contracts.screens, T::CompTurn,
                   "personne obtiendra de blanchissage, la foule est excitée!  Débarras...?");
  h.renderPng(*rink, "mate_bubbles_two_sided");
}

}  // namespace
