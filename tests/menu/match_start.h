#pragma once
// The menu in the game's window on its way to a match: a menu of its own for each case, both teams named,
// the friend's box opened from the list, another window opened from the menu and closed, a match played
// and the menu back after it, and whether " Nouveau MATCH" has handed over to the count-down.
#include <gtest/gtest.h>

#include <string>

#include "menu/card_viewer.h"
#include "menu/help_form.h"
#include "menu/menu_window.h"
#include "rink/hockey_rx_form.h"
#include "services/exit_screen.h"
#include "services/frm_period.h"
#include "shared/game_forms.h"

namespace menutest {

struct MatchStartInWindow : MenuInWindow {
  // A menu of its own for the next case, the last one gone with its count-down; its names are drawn anew.
  void fresh() {
    if (auto* countDown = game::FindForm(game::GameForm::FormCountDown); countDown && countDown->loaded())
      countDown->unload();
    game::session().PlayerNameKept = game::session().OpponentNameKept = false;
    reopen();
    screen->syncWithModel();
  }
  bool started() const {
    return game::session().FormLoadedFlags.FormCountDownLoaded && !game::session().FormLoadedFlags.MenuPage2Loaded;
  }
  // "NOM ÉQUIPES" with its draws: the player's team "100Desseins" and this computer team (1..8), each unless
  // the name typed or picked last is kept.
  void nameTeams(int computerTeamDraw = 3) {
    if (!game::session().OpponentNameKept) h.scriptDrawAmid(computerTeamDraw, 8);
    if (!game::session().PlayerNameKept) h.scriptDrawAmid(1, 152);
    click(menu->LblPyrName);
  }
  // The friend's box opened from the list, the player's drawn name left behind as it is accepted.
  void openFriendsBox() {
    pick("AMI Joueur 2");
    ASSERT_TRUE(menu->TxtNamePlyr2.visible());
    ASSERT_EQ(h.rt().focused(), &menu->TxtNamePlyr2);
  }
  // A friend's match played from the menu, and the menu back after it.
  void afterAFriendsMatch() {
    nameTeams();
    openFriendsBox();
    typeName("Les Copains");
    click(menu->LblChoiceNG);
    ASSERT_TRUE(started());
    ASSERT_EQ(game::session().MatchMode, game::MatchModeWord::HUMvsHUM);
    ASSERT_TRUE(h.runUntil([] { return game::session().FormLoadedFlags.HockeyRXFormLoaded; }, 30000));
    EXPECT_EQ(game::HockeyRXForm::get().LblCom.caption(), "Les Copains");
    backAfterTheMatch();
  }
  // The match started from the menu played out to the rink, then what the exercise's end leaves: a new
  // match pending, and " Voir MENU" drawing the next names, a computer team ("Railleurs Rusé") shown in
  // the list.
  void backAfterTheMatch() {
    ASSERT_TRUE(h.runUntil([] { return game::session().FormLoadedFlags.HockeyRXFormLoaded; }, 30000));
    game::session().NewGamePending = true;
    h.scriptDrawAmid(2, 8);
    game::FrmPeriod::get().LblMenuz_Click();
    ASSERT_TRUE(h.runUntil([] { return game::session().FormLoadedFlags.MenuPage2Loaded; }, 5000));
    menu = &game::MenuPage2::get();
    screen->syncWithModel();
    ASSERT_TRUE(menu->Combo1.visible());
    ASSERT_EQ(menu->Combo1.text(), "Railleurs Rusé");
  }
  // Another window opened from the menu and closed, back to the menu.
  void viaHelp() {
    click(menu->LblJeuInstr);
    ASSERT_TRUE(game::session().FormLoadedFlags.FrmHlpRDXILoaded);
    click(game::FrmHlpRDXI::get().ImgCloseHlp);
    ASSERT_FALSE(game::session().FormLoadedFlags.FrmHlpRDXILoaded);
  }
  void viaCardViewer() {
    click(menu->LblCardTbl);
    ASSERT_TRUE(game::session().FormLoadedFlags.FormViewCrdsLoaded);
    click(game::FormViewCrds::get().CmdQuit);
    h.advance(1500);
    ASSERT_FALSE(game::session().FormLoadedFlags.FormViewCrdsLoaded);
  }
  void viaExitScreen() {
    click(menu->LblQuitGame);
    ASSERT_TRUE(game::session().FormLoadedFlags.FormSortieLoaded);
    click(game::FormSortie::get().LblCancel);
    ASSERT_FALSE(game::session().FormLoadedFlags.FormSortieLoaded);
  }
  void expectWarning(const std::string& caption, const std::string& at) {
    EXPECT_TRUE(menu->LblAvertir.visible()) << at;
    EXPECT_EQ(menu->LblAvertir.caption(), caption) << at;
  }
};

}  // namespace menutest
