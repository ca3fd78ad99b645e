#pragma once
// The main menu as the player first meets it: the program started, the conditions accepted, the play
// button and " Contre Un Copain", and the menu three seconds later; and the menu opened again with its
// Load's draws scripted.
#include <gtest/gtest.h>

#include "forms/forms.h"
#include "menu/menu_page2.h"
#include "menu/menu_screens.h"
#include "services/form2.h"
#include "shared/globals.h"
#include "support/harness.h"
#include "support/launcher_road.h"

namespace menutest {

struct MenuFixture : ::testing::Test {
  harness::Harness h;
  game::MenuPage2* menu = nullptr;

  void SetUp() override {
    h.rt().setStartupForm(&game::Form2::get());
    game::Form2::get().load();
    ASSERT_TRUE(harness::AcceptAtLauncher(h));
    harness::ScriptPlayButton(h, game::MatchModeWord::HUMvsHUM);
    h.click("Form1", "LblLtsPlay");
    h.click("Form1", "LblPlayFriend");
    ASSERT_TRUE(h.runUntil([] { return game::session().FormLoadedFlags.MenuPage2Loaded; }, 5000));
    menu = &game::MenuPage2::get();
  }

  // The menu closed (when a start has not closed it already) and opened again; a menu tune already next
  // leaves only the corner draw (1..9).
  void reopen(int cornerDraw = 1) {
    if (game::session().FormLoadedFlags.MenuPage2Loaded) game::MenuPage2::get().unload();
    game::session().NextTune = "menucar1m6s";
    h.scriptDraw(cornerDraw, 9);
    game::menuScreens().ShowMenu();
    menu = &game::MenuPage2::get();
  }

  // Against the computer: no combat mode, no mode word.
  void againstTheComputer() {
    game::session().CombatMode = false;
    game::session().MatchMode = game::MatchModeWord::none;
  }
};

}  // namespace menutest
