// The main menu's life cycle and navigation: its Load (tune, ice, place, circles, corner draw), its
// Activate, the panels each entry closes, the about box, the title bar, the exits and the home page.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "menu/menu_fixture.h"
#include "menu/rink_picture_forms.h"
#include "services/exit_screen.h"
#include "services/frm_period.h"
#include "shared/game_forms.h"
#include "support/captions.h"
#include "support/presses.h"

namespace {

using game::MatchModeWord;
using game::MenuPage2;
using game::session;
using game::settings;
using menutest::MenuFixture;

using Menu = MenuFixture;

// Each row scripts the tune draw out of 9, then a draw of 1 that the same Load spends on the
// corner order. The nine draws split three to a tune: for example, draws 3, 5 and 8 all give
// "menucar1m6s".
TEST_F(Menu, LoadDrawsOneOfTheThreeMenuTunesUnlessOneIsAlreadyNext) {
  struct Row {
    int draw;
    const char* tune;
  };
  const Row rows[] = {{1, "menupre1m16s"}, {2, "menupre1m16s"}, {9, "menupre1m16s"},
                      {3, "menucar1m6s"},  {5, "menucar1m6s"},  {8, "menucar1m6s"},
                      {4, "menucmoll1m7s"}, {6, "menucmoll1m7s"}, {7, "menucmoll1m7s"}};
  for (const Row& r : rows) {
    // Unloading first makes ShowMenu load the menu anew, so its Load runs on every row.
    MenuPage2::get().unload();
    // This tune is not one of the three menu tunes, so the Load must draw one.
    session().NextTune = "prdcane2m52s";
    h.scriptDraw(r.draw, 9);
    h.scriptDraw(1, 9);
    // Counting the MIDI commands before the Load shows whether the Load asked for the tune.
    const std::size_t commands = h.midiCommands().size();
    game::menuScreens().ShowMenu();
    EXPECT_EQ(session().NextTune, r.tune) << r.draw;
    EXPECT_EQ(session().MusicContext, game::MusicContextWord::Menu);
    EXPECT_GT(h.midiCommands().size(), commands) << "the tune is asked for";
  }
  // With a menu tune already next, only one draw is scripted. Draw 3 of 9 goes to the corner
  // order, which maps 3 to "Anyhow", and no MIDI command is sent.
  for (const char* tune : {"menupre1m16s", "menucar1m6s", "menucmoll1m7s"}) {
    MenuPage2::get().unload();
    session().NextTune = tune;
    h.scriptDraw(3, 9);
    const std::size_t commands = h.midiCommands().size();
    game::menuScreens().ShowMenu();
    EXPECT_EQ(session().NextTune, tune);
    EXPECT_EQ(h.midiCommands().size(), commands) << "a menu tune on its way is left alone";
    EXPECT_EQ(MenuPage2::get().LblAbout.tag(), "Anyhow") << "the one draw is the corner order's";
  }
}

// Draws 1..9 split three to each order, and the order drawn is kept as the tag of LblAbout.
TEST_F(Menu, LoadDrawsTheCornerOrderOfPasAPas) {
  const std::vector<std::pair<int, std::string>> rows = {{1, "ClockW"},    {5, "ClockW"},    {8, "ClockW"},
                                                         {2, "CntrClock"}, {6, "CntrClock"}, {7, "CntrClock"},
                                                         {3, "Anyhow"},    {4, "Anyhow"},    {9, "Anyhow"}};
  for (const auto& [draw, order] : rows) {
    reopen(draw);
    EXPECT_EQ(menu->LblAbout.tag(), order) << draw;
  }
  // The same Load also sets the tags of the title bar and the instructions entry to these fixed
  // words.
  EXPECT_EQ(menu->LblPeriodTtl.tag(), "BLACK");
  EXPECT_EQ(menu->LblJeuInstr.tag(), "GoDOWN");
}

// The ice stands as one choice only: the flags a match left set are cleared with the rest.
TEST_F(Menu, LoadResetsTheIceToTheWhiteIceAndAsksForARandomRink) {
  auto& set = settings();
  // Every ice flag, the style, the white pick and the colour start on values a match could leave,
  // so each check after the Load sees a reset.
  set.IceAged = set.IceWater = set.IceCustomColour = true;
  set.IceStyle = 5;
  set.IceWhitePick = 0;
  set.RinkColour = 123;
  // The tag is cleared so that a "Pick-Rink" afterwards can only come from this Load.
  session().IceTag.clear();
  reopen();
  EXPECT_FALSE(set.IceAged || set.IceWater || set.IceCustomColour);
  EXPECT_EQ(set.IceStyle, 20);
  EXPECT_EQ(set.IceWhitePick, 2);
  EXPECT_EQ(set.RinkColour, 16577751u);
  EXPECT_EQ(session().IceTag, "Pick-Rink");
}

// With the picture forms of the ices still loaded, the Load starts from their ice: the aged ice's first
// picture and colour, then (run last) a white ice drawn 1..6. Both loaded, the white ice stands, and
// alone: the aged flag goes with the aged ice.
TEST_F(Menu, LoadStartsFromTheAgedIceOrADrawnWhiteIceOfTheLoadedPictureForms) {
  // Each row gives which picture forms are loaded, the white draw out of 6 and the ice the Load
  // must leave.
  struct Row {
    bool aged, whites;
    int draw;  // 1..6; 0: none
    bool agedAfter;
    int whitePick, style;
    forms::Color colour;
  };
  // Draws 2 and 6 give white pick 4 and style 22, draws 3 and 4 give pick 3 and style 21, and
  // draws 1 and 5 give pick 2 and style 20, the same as no form loaded. With both forms loaded the
  // white ice wins and the aged flag is cleared.
  const Row rows[] = {
      {false, false, 0, false, 2, 20, 16577751},  {true, false, 0, true, 0, 17, 16575180},
      {false, true, 1, false, 2, 20, 16577751},   {false, true, 5, false, 2, 20, 16577751},
      {false, true, 2, false, 4, 22, 16580324},   {false, true, 6, false, 4, 22, 16580324},
      {false, true, 3, false, 3, 21, 15988467},   {false, true, 4, false, 3, 21, 15988467},
      {true, true, 2, false, 4, 22, 16580324},
  };
  for (const Row& r : rows) {
    session().IceTag.clear();  // no random rink drawn by the picture forms' own Load
    // Both picture forms are unloaded first, so only the row's forms end up loaded, as the two
    // asserts check through the session's flags.
    if (game::RinkFormAGE::exists()) game::RinkFormAGE::get().unload();
    if (game::RinkArcEnCiel::exists()) game::RinkArcEnCiel::get().unload();
    if (r.aged) game::RinkFormAGE::get().load();
    if (r.whites) game::RinkArcEnCiel::get().load();
    ASSERT_EQ(session().FormLoadedFlags.RinkFormAGELoaded, r.aged);
    ASSERT_EQ(session().FormLoadedFlags.RinkArcEnCielLoaded, r.whites);
    // Only rows that load the white form script a draw, since only that form's ice is drawn.
    if (r.draw) h.scriptDraw(r.draw, 6);
    // The picture is kept to show that, with neither form loaded, the Load leaves the backdrop's
    // picture as it was.
    const forms::Picture before = menu->Image1.picture();
    reopen();
    const std::string at = std::string(r.aged ? "aged " : "") + (r.whites ? "whites " : "") + std::to_string(r.draw);
    const auto& set = settings();
    EXPECT_EQ(set.IceAged, r.agedAfter) << at;
    EXPECT_FALSE(set.IceWater || set.IceCustomColour) << at;
    EXPECT_EQ(set.IceWhitePick, r.whitePick) << at;
    EXPECT_EQ(set.IceStyle, r.style) << at;
    EXPECT_EQ(set.RinkColour, r.colour) << at;
    // The backdrop must show the white form's picture at the pick, else the aged form's first ice,
    // else what it already showed. The name check below pins down that last case.
    const forms::Picture shown = r.whites  ? game::RinkArcEnCiel::get().ImgMatWht(r.whitePick).picture()
                                 : r.aged ? game::RinkFormAGE::get().ImgGlce(1).picture()
                                          : menu->Image1.picture();
    EXPECT_EQ(menu->Image1.picture(), shown) << at;
    if (!r.aged && !r.whites) {
      EXPECT_EQ(menu->Image1.picture()->name, before->name) << at << ": the white ice";
    }
  }
}

TEST_F(Menu, LoadPlacesTheMenuAndItsCirclesAndWritesTheVersion) {
  reopen();
  auto& screen = h.rt().screen();
  EXPECT_TRUE(session().FormLoadedFlags.MenuPage2Loaded);
  EXPECT_EQ(menu->caption(), ",,/ M E N U \\,, Rondelix Exercice");
  EXPECT_EQ(menu->height(), 5260);
  // The menu is centred across the screen: its left is half the width the screen leaves beside it.
  EXPECT_EQ(menu->left(), (screen.width - menu->width()) / 2);
  // The fixture's screen counts as large, so the menu stands at 2600. The 800 x 600 screen below
  // drops it to 1600.
  EXPECT_EQ(menu->top(), 2600);
  EXPECT_EQ(menu->LblVerNum.caption(), "Version  " + session().VersionNow);
  EXPECT_EQ(menu->Image1.toolTipText(), "arrière-plan") << "a large screen with the backdrop";
  // The four circles are given as {left, top}: columns at 6680 and 1600, rows at 1350 and 3075.
  // Each label sits exactly on its shape, with no border.
  const double circles[4][2] = {{6680, 1350}, {6680, 3075}, {1600, 1350}, {1600, 3075}};
  for (int i = 0; i <= 3; ++i) {
    EXPECT_EQ(menu->ShapeDZOZcircles(i).left(), circles[i][0]) << i;
    EXPECT_EQ(menu->ShapeDZOZcircles(i).top(), circles[i][1]) << i;
    EXPECT_EQ(menu->LabelDZOZcircles(i).left(), circles[i][0]) << i;
    EXPECT_EQ(menu->LabelDZOZcircles(i).top(), circles[i][1]) << i;
    EXPECT_EQ(menu->LabelDZOZcircles(i).borderStyle(), 0) << i;
  }
  // Measured in the game's own faces, the entries of the menu's foot stay whole inside it.
  for (const forms::Label* entry : {&menu->LblXtraz, &menu->LblAbout}) {
    EXPECT_GE(entry->left(), 0) << entry->name();
    // The entry is measured against scaleWidth, the menu's inside width, not its outer width.
    EXPECT_LE(entry->left() + entry->width(), menu->scaleWidth()) << entry->name();
  }
  // The screen's size is kept in twips, so pixels are scaled by TwipsPerPixel. At 800 x 600 the
  // session no longer counts the screen as large, and the backdrop loses its tooltip.
  screen.width = 800 * forms::TwipsPerPixel;
  screen.height = 600 * forms::TwipsPerPixel;
  reopen();
  EXPECT_FALSE(session().IsLargeScreen);
  EXPECT_EQ(menu->top(), 1600);
  EXPECT_EQ(menu->Image1.toolTipText(), "");
}

// The menu title in the title bar and " Nouveau MATCH" on its button, in their own faces and read whole,
// and the four panels' close boxes, each inside its panel's corner.
TEST_F(Menu, TheTitleNewMatchAndTheCloseBoxesStandAsDesigned) {
  struct Row {
    const char* name;
    double left, top, width, height;  // -1: as the text makes it
    forms::Font font;
  };
  // LblPeriodTtl2 takes its size from its text, so only its place and face are checked.
  // LblChoiceNG has a fixed 975 x 495.
  const Row labels[] = {{"LblPeriodTtl2", 2780, 15, -1, -1, {"Times New Roman", 11.25, true, false}},
                        {"LblChoiceNG", 3750, 2070, 975, 495, {"Times New Roman", 9.75, false, true}}};
  for (const Row& r : labels) {
    const auto& l = static_cast<const forms::Label&>(h.control("MenuPage2", r.name));
    EXPECT_EQ(l.left(), r.left) << r.name;
    EXPECT_EQ(l.top(), r.top) << r.name;
    if (r.width > 0) {
      EXPECT_EQ(l.width(), r.width) << r.name;
      EXPECT_EQ(l.height(), r.height) << r.name;
    }
    EXPECT_EQ(l.font().name, r.font.name) << r.name;
    EXPECT_EQ(l.font().size, r.font.size) << r.name;
    EXPECT_EQ(l.font().bold, r.font.bold) << r.name;
    EXPECT_EQ(l.font().italic, r.font.italic) << r.name;
    // The laid-out text must fit the label's room, with half a unit of slack for rounding.
    const captions::CaptionLayout c = captions::layoutOf(l);
    EXPECT_LE(c.text.width, c.room.width + 0.5) << r.name;
    EXPECT_LE(c.text.height, c.room.height + 0.5) << r.name;
  }
  EXPECT_LE(menu->LblPeriodTtl2.top() + menu->LblPeriodTtl2.height(), menu->PicTopBrdr.height())
      << "the title within its bar";
  struct Box {
    const char* name;
    // Pointers to members let one row name a box's panel and title, both read through (*menu).*.
    forms::Frame MenuPage2::*panel;
    forms::Label MenuPage2::*title;
  };
  const Box boxes[] = {{"ImgFinCouleur", &MenuPage2::FrameIceColor, &MenuPage2::LblIceTitle},
                       {"ImgDosSorty", &MenuPage2::FrameCrdBackz, &MenuPage2::LblBacksTitle},
                       {"ImgXtrazVar", &MenuPage2::FrameVarOptions, &MenuPage2::LblOptionsTitle},
                       {"ImgClosePO", &MenuPage2::FramePlayOffs, &MenuPage2::LblTitlePOffs}};
  for (const Box& b : boxes) {
    const forms::Control& box = h.control("MenuPage2", b.name);
    EXPECT_EQ(box.width(), 165) << b.name;
    EXPECT_EQ(box.height(), 165) << b.name;
    EXPECT_GE(box.left(), 0) << b.name;
    EXPECT_LE(box.left() + box.width(), ((*menu).*(b.panel)).width()) << b.name;
    const forms::Label& title = (*menu).*(b.title);
    // The title's text width is scaled by TwipsPerPixel so it compares with the box's left in the
    // control's own units.
    const double titleRight = title.left() + captions::layoutOf(title).text.width * forms::TwipsPerPixel;
    EXPECT_LE(titleRight, box.left()) << b.name << " clear of \"" << title.caption() << "\"";
  }
}

// In combat mode the Load forces both card options off and keeps the match mode; out of it, the
// mode word is reset to none.
TEST_F(Menu, LoadInCombatModeTurnsTheShrinkingAndTheCardTipsOffAndOutOfItEmptiesTheModeWord) {
  // Both options start on, so only the Load can have turned them off.
  settings().ShrinkCardsOff = settings().CardTipsOff = false;
  session().CombatMode = true;
  session().MatchMode = MatchModeWord::COMvsCOM;
  reopen();
  EXPECT_TRUE(settings().ShrinkCardsOff && settings().CardTipsOff);
  EXPECT_EQ(session().MatchMode, MatchModeWord::COMvsCOM);
  session().CombatMode = false;
  reopen();
  EXPECT_EQ(session().MatchMode, MatchModeWord::none);
}

// Activate sets the glow's target and style and enables TimerButonAnim on FrmPeriod. With both
// team names set, the two name labels show at tops 100 and 4160. The editor and the list get the
// same names, though the editor stays hidden.
TEST_F(Menu, ActivateStartsTheExitGlowAndShowsTheNamesWhenBothAreThere) {
  session().PlayerTeamName = "Les Castors";
  session().ComputerTeamName = "Essoreurs";
  reopen();
  EXPECT_EQ(session().GlowTarget, "ExitGame");
  EXPECT_EQ(session().GlowStyle, "SUNfrm");
  EXPECT_TRUE(game::FrmPeriod::get().TimerButonAnim.enabled());
  EXPECT_TRUE(menu->LblNmeTeamPyr.visible() && menu->LblNmeTeamCom.visible());
  EXPECT_EQ(menu->LblNmeTeamPyr.caption(), "Les Castors");
  EXPECT_EQ(menu->LblNmeTeamPyr.top(), 100);
  EXPECT_EQ(menu->LblNmeTeamCom.caption(), "Essoreurs");
  EXPECT_EQ(menu->LblNmeTeamCom.top(), 4160);
  EXPECT_EQ(menu->TxtNamePlyr.text(), "Les Castors");
  EXPECT_EQ(menu->Combo1.text(), "Essoreurs");
  EXPECT_FALSE(menu->TxtNamePlyr.visible()) << "the editor stays closed before any match";
}

TEST_F(Menu, AfterACancelledMatchTheMenuOpensWithTheEditorAndBothButtons) {
  session().PlayerTeamName = "Les Castors";
  session().ComputerTeamName = "Vorqs Jouteurs";
  session().NewGamePending = true;
  session().CancelNotice = true;
  reopen();
  // These controls are hidden and the notice is set again after reopen, so the direct
  // Form_Activate call alone must bring them back and clear the notice.
  menu->LblChoiceNG.setVisible(false);
  menu->LblVwCrdz.setVisible(false);
  menu->TxtNamePlyr.setVisible(false);
  session().CancelNotice = true;
  menu->Form_Activate();
  EXPECT_TRUE(menu->LblChoiceNG.visible());
  EXPECT_TRUE(menu->LblVwCrdz.visible());
  EXPECT_FALSE(session().CancelNotice);
  // After a cancel, the names come back for editing: both name labels hide while the editor and
  // the list show the kept names.
  EXPECT_FALSE(menu->LblNmeTeamPyr.visible() || menu->LblNmeTeamCom.visible());
  EXPECT_TRUE(menu->TxtNamePlyr.visible() && menu->Combo1.visible());
  EXPECT_EQ(menu->TxtNamePlyr.text(), "Les Castors");
  EXPECT_EQ(menu->Combo1.text(), "Vorqs Jouteurs");
  EXPECT_TRUE(menu->LblPyrName.enabled());
}

// Each entry first closes the panels its row names.
TEST_F(Menu, EachEntryClosesItsPanels) {
  // A flag is true when the entry must close that panel. An opener leaves its own panel open
  // (LblIceChooze keeps the ice panel). LblQuitGame, LblPasaPas and LblChoiceNG close none.
  struct Row {
    const char* entry;
    bool ice, cardBacks, options, series, about;
  };
  const Row rows[] = {
      {"LblPyrName", true, true, true, false, false},   {"LblJeuInstr", true, true, true, true, false},
      {"LblCardTbl", true, true, true, true, false},     {"LblXitVrai", true, true, true, true, false},
      {"LblAbout", true, true, true, true, false},       {"LabelDZOZcircles", true, true, true, true, true},
      {"LblIceChooze", false, true, true, true, false}, {"LblBckofCrdz", true, false, true, true, false},
      {"LblXtraz", true, true, false, true, false},     {"LblQuitGame", false, false, false, false, false},
      {"LblPasaPas", false, false, false, false, false}, {"LblChoiceNG", false, false, false, false, false},
  };
  for (const Row& r : rows) {
    reopen();
    againstTheComputer();
    MenuPage2& m = *menu;
    forms::Control* panels[] = {&m.FrameIceColor, &m.FrameCrdBackz, &m.FrameVarOptions, &m.FramePlayOffs,
                                &m.FrameAbout};
    // Every panel and both companions start shown, so each hide the entry makes can be seen.
    for (forms::Control* p : panels) p->setVisible(true);
    m.ImgTrophy(1).setVisible(true);
    m.LblReal20minDet.setVisible(true);
    const std::string entry = r.entry;
    m.TxtNamePlyr.setText("");  // " Nouveau MATCH" only opens the editor
    // The about entry draws its colour out of 21, so one draw is scripted for it.
    if (entry == "LblAbout") h.scriptDraw(1, 21);
    if (entry == "LblXitVrai") m.LblXitVrai_Click();
    else if (entry == "LabelDZOZcircles") m.LabelDZOZcircles_Click(1);
    else h.click("MenuPage2", entry);
    ASSERT_TRUE(session().FormLoadedFlags.MenuPage2Loaded) << entry << " leaves the menu there";
    EXPECT_EQ(!m.FrameIceColor.visible(), r.ice) << entry;
    EXPECT_EQ(!m.FrameCrdBackz.visible(), r.cardBacks) << entry;
    EXPECT_EQ(!m.FrameVarOptions.visible(), r.options) << entry;
    // The details go with the options panel, and its opener hides them too.
    EXPECT_EQ(!m.LblReal20minDet.visible(), r.options || entry == "LblXtraz") << entry;
    EXPECT_EQ(!m.FramePlayOffs.visible(), r.series) << entry;
    EXPECT_EQ(!m.ImgTrophy(1).visible(), r.series) << entry << ": the trophies go with the séries";
    // The about entry opens the about box itself, so that box is not checked against the row.
    if (entry != "LblAbout") {
      EXPECT_EQ(!m.FrameAbout.visible(), r.about) << entry;
    }
    // Sortie opens the exit screen and disables the menu, as the Sortie test shows. Unloading the
    // screen and enabling the menu keeps the next row from starting in that state.
    if (auto* exit = game::FindForm(game::GameForm::FormSortie); exit && exit->loaded()) exit->unload();
    m.setEnabled(true);
  }
}

TEST_F(Menu, TheQuickCirclesOpenTheIceAndCardBackPanels) {
  // Circle 2 opens the ice panel and circle 3 the card backs. Each click plays exactly one
  // "PokFrmz".
  const std::vector<std::pair<int, forms::Frame MenuPage2::*>> rows = {{2, &MenuPage2::FrameIceColor},
                                                                       {3, &MenuPage2::FrameCrdBackz}};
  for (const auto& [circle, panel] : rows) {
    reopen();
    const std::size_t sounds = h.sounds().size();
    h.click("MenuPage2", "LabelDZOZcircles", circle);
    EXPECT_TRUE(((*menu).*panel).visible()) << circle;
    ASSERT_EQ(h.sounds().size(), sounds + 1);
    EXPECT_EQ(h.sounds().back(), "PokFrmz");
  }
  // These are checked after the last row, so this is where circle 3 placed the card back panel.
  EXPECT_EQ(menu->FrameCrdBackz.left(), 3090);
  EXPECT_EQ(menu->FrameCrdBackz.top(), 620);
}

TEST_F(Menu, TheAboutBoxDrawsItsColourAndNeverTheSamePictureTwice) {
  // The k-th of the 21 colour draws gives colours[k-1] as the box's back colour.
  const forms::Color colours[21] = {32768,   16711680, 5109758,  349173,   15526912, 16758784, 11971504,
                                    1804543, 5748725,  65280,    16777215, 14737632, 8421504,  12640511,
                                    16777152, 12297662, 13017762, 8824528, 6519998,  10789525, 15457752};
  // The picture drawn, against the one shown last: the same one gives way to the next.
  const int pictures[21] = {1, 1, 2, 3, 3, 2, 1, 1, 2, 3, 3, 1, 2, 2, 3, 1, 1, 2, 3, 3, 2};
  // The tag of ImgAbt(1) holds the number of the picture shown. Starting from it lets the first
  // round apply the no-repeat rule too.
  std::string last = menu->ImgAbt(1).tag();
  for (int k = 1; k <= 21; ++k) {
    h.scriptDraw(k, 21);
    h.scriptDraw(pictures[k - 1], 3);
    h.click("MenuPage2", "LblAbout");
    EXPECT_TRUE(menu->FrameAbout.visible());
    EXPECT_EQ(menu->FrameAbout.backColor(), colours[k - 1]) << k;
    EXPECT_EQ(menu->FrameAbout.left(), 2900);
    EXPECT_EQ(menu->FrameAbout.top(), 1400);
    int expected = pictures[k - 1];
    // A draw equal to the picture shown last moves on by expected % 3 + 1, so 3 after 3 gives 1
    // and 1 after 1 gives 2, and the tag always changes.
    if (std::to_string(expected) == last) expected = expected % 3 + 1;
    EXPECT_EQ(menu->ImgAbt(1).tag(), std::to_string(expected)) << k;
    EXPECT_EQ(menu->ImgNow.picture(), menu->ImgAbt(expected).picture()) << k;
    EXPECT_NE(menu->ImgAbt(1).tag(), last) << k;
    last = menu->ImgAbt(1).tag();
    // A click while the box shows does nothing.
    const std::size_t sounds = h.sounds().size();
    h.click("MenuPage2", "LblAbout");
    // No new sound shows that the second click did nothing.
    EXPECT_EQ(h.sounds().size(), sounds);
    EXPECT_EQ(menu->FrameAbout.backColor(), colours[k - 1]);
    // The box still shows at 3499 ms and is gone at 3500 ms.
    h.advance(3499);
    EXPECT_TRUE(menu->FrameAbout.visible());
    h.advance(1);
    EXPECT_FALSE(menu->FrameAbout.visible()) << "the box hides after 3.5 s";
  }
}

TEST_F(Menu, TheTitleBarHidesAndShowsTheCardBackAndIceEntries) {
  // Each click on the title bar flips both entries, so two clicks hide them and then show them
  // again.
  h.click("MenuPage2", "LblPeriodTtl");
  EXPECT_FALSE(menu->LblBckofCrdz.visible() || menu->LblIceChooze.visible());
  h.click("MenuPage2", "LblPeriodTtl");
  EXPECT_TRUE(menu->LblBckofCrdz.visible() && menu->LblIceChooze.visible());
}

TEST_F(Menu, SortieOpensTheExitScreenAndItsAnnulerBringsTheMenuBack) {
  // Sortie disables the menu, stops play, records "MnuXit" as where the exit came from, asks to
  // leave and plays "PokFrmz", loading and showing FormSortie.
  h.click("MenuPage2", "LblQuitGame");
  EXPECT_FALSE(menu->enabled());
  EXPECT_FALSE(session().PlayGoesOn);
  EXPECT_EQ(session().ExitCameFrom, "MnuXit");
  EXPECT_TRUE(session().LeaveAsked);
  EXPECT_EQ(h.sounds().back(), "PokFrmz");
  ASSERT_TRUE(session().FormLoadedFlags.FormSortieLoaded);
  auto& exit = game::FormSortie::get();
  EXPECT_TRUE(exit.visible());

  // Already loaded: placed by the menu.
  exit.hide();
  // The exit screen is hidden, not unloaded, so the next press finds it already loaded and only
  // places it.
  menu->setEnabled(true);
  h.click("MenuPage2", "LblQuitGame");
  EXPECT_TRUE(exit.visible());
  EXPECT_EQ(exit.top(), menu->top() + 1400) << "a large screen";
  exit.hide();
  menu->setEnabled(true);
  // On a small screen, the loaded exit screen goes to a fixed top of 3040 instead of 1400 below
  // the menu's top.
  session().IsLargeScreen = false;
  h.click("MenuPage2", "LblQuitGame");
  EXPECT_EQ(exit.top(), 3040) << "a small screen";
  exit.hide();
  // LblXitVrai places the screen 1400 below the menu's top even with the small screen still set.
  menu->LblXitVrai_Click();
  EXPECT_EQ(exit.top(), menu->top() + 1400) << "over the goal net, on any screen";

  // Annuler unloads the exit screen and leaves the menu shown and enabled.
  h.click("FormSortie", "LblCancel");
  EXPECT_FALSE(session().FormLoadedFlags.FormSortieLoaded);
  EXPECT_TRUE(menu->visible() && menu->enabled());
}

// The about box names the site its link opens: the one the game is set to reach.
TEST_F(Menu, TheHomePageOpensInTheBrowserAndTheRinkRepaintsTheBackdrop) {
  ::setenv("RDX_SITE_URL", "https://jeu.exemple.test:8443", 1);
  // Each press is a real click gesture at a point where the control is on top, so a covered
  // control fails the assert instead of being clicked.
  auto press = [this](forms::Control& c) {
    const auto at = harness::PointOnTop(h.rt(), c);
    ASSERT_TRUE(at) << c.name();
    harness::Perform(h.rt(), harness::Gesture::Click, *at);
  };
  press(menu->LblAbout);
  ASSERT_TRUE(menu->FrameAbout.visible());
  // The caption shows only the host of the set address, without its scheme or port.
  EXPECT_EQ(menu->Label8.caption(), "jeu.exemple.test");
  press(menu->Label8);
  ::unsetenv("RDX_SITE_URL");
  // The opened address keeps the scheme and port and adds "/index.php".
  EXPECT_EQ(h.urls().opened, std::vector<std::string>{"https://jeu.exemple.test:8443/index.php"});
  // A new draw from the backdrop click shows up as new entries in the chance log.
  const std::size_t draws = h.chance().log().size();
  h.click("MenuPage2", "Image1");
  EXPECT_GT(h.chance().log().size(), draws) << "the backdrop drawn anew";
}

// The about box's picture is the box's background, 3000 x 3000 from its corner, behind its title and its
// texts, which the pointer still reaches.
TEST_F(Menu, TheAboutPictureIsTheWholeBoxsBackground) {
  // The box is opened by a real gesture, as a player would open it, before the picture is
  // measured.
  const auto at = harness::PointOnTop(h.rt(), menu->LblAbout);
  ASSERT_TRUE(at);
  harness::Perform(h.rt(), harness::Gesture::Click, *at);
  ASSERT_TRUE(menu->FrameAbout.visible());
  const forms::Image& picture = menu->ImgNow;
  EXPECT_EQ(picture.left(), 0);
  EXPECT_EQ(picture.top(), 0);
  EXPECT_EQ(picture.width(), 3000);
  EXPECT_EQ(picture.height(), 3000);
  EXPECT_TRUE(picture.stretch());
  // The picture shown is the ImgAbt picture whose number the tag of ImgAbt(1) holds.
  EXPECT_EQ(picture.picture(), menu->ImgAbt(std::stoi(menu->ImgAbt(1).tag())).picture());
  // Finding a point on top for each text shows that the stretched picture covers none of them.
  for (const forms::Control* text : std::initializer_list<const forms::Control*>{
           &menu->ImgAbtTop, &menu->LblAbtTitle, &menu->LblVerNum, &menu->LabelGetVer, &menu->Label8})
    EXPECT_TRUE(harness::PointOnTop(h.rt(), *text).has_value()) << text->name() << " under the picture";
}

// "Pas à Pas" is 315 x 525 and reads whole in it, in each of the four corners it hops to, inside the menu's
// frame and clear of "options" and "à Propos" below it.
TEST_F(Menu, PasAPasReadsWholeInItsNarrowCornerLabel) {
  forms::Label& step = menu->LblPasaPas;
  EXPECT_EQ(step.width(), 315);
  EXPECT_EQ(step.height(), 525);
  const captions::CaptionLayout c = captions::layoutOf(step);
  EXPECT_LE(c.text.width, c.room.width + 0.5);
  EXPECT_LE(c.text.height, c.room.height + 0.5);
  // The four corners are given as {left, top}: left at 100 or 8100, top at 360 or 3720.
  const double corners[4][2] = {{100, 360}, {8100, 360}, {8100, 3720}, {100, 3720}};
  for (const auto& corner : corners) {
    step.move(corner[0], corner[1]);
    EXPECT_LE(step.left() + step.width(), menu->Frame1.width()) << corner[0] << ", " << corner[1];
    for (const forms::Label* foot : {&menu->LblXtraz, &menu->LblAbout}) {
      // Both rectangles are in form coordinates, so they compare directly.
      const forms::RectF a = step.rectInForm(), b = foot->rectInForm();
      // Two rectangles are apart when one lies wholly left of, right of, above or below the other.
      // Touching edges count as apart.
      const bool apart = a.x + a.width <= b.x || b.x + b.width <= a.x || a.y + a.height <= b.y || b.y + b.height <= a.y;
      EXPECT_TRUE(apart) << foot->caption() << " at " << corner[0] << ", " << corner[1];
    }
  }
}

}  // namespace
