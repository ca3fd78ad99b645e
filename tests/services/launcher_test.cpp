// The launcher from the program's start to the hand-over: loading captions, the ready step of the picture
// library, the conditions of use, the play button's draws and the two choices; and its decorations.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "services/count_down.h"
#include "services/form2.h"
#include "services/frm_period.h"
#include "services/launcher.h"
#include "shared/globals.h"
#include "support/harness.h"
#include "support/launcher_road.h"
#include "support/presses.h"
#include "support/render.h"

namespace {

using game::Form1;
using game::MatchModeWord;
using game::session;

struct Launcher : ::testing::Test {
  harness::Harness h;
  void start() {
    h.rt().setStartupForm(&game::Form2::get());
    game::Form2::get().load();
  }
  Form1& launcher() { return Form1::get(); }
  bool onTop(const forms::Control& c) { return harness::PointOnTop(h.rt(), c).has_value(); }
};

TEST_F(Launcher, LoadsThroughItsCaptionsAndIsReadyWhenThePictureLibraryIs) {
  start();
  auto& f = launcher();
  EXPECT_EQ(f.caption(), "Rondelix  Hockey");
  EXPECT_EQ(f.LblPeriodTtl.caption(), "Chargement  En  Cours ...");
  EXPECT_EQ(f.height(), 2800);
  EXPECT_EQ(f.width(), 4800);
  EXPECT_TRUE(session().FormLoadedFlags.Form1Loaded);
  EXPECT_FALSE(session().PlayGoesOn);
  EXPECT_TRUE(game::settings().RinkShimmer);
  EXPECT_EQ(f.Lbl2Left.tag(), "Features");
  // Centred, then raised by 600 twips on a large screen.
  EXPECT_TRUE(session().IsLargeScreen);
  EXPECT_EQ(f.left(), (h.rt().screen().width - 4800) / 2);
  EXPECT_EQ(f.top(), (h.rt().screen().height - 2800) / 2 - 600);

  struct Step {
    std::int64_t at;
    const char* title;
  };
  const Step steps[] = {{1500, "inspections du JEU ..."},
                        {3000, "progrès bien avancé ..."},
                        {4500, "Chargement  des  IMAGES ..."}};
  for (const Step& s : steps) {
    h.advance(s.at - h.now());
    EXPECT_EQ(f.LblPeriodTtl.caption(), s.title) << s.at;
  }
  EXPECT_FALSE(session().FormLoadedFlags.FrmPeriodLoaded);
  h.advance(1500);
  EXPECT_TRUE(session().FormLoadedFlags.FrmPeriodLoaded) << "the fourth tick loads the end-of-period form";
  EXPECT_FALSE(game::FrmPeriod::get().visible());
  EXPECT_FALSE(f.LblLtsPlay.visible());
  h.advance(2999);
  EXPECT_FALSE(f.LblLtsPlay.visible());
  h.advance(1);
  // Ready: the loading stops, the window grows to show the options, the play button waits under them.
  EXPECT_FALSE(f.TimerSetupz.enabled());
  EXPECT_EQ(f.height(), 3585);
  EXPECT_EQ(f.LblPeriodTtl.caption(), "Jouer Rondelix Hockey Exercice");
  EXPECT_EQ(f.LblLtsPlay.caption(), " Nouvel Exercice");
  EXPECT_TRUE(f.LblLtsPlay.visible() && f.ImgLtsPlay.visible());
  EXPECT_EQ(f.LblLtsPlay.left(), 1980);
  EXPECT_EQ(f.ImgLtsPlay.top(), 2860);
  EXPECT_EQ(h.sounds().back(), "PokFrmz");
  EXPECT_TRUE(session().NamesPickedMark.empty());
  EXPECT_FALSE(onTop(f.LblLtsPlay)) << "the agreement panel covers the play button";
  EXPECT_TRUE(onTop(f.Option1Agree));
  EXPECT_EQ(f.Option1Agree.caption(), " Je suis d'accord avec les conditions décrites avec ce jeu");
  EXPECT_EQ(f.Option2Disagree.caption(), "  Non, Je ne suis pas d'accord avec les conditions décrites");
}

// The two conditions as painted: the accepting one with its button at the left and its text after it, the
// refusing one right-justified, its button at the right end and its text right-aligned against it.
TEST_F(Launcher, TheRefusalReadsRightJustified) {
  start();
  auto& f = launcher();
  ASSERT_TRUE(h.runUntil([&f] { return f.LblLtsPlay.visible(); }, 20000));
  const forms::Bitmap shot = review::snapshot(f, "launcher_conditions");
  struct Ink {
    double first = 1e9, last = -1;
    void add(double x) {
      first = std::min(first, x);
      last = std::max(last, x);
    }
  };
  struct Row {
    const forms::OptionButton* option;
    bool buttonAtRight;
  };
  for (const Row r : {Row{&f.Option1Agree, false}, Row{&f.Option2Disagree, true}}) {
    const forms::RectF at = r.option->rectInForm();
    Ink text, button;  // the blue text, and the grey ring of the button
    for (int y = static_cast<int>(at.y); y < static_cast<int>(at.y + at.height); ++y)
      for (int x = static_cast<int>(at.x); x < static_cast<int>(at.x + at.width); ++x) {
        const forms::Color c = review::colorAt(shot, x, y);
        const int red = c & 0xFF, green = (c >> 8) & 0xFF, blue = (c >> 16) & 0xFF;
        if (blue > red + 60) text.add(x - at.x);
        else if (std::abs(red - green) < 24 && std::abs(green - blue) < 24 && red < 200) button.add(x - at.x);
      }
    const std::string name = r.option->name();
    ASSERT_GE(text.last, 0) << name;
    ASSERT_GE(button.last, 0) << name;
    if (r.buttonAtRight) {
      EXPECT_GT(button.first, at.width * 0.9) << name;
      EXPECT_LT(text.last, button.first) << name;
      EXPECT_LT(button.first - text.last, 12) << name << ": the text against its button";
    } else {
      EXPECT_LT(button.last, at.width * 0.1) << name;
      EXPECT_GT(text.first, button.last) << name;
      EXPECT_LT(text.first - button.last, 12) << name << ": the text after its button";
    }
  }
}

TEST_F(Launcher, AcceptingUncoversThePlayButtonAtOnce) {
  start();
  ASSERT_TRUE(harness::AcceptAtLauncher(h));
  auto& f = launcher();
  EXPECT_EQ(f.Option1Agree.tag(), "go");
  EXPECT_FALSE(f.Frame1.visible());
  EXPECT_TRUE(f.enabled()) << "the connection check never holds the launcher up";
  EXPECT_EQ(f.height(), 3585);
  EXPECT_EQ(f.LblPeriodTtl.caption(), "Rondelix Hockey Exercice 5.30");
  EXPECT_TRUE(onTop(f.LblLtsPlay));
}

TEST_F(Launcher, RefusingTheConditionsOrTheCloseButtonEndsTheProgram) {
  for (const char* button : {"Option2Disagree", "ImgCloseWndw"}) {
    harness::Harness run;
    run.rt().setStartupForm(&game::Form2::get());
    game::Form2::get().load();
    if (std::string(button) == "Option2Disagree") {
      ASSERT_TRUE(run.runUntil([] { return Form1::get().LblLtsPlay.visible(); }, 20000));
    }
    run.click("Form1", button);
    EXPECT_TRUE(run.rt().ended()) << button;
    EXPECT_FALSE(session().FormLoadedFlags.Form1Loaded) << button;
  }
}

// The play button's first draw (1..8) puts both hands on the board unless it gives 5; its second (1..10)
// offers the two choices, or on 2 opens the menu 3 s later.
TEST_F(Launcher, ThePlayButtonDrawsTheBoardThenOffersTheChoices) {
  struct Case {
    int board, r;
    MatchModeWord mode;
    bool choices;
  };
  const Case cases[] = {
      {5, 1, MatchModeWord::none, true},     {1, 10, MatchModeWord::COMvsCOM, true},
      {8, 3, MatchModeWord::COMvsCOM, true}, {4, 2, MatchModeWord::COMvsCOM, false},
      {5, 2, MatchModeWord::none, false},
  };
  for (const Case& c : cases) {
    harness::Harness run;
    run.rt().setStartupForm(&game::Form2::get());
    game::Form2::get().load();
    ASSERT_TRUE(harness::AcceptAtLauncher(run));
    auto& f = Form1::get();
    run.scriptDraw(c.board, 8);
    run.scriptDraw(c.r, 10);
    run.click("Form1", "LblLtsPlay");
    EXPECT_EQ(session().MatchMode, c.mode) << c.board;
    EXPECT_EQ(session().CombatMode, c.mode != MatchModeWord::none) << c.board;
    EXPECT_EQ(run.sounds().back(), "PokEndT1");
    EXPECT_EQ(session().IceTag, "Pick-Rink");
    EXPECT_TRUE(Form1::get().visible());
    if (c.choices) {
      EXPECT_FALSE(f.LblLtsPlay.visible());
      EXPECT_TRUE(f.LblPlayComp.visible() && f.ImgPlayComp.visible() && f.LblPlayFriend.visible());
      EXPECT_EQ(f.LblPlayComp.caption(), "  Contre Ordinateur");
      EXPECT_EQ(f.LblPlayFriend.caption(), " Contre Un Copain");
      EXPECT_EQ(f.LblPlayComp.left(), 2960);
      EXPECT_EQ(f.ImgPlayFriend.left(), 840);
      EXPECT_FALSE(session().PlayGoesOn);
      continue;
    }
    EXPECT_EQ(f.LblLtsPlay.caption(), " Action Enchainé");
    EXPECT_FALSE(f.enabled());
    EXPECT_TRUE(session().PlayGoesOn);
    run.advance(3000);
    // The menu opens in its place.
    EXPECT_FALSE(Form1::exists());
    EXPECT_TRUE(session().FormLoadedFlags.MenuPage2Loaded);
    EXPECT_TRUE(session().FormLoadedFlags.FrmPeriodLoaded);
  }
}

TEST_F(Launcher, PlayingTheComputerDrawsTheNamesAndTheFacesAndStartsTheCountDown) {
  struct Case {
    MatchModeWord mode;
    int faces;  // 0: no draw of the faces on the two-sided board
    bool plain;
  };
  const Case cases[] = {{MatchModeWord::none, 1, true},
                        {MatchModeWord::none, 2, false},
                        {MatchModeWord::none, 3, false},
                        {MatchModeWord::none, 4, true},
                        {MatchModeWord::COMvsCOM, 0, false}};
  for (const Case& c : cases) {
    harness::Harness run;
    run.rt().setStartupForm(&game::Form2::get());
    game::Form2::get().load();
    ASSERT_TRUE(harness::AcceptAtLauncher(run));
    harness::ScriptPlayButton(run, c.mode);
    run.click("Form1", "LblLtsPlay");
    game::settings().PlainCardFronts = !c.plain;
    run.scriptDraw(3, 8);
    run.scriptDraw(146, 152);
    if (c.faces) run.scriptDraw(c.faces, 4);
    const forms::Picture shown = launcher().Image1.picture();
    ASSERT_TRUE(shown);
    shown->pixels();  // painted
    run.click("Form1", "LblPlayComp");
    EXPECT_TRUE(run.chance().mismatches().empty()) << run.chance().mismatches().front();
    EXPECT_EQ(session().ComputerTeamName, "Essoreurs");
    EXPECT_EQ(session().PlayerTeamName, "VingtCoeurs");
    EXPECT_EQ(session().NamesPickedMark, "done");
    EXPECT_EQ(game::settings().PlainCardFronts, c.plain) << c.faces;
    EXPECT_TRUE(session().PlayGoesOn);
    EXPECT_FALSE(Form1::exists()) << "the launcher hands over and unloads";
    EXPECT_FALSE(shown->drawnAt(1)) << "and gives back its pictures' pixels";
    EXPECT_TRUE(session().FormLoadedFlags.FormCountDownLoaded);
    EXPECT_TRUE(session().FormLoadedFlags.FrmPeriodLoaded) << "the card pictures stay for the match";
    EXPECT_FALSE(session().FormLoadedFlags.FormSortieLoaded);
  }
}

TEST_F(Launcher, PlayingAFriendSetsTwoPeopleAndOpensTheMenuThreeSecondsLater) {
  start();
  ASSERT_TRUE(harness::AcceptAtLauncher(h));
  harness::ScriptPlayButton(h, MatchModeWord::COMvsCOM);
  h.click("Form1", "LblLtsPlay");
  // The pointer crosses " Contre Ordinateur", whose button then glows, on its way to " Contre Un Copain":
  // lit white while the other glows, the friend's button wears the glow's deep resting face.
  auto& f = launcher();
  h.moveOver("Form1", "LblPlayComp");
  h.moveOver("Form1", "LblPlayFriend");
  EXPECT_EQ(f.LblPlayComp.tag(), "PlayComp");
  EXPECT_EQ(f.ImgPlayFriend.picture(), f.ImgBluBtn(0).picture());
  h.click("Form1", "LblPlayFriend");
  EXPECT_EQ(f.LblPlayFriend.caption(), " Action Enchainé");
  EXPECT_EQ(f.LblPlayFriend.foreColor(), forms::colors::White);
  h.advance(70);
  h.renderPng(f, "launcher_passing");
  EXPECT_FALSE(f.LblPlayComp.visible());
  EXPECT_FALSE(f.enabled());
  EXPECT_EQ(session().MatchMode, MatchModeWord::HUMvsHUM);
  EXPECT_TRUE(session().CombatMode);
  h.advance(2929);
  EXPECT_TRUE(Form1::exists());
  h.advance(1);
  EXPECT_FALSE(Form1::exists());
  EXPECT_TRUE(session().FormLoadedFlags.MenuPage2Loaded) << "the menu names the friend's team";
  EXPECT_FALSE(session().FormLoadedFlags.FormCountDownLoaded);
  harness::NameFriendAtMenu(h, "Les Copains");
  EXPECT_FALSE(session().FormLoadedFlags.MenuPage2Loaded);
  EXPECT_TRUE(session().FormLoadedFlags.FormCountDownLoaded);
  EXPECT_EQ(session().MatchMode, MatchModeWord::HUMvsHUM);
  EXPECT_EQ(session().ComputerTeamName, "Les Copains");
  EXPECT_EQ(session().Player2TeamName, "Les Copains");
  EXPECT_FALSE(session().PlayerTeamName.empty());
}

// The right panel's two texts, blanks included: the features under "Hockey !", and the warning under
// "Avertissement!", which says nothing but 52 blanks.
TEST_F(Launcher, ThePanelSwapsBetweenItsFeaturesAndItsBlankWarning) {
  start();
  auto& f = launcher();
  const std::string features =
      std::string(53, ' ') +
      "Jouez du hockey sur glace avec un jeu de cartes. Patinez partout sur la patinoire, passez la rondelle, "
      "lancez-la vers le filet. Déjouer le gardien pour compter. Gare à vos adversaires, ils veulent toujours "
      "contrôler la rondelle. Sauvegarde du pointage pour  cette Exercice n'est pas faite.";
  EXPECT_EQ(f.Lbl2Left.caption(), features);
  EXPECT_EQ(f.LblWarning.caption(), "Hockey !");
  h.moveOver("Form1", "LblNotice");
  EXPECT_EQ(f.Lbl2Left.caption(), std::string(52, ' '));
  EXPECT_EQ(f.LblWarning.caption(), "Avertissement!");
  EXPECT_EQ(f.Lbl2Left.tag(), "Warning");
  h.moveOver("Form1", "Option1Agree");
  EXPECT_TRUE(f.Option1Agree.font().italic);
  EXPECT_FALSE(f.Option2Disagree.font().italic);
  h.moveOver("Form1", "Lbl1Right");
  EXPECT_EQ(f.Lbl2Left.caption(), features);
  EXPECT_EQ(f.LblWarning.caption(), "Hockey !");
  EXPECT_FALSE(f.Option1Agree.font().italic) << "plain again while nothing is chosen";
  h.moveOver("Form1", "ImgCloseWndw");
  EXPECT_EQ(f.ImgCloseWndw.picture(), f.ImgXoutB.picture());
  h.moveOver("Form1", "LblPeriodTtl");
  EXPECT_EQ(f.ImgCloseWndw.picture(), f.ImgXoutA.picture());
}

// The glow's first frame is the drawn number when it lies in 1..4; the direction changes only at a bound.
// Its timer steps one frame every 70 ms on the clock.
TEST_F(Launcher, TheButtonGlowRunsItsFramesByTheDrawnMotion) {
  constexpr int GlowMs = 70;
  struct Case {
    int draw;
    std::vector<int> frames;
  };
  const Case cases[] = {
      {5, {1, 2, 3, 4, 1, 2, 3, 4, 1}},  // rising loop, from outside the range
      {6, {1, 2, 3, 4, 1, 2, 3, 4, 1}},
      {1, {1, 2, 3, 4, 4, 3, 2, 1, 4}},  // falling loop, going up until it first meets 4
      {4, {4, 4, 3, 2, 1, 4, 3, 2, 1}},
      {2, {2, 3, 4, 4, 3, 2, 1, 1, 2}},  // back and forth, each end twice
      {3, {3, 4, 4, 3, 2, 1, 1, 2, 3}},
  };
  for (const Case& c : cases) {
    harness::Harness run;
    run.rt().setStartupForm(&game::Form2::get());
    game::Form2::get().load();
    auto& f = Form1::get();
    f.LblPlayComp.setVisible(true);
    f.LblPlayFriend.setVisible(true);
    run.scriptDraw(c.draw, 6);
    run.moveOver("Form1", "LblPlayComp");
    EXPECT_TRUE(f.ButtonAnimOn);
    EXPECT_EQ(f.LblPlayComp.tag(), "PlayComp");
    EXPECT_EQ(f.LblPlayComp.top(), 2960);
    EXPECT_EQ(f.TimerBoutAn.interval(), GlowMs);
    std::vector<int> shown;
    for (std::size_t tick = 0; tick < c.frames.size(); ++tick) {
      run.advance(GlowMs);
      for (int frame = 0; frame <= 4; ++frame)
        if (f.ImgPlayComp.picture() == f.ImgBluBtn(frame).picture()) shown.push_back(frame);
    }
    EXPECT_EQ(shown, c.frames) << "draw " << c.draw;
    // Another button while it runs only lights its caption.
    run.moveOver("Form1", "LblPlayFriend");
    EXPECT_EQ(f.LblPlayComp.tag(), "PlayComp");
    // The background stops it and puts the buttons at rest: their captions navy again, on their own pale
    // faces.
    run.moveOver("Form1", "Image1");
    EXPECT_FALSE(f.ButtonAnimOn);
    EXPECT_TRUE(f.LblPlayComp.tag().empty());
    EXPECT_EQ(f.ImgPlayComp.picture(), f.PaleFaces[1]);
    EXPECT_EQ(f.ImgPlayFriend.picture(), f.PaleFaces[2]);
    EXPECT_EQ(f.LblPlayComp.top(), 3000);
  }
}

// The four comets as their rows give them: the first tick of each restarts it below the window, it then
// moves up and to the left at 45 degrees on its moving interval, shows once it is above 2600, and past -900
// starts again after its wait, with a new step and length. The smallest draws first, the largest at the
// restart that ends the run.
TEST_F(Launcher, EachCometRunsByItsRow) {
  struct Row {
    int firstMs, movingMs;
    int stepN, stepMin, stepMax;
    int lengthN, lengthMin, lengthMax;
    int waitN, waitMin, waitMax;
    forms::Color design;
  };
  const Row rows[] = {
      {200, 150, 14, 250, 900, 12, 300, 850, 15, 1100, 2500, 0x00FBF5E1},
      {700, 200, 7, 300, 900, 10, 300, 750, 12, 1100, 2200, 0x00FFFF80},
      {1000, 150, 7, 300, 900, 12, 250, 800, 12, 900, 2000, 0x00FFFF80},
      {1500, 200, 7, 300, 900, 7, 300, 600, 10, 800, 1700, 0x00FFFF80},
  };
  start();
  auto& f = launcher();
  forms::Line* lines[] = {&f.LineComet, &f.LineComet2, &f.LineComet3, &f.LineComet4};
  forms::Timer* timers[] = {&f.TimerComet, &f.TimerComet2, &f.TimerComet3, &f.TimerComet4};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE("comet " + std::to_string(k + 1));
    const Row& r = rows[k];
    forms::Line& line = *lines[k];
    forms::Timer& timer = *timers[k];
    EXPECT_EQ(line.borderColor(), r.design);
    EXPECT_EQ(timer.interval(), r.firstMs);
    EXPECT_TRUE(timer.enabled());
    EXPECT_EQ(timer.tag(), "begin");

    const auto restart = [&](bool largest) {
      h.scriptDraw(largest ? r.stepN : 1, r.stepN);
      h.scriptDraw(largest ? r.lengthN : 1, r.lengthN);
      h.scriptDraw(largest ? 20 : 1, 20);
      h.scriptDraw(largest ? 46 : 1, 46);
      h.scriptDraw(largest ? r.waitN : 1, r.waitN);
    };
    const auto restarted = [&](bool largest) {
      EXPECT_EQ(f.CometStep[static_cast<std::size_t>(k)], largest ? r.stepMax : r.stepMin);
      EXPECT_EQ(f.CometLength[static_cast<std::size_t>(k)], largest ? r.lengthMax : r.lengthMin);
      EXPECT_EQ(line.y1(), largest ? 4000 : 3050);
      EXPECT_EQ(line.x1(), largest ? 6600 : 2100);
      EXPECT_EQ(line.y2(), line.y1() + (largest ? r.lengthMax : r.lengthMin));
      EXPECT_EQ(timer.interval(), largest ? r.waitMax : r.waitMin);
      EXPECT_FALSE(line.visible());
      EXPECT_EQ(timer.tag(), "");
      EXPECT_EQ(line.tag(), "Go");
    };
    restart(false);
    f.TimerComet_Timer(k);
    restarted(false);
    EXPECT_TRUE(h.chance().mismatches().empty()) << h.chance().mismatches().front();
    EXPECT_EQ(line.borderColor(), r.design) << "a comet takes colours from its first move on";

    // The smallest step divides the 3000 twips from 2100 to -900: the comet restarts on the very tick its
    // left end reaches -900.
    const int ticksToBound = 3000 / r.stepMin;
    for (int tick = 1; tick <= ticksToBound; ++tick) {
      const double y1 = line.y1(), x1 = line.x1();
      h.scriptDraw(1, 6);
      h.chance().pushUnit(0);
      if (tick == ticksToBound) restart(true);
      f.TimerComet_Timer(k);
      if (tick == ticksToBound) break;
      EXPECT_EQ(timer.interval(), r.movingMs) << tick;
      EXPECT_EQ(line.visible(), y1 < 2600) << tick;
      EXPECT_EQ(line.y1(), y1 - r.stepMin) << tick;
      EXPECT_EQ(line.x1(), x1 - r.stepMin) << tick;
      EXPECT_EQ(line.y2(), line.y1() + r.lengthMin) << tick;
      EXPECT_EQ(line.x2(), line.x1() + r.lengthMin) << tick;
      EXPECT_GT(line.x1(), -900) << tick;
    }
    restarted(true);
    EXPECT_TRUE(h.chance().mismatches().empty()) << h.chance().mismatches().front();
  }
}

// A comet is hidden and restarted once either end of its stroke's start is at -900 or beyond, and not a
// twip before.
TEST_F(Launcher, ACometRestartsAtMinusNineHundredOnEitherAxis) {
  struct Row {
    double x1, y1;  // after the move
    bool restarts;
  };
  const Row rows[] = {{5000, -900, true}, {5000, -899, false}, {-900, 1000, true}, {-899, 1000, false}};
  start();
  auto& f = launcher();
  for (const Row& r : rows) {
    f.TimerComet.setTag("");
    f.LineComet.setTag("");
    f.LineComet.setVisible(true);
    f.CometStep[0] = 300;
    f.CometLength[0] = 400;
    f.LineComet.setPoints(r.x1 + 300, r.y1 + 300, r.x1 + 700, r.y1 + 700);
    f.TimerComet_Timer(0);
    const std::string at = std::to_string(r.x1) + ", " + std::to_string(r.y1);
    EXPECT_EQ(f.LineComet.tag() == "Go", r.restarts) << at;
    EXPECT_EQ(f.LineComet.visible(), !r.restarts) << at;
    if (!r.restarts) {
      EXPECT_EQ(f.LineComet.x1(), r.x1) << at;
      EXPECT_EQ(f.LineComet.y1(), r.y1) << at;
    } else {
      EXPECT_GE(f.LineComet.y1(), 3050) << at;
    }
  }
}

// Every comet already under way takes the colour of the latest draw: 1 or 4 a pale cyan, 2 or 6 and 3 or 5
// two families of pale blues, each part drawn across its span.
TEST_F(Launcher, TheCometsShareTheColourOfTheLatestDraw) {
  struct Row {
    int draw;
    double unit;
    forms::Color colour;
  };
  const Row rows[] = {
      {1, 0, forms::rgb(0, 255, 255)},       {4, 0.9999, forms::rgb(199, 255, 255)},
      {2, 0, forms::rgb(99, 225, 243)},      {6, 0.9999, forms::rgb(209, 247, 252)},
      {3, 0, forms::rgb(99, 225, 243)},      {5, 0.9999, forms::rgb(224, 244, 250)},
  };
  start();
  auto& f = launcher();
  const forms::Color notYet = f.LineComet4.borderColor();
  for (const Row& r : rows) {
    for (forms::Line* going : {&f.LineComet, &f.LineComet2, &f.LineComet3}) going->setTag("Go");
    f.TimerComet.setTag("");
    h.scriptDraw(r.draw, 6);
    for (int part = 0; part < 3; ++part) h.chance().pushUnit(r.unit);
    f.TimerComet_Timer(0);
    h.chance().clear();
    for (forms::Line* going : {&f.LineComet, &f.LineComet2, &f.LineComet3})
      EXPECT_EQ(going->borderColor(), r.colour) << r.draw << " " << going->name();
    EXPECT_EQ(f.LineComet4.borderColor(), notYet) << "a comet not yet started keeps its colour";
  }
  EXPECT_TRUE(h.chance().mismatches().empty()) << h.chance().mismatches().front();
}

}  // namespace
