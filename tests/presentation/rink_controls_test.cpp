// The rink's own controls in virtual time: a pile's card zoomed for 2.5 s (a second pile restarting it, a
// click taking it away with the statistics board back, a team-mate's quote served first by the shared
// tick), a tip on the rink for 3.5 s and never the same twice, the hint button through the shuffle hints
// and the exercise's game hints with their wrap, and the pause panel: what it freezes, its stripes, and
// the resume that leaves the shared timer at rest.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/mate_talk.h"
#include "match/turn_fixture.h"
#include "services/frm_period.h"
#include "services/null_side_screens.h"
#include "shared/globals.h"
#include "shared/picture_library.h"
#include "support/contrast.h"
#include "support/presses.h"

namespace {

using namespace game;

struct Controls : matchtest::TurnFixture {
  void SetUp() override { Open(MatchModeWord::none); }

  // A rink after the set-up, its first turn open: the piles hold cards and take clicks.
  void Open(MatchModeWord mode) {
    Prepare(mode);
    auto& r = *rink;
    for (forms::Control* c : std::initializer_list<forms::Control*>{
             &r.Rondelix, &r.PixScrCom, &r.PixDscrd, &r.ImgDscrd, &r.PixScrPlyr, &r.ImgMenuezX2(0), &r.ImgMenuezX2(1),
             &r.LblPrdOT}) {
      c->setVisible(true);
      c->setEnabled(true);
    }
    r.ImgScrCom.setPicture(library::CardFace(4));
    r.ImgDscrd.setPicture(library::CardFace(9));
    r.ImgPlayedPlyr.setPicture(library::CardFace(17));
    r.FrameScrBoard.setVisible(true);
  }

  MatchState& s() { return rink->state; }
  bool Zoomed() { return rink->ImgScrZoom(1).visible() && rink->ImgScrZoom(2).visible(); }
  bool ZoomGone() { return !rink->ImgScrZoom(1).visible() && !rink->ImgScrZoom(2).visible(); }
  std::string Hint() { return rink->LblPrdOT.toolTipText(); }
};

TEST_F(Controls, EachPileZoomsItsCardForTwoAndAHalfSeconds) {
  struct Row {
    const char* pile;
    int face;
  };
  for (const Row& row : {Row{"PixScrCom", 4}, Row{"PixDscrd", 9}, Row{"ImgDscrd", 9}, Row{"PixScrPlyr", 17}}) {
    SCOPED_TRACE(row.pile);
    h.click("HockeyRXForm", row.pile);
    ASSERT_TRUE(Zoomed());
    EXPECT_EQ(rink->ImgScrZoom(1).picture(), library::CardFace(row.face));
    EXPECT_EQ(rink->ImgScrZoom(2).picture(), library::CardFace(row.face));
    EXPECT_EQ(rink->ImgScrZoom(1).top(), -1820);
    EXPECT_FALSE(rink->FrameScrBoard.visible());
    EXPECT_EQ(h.sounds().back(), "PokZoomCrd");
    EXPECT_TRUE(rink->TimerAirHcky.enabled());
    EXPECT_EQ(rink->TimerAirHcky.interval(), 2500);
    h.advance(2499);
    EXPECT_TRUE(Zoomed());
    h.advance(1);
    EXPECT_TRUE(ZoomGone());
    EXPECT_TRUE(rink->FrameScrBoard.visible());
    EXPECT_FALSE(rink->TimerAirHcky.enabled());
  }
}

TEST_F(Controls, ASecondPileReplacesTheCardAndRestartsTheExpiry) {
  h.click("HockeyRXForm", "PixScrCom");
  h.advance(2000);
  h.click("HockeyRXForm", "PixScrPlyr");
  EXPECT_EQ(rink->ImgScrZoom(2).picture(), library::CardFace(17));
  h.advance(2000);
  EXPECT_TRUE(Zoomed());
  h.advance(500);
  EXPECT_TRUE(ZoomGone());
}

// The click brings the statistics board back; the expiry then finds no zoom, leaves the board as it is
// (hidden here by its own click) and stops the timer.
TEST_F(Controls, AClickOnTheZoomTakesItAwayAndTheExpiryFindsNothing) {
  for (int half : {1, 2}) {
    SCOPED_TRACE(half);
    h.click("HockeyRXForm", "PixDscrd");
    h.click("HockeyRXForm", "ImgScrZoom", half);
    EXPECT_TRUE(ZoomGone());
    EXPECT_TRUE(rink->FrameScrBoard.visible());
    h.click("HockeyRXForm", "FrameScrBoard");
    EXPECT_FALSE(rink->FrameScrBoard.visible());
    h.advance(2500);
    EXPECT_FALSE(rink->FrameScrBoard.visible());
    EXPECT_FALSE(rink->TimerAirHcky.enabled());
  }
}

TEST_F(Controls, ATeamMatesQuoteTakesTheTickBeforeTheZoom) {
  h.click("HockeyRXForm", "PixScrCom");
  ShowMateBubble(*rink, s(), TurnCode::PlyrTurn, " TROP OCCUPÉ !");
  h.advance(2500);
  EXPECT_FALSE(rink->LblTMquoi.visible());
  EXPECT_TRUE(Zoomed());
  EXPECT_FALSE(rink->TimerAirHcky.enabled());
}

TEST_F(Controls, ATipReplacesTheRinkMessageForThreeAndAHalfSeconds) {
  auto& label = rink->LblPeriodOver;
  label.setCaption("Les joueurs sont pas prêts");
  label.setVisible(true);
  rink->TimerPeriod.setInterval(3000);
  rink->TimerPeriod.setEnabled(true);
  h.advance(2000);
  h.scriptDrawAmid(12, 28);
  h.click("HockeyRXForm", "Rondelix");
  EXPECT_EQ(label.caption(), "parce que ceci n'est qu'un Exercice vos équipiers vont jouer mollement");
  EXPECT_EQ(s().LastTip, 12);
  EXPECT_EQ(label.font().size, 10);
  EXPECT_EQ(label.backColor(), settings().RinkColour);
  EXPECT_EQ(label.foreColor(), 7182247u);
  EXPECT_EQ(label.left(), 2010);
  EXPECT_EQ(s().MessageMark, MessageMarkWord::noFade);
  EXPECT_EQ(rink->TimerPeriod.interval(), 3500);
  h.advance(1000);
  EXPECT_TRUE(label.visible()) << "the message's own expiry has passed";
  h.advance(2499);
  EXPECT_TRUE(label.visible());
  h.advance(1);
  EXPECT_FALSE(label.visible());
}

TEST_F(Controls, TheSameTipNeverShowsTwiceInARow) {
  struct Row {
    bool twoSided;
    int variant, last, draw;
    const char* shown;
  };
  const Row rows[] = {
      {false, 1, 28, 28, "vos Co-Équipiers ne travaillent pas, ils jouent, ceci est un Exercice !"},
      {false, 1, 5, 5, "  La bordure de la rondelle est Grise si l'équipe adverse la contrôle"},
      {false, 1, 5, 4, "Si vos Adversaires comptent un point, cet Exercice pourrait prendre fin !"},
      {true, 1, 4, 4, "en mode de Combat vos hommes clignotent si ils peuvent joués !"},
      {true, 2, 24, 24, "appuyer sur le bouton Droite de la souris pour Jeters une de vos cartes"},
      {false, 1, 0, 28, "L'individualité de l'adversaire est apparente par ses décisions prises"},
  };
  for (const Row& row : rows) {
    session().CombatMode = row.twoSided;
    s().PlayVariant = row.variant;
    s().LastTip = row.last;
    h.scriptDrawAmid(row.draw, 28);
    h.click("HockeyRXForm", "Rondelix");
    EXPECT_EQ(rink->LblPeriodOver.caption(), row.shown) << row.draw << " after " << row.last;
  }
}

TEST_F(Controls, BeforeTheFirstDealTheButtonRunsThroughTheShuffleHints) {
  ASSERT_TRUE(s().PeriodNotBegun);
  rink->PicBxPUCK.setVisible(false);
  const char* hints[] = {"Brasser pour une bonne DÉFENSIVE, assistant commentera vos cartes",
                         "Brasser pour une bonne OFFENSIVE, assistant commentera vos cartes",
                         "Brasser pour du bon jeu RUDE, assistant commentera vos cartes",
                         "Brasser pour de bons AILIERS, assistant commentera vos cartes",
                         "Brasser pour des joueurs de CENTRE, assistant commentera vos cartes",
                         "Brasser pour une bonne DÉFENSIVE, assistant commentera vos cartes"};
  for (const char* hint : hints) {
    h.click("HockeyRXForm", "LblPrdOT");
    EXPECT_EQ(Hint(), hint);
  }
  EXPECT_FALSE(rink->LabelHintsP3.visible());
}

TEST_F(Controls, GameHintsFollowTheExercisesOrderAndStartAgainAfterTheLast) {
  s().PeriodNotBegun = false;
  rink->PicBxPUCK.setVisible(true);
  for (int k = 1; k <= 22; ++k) s().HintOrder[k] = 23 - k;  // hint 22 first, hint 1 last
  std::vector<std::string> shown;
  for (int click = 1; click <= 23; ++click) {
    h.click("HockeyRXForm", "LblPrdOT");
    shown.push_back(Hint());
    EXPECT_EQ(rink->LabelHintsP3.caption(), Hint());
  }
  EXPECT_TRUE(rink->LabelHintsP3.visible());
  EXPECT_EQ(shown[0], "La bordure de la rondelle est Jaune quand votre équipe la contrôle");
  EXPECT_EQ(shown[1], "les messages pour votre Adversaire sont en NOIR");
  EXPECT_EQ(shown[21], "un Double-Clique sur une carte valide jouera cette carte");
  EXPECT_EQ(shown[22], shown[0]);
  EXPECT_EQ(s().HintIndex, 1);

  // Five shuffle hints asked for: the first game hint is the sixth of the order.
  s().HintIndex = 5;
  h.click("HockeyRXForm", "LblPrdOT");
  EXPECT_EQ(Hint(), "voyagez au-dessus de vos cartes: une Lumière indiquera les Bonnes");

  // A place of the order without a hint leaves the last one where it stands.
  s().HintOrder[7] = 0;
  h.click("HockeyRXForm", "LblPrdOT");
  EXPECT_EQ(Hint(), "voyagez au-dessus de vos cartes: une Lumière indiquera les Bonnes");
  EXPECT_EQ(rink->LabelHintsP3.caption(), Hint());
}

TEST_F(Controls, OnTheTwoSidedBoardTheHintShowsInTheLineOfTheSideToPlay) {
  Open(MatchModeWord::HUMvsHUM);
  s().PeriodNotBegun = false;
  rink->PicBxPUCK.setVisible(true);
  for (int k = 1; k <= 23; ++k) s().HintOrder[k] = k;
  struct Row {
    TurnCode side;
    int variant, index;  // the hint's place in the order
    const char* hint;
    bool line1, line2;
  };
  const Row rows[] = {
      {TurnCode::PlyrTurn, 1, 20, "joueurs sur la patinoire de l'équipe à domicile clignotent en mode Combat", true, false},
      {TurnCode::PlyrTurn, 2, 22, "en mode Combat l'équipe à domicile est toujours en blanc", true, false},
      {TurnCode::CompTurn, 2, 23, "en mode Combat l'équipe visiteuse est toujours en noir", false, true},
      {TurnCode::CompTurn, 2, 1, "un Double-Clique sur une carte valide jouera cette carte", false, true},
  };
  for (const Row& row : rows) {
    s().TurnSide = row.side;
    s().PlayVariant = row.variant;
    s().HintIndex = row.index == 1 ? 23 : row.index - 1;
    rink->LabelHintsP1.setVisible(false);
    rink->LabelHintsP2.setVisible(false);
    h.click("HockeyRXForm", "LblPrdOT");
    EXPECT_EQ(s().HintIndex, row.index);
    EXPECT_EQ(Hint(), row.hint);
    EXPECT_EQ(rink->LabelHintsP1.caption(), row.hint);
    EXPECT_EQ(rink->LabelHintsP2.caption(), row.hint);
    EXPECT_EQ(rink->LabelHintsP1.visible(), row.line1);
    EXPECT_EQ(rink->LabelHintsP2.visible(), row.line2);
  }
}

TEST_F(Controls, ThePausePanelFreezesTheBoardUntilTheResume) {
  auto& r = *rink;
  auto& clock = FrmPeriod::get().Timer20min;
  clock.setEnabled(true);
  s().TurnSide = TurnCode::PlyrTurn;
  h.click("HockeyRXForm", "PixScrCom");
  s().CardLightsOn = true;
  r.ImgValide(3).setVisible(true);
  r.LblEndTurn.setVisible(true);
  r.LblEndTurn.setEnabled(true);

  h.click("HockeyRXForm", "ImgMenuezX2", 1);
  EXPECT_EQ(r.LblRsumez2.caption(), " MATCH CANCEL");
  EXPECT_TRUE(r.TimerAirHcky.enabled());
  EXPECT_EQ(r.TimerAirHcky.interval(), 70);
  EXPECT_TRUE(r.FrameRsumes.visible());
  EXPECT_EQ(r.FrameRsumes.left(), 5180);
  EXPECT_EQ(r.FrameRsumes.top(), 2980);
  EXPECT_TRUE(s().PausePanelOpen);
  EXPECT_FALSE(r.rinkForm.enabled());
  EXPECT_FALSE(clock.enabled());
  EXPECT_TRUE(ZoomGone());
  for (int i = 1; i <= 8; ++i) {
    EXPECT_FALSE(r.ImgPCards(i).enabled()) << i;
    EXPECT_FALSE(r.imgIPyrCard(i).enabled()) << i;
    EXPECT_FALSE(r.ImgValide(i).visible()) << i;
  }
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &r.Rondelix, &r.ImgDscrd, &r.PixDscrd, &r.ImgScrCom, &r.ImgScrPlyr, &r.PixScrCom, &r.PixScrPlyr, &r.imgPack,
           &r.ImgMenuezX2(0), &r.ImgMenuezX2(1), &r.LblEndTurn})
    EXPECT_FALSE(c->enabled()) << c->name();
  EXPECT_FALSE(s().CardLightsOn);
  EXPECT_EQ(s().PausePanelFrame, 23);

  // The stripes go from 23 up to 28 and back, each end picture on two ticks in a row; the first tick
  // gives the form back.
  for (int frame : {23, 24, 25, 26, 27, 28, 28, 27, 26, 25, 24, 23, 23, 24}) {
    h.advance(70);
    EXPECT_TRUE(r.rinkForm.enabled());
    for (int i = 0; i <= 4; ++i) EXPECT_EQ(r.ImgRsume(i).picture(), library::Button(frame)) << "frame " << frame;
  }

  h.click("HockeyRXForm", "LblRsumez");
  EXPECT_FALSE(r.FrameRsumes.visible());
  EXPECT_FALSE(s().PausePanelOpen);
  EXPECT_FALSE(r.TimerAirHcky.enabled());
  EXPECT_EQ(r.TimerAirHcky.interval(), 1);
}

// The pause panel's two answers as its design writes them: transparent labels in 9.75-point bold serif and
// navy (36, 53, 85) straight on the stripes, the one under the pointer in white, the stripes putting both
// back to navy; resuming leaves them navy for the next pause.
TEST_F(Controls, ThePausePanelsAnswersAreNavySerifOnItsStripes) {
  auto& r = *rink;
  r.show();
  const auto press = [this](const forms::Control& c, harness::Gesture gesture) {
    const auto at = harness::PointOnTop(h.rt(), c);
    ASSERT_TRUE(at.has_value()) << c.name();
    harness::Perform(h.rt(), gesture, *at);
  };
  constexpr forms::Color Navy = 5584164;
  struct Row {
    forms::Label* label;
    double left, top, width, height;
    const char* caption;
  };
  const Row rows[] = {{&r.LblRsumez2, 260, 200, 1095, 540, " MATCH CANCEL"}, {&r.LblRsumez, 260, 820, 1095, 320, "RÉSUMER"}};
  for (int pause = 1; pause <= 2; ++pause) {
    press(r.ImgMenuezX2(0), harness::Gesture::Click);
    ASSERT_TRUE(r.FrameRsumes.visible()) << pause;
    // Before the panel's first tick its answers already stand on the stripes, not on the bare red.
    for (int i = 0; i <= 4; ++i) EXPECT_TRUE(r.ImgRsume(i).picture()) << "stripe " << i << ", pause " << pause;
    h.advance(70);  // the panel's first tick gives the form back
    for (const Row& row : rows) {
      const forms::Label& l = *row.label;
      EXPECT_EQ(l.caption(), row.caption);
      EXPECT_EQ(l.left(), row.left) << row.caption;
      EXPECT_EQ(l.top(), row.top) << row.caption;
      EXPECT_EQ(l.width(), row.width) << row.caption;
      EXPECT_EQ(l.height(), row.height) << row.caption;
      EXPECT_NE(forms::fontFamilyFor(l.font().name).find("Serif"), std::string::npos) << row.caption;
      EXPECT_EQ(l.font().size, 9.75) << row.caption;
      EXPECT_TRUE(l.font().bold) << row.caption;
      EXPECT_TRUE(l.transparent()) << row.caption;
      EXPECT_EQ(l.foreColor(), Navy) << row.caption << ", pause " << pause;
    }
    // Nothing but the stripes lies under the answers.
    for (const forms::Control* c : r.FrameRsumes.children())
      if (c->kind() == forms::ControlKind::Image) {
        EXPECT_EQ(c->name(), "ImgRsume");
      }
    // The answer under the pointer turns white on a plate of its own, the other stays navy on the stripes.
    const auto lit = [](const forms::Label& l) {
      return l.foreColor() == forms::colors::White && !l.transparent() &&
             contrast::ratio(1.0, contrast::luminanceOf(l.backColor())) >= contrast::BodyText;
    };
    const auto atRest = [](const forms::Label& l) { return l.foreColor() == Navy && l.transparent(); };
    press(r.LblRsumez2, harness::Gesture::MoveOver);
    EXPECT_TRUE(lit(r.LblRsumez2));
    EXPECT_TRUE(atRest(r.LblRsumez));
    press(r.LblRsumez, harness::Gesture::MoveOver);
    EXPECT_TRUE(lit(r.LblRsumez));
    EXPECT_TRUE(atRest(r.LblRsumez2));
    press(r.ImgRsume(4), harness::Gesture::MoveOver);
    EXPECT_TRUE(atRest(r.LblRsumez));
    EXPECT_TRUE(atRest(r.LblRsumez2));
    press(r.LblRsumez, harness::Gesture::MoveOver);
    press(r.LblRsumez, harness::Gesture::Click);
    EXPECT_FALSE(r.FrameRsumes.visible());
    r.ImgMenuezX2(0).setEnabled(true);
  }
}

TEST_F(Controls, OnTheTwoSidedBoardThePauseFreezesTheHandOfTheSideToPlay) {
  Open(MatchModeWord::COMvsCOM);
  struct Row {
    TurnCode side;
    bool hand1, hand2;  // still enabled
  };
  for (const Row& row : {Row{TurnCode::PlyrTurn, false, true}, Row{TurnCode::CompTurn, true, false}}) {
    for (int i = 1; i <= 8; ++i) {
      rink->Img1Human(i).setEnabled(true);
      rink->Img2Human(i).setEnabled(true);
    }
    s().TurnSide = row.side;
    rink->presentation.ImgMenuezX2_Click(0);
    for (int i = 1; i <= 8; ++i) {
      EXPECT_EQ(rink->Img1Human(i).enabled(), row.hand1) << i;
      EXPECT_EQ(rink->Img2Human(i).enabled(), row.hand2) << i;
    }
  }
}

TEST_F(Controls, TheBackgroundRedrawsTheBackdropOnlyOnALargeScreen) {
  struct CountingScreens : NullSideScreens {
    int redrawn = 0;
    void RedrawBackdrop() override { ++redrawn; }
  } screens;
  rink->contracts.screens = &screens;
  struct Row {
    bool large, backdropLoaded;
    int redrawn;
  };
  for (const Row& row : {Row{true, true, 1}, Row{false, true, 0}, Row{true, false, 0}}) {
    screens.redrawn = 0;
    session().IsLargeScreen = row.large;
    session().FormLoadedFlags.Form3Loaded = row.backdropLoaded;
    rink->presentation.controls().Form_Click();
    EXPECT_EQ(screens.redrawn, row.redrawn) << row.large << row.backdropLoaded;
  }
}

}  // namespace
