// The updater and the exit screen as the main menu reaches them: the about box's question opens the
// updater docked under the menu; "Sortie" asks to leave, so that a newer version is offered once.
#include <gtest/gtest.h>

#include "menu/menu_fixture.h"
#include "services/exit_screen.h"
#include "services/frm_update.h"

namespace {

using namespace game;

struct UpdaterFromTheMenu : menutest::MenuFixture {};

TEST_F(UpdaterFromTheMenu, TheAboutBoxOpensTheUpdaterUnderTheMenu) {
  menu->FrameAbout.setVisible(true);
  h.click("MenuPage2", "LabelGetVer");
  ASSERT_TRUE(session().FormLoadedFlags.FrmUpdateLoaded);
  EXPECT_TRUE(FrmUpdate::get().visible());
  EXPECT_EQ(FrmUpdate::get().top(), menu->top() + 1180);
  h.click("frmUpdate", "ImgCloseWndw");
  EXPECT_FALSE(session().FormLoadedFlags.FrmUpdateLoaded);
}

TEST_F(UpdaterFromTheMenu, SortieOffersANewerVersionOnceThenAnnulerComesBack) {
  Form2::get().LblVERnumSite.setCaption("5.40");
  h.click("MenuPage2", "LblQuitGame");
  ASSERT_TRUE(session().FormLoadedFlags.FormSortieLoaded);
  EXPECT_TRUE(session().FormLoadedFlags.FrmUpdateLoaded) << "made ready behind the exit screen";
  EXPECT_FALSE(menu->enabled());
  h.click("FormSortie", "LblLveRnk");
  EXPECT_FALSE(h.rt().ended());
  EXPECT_TRUE(FrmUpdate::get().visible());
  h.click("FormSortie", "LblCancel");
  EXPECT_FALSE(session().FormLoadedFlags.FormSortieLoaded);
  EXPECT_TRUE(menu->visible() && menu->enabled());
  EXPECT_EQ(h.sounds().back(), "PokMNU");
}

}  // namespace
