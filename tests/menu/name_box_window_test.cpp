// The menu's name box in the game's window, driven by the window's own pointer and keys: a refused name
// is checked once, however the player leaves the box, and its warning stands its full time.
#include <gtest/gtest.h>

#include <string>

#include "menu/menu_window.h"

namespace {

using game::session;
using NameBoxInWindow = menutest::MenuInWindow;

TEST_F(NameBoxInWindow, AComputerTeamsNameIsRefusedOnceWhetherThePlayerTabsOrClicksAway) {
  for (const std::string leaving : {"Tab", "a click on the opponent list"}) {
    menu->ShowTeamEditor();
    screen->syncWithModel();
    typeName("Essoreurs");
    ASSERT_EQ(menu->TxtNamePlyr.text(), "Essoreurs") << leaving;
    if (leaving == "Tab") key(Qt::Key_Tab);
    else click(menu->Combo1);
    screen->syncWithModel();
    EXPECT_EQ(menu->LblAvertir.caption(), "Ce Nom d`Équipe est Déjà Pris") << leaving;
    EXPECT_TRUE(menu->LblAvertir.visible()) << leaving;
    EXPECT_EQ(h.rt().focused(), &menu->TxtNamePlyr) << leaving << ": the focus stays in the box";
    h.advance(2999);
    screen->syncWithModel();
    EXPECT_TRUE(menu->LblAvertir.visible()) << leaving << ": the warning stands 3 s";
    EXPECT_EQ(menu->LblAvertir.caption(), "Ce Nom d`Équipe est Déjà Pris") << leaving;
    h.advance(1);
    screen->syncWithModel();
    EXPECT_FALSE(menu->LblAvertir.visible()) << leaving;
    EXPECT_EQ(menu->TxtNamePlyr.top(), 90) << leaving;
    EXPECT_EQ(menu->TxtNamePlyr.text(), "MON  ÉQUIPE") << leaving;
  }
  // Back in place, the box takes the keys again, and a name of the player's own lets the focus go.
  typeName("Les Castors");
  key(Qt::Key_Tab);
  EXPECT_EQ(session().PlayerTeamName, "Les Castors");
  EXPECT_TRUE(menu->LblNmeTeamPyr.visible());
  EXPECT_FALSE(menu->TxtNamePlyr.visible());
}

}  // namespace
