/*
 * Gets a test from the program's start to a match by the launcher's own controls. AcceptAtLauncher
 * waits for the play button and ticks the agreement; ScriptPlayButton must queue its draws before
 * the play button is clicked; LaunchMatch runs both, then takes the computer road or the friend
 * road, and the friend road waits for the menu and names the friend's team there.
 */
#include "support/launcher_road.h"

#include "menu/menu_page2.h"
#include "services/launcher.h"
#include "shared/globals.h"

namespace harness {

bool AcceptAtLauncher(Harness& h) {
  // Up to 20 s of virtual time for the launcher form to exist and show its play button; on timeout
  // nothing is clicked.
  if (!h.runUntil([] { return game::Form1::exists() && game::Form1::get().LblLtsPlay.visible(); }, 20000))
    return false;
  h.click("Form1", "Option1Agree");
  return true;
}

void ScriptPlayButton(Harness& h, game::MatchModeWord mode) {
  // No mode draws 5 from 1..8 and every other mode draws 1; the second draw, from 1..10, is always
  // 1.
  h.scriptDraw(mode == game::MatchModeWord::none ? 5 : 1, 8);
  h.scriptDraw(1, 10);
}

void NameFriendAtMenu(Harness& h, const std::string& friendTeam) {
  auto& menu = game::MenuPage2::get();
  h.click("MenuPage2", "LblPyrName");
  for (int i = 0; i < menu.Combo1.listCount(); ++i)
    if (menu.Combo1.list(i) == "AMI Joueur 2") menu.Combo1.userSelect(i);
  h.type(friendTeam);
  h.click("MenuPage2", "LblChoiceNG");
}

bool LaunchMatch(Harness& h, game::MatchModeWord mode) {
  if (!AcceptAtLauncher(h)) return false;
  ScriptPlayButton(h, mode);
  h.click("Form1", "LblLtsPlay");
  // Any mode but HUMvsHUM, including none, goes the computer road.
  if (mode != game::MatchModeWord::HUMvsHUM) {
    h.click("Form1", "LblPlayComp");
    return true;
  }
  h.click("Form1", "LblPlayFriend");
  // The menu must have loaded before its controls are used; up to 5 s of virtual time.
  if (!h.runUntil([] { return game::session().FormLoadedFlags.MenuPage2Loaded; }, 5000)) return false;
  NameFriendAtMenu(h);
  return true;
}

}  // namespace harness
