/*
 * Tests Form2, the services form, started as the program's startup form: loading it keeps it
 * hidden and disabled, shows the launcher Form1 alone, loads the black backdrop Form3 hidden at
 * screen size, sets the session and settings words and picks a start tune. From there the tests
 * follow the ways out and on: QuitAll or closing the window ends the program, a second running
 * copy ends itself, and the launcher leads to the rink and its music. Others check Form2's
 * Tmr2PGvsComp relay into the rink's turn flow and sound playing through SonsHear.
 */
#include <gtest/gtest.h>

#include "match/null_turn_flow.h"
#include "rink/hockey_rx_form.h"
#include "services/backdrop.h"
#include "services/form2.h"
#include "services/launcher.h"
#include "shared/globals.h"
#include "support/harness.h"
#include "support/launcher_road.h"

namespace {

using game::Form2;
using game::session;
using game::settings;

struct ServicesForm : ::testing::Test {
  harness::Harness h;
  Form2& f2 = Form2::get();
  // The startup form is set before load, so ending the program and closing its window go through
  // f2.
  void start() {
    h.rt().setStartupForm(&f2);
    f2.load();
  }
};

TEST_F(ServicesForm, StartingShowsOnlyTheLauncher) {
  start();
  EXPECT_TRUE(session().FormLoadedFlags.Form2Loaded);
  EXPECT_FALSE(f2.visible());
  EXPECT_FALSE(f2.enabled());
  // paintOrder lists the forms on screen; only the launcher appears.
  auto shown = h.rt().paintOrder();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->name(), "Form1");
  // Centred on the screen.
  EXPECT_EQ(f2.left(), (h.rt().screen().width - 2460) / 2);
  h.renderPng(game::Form1::get(), "launcher");

  // The backdrop is loaded, hidden, ready to cover the whole screen behind the others.
  EXPECT_TRUE(session().FormLoadedFlags.Form3Loaded);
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
  EXPECT_EQ(session().MatchMode, game::MatchModeWord::none);
  EXPECT_EQ(session().RinkLoadHandshake, game::HandshakeWord::none);
  EXPECT_EQ(session().CombatCompStep, game::CombatCompStepWord::none);
  EXPECT_EQ(session().MusicSwitch, game::MusicSwitchWord::none);
  EXPECT_FALSE(settings().MusicSwitchedOff);
  EXPECT_EQ(settings().RinkColour, 0x00FEF9EBu);
  EXPECT_EQ(settings().CardPlateColour, 0x00E9E1E0u);
  EXPECT_EQ(f2.LblVERnumSite.caption(), "Version # on Site");
  // The launcher's start tune, one of four.
  const std::string tune = session().CurrentTune;
  // The start tune is one of four, so any of them passes.
  EXPECT_TRUE(tune == "prdcane2m52s" || tune == "mididing22s" || tune == "prdrondo1m27s" || tune == "prdmapl2m52s")
      << tune;
}

TEST_F(ServicesForm, QuitAllAtTheLauncherUnloadsItAndTheBackdropAndEnds) {
  start();
  game::QuitAll();
  // QuitAll leaves its own word in QuitAllFlag.
  EXPECT_EQ(session().QuitAllFlag, "QuitAll");
  EXPECT_FALSE(session().FormLoadedFlags.Form1Loaded);
  EXPECT_FALSE(game::Form1::exists());
  EXPECT_FALSE(session().FormLoadedFlags.Form3Loaded);
  EXPECT_FALSE(game::Form3::exists());
  EXPECT_TRUE(h.rt().ended());
  EXPECT_TRUE(Form2::exists());  // the services form goes with the program
}

TEST_F(ServicesForm, ClosingTheWindowEndsTheProgramThroughQuitAll) {
  start();
  // Closing takes the same path as QuitAll, so the launcher is gone too.
  h.rt().requestClose();
  EXPECT_TRUE(h.rt().ended());
  EXPECT_FALSE(session().FormLoadedFlags.Form1Loaded);
}

TEST_F(ServicesForm, RelayTimerRunsTheRinkStepOnlyForItsThreeWords) {
  start();
  // Counts calls to Jeu2PGvsComp and does nothing else, so the timer's effect is measured without
  // a rink turn taking place.
  struct CountingFlow : game::NullTurnFlow {
    int steps = 0;
    void Jeu2PGvsComp() override { ++steps; }
  } flow;
  game::HockeyRXForm::get().contracts.turnFlow = &flow;
  using game::CombatCompStepWord;
  using game::MatchModeWord;
  struct Case {
    MatchModeWord mode;
    bool rinkLoaded;
    CombatCompStepWord step;
    int expected;
  };
  // Only COMvsCOM with the rink loaded and one of P2BonOoPas, GetNewCards and ComNextCardNow runs
  // the step; ComDontPlay, HUMvsHUM or an unloaded rink run nothing.
  const Case cases[] = {
      {MatchModeWord::COMvsCOM, true, CombatCompStepWord::P2BonOoPas, 1},
      {MatchModeWord::COMvsCOM, true, CombatCompStepWord::GetNewCards, 1},
      {MatchModeWord::COMvsCOM, true, CombatCompStepWord::ComNextCardNow, 1},
      {MatchModeWord::COMvsCOM, true, CombatCompStepWord::ComDontPlay, 0},
      {MatchModeWord::HUMvsHUM, true, CombatCompStepWord::P2BonOoPas, 0},
      {MatchModeWord::COMvsCOM, false, CombatCompStepWord::P2BonOoPas, 0},
  };
  for (const auto& c : cases) {
    flow.steps = 0;
    session().MatchMode = c.mode;
    session().FormLoadedFlags.HockeyRXFormLoaded = c.rinkLoaded;
    session().CombatCompStep = c.step;
    f2.Tmr2PGvsComp.setInterval(1900);
    f2.Tmr2PGvsComp.setEnabled(true);
    // 5000 ms covers two intervals of 1900 ms, so a count of one with the timer disabled shows it
    // fires once and stops.
    h.advance(5000);
    EXPECT_EQ(flow.steps, c.expected) << c.mode << " " << c.step;
    EXPECT_FALSE(f2.Tmr2PGvsComp.enabled()) << "a one-shot";
  }
}

TEST_F(ServicesForm, ASecondCopySaysSoAndEnds) {
  h.instance().another = true;
  start();
  EXPECT_EQ(game::Form1::get().LblPeriodTtl.caption(), "Le Jeu est déjà actif ...");
  EXPECT_FALSE(game::Form1::get().LblLtsPlay.visible());
  // The program ends exactly at 4000 ms: not at 3999, and at the next millisecond.
  h.advance(3999);
  EXPECT_FALSE(h.rt().ended());
  h.advance(1);
  EXPECT_TRUE(h.rt().ended());
}

TEST_F(ServicesForm, TheLauncherLeadsToTheRink) {
  start();
  // LaunchMatch with no match mode goes through the launcher, which is unloaded on the way.
  ASSERT_TRUE(harness::LaunchMatch(h, game::MatchModeWord::none));
  EXPECT_FALSE(game::Form1::exists());
  ASSERT_TRUE(h.runUntil([] { return session().FormLoadedFlags.HockeyRXFormLoaded; }, 10000));
  auto& rink = game::HockeyRXForm::get();
  // The rink may take up to 30 s to show itself with its shuffle label.
  EXPECT_TRUE(h.runUntil([&] { return rink.visible() && rink.LblShuffle.visible(); }, 30000));
  EXPECT_EQ(session().MusicContext, game::MusicContextWord::RDXmidi);
  EXPECT_TRUE(session().MusicOn);
}

TEST_F(ServicesForm, SoundsPlayByNameWhateverTheCase) {
  start();
  // Both spellings play under the name as given; an unknown and an empty name play nothing, so
  // three sounds are heard.
  for (const char* name : {"PokSVE1", "POKSVE1", "nothing-like-it", "", "PokSVE1"}) {
    session().SoundToPlay = name;
    game::SonsHear();
  }
  EXPECT_EQ(h.sounds(), (std::vector<std::string>{"PokSVE1", "POKSVE1", "PokSVE1"}));
}

}  // namespace
