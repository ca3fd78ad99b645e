#include <gtest/gtest.h>

#include "services/backdrop_standin.h"
#include "services/form2.h"
#include "services/launcher_standin.h"
#include "rink/hockey_rx_form.h"
#include "services/rink_hooks.h"
#include "shared/globals.h"
#include "support/harness.h"

namespace {

using game::Form2;
using game::g;

struct ServicesForm : ::testing::Test {
  harness::Harness h;
  Form2& f2 = Form2::get();
  void start() {
    h.rt().setStartupForm(&f2);
    f2.load();
  }
};

TEST_F(ServicesForm, StartingShowsOnlyTheLauncher) {
  start();
  EXPECT_TRUE(g().FormLoadedFlags.Form2Loaded);
  EXPECT_FALSE(f2.visible());
  EXPECT_FALSE(f2.enabled());
  auto shown = h.rt().paintOrder();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->name(), "Form1");
  // Centred on the screen.
  EXPECT_EQ(f2.left(), (h.rt().screen().width - 2460) / 2);
  h.renderPng(game::Form1::get(), "launcher");

  // The backdrop is loaded, hidden, ready to cover the whole screen behind the others.
  EXPECT_TRUE(g().FormLoadedFlags.Form3Loaded);
  ASSERT_TRUE(game::Form3::exists());
  auto& backdrop = game::Form3::get();
  EXPECT_TRUE(backdrop.loaded());
  EXPECT_FALSE(backdrop.visible());
  EXPECT_TRUE(backdrop.backdrop());
  EXPECT_FALSE(backdrop.enabled());
  EXPECT_EQ(backdrop.backColor(), forms::colors::Black);
  EXPECT_EQ(backdrop.left(), 0);
  EXPECT_EQ(backdrop.top(), 0);
  EXPECT_EQ(backdrop.width(), h.rt().screen().width);
  EXPECT_EQ(backdrop.height(), h.rt().screen().height);
}

TEST_F(ServicesForm, StateWordsStartEmptyAndColoursAtTheirDesignValues) {
  start();
  for (const auto* l : {&f2.Label1, &f2.Label2, &f2.Label3, &f2.Label6, &f2.Label7}) EXPECT_EQ(l->tag(), "");
  EXPECT_EQ(f2.Label4.toolTipText(), "");
  EXPECT_EQ(f2.ImgHidePuzz.tag(), "");
  EXPECT_EQ(f2.FrameAlpha.toolTipText(), "");
  EXPECT_EQ(f2.MMControl1.tag(), "");
  EXPECT_EQ(f2.Label1.backColor(), 0x00FEF9EBu);
  EXPECT_EQ(f2.LblCrdClrXNV.backColor(), 0x00E9E1E0u);
  EXPECT_EQ(f2.LblVERnumSite.caption(), "Version # on Site");
  EXPECT_EQ(g().CurrentTune, "mididing22s");  // the launcher's start tune
}

TEST_F(ServicesForm, QuitAllAtTheLauncherUnloadsItAndTheBackdropAndEnds) {
  start();
  game::QuitAll();
  EXPECT_EQ(g().QuitAllFlag, "QuitAll");
  EXPECT_FALSE(g().FormLoadedFlags.Form1Loaded);
  EXPECT_FALSE(game::Form1::exists());
  EXPECT_FALSE(g().FormLoadedFlags.Form3Loaded);
  EXPECT_FALSE(game::Form3::exists());
  EXPECT_TRUE(h.rt().ended());
  EXPECT_TRUE(Form2::exists());  // the services form goes with the program
}

TEST_F(ServicesForm, ClosingTheWindowEndsTheProgramThroughQuitAll) {
  start();
  h.rt().requestClose();
  EXPECT_TRUE(h.rt().ended());
  EXPECT_FALSE(g().FormLoadedFlags.Form1Loaded);
}

TEST_F(ServicesForm, RelayTimerRunsTheRinkStepOnlyForItsThreeWords) {
  start();
  int steps = 0;
  game::rinkHooks().Jeu2PGvsComp = [&] { ++steps; };
  struct Case {
    const char* mode;
    bool rinkLoaded;
    const char* tag;
    int expected;
  };
  const Case cases[] = {
      {"COMvsCOM", true, "P2BonOoPas", 1},   {"COMvsCOM", true, "GetNewCards", 1},
      {"COMvsCOM", true, "ComNextCardNow", 1}, {"COMvsCOM", true, "ComDontPlay", 0},
      {"HUMvsHUM", true, "P2BonOoPas", 0},   {"COMvsCOM", false, "P2BonOoPas", 0},
  };
  for (const auto& c : cases) {
    steps = 0;
    f2.Label1.setTag(c.mode);
    g().FormLoadedFlags.HockeyRXFormLoaded = c.rinkLoaded;
    f2.Tmr2PGvsComp.setTag(c.tag);
    f2.Tmr2PGvsComp.setInterval(1900);
    f2.Tmr2PGvsComp.setEnabled(true);
    h.advance(5000);
    EXPECT_EQ(steps, c.expected) << c.mode << " " << c.tag;
    EXPECT_FALSE(f2.Tmr2PGvsComp.enabled()) << "a one-shot";
  }
}

TEST_F(ServicesForm, ASecondCopySaysSoAndEnds) {
  h.instance().another = true;
  start();
  EXPECT_EQ(game::Form1::get().LblChargement.caption(), "Le Jeu est déjà actif ...");
  EXPECT_FALSE(game::Form1::get().LblExercice.visible());
  h.advance(3999);
  EXPECT_FALSE(h.rt().ended());
  h.advance(1);
  EXPECT_TRUE(h.rt().ended());
}

TEST_F(ServicesForm, TheLauncherLeadsToTheRink) {
  start();
  h.click("Form1", "LblExercice");
  EXPECT_FALSE(game::Form1::exists());
  auto& rink = game::HockeyRXForm::get();
  EXPECT_TRUE(rink.visible());
  EXPECT_TRUE(h.runUntil([&] { return rink.LblShuffle.visible(); }, 10000));
  EXPECT_EQ(f2.MMControl1.tag(), "RDXmidi");
  EXPECT_TRUE(g().MusicOn);
}

TEST_F(ServicesForm, SoundsPlayByNameWhateverTheCase) {
  start();
  for (const char* name : {"PokSVE1", "POKSVE1", "nothing-like-it", "", "PokSVE1"}) {
    g().SoundToPlay = name;
    game::SonsHear();
  }
  EXPECT_EQ(h.sounds(), (std::vector<std::string>{"PokSVE1", "POKSVE1", "PokSVE1"}));
}

}  // namespace
