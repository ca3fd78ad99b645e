// The card viewer: its order of the 33 kinds and their titles, browsing by itself under the virtual
// clock, the arrows, stop and restart, its place, its close and what it gives back to the menu, and its
// captions fitting their controls.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "menu/card_viewer.h"
#include "menu/fake_rink.h"
#include "menu/menu_fixture.h"
#include "shared/card_table.h"
#include "shared/picture_library.h"
#include "support/captions.h"
#include "support/presses.h"

namespace {

using game::FormViewCrds;
using game::session;
using menutest::MenuFixture;

struct Viewer : MenuFixture {
  FormViewCrds& openFromMenu() {
    h.click("MenuPage2", "LblCardTbl");
    EXPECT_TRUE(session().FormLoadedFlags.FormViewCrdsLoaded);
    return FormViewCrds::get();
  }
  // The viewer's own sounds since the given count of sounds: the menu behind it plays its decorations'.
  long ViewerSoundsSince(std::size_t from) {
    const auto& all = h.sounds();
    return std::count_if(all.begin() + static_cast<long>(from), all.end(),
                         [](const std::string& s) { return s == "PokDscrd" || s == "PokMNU"; });
  }
};

struct Row {
  int position;
  int index;
  const char* key;
  const char* title;
};
const Row ViewingOrder[33] = {
    {0, 28, "SVE", "A R R Ê T"},
    {1, 29, "SCRS", "Comptes"},
    {2, 9, "ICG", "Dégagement"},
    {3, 4, "DS", "Dévier et Comptes"},
    {4, 2, "BRK", "Échappé"},
    {5, 8, "HP", "Frappe le Poteau"},
    {6, 16, "OOR", "Hors Patinoire"},
    {7, 15, "OS", "Hors - Jeu"},
    {8, 10, "ITCP", "Interception"},
    {9, 33, "WS", "Lancer du Poignet"},
    {10, 1, "BS", "Lancer du Revers"},
    {11, 30, "SLP", "Lancer Frappé"},
    {12, 18, "PST", "Lancer  Punition"},
    {13, 7, "FO", "Mise au Jeu"},
    {14, 3, "CHK", "Mise en Échec"},
    {15, 17, "PSS", "P A S S E"},
    {16, 31, "TLP", "Passe de Deux Zones"},
    {17, 12, "MP", "Passe Mal Dirigée"},
    {18, 25, "PRD", "Période"},
    {19, 21, "PTYHK", "Accrochage"},
    {20, 20, "PTYELB", "Coup de Coude"},
    {21, 19, "PTYCC", "Double-Échec"},
    {22, 22, "PTYINT", "Obstruction"},
    {23, 23, "PTYRGH", "Rudesse"},
    {24, 24, "PTYTRP", "Trébucher"},
    {25, 11, "MN", "Rater le Filet"},
    {26, 5, "DNZ", "Rejeter Zone Neutre"},
    {27, 6, "DOZ", "Rejeter Zone Offensive"},
    {28, 27, "RCVR", "Reprends Possession"},
    {29, 26, "RBD", "Retour de Lancer"},
    {30, 32, "WA", "Tour du Filet"},
    {31, 13, "NZ", "Zone Neutre"},
    {32, 14, "OZ", "Zone Offensive"},
};

double titleSize(int index) { return index == 5 || index == 6 || index == 27 || index == 31 ? 12 : 15; }

void expectShows(const FormViewCrds& v, const Row& r, const char* why = "") {
  SCOPED_TRACE(why);
  EXPECT_EQ(v.TxtName.text(), r.title) << r.position;
  EXPECT_EQ(v.ImgCardz.picture(), game::library::CardFace(r.index)) << r.position;
  EXPECT_EQ(v.TxtName.font().size, titleSize(r.index)) << r.title;
}

TEST_F(Viewer, TheOrderHoldsEachKindOnceWithItsOwnTitle) {
  FormViewCrds& v = openFromMenu();
  std::vector<int> seen(34, 0);
  for (const Row& r : ViewingOrder) {
    EXPECT_EQ(game::ViewerOrder(r.position), r.index) << r.position;
    EXPECT_STREQ(game::cardKind(r.index).key, r.key) << r.position;
    EXPECT_STREQ(game::ViewerTitle(r.index), r.title);
    EXPECT_EQ(v.List1CrtesFra.list(r.index), r.title);
    EXPECT_EQ(game::ViewerTitleSize(r.index), titleSize(r.index));
    ++seen[static_cast<std::size_t>(r.index)];
  }
  for (int k = 1; k <= 33; ++k) EXPECT_EQ(seen[static_cast<std::size_t>(k)], 1) << k;
  EXPECT_EQ(v.List1CrtesFra.listCount(), 34);
  EXPECT_EQ(v.List1CrtesFra.list(0), "");
  EXPECT_FALSE(v.List1CrtesFra.visible());
  EXPECT_EQ(v.caption(), "Cartes - index");
  EXPECT_EQ(v.TxtName.text(), "Titres de Cartes");
  EXPECT_EQ(v.CmdView.caption(), "   V     O      I      R     E              ");
  EXPECT_EQ(v.CmdStop.caption(), "   A     R     R     Ê     T                ");
  EXPECT_EQ(v.CmdQuit.caption(), "S O R T I E");
  EXPECT_EQ(v.ImagePrd1.toolTipText(), "Recherche Avant --->");
  EXPECT_EQ(v.ImagePrd2.toolTipText(), "<--- Recherche Arrière");
}

TEST_F(Viewer, ItBrowsesEveryTwoSecondsFromHalfASecondAfterOpeningRoundTheOrder) {
  const double menuTop = menu->top();
  FormViewCrds& v = openFromMenu();
  EXPECT_EQ(v.top(), menuTop + 260) << "opened from the menu";
  EXPECT_EQ(v.left(), (forms::runtime().screen().width - 2895) / 2);
  EXPECT_TRUE(menu->visible());
  EXPECT_FALSE(menu->enabled()) << "the menu waits, disabled";
  EXPECT_EQ(menu->LblCardTbl.tag(), "ViewCards");
  h.advance(499);
  EXPECT_EQ(v.TxtName.text(), "Titres de Cartes");
  const std::size_t sounds = h.sounds().size();
  h.advance(1);
  expectShows(v, ViewingOrder[0]);
  EXPECT_EQ(ViewerSoundsSince(sounds), 1);
  EXPECT_EQ(h.sounds().back(), "PokDscrd");
  for (int p = 1; p < 33; ++p) {
    h.advance(1999);
    expectShows(v, ViewingOrder[p - 1]);
    h.advance(1);
    expectShows(v, ViewingOrder[p]);
    EXPECT_EQ(h.sounds().back(), "PokDscrd");
  }
  EXPECT_EQ(v.ViewerPos, 0) << "past the last card, back to the first";
  h.advance(2000);
  expectShows(v, ViewingOrder[0]);
  EXPECT_EQ(ViewerSoundsSince(sounds), 34);
}

TEST_F(Viewer, TheArrowsStepByHandAndStopAndViewStopAndRestart) {
  FormViewCrds& v = openFromMenu();
  h.advance(500 + 2000);  // positions 0 and 1 shown; the next is 2
  expectShows(v, ViewingOrder[1]);
  const std::size_t sounds = h.sounds().size();
  h.click("FormViewCrds", "ImagePrd1");
  expectShows(v, ViewingOrder[3]);  // the first forward click after browsing skips one
  EXPECT_FALSE(v.Timer1.enabled());
  h.click("FormViewCrds", "ImagePrd2");
  expectShows(v, ViewingOrder[2]);
  h.advance(10000);
  expectShows(v, ViewingOrder[2], "stopped by the arrows");
  EXPECT_EQ(ViewerSoundsSince(sounds), 0) << "the arrows play no sound";
  for (int p = 1; p >= 0; --p) h.click("FormViewCrds", "ImagePrd2");
  expectShows(v, ViewingOrder[0]);
  h.click("FormViewCrds", "ImagePrd2");
  expectShows(v, ViewingOrder[32], "backward from the first is the last");
  h.click("FormViewCrds", "ImagePrd1");
  expectShows(v, ViewingOrder[0], "forward from the last is the first");
  for (int p = 1; p < 33; ++p) {
    h.click("FormViewCrds", "ImagePrd1");
    expectShows(v, ViewingOrder[p]);
    EXPECT_EQ(captions::clippedCaptions(v), std::vector<std::string>{});
    if (p % 8 == 0) h.renderPng(v, "card_viewer_" + std::to_string(p));
  }

  // "VOIRE" browses again from the card shown, half a second later, then every two seconds.
  h.click("FormViewCrds", "CmdView");
  h.advance(499);
  expectShows(v, ViewingOrder[32]);
  h.advance(1);
  expectShows(v, ViewingOrder[32]);
  EXPECT_EQ(h.sounds().back(), "PokDscrd");
  h.advance(2000);
  expectShows(v, ViewingOrder[0]);
  h.click("FormViewCrds", "CmdStop");
  h.advance(6000);
  expectShows(v, ViewingOrder[0], "\"ARRÊT\" stops the browsing");
}

TEST_F(Viewer, SortieClosesAfterASecondAndAHalfAndGivesTheMenuBack) {
  FormViewCrds& v = openFromMenu();
  h.advance(600);
  h.click("FormViewCrds", "CmdQuit");
  EXPECT_EQ(h.sounds().back(), "PokMNU");
  EXPECT_FALSE(v.Timer1.enabled());
  h.advance(1499);
  EXPECT_TRUE(session().FormLoadedFlags.FormViewCrdsLoaded);
  h.advance(1);
  EXPECT_FALSE(session().FormLoadedFlags.FormViewCrdsLoaded);
  EXPECT_TRUE(menu->visible() && menu->enabled());
  EXPECT_EQ(menu->LblCardTbl.tag(), "");
  EXPECT_FALSE(forms::runtime().anyArmedTimer([](const forms::Timer& t) { return t.form()->name() == "FormViewCrds"; }))
      << "no timer of the viewer left running";

  // The second quick circle opens it the same way.
  h.click("MenuPage2", "LabelDZOZcircles", 1);
  EXPECT_TRUE(session().FormLoadedFlags.FormViewCrdsLoaded);
  EXPECT_EQ(menu->LblCardTbl.tag(), "ViewCards");
}

TEST_F(Viewer, ClosedDuringAPausedExerciseTheMenuIsOnlyEnabledAgain) {
  struct Case {
    bool periodOver;
    bool menuShown;
  };
  for (const Case c : {Case{false, false}, Case{true, true}}) {
    FormViewCrds& v = openFromMenu();
    auto rink = std::make_unique<menutest::FakeRink>(c.periodOver);
    menu->hide();
    v.CmdQuit_Click();
    h.advance(1500);
    EXPECT_FALSE(session().FormLoadedFlags.FormViewCrdsLoaded);
    EXPECT_EQ(menu->visible(), c.menuShown) << c.periodOver;
    EXPECT_TRUE(menu->enabled()) << c.periodOver;
    rink.reset();
    menu->show();
  }
}

// Opened by the help and closed once the menu's exit screen is up, the viewer gives the menu back behind
// the exit screen: its "Annuler" still takes the pointer and gives the menu back.
TEST_F(Viewer, ClosedUnderTheExitScreenItLeavesTheExitScreenInFront) {
  FormViewCrds::get().show();
  ASSERT_TRUE(session().FormLoadedFlags.FormViewCrdsLoaded);
  h.click("MenuPage2", "LblQuitGame");
  ASSERT_TRUE(session().FormLoadedFlags.FormSortieLoaded);
  ASSERT_FALSE(menu->enabled());
  h.click("FormViewCrds", "CmdQuit");
  h.advance(1500);
  ASSERT_FALSE(session().FormLoadedFlags.FormViewCrdsLoaded);
  auto& exit = dynamic_cast<forms::Form&>(*forms::runtime().findForm("FormSortie"));
  const auto* cancel = dynamic_cast<forms::Control*>(exit.find("LblCancel"));
  ASSERT_NE(cancel, nullptr);
  const auto at = harness::PointOnTop(h.rt(), *cancel);
  ASSERT_TRUE(at.has_value()) << "the exit screen lies under the disabled menu";
  harness::Perform(h.rt(), harness::Gesture::Click, *at);
  EXPECT_FALSE(session().FormLoadedFlags.FormSortieLoaded);
  EXPECT_TRUE(menu->visible() && menu->enabled());
}

// The resume of a paused exercise closes the viewer; the flag goes with it, so "Liste de Cartes" shows
// the viewer again and the help's close still brings the menu back.
TEST_F(Viewer, TheResumeOfAPausedExerciseClosesItAndItOpensAgain) {
  openFromMenu();
  h.advance(700);
  game::menuScreens().UnloadCardViewer();
  EXPECT_FALSE(session().FormLoadedFlags.FormViewCrdsLoaded);
  EXPECT_FALSE(FormViewCrds::exists() && FormViewCrds::get().loaded());
  EXPECT_TRUE(menu->enabled()) << "opened from the menu: the menu is enabled again";
  EXPECT_EQ(menu->LblCardTbl.tag(), "");
  game::menuScreens().UnloadCardViewer();  // nothing left to close
  FormViewCrds& again = openFromMenu();
  EXPECT_TRUE(again.visible());
  h.advance(500);
  expectShows(again, ViewingOrder[0]);
}

// The strips' letters stand one under the other within the strip, and every title fits the title box.
TEST_F(Viewer, EveryCaptionFitsItsControl) {
  FormViewCrds& v = openFromMenu();
  const auto& measure = forms::runtime().textMeasurer();
  const double boxWidth = v.TxtName.rectInForm().width - 4;
  for (const Row& r : ViewingOrder) {
    forms::Font font = v.TxtName.font();
    font.size = titleSize(r.index);
    EXPECT_LE(measure.measure(font, r.title, 0).width, boxWidth) << r.title;
  }
  for (const forms::CommandButton* strip : {&v.CmdView, &v.CmdStop}) {
    double height = 0;
    for (const char* letter : {"V", "O", "I", "R", "E", "A", "Ê", "T"}) {
      const forms::SizeF size = measure.measure(strip->font(), letter, 0);
      EXPECT_LE(size.width, strip->rectInForm().width - 6);
      height = size.height;
    }
    EXPECT_LE(5 * height, strip->rectInForm().height - 6) << strip->name();
  }
  EXPECT_LE(measure.measure(v.CmdQuit.font(), v.CmdQuit.caption(), 0).width, v.CmdQuit.rectInForm().width - 6);
  h.advance(500);
  h.renderPng(v, "card_viewer_first");
}

}  // namespace

namespace {

// The menu's name field holding a name it refuses keeps the focus among the menu's fields only: the
// viewer's buttons still take the player's clicks, and "S O R T I E" closes it.
TEST_F(Viewer, ARefusedNameInTheMenuDoesNotHoldTheViewersButtons) {
  menu->ShowTeamEditor();
  h.focus("MenuPage2", "TxtNamePlyr");
  menu->TxtNamePlyr.setText("Essoreurs");
  int cancel = 0;
  menu->TxtNamePlyr_Validate(cancel);
  ASSERT_NE(cancel, 0) << "a computer team's name is refused";
  h.advance(3000);
  openFromMenu();
  h.click("FormViewCrds", "CmdStop");
  h.click("FormViewCrds", "CmdQuit");
  EXPECT_EQ(h.sounds().back(), "PokMNU");
  h.advance(1500);
  EXPECT_FALSE(session().FormLoadedFlags.FormViewCrdsLoaded);
}

}  // namespace
