// The exit screen: its slogans, the figure that walks and skates its edges, its place, "Annuler" back to
// where it came from, and " Quitter VADAD", which offers the updater once when the site publishes a newer
// version and otherwise shuts the game down.
#include <gtest/gtest.h>

#include <string>

#include "services/exit_screen.h"
#include "services/frm_period.h"
#include "services/frm_update.h"
#include "services/launcher.h"
#include "services/site.h"
#include "services/site_fixture.h"
#include "platform/qt/qt_platform.h"
#include "support/captions.h"
#include "support/contrast.h"
#include "support/render.h"
#include "shared/picture_library.h"
#include "support/launcher_road.h"
#include "support/presses.h"

namespace {

using namespace game;
using namespace sitetest;

TEST(ExitScreenTables, SlogansByTheirDraw) {
  const char* expected[] = {
      "Jouer encore et encore, ce jeu est toujours disponible pour votre plaisir",
      "Aider nous à appuyer les enfants qui comptent sur votre achat !",
      "Avec du support au bout des doigts vous aurez la rondelle sur le bâton",
      "Votre instinct guidera vos victoires.  Ce jeu vous guidera au hockey.",
      "Matches de 10 minutes ou plus, pour Divertir - Stimuler - Défier.",
  };
  for (int d = 1; d <= 5; ++d) EXPECT_EQ(ExitSlogan(d), expected[d - 1]) << d;
}

TEST(ExitScreenTables, PosesByTheirDraw) {
  struct Case {
    int draw, previous, pose;
  };
  const Case cases[] = {{28, -1, 57}, {29, -1, 0}, {30, -1, 36}, {31, -1, 37}, {38, -1, 53}, {39, -1, 54},
                        {40, -1, 2},  {41, -1, 1}, {1, -1, 1},   {27, -1, 27}, {32, -1, 32}, {47, -1, 47},
                        {12, 12, 11}, {40, 2, 11}, {29, 0, 11},  {12, 13, 12}};
  for (const Case& c : cases) EXPECT_EQ(ExitFigurePose(c.draw, c.previous), c.pose) << c.draw << " after " << c.previous;
  for (int d = 1; d <= 47; ++d) EXPECT_NE(ExitFigurePose(d, -1), 30) << "pose 30 has no picture";
}

struct ExitScreen : SiteFixture {
  ExitScreen() {
    h.rt().setStartupForm(&Form2::get());
    Form2::get().load();
    EXPECT_TRUE(harness::AcceptAtLauncher(h));
    // The launcher's decorations draw too: it goes, as when a match starts, so the draws below are the
    // exit screen's alone.
    session().PlayGoesOn = true;
    Form1::get().unload();
  }
  ~ExitScreen() override { EXPECT_TRUE(h.chance().mismatches().empty()) << h.chance().mismatches().front(); }
  // Opened from the end-of-period screen as its close box does; the glow style and slogan drawn.
  FormSortie& Open(const std::string& from = "Period", bool leave = true, int glow = 1, int slogan = 1) {
    session().ExitCameFrom = from;
    session().LeaveAsked = leave;
    h.scriptDraw(glow, 6);
    if (leave && NewerVersionKnownHere()) h.scriptDraw(3, 8);  // the updater's tune, when it is made ready
    h.scriptDraw(slogan, 5);
    auto& exit = FormSortie::get();
    exit.show();
    return exit;
  }
  static bool NewerVersionKnownHere() { return game::NewerVersionKnown(); }
};

TEST_F(ExitScreen, GlowStyleAndSloganAreDrawnAtLoad) {
  const char* styles[] = {"BluFA", "BluUpFA", "BluDwnUpFA", "BluUpFA", "BluFA", "BluDwnUpFA"};
  for (int d = 1; d <= 6; ++d) {
    auto& exit = Open("Period", false, d, 1 + d % 5);
    EXPECT_EQ(exit.ExitGlowStyle, styles[d - 1]) << d;
    EXPECT_EQ(exit.LblKids.caption(), ExitSlogan(1 + d % 5));
    EXPECT_EQ(captions::clippedCaptions(exit), std::vector<std::string>{}) << "slogan " << 1 + d % 5;
    if (d == 4) h.renderPng(exit, "exit_screen");
    EXPECT_TRUE(FrmPeriod::get().TimerButonAnim.enabled());
    exit.unload();
  }
}

// Every slogan stands whole below the screen's top edge, the two answers keep to their pills' faces, and the
// heading and the question stand out from the sky behind them.
TEST_F(ExitScreen, EveryCaptionReadsWholeInItsPlace) {
  for (int d = 1; d <= 5; ++d) {
    auto& exit = Open("Period", false, 1, d);
    const forms::Bitmap shot = platform::qt::renderForm(exit);
    // The top rows over the slogan's width, right of the figure that stands in the corner at first.
    const forms::RectF slogan = exit.LblKids.rectInForm();
    const int from = static_cast<int>(exit.ImgShwOff.rectInForm().width) + 1;
    const int to = static_cast<int>(slogan.x + slogan.width);
    std::string cut;
    for (int y = 0; y < 2 && cut.empty(); ++y)
      for (int x = from; x < to; ++x)
        if (contrast::luminanceOf(review::colorAt(shot, x, y)) >= 0.05) {
          cut = "ink at " + std::to_string(x) + ", " + std::to_string(y);
          break;
        }
    EXPECT_EQ(cut, "") << "slogan " << d << " is cut by the top edge";
    exit.unload();
  }
  auto& exit = Open();
  EXPECT_EQ(captions::outsideItsPill(exit.LblLveRnk, exit.ImgLveRnk), "");
  EXPECT_EQ(captions::outsideItsPill(exit.LblCancel, exit.ImgCncel), "");
  for (const forms::Label* l : {&exit.Label1, &exit.LblFinPartie, &exit.LblFinPartie2})
    captions::expectLegible(*l, exit.Imgsky, "\"" + l->caption() + "\"");
}

TEST_F(ExitScreen, ItsPlaceBySizeOfScreenAndOpener) {
  auto& screen = h.rt().screen();
  struct Case {
    double widthPx, heightPx;
    const char* from;
    double left, top;  // -1: centred
  };
  const Case cases[] = {{800, 600, "Period", 4500, 2200}, {800, 600, "MnuXit", 4500, 3040},
                        {800, 600, "", 4500, 2440},       {1024, 768, "MnuXit", -1, -1}};
  for (const Case& c : cases) {
    screen.width = c.widthPx * 15;
    screen.height = c.heightPx * 15;
    auto& exit = Open(c.from, false);
    EXPECT_EQ(exit.left(), c.left < 0 ? (screen.width - 2910) / 2 : c.left) << c.from << c.widthPx;
    EXPECT_EQ(exit.top(), c.top < 0 ? (screen.height - 2910) / 2 : c.top) << c.from << c.widthPx;
    exit.unload();
  }
}

// A walking step jumps to one of 28 spots with a new pose; the slogan keeps away from the figure's row.
TEST_F(ExitScreen, AWalkingStepJumpsToASpotOnTheEdge) {
  struct Spot {
    double left, top;
  };
  const Spot spots[28] = {{2520, 2480}, {2520, 2160}, {2520, 1800}, {2520, 1440}, {2520, 1080}, {2520, 720},
                          {2520, 360},  {0, 2480},    {0, 2160},    {0, 1800},    {0, 1440},    {0, 1080},
                          {0, 720},     {0, 360},     {2160, 2480}, {1800, 2480}, {1440, 2480}, {1080, 2480},
                          {720, 2480},  {360, 2480},  {0, 40},      {360, 40},    {720, 40},    {1080, 40},
                          {1440, 40},   {1800, 40},   {2160, 40},   {2520, 40}};
  auto& exit = Open();
  for (int d = 1; d <= 28; ++d) {
    exit.LblKids.move(180, 0);
    h.scriptDraw(d % 2 ? 1 : 4, 6);
    h.scriptDraw(d, 28);
    h.scriptDraw(5, 47);
    h.advance(exit.TimerUniform.interval());
    EXPECT_EQ(exit.ImgShwOff.left(), spots[d - 1].left) << d;
    EXPECT_EQ(exit.ImgShwOff.top(), spots[d - 1].top) << d;
    const bool bottom = d == 1 || d == 8 || (d >= 15 && d <= 20);
    EXPECT_EQ(exit.LblKids.top(), bottom ? 40 : d >= 21 ? 2440 : 0) << d;
    EXPECT_TRUE(exit.ImgShwOff.visible());
    EXPECT_EQ(exit.TimerUniform.interval(), 1200);
    EXPECT_TRUE(exit.FrameSortieYN.tag().empty()) << "a walk never leaves a run under way";
  }
}

// A skate run starts at its corner, glides 200 twips every 100 ms for fifteen steps keeping its first pose,
// and the tick after its end draws again.
TEST_F(ExitScreen, ASkateRunGlidesAlongOneEdge) {
  struct Run {
    const char* name;
    double startLeft, startTop, stepLeft, stepTop;
  };
  const Run runs[8] = {{"RIGHTUP", 2520, -200, 0, 200},   {"LEFTUP", 0, -200, 0, 200},
                       {"BTTMEAST", -200, 2480, 200, 0},  {"TOPEAST", -200, 40, 200, 0},
                       {"LEFTDWN", 0, 2800, 0, -200},     {"BTTMWEST", 2800, 2480, -200, 0},
                       {"RIGHTDWN", 2520, 2800, 0, -200}, {"TOPWEST", 2800, 40, -200, 0}};
  auto& exit = Open();
  for (int d = 1; d <= 8; ++d) {
    const Run& r = runs[d - 1];
    h.scriptDraw(d % 2 ? 2 : 6, 6);
    h.scriptDraw(d, 8);
    h.scriptDraw(28, 47);
    h.advance(exit.TimerUniform.interval());
    ASSERT_EQ(exit.FrameSortieYN.tag(), r.name);
    EXPECT_EQ(exit.TimerUniform.interval(), 100);
    const auto pose = exit.ImgShwOff.picture();
    for (int step = 1; step <= 15; ++step) {
      if (step > 1) h.advance(100);
      EXPECT_EQ(exit.ImgShwOff.left(), r.startLeft + step * r.stepLeft) << r.name << step;
      EXPECT_EQ(exit.ImgShwOff.top(), r.startTop + step * r.stepTop) << r.name << step;
      EXPECT_EQ(exit.ImgShwOff.picture(), pose);
      EXPECT_EQ(exit.FrameSortieYN.tag().empty(), step == 15) << r.name << step;
    }
    const bool bottom = std::string(r.name).rfind("BTTM", 0) == 0, top = std::string(r.name).rfind("TOP", 0) == 0;
    if (bottom) {
      EXPECT_EQ(exit.LblKids.top(), 40) << r.name;
    }
    if (top) {
      EXPECT_EQ(exit.LblKids.top(), 2440) << r.name;
    }
  }
}

TEST_F(ExitScreen, AnnulerGoesBackWhereItCameFrom) {
  auto& exit = Open("Period");
  FrmPeriod::get().hide();
  h.click("FormSortie", "LblCancel");
  EXPECT_FALSE(session().FormLoadedFlags.FormSortieLoaded);
  EXPECT_TRUE(FrmPeriod::get().visible());
  EXPECT_TRUE(session().PlayGoesOn);
  EXPECT_FALSE(session().LeaveAsked);
  EXPECT_EQ(h.sounds().back(), "PokCancel1");
  EXPECT_EQ(session().NextTune, "mididfois40s");
  (void)exit;
  // From the menu while no menu is there, or from nowhere known: the screen stays, the request is dropped.
  for (const char* from : {"MnuXit", ""}) {
    Open(from);
    h.click("FormSortie", "LblCancel");
    EXPECT_TRUE(session().FormLoadedFlags.FormSortieLoaded) << from;
    EXPECT_FALSE(session().LeaveAsked) << from;
    FormSortie::get().unload();
  }
}

// Under the pointer each part of the screen sets both glow words and puts its row's buttons back at rest.
// The frame lies wholly under its sky picture, so its own handler is fired; the rest take the pointer where
// the screen's hit test finds them on top.
TEST_F(ExitScreen, ThePointerSetsTheGlowAndRestsTheButtonsByItsRow) {
  auto& exit = Open("Period", false, 2);
  ASSERT_EQ(exit.ExitGlowStyle, "BluUpFA");
  constexpr int Untouched = 8;
  struct Row {
    forms::Control* over;
    const char* style;
    const char* target;
    int leave, cancel;  // the buttons' pictures after the move
  };
  const Row rows[] = {
      {&exit, "NA", "NA", 2, 2},
      {&exit.Imgsky, "NA", "NA", 2, 2},
      {&exit.FrameSortieYN, "NA", "NA", 4, 4},
      {&exit.LblCancel, "BluUpFA", "NoLeaveRnk", 2, Untouched},
      {&exit.LblLveRnk, "BluUpFA", "LeaveRink", Untouched, 2},
  };
  for (const Row& r : rows) {
    exit.ImgLveRnk.setPicture(library::Button(Untouched));
    exit.ImgCncel.setPicture(library::Button(Untouched));
    session().GlowStyle = session().GlowTarget = "before";
    if (const auto at = harness::PointOnTop(h.rt(), *r.over)) {
      harness::Perform(h.rt(), harness::Gesture::MoveOver, *at);
    } else {
      ASSERT_EQ(r.over, &exit.FrameSortieYN) << r.over->name() << " lies under another control";
      r.over->fireMouseMove({});
    }
    EXPECT_EQ(session().GlowStyle, r.style) << r.over->name();
    EXPECT_EQ(session().GlowTarget, r.target) << r.over->name();
    EXPECT_EQ(exit.ImgLveRnk.picture(), library::Button(r.leave)) << r.over->name();
    EXPECT_EQ(exit.ImgCncel.picture(), library::Button(r.cancel)) << r.over->name();
  }
}

// The end-of-period close box asks to leave before the exit screen loads: with a newer version published,
// the updater is ready behind it; "SAUVEGARDE PÉRIODE" does not ask it.
TEST_F(ExitScreen, TheCloseBoxReadiesTheUpdaterForANewerVersion) {
  SiteVersion("5.40");
  FrmPeriod::get().LblSvgrdeP_Click();
  EXPECT_TRUE(session().FormLoadedFlags.FormSortieLoaded);
  EXPECT_FALSE(session().FormLoadedFlags.FrmUpdateLoaded);
  FormSortie::get().unload();
  FrmPeriod::get().ImgClosePO_Click();
  EXPECT_TRUE(session().FormLoadedFlags.FormSortieLoaded);
  EXPECT_TRUE(session().FormLoadedFlags.FrmUpdateLoaded);
  EXPECT_FALSE(FrmUpdate::get().visible());
}

// The updater is offered once, and only for a version the site publishes that is newer than ours.
TEST(ExitScreenQuit, QuitterOffersTheUpdaterOnceForANewerVersion) {
  struct Case {
    const char* site;
    bool leave;
    bool offeredBefore;
    bool offered;
  };
  const Case cases[] = {
      {"5.40", true, false, true},
      {"5.40", false, false, false},  // not asked through a close button: the updater is not ready
      {"5.40", true, true, false},
      {"5.30", true, false, false},
      {"5.20", true, false, false},
      {"Version # on Site", true, false, false},
  };
  for (const Case& c : cases) {
    harness::Harness fresh;
    fresh.rt().setStartupForm(&Form2::get());
    Form2::get().load();
    ASSERT_TRUE(harness::AcceptAtLauncher(fresh));
    Form2::get().LblVERnumSite.setCaption(c.site);
    session().GotNewVersion = c.offeredBefore;
    session().ExitCameFrom = "Period";
    session().LeaveAsked = c.leave;
    FormSortie::get().show();
    EXPECT_EQ(session().FormLoadedFlags.FrmUpdateLoaded, c.offered) << c.site;
    if (c.offered) {
      EXPECT_FALSE(FrmUpdate::get().visible()) << "made ready behind, hidden";
    }
    fresh.click("FormSortie", "LblLveRnk");
    EXPECT_EQ(fresh.rt().ended(), !c.offered) << c.site;
    if (!c.offered) continue;
    EXPECT_TRUE(session().GotNewVersion);
    EXPECT_TRUE(FrmUpdate::get().visible());
    EXPECT_EQ(FrmUpdate::get().LabelX3.caption(), "OUI - Mise-à-Jour disponible maintenant");
    fresh.click("FormSortie", "LblLveRnk");
    EXPECT_TRUE(fresh.rt().ended()) << "the second click quits";
  }
}

}  // namespace
