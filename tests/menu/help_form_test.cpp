// The help form: its Load (decoration, colour, default page, tune, the menu put aside), the six pages and
// their openers, the "Options" sub-menu, closing it, the decoration's jumps as a function of the chance,
// the hover decisions, and the captions fitting their labels.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "art/catalogue.h"
#include "menu/card_viewer.h"
#include "menu/help_form.h"
#include "menu/fake_rink.h"
#include "menu/menu_fixture.h"
#include "platform/qt/qt_platform.h"
#include "support/captions.h"
#include "support/contrast.h"
#include "support/render.h"

namespace {

using game::FrmHlpRDXI;
using game::HelpLook;
using game::HelpPageKey;
using game::HelpSpot;
using game::session;
using menutest::MenuFixture;

// Grey is the resting ink of the tabs and sub-menu items; Yellow marks a tab under the pointer and
// White a sub-menu item under it.
constexpr forms::Color Grey = 12632256, Yellow = 65535, White = 16777215;

// Load makes two draws in this order: the decoration picture out of 3, then its colour out of 10.
struct Help : MenuFixture {
  // The help opened from the menu's "Instructions", its Load's draws scripted.
  FrmHlpRDXI& open(int pictureDraw = 1, int colourDraw = 1, const char* entry = "LblJeuInstr") {
    h.scriptDraw(pictureDraw, 3);
    h.scriptDraw(colourDraw, 10);
    // The default entry, LblJeuInstr, is the menu's "Instructions".
    h.click("MenuPage2", entry);
    EXPECT_TRUE(session().FormLoadedFlags.FrmHlpRDXILoaded);
    return FrmHlpRDXI::get();
  }
};

TEST_F(Help, LoadDrawsTheDecorationAndItsColourShowsTheFirstPageAndPutsTheMenuAside) {
  struct Row {
    int draw;
    const char* picture;
    int interval;
  };
  // Picture draw 1, 2 and 3 give Image1, Image2 and Image8, with the decoration timer at 8000,
  // 9000 and 10000 ms.
  const Row pictures[] = {{1, "Image1", 8000}, {2, "Image2", 9000}, {3, "Image8", 10000}};
  const forms::Color colours[10] = {16758784, 15526912, 65280, 5947892, 1804543,
                                    11971504, 14986160, 32768, 5748725, 349173};
  for (int colour = 1; colour <= 10; ++colour) {
    // The ten colours cycle through the three pictures; colour 5, for example, takes pictures[1],
    // which is draw 2, Image2 at 9000 ms.
    const Row& r = pictures[(colour - 1) % 3];
    // A tune other than the instructions tune is queued so that Load must request "midiinstr25s"
    // and send MIDI commands.
    session().NextTune = "menucar1m6s";
    const std::size_t commands = h.midiCommands().size();
    FrmHlpRDXI& help = open(r.draw, colour);
    EXPECT_GT(h.midiCommands().size(), commands) << "the instructions tune is asked for";
    EXPECT_EQ(help.ImgGrandz.picture(), art::picture(std::string("FrmHlpRDXI.") + r.picture)) << r.draw;
    EXPECT_EQ(help.TimerGrndsitz.interval(), r.interval) << r.draw;
    EXPECT_TRUE(help.TimerGrndsitz.running());
    EXPECT_EQ(help.LblGrandz.backColor(), colours[colour - 1]) << colour;
    EXPECT_TRUE(help.LblGrandz.visible());
    EXPECT_EQ(help.LblGrandz.left(), 3720);
    EXPECT_EQ(help.LblGrandz.top(), 3600);
    EXPECT_EQ(help.LblGrandz.width(), 750);
    EXPECT_EQ(help.ImgLearnWht.picture(), art::picture("FrmHlpRDXI.ImgPlayPgeUn"));
    EXPECT_EQ(help.LblPeriodTtl.caption(), "Instructions:  PRINCIPES DE JEU");
    EXPECT_EQ(help.LblTitreTry.caption(), "Ces instructions de Hockey sont réalistiquement fidèles au Jeu actuel !");
    EXPECT_EQ(help.ImgGrandz.tag(), "");
    EXPECT_EQ(help.caption(), "Instructions: Rondelix");
    EXPECT_EQ(session().NextTune, "midiinstr25s");
    EXPECT_EQ(session().MusicContext, game::MusicContextWord::none);
    EXPECT_TRUE(session().FormLoadedFlags.MenuPage2Loaded);
    // The menu stays loaded and enabled and is only hidden.
    EXPECT_FALSE(menu->visible()) << "the help stands in the menu's place";
    EXPECT_TRUE(menu->enabled());
    // The help is centred across the screen for its 8235 twip width.
    EXPECT_EQ(help.left(), (forms::runtime().screen().width - 8235) / 2);
    // Activate: the page area, the subtitle above it and the white backing under it.
    EXPECT_EQ(help.height(), 8950);
    EXPECT_EQ(help.ImgLearnWht.top(), 1000);
    EXPECT_EQ(help.ImgLearnWht.width(), 7455) << "the page area takes the page's size";
    EXPECT_EQ(help.LblTitreTry.left(), 160);
    EXPECT_EQ(help.LblTitreTry.top(), 745);
    EXPECT_EQ(help.LblWhtBck.left(), 380);
    EXPECT_EQ(help.LblWhtBck.top(), 1020);
    EXPECT_EQ(help.LblWhtBck.height(), help.ImgLearnWht.height());
    help.ImgCloseHlp_Click();
    EXPECT_TRUE(menu->visible() && menu->enabled()) << "closing the help brings the menu back";
    // The menu pointer is read again from MenuPage2::get() before the next opening.
    menu = &game::MenuPage2::get();
  }
  // The instructions tune already next is not asked again.
  const std::size_t commands = h.midiCommands().size();
  open();
  EXPECT_EQ(h.midiCommands().size(), commands);
}

TEST_F(Help, EachOpenerShowsItsPage) {
  struct Row {
    const char* opener;  // a tab, or the sub-menu's item index
    int item;
    const char* title;
    const char* subtitle;
    const char* picture;
    const char* word;
    const char* decoration;
  };
  // An item of -1 means the opener is a tab clicked directly; otherwise it is the index of an item
  // in the "Options" sub-menu.
  const Row rows[] = {
      {"LblCrdSetup", -1, "Instructions:  PRINCIPES DE JEU - Doc",
       "Les instructions du Hockey sont réalistiquement fidèles au jeu actuel !", "ImgPlayPgeUn", "UN", "Image1"},
      {"LblPTYpage2", -1, "Instructions:  PAS À PAS - Doc",
       "Ce pas à pas vous guidera pour débuter un match très rapidement !", "ImgPlayPgeDeux", "DEUX", "Image2"},
      {"LblPLAYpge3", -1, "Instructions:  JOUER - Doc",
       "Ces instructions de Hockey sont réalistiquement fidèles au Jeu actuel !", "ImgPlayPgeTrois", "TROIS", "Image2"},
      {"LblXMPLEpge4", -1, "Instructions:  EXEMPLE - Doc",
       "Pas certain comment jouer au hockey?  Vous apprendrez avec ces instructions simples !", "ImgPlayPgeQuatre",
       "QUATRE", "Image8"},
      {"LblPOtop", -1, "Instructions:  SÉRIES - Doc", "Ces simples procédures de base vous aideront vers les Séries !",
       "ImgPlayOff", "Séries", "Image2"},
      {"LblOptns1a", 1, "Instructions:  PÉNALITÉS - Doc",
       "Les instructions du Hockey sont réalistiquement fidèles au jeu actuel !", "ImgPTYPge", "PTY", "Image8"},
  };
  FrmHlpRDXI& help = open(3, 1);  // the decoration starts as Image8, so that every row changes it
  int n = 0;
  for (const Row& r : rows) {
    // Hiding the decoration and enlarging the subtitle before each click lets the checks show that
    // every opener shows the decoration again and sets the subtitle back to size 8.
    help.LblGrandz.setVisible(false);
    help.LblTitreTry.setFontSize(12);
    if (r.item >= 0) {
      // A sub-menu item can only be clicked after "Options" has shown FrameOpsGo, and choosing the
      // item hides the sub-menu again.
      h.click("FrmHlpRDXI", "LblMNUops");
      ASSERT_TRUE(help.FrameOpsGo.visible());
      h.click("FrmHlpRDXI", r.opener, r.item);
      EXPECT_FALSE(help.FrameOpsGo.visible());
    } else {
      h.click("FrmHlpRDXI", r.opener);
    }
    EXPECT_EQ(help.LblPeriodTtl.caption(), r.title) << r.opener;
    EXPECT_EQ(help.LblTitreTry.caption(), r.subtitle) << r.opener;
    EXPECT_EQ(help.LblTitreTry.font().size, 8) << r.opener;
    EXPECT_EQ(help.ImgLearnWht.picture(), art::picture(std::string("FrmHlpRDXI.") + r.picture)) << r.opener;
    EXPECT_EQ(help.ImgGrandz.tag(), r.word) << r.opener;
    EXPECT_EQ(help.ImgGrandz.picture(), art::picture(std::string("FrmHlpRDXI.") + r.decoration)) << r.opener;
    EXPECT_TRUE(help.LblGrandz.visible()) << r.opener;
    EXPECT_EQ(captions::clippedCaptions(help), std::vector<std::string>{}) << r.opener;
    // Each page is rendered to its own image, numbered 1 to 6.
    h.renderPng(help, "help_page_" + std::to_string(++n));
  }
}

TEST_F(Help, TheTabsAndTheSubMenuItemsStandAsLaidOut) {
  FrmHlpRDXI& help = open();
  struct Tab {
    const char* name;
    double left, top, width;
    const char* caption;
  };
  // "Séries" sits at top 360 and "Débuter" at 345, while the other tabs sit at 340; "Options" is
  // the widest tab, at 1455.
  const Tab tabs[] = {{"LblMNUops", 0, 340, 1455, "Options"},     {"LblPTYpage2", 1800, 340, 960, "Pas à Pas"},
                      {"LblCrdSetup", 3100, 345, 960, "Débuter"}, {"LblPLAYpge3", 4400, 340, 960, "Jouer"},
                      {"LblXMPLEpge4", 5800, 340, 960, "Exemple"}, {"LblPOtop", 7300, 360, 960, "Séries"}};
  for (const Tab& t : tabs) {
    auto& tab = static_cast<forms::Label&>(h.control("FrmHlpRDXI", t.name));
    EXPECT_EQ(tab.caption(), t.caption);
    EXPECT_EQ(tab.left(), t.left) << t.name;
    EXPECT_EQ(tab.top(), t.top) << t.name;
    EXPECT_EQ(tab.width(), t.width) << t.name;
    EXPECT_EQ(tab.foreColor(), Grey) << t.name;
  }
  struct Item {
    int index;
    const char* caption;
    double top;
  };
  // The items are listed from top to bottom, not by index: index 1 is at the top and index 2 at
  // the bottom, about 500 twips apart.
  const Item items[] = {{1, "Pénalités", 180}, {0, "Voir Cartes", 680}, {2, "MENU", 1175}};
  for (const Item& i : items) {
    EXPECT_EQ(help.LblOptns1a(i.index).caption(), i.caption);
    EXPECT_EQ(help.LblOptns1a(i.index).top(), i.top);
    EXPECT_EQ(help.LblOptns1a(i.index).foreColor(), Grey);
  }
  EXPECT_FALSE(help.FrameOpsGo.visible());
  h.click("FrmHlpRDXI", "LblMNUops");
  EXPECT_TRUE(help.FrameOpsGo.visible());
  EXPECT_EQ(captions::clippedCaptions(help), std::vector<std::string>{}) << "the sub-menu open";
  h.click("FrmHlpRDXI", "LblMNUops");
  EXPECT_FALSE(help.FrameOpsGo.visible()) << "\"Options\" shows and hides the sub-menu";
  EXPECT_EQ(help.ImgCloseHlp.toolTipText(), "fermé");
}

// No tab's caption is cut by the form's sides: the first two columns and the last two of the tabs' row hold
// no letter, the leaning "Options" at the left edge included.
TEST_F(Help, EveryTabReadsWholeWithinTheForm) {
  FrmHlpRDXI& help = open();
  // The form is rendered through the Qt platform so that real pixels can be read.
  const forms::Bitmap shot = platform::qt::renderForm(help);
  const forms::RectF row = help.LblMNUops.rectInForm();
  const int width = static_cast<int>(help.rectInForm().width);
  // The scan covers the tab row's height, taken from the "Options" label, and reads the two
  // leftmost and two rightmost pixel columns; each must stay below luminance 0.2.
  for (int y = static_cast<int>(row.y); y < static_cast<int>(row.y + row.height); ++y)
    for (int x : {0, 1, width - 2, width - 1})
      EXPECT_LT(contrast::luminanceOf(review::colorAt(shot, x, y)), 0.2) << "a letter at " << x << ", " << y;
}

TEST_F(Help, PasAPasOpensOnItsPageAndLeavesTheMenuHiddenEvenWithAMatchLoaded) {
  // The fake rink raises the match's loaded flag for as long as it exists.
  auto rink = std::make_unique<menutest::FakeRink>();
  // "Pas à Pas" from the menu opens straight on page DEUX and clears that label's tag.
  FrmHlpRDXI& help = open(1, 1, "LblPasaPas");
  EXPECT_EQ(help.LblPeriodTtl.caption(), "Instructions:  PAS À PAS - Doc");
  EXPECT_EQ(help.ImgGrandz.tag(), "DEUX");
  EXPECT_EQ(menu->LblPasaPas.tag(), "");
  ASSERT_TRUE(session().FormLoadedFlags.MenuPage2Loaded) << "only hidden";
  EXPECT_FALSE(menu->visible());
  EXPECT_TRUE(menu->enabled());
  help.unload();
  // From "Instructions" with a match loaded, the menu goes.
  menu = &game::MenuPage2::get();
  // This time the help is opened through "Instructions" with the rink still loaded, which unloads
  // the menu.
  open();
  EXPECT_FALSE(session().FormLoadedFlags.MenuPage2Loaded);
  // The rink is removed before the close so that closing the help loads the menu again and shows
  // it.
  rink.reset();
  h.click("FrmHlpRDXI", "ImgCloseHlp");
  EXPECT_FALSE(session().FormLoadedFlags.FrmHlpRDXILoaded);
  EXPECT_TRUE(session().FormLoadedFlags.MenuPage2Loaded) << "loaded and shown again";
  EXPECT_TRUE(game::MenuPage2::get().visible());
}

TEST_F(Help, VoirCartesOpensTheViewerOnceAndMenuGoesBackToTheMenu) {
  FrmHlpRDXI& help = open();
  h.click("FrmHlpRDXI", "LblMNUops");
  // Setting the item's ink to White first shows that choosing it repaints it Grey.
  help.LblOptns1a(0).setForeColor(White);
  h.click("FrmHlpRDXI", "LblOptns1a", 0);
  EXPECT_FALSE(help.FrameOpsGo.visible());
  EXPECT_EQ(help.LblOptns1a(0).foreColor(), Grey);
  ASSERT_TRUE(session().FormLoadedFlags.FormViewCrdsLoaded);
  auto& viewer = game::FormViewCrds::get();
  EXPECT_TRUE(viewer.visible());
  // The viewer is centred vertically on the screen.
  EXPECT_EQ(viewer.top(), (forms::runtime().screen().height - viewer.height()) / 2) << "centred over the help";
  // Already loaded: nothing but the sub-menu closing.
  h.advance(2500);
  const int at = viewer.ViewerPos;
  h.click("FrmHlpRDXI", "LblMNUops");
  h.click("FrmHlpRDXI", "LblOptns1a", 0);
  EXPECT_FALSE(help.FrameOpsGo.visible());
  EXPECT_EQ(&game::FormViewCrds::get(), &viewer);
  EXPECT_EQ(viewer.ViewerPos, at);

  // Closing the help while the viewer is open leaves the menu hidden; the viewer's close brings it back.
  h.click("FrmHlpRDXI", "ImgCloseHlp");
  EXPECT_FALSE(session().FormLoadedFlags.FrmHlpRDXILoaded);
  EXPECT_FALSE(menu->visible());
  h.click("FormViewCrds", "CmdQuit");
  // The viewer closes 1500 ms after its "S O R T I E", and only then does the menu come back.
  h.advance(1500);
  EXPECT_FALSE(session().FormLoadedFlags.FormViewCrdsLoaded);
  EXPECT_TRUE(menu->visible() && menu->enabled());

  FrmHlpRDXI& again = open();
  h.click("FrmHlpRDXI", "LblMNUops");
  h.click("FrmHlpRDXI", "LblOptns1a", 2);
  EXPECT_FALSE(session().FormLoadedFlags.FrmHlpRDXILoaded) << "MENU closes the help";
  EXPECT_TRUE(menu->visible() && menu->enabled());
  (void)again;
}

TEST_F(Help, ShutDownOnlyClearsItsFlag) {
  FrmHlpRDXI& help = open();
  // While the flag reads "QuitAll", unload clears only the help's loaded flag.
  session().QuitAllFlag = "QuitAll";
  help.unload();
  EXPECT_FALSE(session().FormLoadedFlags.FrmHlpRDXILoaded);
  EXPECT_FALSE(menu->visible()) << "the menu is not brought back while the game shuts down";
  // The flag is cleared so nothing later in the test runs as if the game were shutting down.
  session().QuitAllFlag.clear();
}

TEST_F(Help, TheDecorationRangeFollowsTheSide) {
  struct Row {
    double side;
    int range;
  };
  const Row rows[] = {{800, 66},  {1000, 59}, {1200, 59}, {1400, 59}, {1600, 51}, {1800, 51}, {2000, 51},
                      {2200, 51}, {2400, 44}, {2600, 44}, {2800, 44}, {3000, 44}, {3200, 37}, {3400, 37},
                      {3600, 37}, {3800, 29}, {4000, 29}, {4200, 29}, {4400, 29}, {4600, 21}, {4800, 21},
                      {5000, 21}, {5200, 21}, {5400, 14}, {5600, 14}, {5800, 14}, {6000, 14}, {6200, 6},
                      {6400, 6},  {6600, 6},  {6800, 6},  {7000, 0},  {7200, 0}};
  // The range narrows as the side grows: 800 gives 66, 1000 to 1400 give 59, and 7000 or more give
  // 0.
  for (const Row& r : rows) EXPECT_EQ(game::HelpDecorationRange(r.side), r.range) << r.side;
}

TEST_F(Help, EachJumpDrawsColourPictureSideAndPlaceFromTheChance) {
  // This colour order differs from the one Load uses; colour 1 here is Load's sixth colour.
  const forms::Color colours[10] = {5947892, 349173,   14986160, 32768,    11971504,
                                    16758784, 1804543, 5748725,  15526912, 65280};
  const int pictures[3] = {1, 2, 8};
  struct Row {
    // Judging by the rows, the side is 400 + 200*s with a floor of 800, so s = 12 gives 2800; left
    // is 360 + 100*h and top is 1000 + 100*v, so h = 44 gives 4760.
    int colour, picture, s, h, v;
    int leftDraw;  // for the two widest sides; 0 otherwise
    int hRange;    // the range the position draws come from
    double side, left, top;
  };
  const Row rows[] = {
      {1, 1, 1, 66, 66, 0, 66, 800, 6960, 7600},    // the smallest square, furthest away
      {2, 2, 2, 1, 1, 0, 66, 800, 460, 1100},
      {3, 3, 3, 59, 2, 0, 59, 1000, 6260, 1200},
      {4, 1, 7, 51, 51, 0, 51, 1800, 5460, 6100},
      {5, 2, 12, 44, 3, 0, 44, 2800, 4760, 1300},
      {6, 3, 15, 37, 37, 0, 37, 3400, 4060, 4700},
      {7, 1, 20, 29, 1, 0, 29, 4400, 3260, 1100},
      {8, 2, 23, 21, 21, 0, 21, 5000, 2460, 3100},
      {9, 3, 27, 14, 14, 0, 14, 5800, 1760, 2400},
      {10, 1, 32, 6, 6, 0, 6, 6800, 960, 1600},
      {1, 2, 33, 1, 1, 3, 1, 7000, 600, 1000},
      {2, 3, 33, 1, 1, 1, 1, 7000, 360, 1000},
      {3, 1, 34, 1, 1, 2, 1, 7200, 480, 1000},
  };
  for (const Row& r : rows) {
    // The draws must come in this exact order: colour, picture, s, h, v, then, for the two widest
    // sides only, a left draw out of 3 for 7000 and out of 2 for 7200.
    forms::ScriptedChance chance;
    chance.push(r.colour, 10);
    chance.push(r.picture, 3);
    chance.push(r.s, 34);
    chance.push(r.h, r.hRange);
    chance.push(r.v, r.hRange);
    if (r.leftDraw) chance.push(r.leftDraw, r.side == 7000 ? 3 : 2);
    const game::HelpDecorationStep step = game::DrawHelpDecoration(chance, 1000);
    // No mismatched and no unused draws confirm that DrawHelpDecoration consumed exactly the
    // scripted sequence.
    EXPECT_EQ(chance.mismatches(), std::vector<std::string>{}) << r.s;
    EXPECT_FALSE(chance.pending()) << r.s;
    EXPECT_EQ(step.colour, colours[r.colour - 1]) << r.colour;
    EXPECT_EQ(step.picture, pictures[r.picture - 1]);
    // For the two widest sides the top stays at 1000 and the left comes from the extra draw in
    // 120-twip steps: draw 1 gives 360, draw 2 gives 480 and draw 3 gives 600.
    EXPECT_EQ(step.side, r.side) << r.s;
    EXPECT_EQ(step.left, r.left) << r.s;
    EXPECT_EQ(step.top, r.top) << r.s;
    // The page area runs from 360 to 7815 across and from 1000 to 8455 down.
    EXPECT_LE(step.left + step.side, 360 + 7455) << "within the page area";
    EXPECT_LE(step.top + step.side, 1000 + 7455);
  }
}

TEST_F(Help, TheDecorationJumpsOnItsTimerOnlyWhileTheHelpIsShown) {
  // Picture draw 2 sets the timer to 9000 ms, so at 8999 ms the decoration is still at its Load
  // position.
  FrmHlpRDXI& help = open(2, 1);  // 9000 ms
  h.advance(8999);
  EXPECT_EQ(help.LblGrandz.left(), 3720);
  // The next jump: colour 3, picture Image8, s = 5 (side 1400, range 59), h = 10, v = 20.
  h.scriptDrawAmid(3, 10);
  // Picture draw 3 gives Image8, and colour draw 3 gives the jump table's third colour, 14986160.
  h.scriptDrawAmid(3, 3);
  // Worked through: s = 5 gives a side of 400 + 1000 = 1400, whose range is 59; h = 10 gives left
  // 360 + 1000 = 1360, and v = 20 gives top 1000 + 2000 = 3000.
  h.scriptDrawAmid(5, 34);
  h.scriptDrawAmid(10, 59);
  h.scriptDrawAmid(20, 59);
  // The height is disturbed before the tick to show that the tick sets it back to 8950.
  help.setHeight(9100);
  h.advance(1);
  EXPECT_EQ(help.height(), 8950) << "the tick keeps the height";
  for (forms::Control* c : std::initializer_list<forms::Control*>{&help.LblGrandz, &help.ImgGrandz}) {
    EXPECT_EQ(c->left(), 1360);
    EXPECT_EQ(c->top(), 3000);
    EXPECT_EQ(c->width(), 1400);
    EXPECT_EQ(c->height(), 1400);
    EXPECT_TRUE(c->visible());
  }
  EXPECT_EQ(help.LblGrandz.backColor(), 14986160);
  EXPECT_EQ(help.ImgGrandz.picture(), art::picture("FrmHlpRDXI.Image8"));
  help.hide();
  EXPECT_FALSE(help.TimerGrndsitz.running()) << "no jumps while the help is hidden";
  // Showing the help again restarts the decoration timer.
  help.setVisible(true);
  EXPECT_TRUE(help.TimerGrndsitz.running());
}

// HelpHover is checked as a pure function of a HelpLook; tabInk[0] belongs to "Options", so page
// tab t paints tabInk[t + 1].
TEST(HelpHover, ThePointerStreaksTheTabsAndTheOtherPlacesResetThem) {
  HelpLook rest;
  rest.tabInk.fill(Grey);
  rest.pageTabCaption = {"Débuter", "Pas à Pas", "Jouer", "Exemple", "Séries"};
  rest.itemInk.fill(Grey);
  rest.subtitle = "Ce pas à pas vous guidera pour débuter un match très rapidement !";
  rest.subtitleSize = 12;
  const char* captions[5] = {"Débuter", "Pas à Pas", "Jouer", "Exemple", "Séries"};

  for (int tab = 0; tab < 5; ++tab) {
    HelpLook look = rest;
    look.closeHighlighted = true;
    // Options starts Yellow here to show that a page-tab hover repaints it Grey.
    look.tabInk[0] = Yellow;
    const HelpLook over = game::HelpHover(look, HelpSpot::PageTab, tab, "DEUX");
    for (int i = 0; i < 6; ++i) EXPECT_EQ(over.tabInk[i], i == tab + 1 ? Yellow : Grey) << tab << " " << i;
    // The streak writes the hovered tab's caption into every page-tab caption.
    for (const std::string& c : over.pageTabCaption) EXPECT_EQ(c, captions[tab]) << "the streak";
    EXPECT_TRUE(over.streakOn);
    EXPECT_EQ(over.closeHighlighted, tab != 4) << "only \"Séries\" puts the close box back";
    EXPECT_EQ(over.subtitle, rest.subtitle);

    // Hovering "Options" restores the page-tab captions and lights only itself, while the streak
    // stays on.
    const HelpLook options = game::HelpHover(over, HelpSpot::Options, 0, "DEUX");
    EXPECT_EQ(options.tabInk[0], Yellow);
    for (int i = 1; i < 6; ++i) EXPECT_EQ(options.tabInk[i], Grey);
    EXPECT_EQ(options.pageTabCaption, rest.pageTabCaption) << "captions restored";
    EXPECT_TRUE(options.streakOn);

    // Each of these five spots undoes the streak, hides the sub-menu and repaints every tab and
    // item Grey.
    for (HelpSpot reset : {HelpSpot::Streak, HelpSpot::Title, HelpSpot::Logo, HelpSpot::Form, HelpSpot::PageArea}) {
      HelpLook shown = over;
      shown.subMenuShown = true;
      shown.itemInk[1] = White;
      const HelpLook back = game::HelpHover(shown, reset, 0, "DEUX");
      EXPECT_EQ(back.tabInk, rest.tabInk);
      EXPECT_EQ(back.pageTabCaption, rest.pageTabCaption);
      EXPECT_FALSE(back.streakOn);
      EXPECT_FALSE(back.subMenuShown);
      EXPECT_EQ(back.itemInk, rest.itemInk);
    }
  }

  struct Row {
    HelpSpot spot;
    bool closeBack;
    const char* subtitle;  // nullptr: unchanged
  };
  const Row rows[] = {
      {HelpSpot::Streak, false, nullptr},
      {HelpSpot::Title, false, nullptr},
      {HelpSpot::Logo, true, nullptr},
      {HelpSpot::Form, true, "Pas certain comment jouer au hockey? Vous apprendrez avec ces instructions simples!"},
      {HelpSpot::PageArea, true, "Les instructions du Hockey sont réalistiquement fidèles au jeu actuel !"},
      {HelpSpot::Subtitle, true, "Pas certain comment jouer au hockey? Vous apprendrez avec ces instructions simples!"},
  };
  for (const Row& r : rows) {
    for (const char* word : {"DEUX", "Séries"}) {
      HelpLook look = rest;
      look.closeHighlighted = true;
      const HelpLook after = game::HelpHover(look, r.spot, 0, word);
      EXPECT_EQ(after.closeHighlighted, !r.closeBack) << static_cast<int>(r.spot);
      // Whenever a row has a subtitle, the size becomes 8 even on "Séries"; only the text itself
      // stays unchanged on that page.
      const bool changes = r.subtitle && std::string(word) != "Séries";
      EXPECT_EQ(after.subtitle, changes ? r.subtitle : rest.subtitle) << static_cast<int>(r.spot) << word;
      EXPECT_EQ(after.subtitleSize, r.subtitle ? 8 : 12) << static_cast<int>(r.spot) << word;
    }
  }
  EXPECT_TRUE(game::HelpHover(rest, HelpSpot::CloseBox, 0, "").closeHighlighted);
  // A sub-menu item under the pointer turns White and the other two turn Grey.
  for (int item = 0; item <= 2; ++item) {
    const HelpLook over = game::HelpHover(rest, HelpSpot::SubMenuItem, item, "");
    for (int i = 0; i <= 2; ++i) EXPECT_EQ(over.itemInk[i], i == item ? White : Grey);
  }
}

TEST_F(Help, TheFormWiresTheHoverToItsControls) {
  FrmHlpRDXI& help = open();
  // This tab is "Jouer", so the streak writes "Jouer" into the "Séries" tab and tags LblStreak
  // "On".
  h.moveOver("FrmHlpRDXI", "LblPLAYpge3");
  EXPECT_EQ(help.LblPLAYpge3.foreColor(), Yellow);
  EXPECT_EQ(help.LblPOtop.caption(), "Jouer");
  EXPECT_EQ(help.LblStreak.tag(), "On");
  EXPECT_EQ(captions::clippedCaptions(help), std::vector<std::string>{}) << "the streak";
  for (int tab = 0; tab < 5; ++tab) {
    // Hover is called directly for each tab so every streaked caption is checked for clipping.
    help.Hover(HelpSpot::PageTab, tab);
    EXPECT_EQ(captions::clippedCaptions(help), std::vector<std::string>{}) << tab;
  }
  h.moveOver("FrmHlpRDXI", "ImgCloseHlp");
  // The highlighted close box takes picture B, and the logo hover puts picture A back and ends the
  // streak.
  EXPECT_EQ(help.ImgCloseHlp.picture(), art::picture("FrmPeriod.ImgFermeB"));
  h.moveOver("FrmHlpRDXI", "LblLogoRDX");
  EXPECT_EQ(help.ImgCloseHlp.picture(), art::picture("FrmPeriod.ImgFermeA"));
  EXPECT_EQ(help.LblStreak.tag(), "");
  EXPECT_EQ(help.LblPOtop.caption(), "Séries");
  h.click("FrmHlpRDXI", "LblMNUops");
  h.moveOver("FrmHlpRDXI", "LblOptns1a", 2);
  EXPECT_EQ(help.LblOptns1a(2).foreColor(), White);
  // Moving over the page area hides the sub-menu and sets the page subtitle.
  h.moveOver("FrmHlpRDXI", "ImgLearnWht");
  EXPECT_FALSE(help.FrameOpsGo.visible());
  EXPECT_EQ(help.LblTitreTry.caption(), "Les instructions du Hockey sont réalistiquement fidèles au jeu actuel !");
  EXPECT_EQ(captions::clippedCaptions(help), std::vector<std::string>{});
  h.moveOver("FrmHlpRDXI", "LblTitreTry");
  EXPECT_EQ(help.LblTitreTry.caption(), "Pas certain comment jouer au hockey? Vous apprendrez avec ces instructions simples!");
  EXPECT_EQ(captions::clippedCaptions(help), std::vector<std::string>{});
}

}  // namespace
