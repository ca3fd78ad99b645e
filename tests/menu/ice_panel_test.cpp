// The ice panel: every ice choice's stores, picture, border and backgrounds, the swatches' colours and
// shimmer bases, the aged ice drawn anew at each click, the goal net moved clear, and a random rink still
// pending when the panel opens, which the menu rink then shows and the match gets.
#include <gtest/gtest.h>

#include <string>

#include "menu/menu_fixture.h"
#include "menu/rink_picture_forms.h"
#include "shared/game_forms.h"
#include "shared/picture_library.h"

namespace {

using game::MenuPage2;
using game::RinkArcEnCiel;
using game::RinkFormAGE;
using game::session;
using game::settings;
using menutest::MenuFixture;

// Every case here opens with the colour panel already shown: the fixture queues the random rink's
// draw, then clicks the button that opens the panel, so the pending rink is drawn before any test
// body runs.
struct IcePanel : MenuFixture {
  void SetUp() override {
    MenuFixture::SetUp();
    h.scriptDraw(1, 10);  // the random rink the panel's opening draws
    h.click("MenuPage2", "LblIceChooze");
  }

  // The ice options that wear a border.
  std::string bordered() {
    std::string out;
    // Only a border style of 1 counts as bordered. Each name gets a trailing blank, so one chosen
    // swatch reads "swatch7 " and an empty string means no option is bordered.
    auto mark = [&out](const forms::Label& l, const std::string& name) {
      if (l.borderStyle() == 1) out += name + " ";
    };
    mark(menu->LblStandrdIce, "aged");
    mark(menu->LblWtrShdeIce, "water");
    // The four white ices are one control array indexed 1 to 4, and the sixteen swatches are
    // another indexed 1 to 16, matching the indices the tests click.
    for (int i = 1; i <= 4; ++i) mark(menu->LblWhtAtoC(i), "white" + std::to_string(i));
    mark(menu->LblCouleurIce, "choice");
    for (int k = 1; k <= 16; ++k) mark(menu->LblColorNumero(k), "swatch" + std::to_string(k));
    return out;
  }
};

TEST_F(IcePanel, EachChoiceSetsTheIceOfTheNextMatch) {
  struct Row {
    const char* option;
    int index;
    int style, whitePick;
    bool aged, water, custom;
    forms::Color colour;
    const char* border;
  };
  // The preset ices take styles 17 to 22, after the sixteen swatch styles. For example, white ice
  // 3 gives style 21 (18 + 3) and white pick 3. Only the swatch row sets the custom colour flag.
  const Row rows[] = {
      {"LblStandrdIce", -1, 17, 0, true, false, false, 16575180, "aged "},
      {"LblWtrShdeIce", -1, 18, 0, false, true, false, 16773846, "water "},
      {"LblWhtAtoC", 1, 19, 1, false, false, false, 16580339, "white1 "},
      {"LblWhtAtoC", 2, 20, 2, false, false, false, 16577751, "white2 "},
      {"LblWhtAtoC", 3, 21, 3, false, false, false, 15988467, "white3 "},
      {"LblWhtAtoC", 4, 22, 4, false, false, false, 16580324, "white4 "},
      {"LblColorNumero", 7, 7, 0, false, false, true, 15849150, "swatch7 "},
  };
  for (const Row& r : rows) {
    // The random-rink tag is set again before every click, so the check below shows that each
    // choice, not only the first, clears the pending random rink.
    session().IceTag = "Pick-Rink";
    // Options without an index (the aged and the water ice) get a scripted draw first, because the
    // aged ice draws its picture anew on each click and the draw must not be left unscripted.
    if (r.index < 0) h.scriptDraw(3, 7);
    h.click("MenuPage2", r.option, r.index);
    const std::string at = std::string(r.option) + " " + std::to_string(r.index);
    const auto& set = settings();
    EXPECT_EQ(set.IceStyle, r.style) << at;
    EXPECT_EQ(set.IceWhitePick, r.whitePick) << at;
    EXPECT_EQ(set.IceAged, r.aged) << at;
    EXPECT_EQ(set.IceWater, r.water) << at;
    EXPECT_EQ(set.IceCustomColour, r.custom) << at;
    EXPECT_EQ(set.RinkColour, r.colour) << at;
    EXPECT_EQ(bordered(), r.border) << at;
    EXPECT_TRUE(session().IceTag.empty()) << at;
    // A custom colour hides the background image and shows the plain colour plate. The team name
    // labels also switch text colours, and the check reads the label colours back as unsigned
    // values.
    EXPECT_EQ(menu->ImgBackMain.visible(), !r.custom) << at;
    EXPECT_EQ(menu->LblArriereColor.visible(), r.custom) << at;
    EXPECT_EQ(menu->LblNmeTeamPyr.foreColor(), r.custom ? 16710643u : 16744448u) << at;
    EXPECT_EQ(menu->LblNmeTeamCom.foreColor(), r.custom ? 16773324u : 5584164u) << at;
  }
}

TEST_F(IcePanel, EachIceShowsItsOwnPictureOnTheMenuRink) {
  // The first value of the scripted draw picks which aged picture is shown: draw 5 gives aged
  // picture 5, and draw 2 below gives picture 2.
  h.scriptDraw(5, 7);
  h.click("MenuPage2", "LblStandrdIce");
  EXPECT_EQ(menu->Image1.picture(), RinkFormAGE::get().ImgGlce(5).picture());
  // The same draw twice gives the same picture again, so the aged ice may repeat rather than
  // always change.
  h.scriptDraw(5, 7);
  h.click("MenuPage2", "LblStandrdIce");
  EXPECT_EQ(menu->Image1.picture(), RinkFormAGE::get().ImgGlce(5).picture()) << "the same one may come again";
  h.scriptDraw(2, 7);
  h.click("MenuPage2", "LblStandrdIce");
  EXPECT_EQ(menu->Image1.picture(), RinkFormAGE::get().ImgGlce(2).picture());
  h.click("MenuPage2", "LblWtrShdeIce");
  EXPECT_EQ(menu->Image1.picture(), RinkArcEnCiel::get().ImgEauGlce.picture());
  for (int i = 1; i <= 4; ++i) {
    h.click("MenuPage2", "LblWhtAtoC", i);
    EXPECT_EQ(menu->Image1.picture(), RinkArcEnCiel::get().ImgMatWht(i).picture()) << i;
  }
  // Every swatch shares a single custom-colour picture; swatch 12 is just one of them.
  h.click("MenuPage2", "LblColorNumero", 12);
  EXPECT_EQ(menu->Image1.picture(), RinkArcEnCiel::get().ImgCHXGlce.picture());
}

TEST_F(IcePanel, EverySwatchGivesItsColourAndTheBaseOfItsShimmer) {
  struct Row {
    int swatch;
    forms::Color colour;
    int red, green, blue;
  };
  const Row rows[] = {
      {1, 16710643, 150, 247, 255}, {2, 16510137, 165, 236, 251},  {3, 16643289, 197, 244, 253},
      {4, 16575936, 172, 237, 252}, {5, 16576984, 173, 249, 253},  {6, 16773324, 134, 244, 252},
      {7, 15849150, 170, 214, 241}, {8, 16772565, 193, 237, 255},  {9, 16640458, 182, 233, 253},
      {10, 14677241, 215, 244, 223}, {11, 16771024, 188, 231, 255}, {12, 16054527, 215, 248, 244},
      {13, 12632256, 172, 192, 192}, {14, 11908533, 161, 181, 181}, {15, 15785162, 215, 228, 209},
      {16, 16710123, 215, 249, 254},
  };
  for (const Row& r : rows) {
    h.click("MenuPage2", "LblColorNumero", r.swatch);
    const auto& set = settings();
    EXPECT_EQ(menu->LblColorNumero(r.swatch).backColor(), r.colour) << r.swatch;
    // A swatch's number is its ice style, for example swatch 7 gives style 7. The shimmer bases
    // are stored per swatch as separate red, green and blue values.
    EXPECT_EQ(set.IceStyle, r.swatch);
    EXPECT_EQ(set.RinkColour, r.colour) << r.swatch;
    EXPECT_EQ(menu->LblArriereColor.backColor(), r.colour) << r.swatch;
    EXPECT_EQ(set.ShimmerRed, r.red) << r.swatch;
    EXPECT_EQ(set.ShimmerGreen, r.green) << r.swatch;
    EXPECT_EQ(set.ShimmerBlue, r.blue) << r.swatch;
  }
  EXPECT_EQ(menu->LblColorNumero(13).toolTipText(), "Nite Hockey");
  for (int k : {14, 15, 16}) EXPECT_EQ(menu->LblColorNumero(k).toolTipText(), "Nite Hockey 2") << k;
  // The swatches sit in two rows of eight, 300 apart. Swatch 8 ends the first row at 60 + 300 × 7
  // = 2160, and swatch 9 starts the second row at left 60, 285 lower.
  EXPECT_EQ(menu->LblColorNumero(9).left(), 60);
  EXPECT_EQ(menu->LblColorNumero(9).top(), 3165);
  EXPECT_EQ(menu->LblColorNumero(8).left(), 60 + 300 * 7);
  EXPECT_EQ(menu->LblColorNumero(8).top(), 2880);
}

TEST_F(IcePanel, ASwatchAfterTheWaterIceLeavesTheSwatchAloneChosen) {
  h.click("MenuPage2", "LblWtrShdeIce");
  // A swatch chosen after the water ice clears the water flag, so only one option keeps a border.
  h.click("MenuPage2", "LblColorNumero", 3);
  EXPECT_FALSE(settings().IceWater);
  EXPECT_EQ(bordered(), "swatch3 ");
  // Back to a white ice, the background comes back and the colour plate goes.
  h.click("MenuPage2", "LblWhtAtoC", 3);
  EXPECT_FALSE(settings().IceCustomColour);
  EXPECT_EQ(bordered(), "white3 ");
  EXPECT_TRUE(menu->ImgBackMain.visible());
  EXPECT_FALSE(menu->LblArriereColor.visible());
}

TEST_F(IcePanel, TheGoalNetOfThePuckExampleStandsClearOfTheNewIce) {
  struct Row {
    const char* option;
    int index;
    double before, left, top;
  };
  const Row rows[] = {
      {"LblWtrShdeIce", -1, 1000, 630, 1960},  {"LblWtrShdeIce", -1, 6000, 7200, 1960},
      {"LblWhtAtoC", 2, 1000, 630, 1960},      {"LblColorNumero", 4, 1000, 640, 1940},
      {"LblColorNumero", 4, 5200, 7200, 1940}, {"LblStandrdIce", -1, 1000, 640, 1960},
  };
  for (const Row& r : rows) {
    // The net starts at the left or the right of the form, 100 from the top. From the left it
    // lands at 630 or 640; from the right (6000 or 5200) it lands at 7200. Its top becomes 1960,
    // or 1940 for a swatch.
    menu->ImgEGvrai.move(r.before, 100);
    menu->ImgEGvrai.setVisible(true);
    h.click("MenuPage2", r.option, r.index);
    EXPECT_EQ(menu->ImgEGvrai.left(), r.left) << r.option << " from " << r.before;
    EXPECT_EQ(menu->ImgEGvrai.top(), r.top) << r.option << " from " << r.before;
  }
  // A hidden net is not moved at all by a new ice choice.
  menu->ImgEGvrai.setVisible(false);
  menu->ImgEGvrai.move(1000, 100);
  h.click("MenuPage2", "LblWtrShdeIce");
  EXPECT_EQ(menu->ImgEGvrai.left(), 1000) << "a hidden net stays";
}

TEST_F(IcePanel, FaitesVotreChoixPutsThePanelBack) {
  menu->FrameIceColor.move(100, 100, 500, 500);
  // The frame is first moved out of place, so these checks show that clicking the choice label
  // restores its fixed position and size.
  h.click("MenuPage2", "LblCouleurIce");
  EXPECT_EQ(menu->FrameIceColor.left(), 3020);
  EXPECT_EQ(menu->FrameIceColor.top(), 630);
  EXPECT_EQ(menu->FrameIceColor.width(), 2415);
  EXPECT_EQ(menu->FrameIceColor.height(), 3375);
}

// The ice chosen survives a visit of the menu only in the picture forms still loaded; the panel is
// painted from the stores.
TEST_F(IcePanel, TheNextVisitBordersTheIceTheLoadLeaves) {
  h.click("MenuPage2", "LblColorNumero", 5);
  // The menu and the water-ice form are unloaded, while the aged-ice form stays loaded. The menu
  // shown again therefore borders the aged ice and paints aged picture 1.
  menu->unload();
  RinkArcEnCiel::get().unload();
  session().NextTune = "menucar1m6s";
  h.scriptDraw(1, 9);
  game::menuScreens().ShowMenu();
  // The menu pointer is fetched again because the form was unloaded and shown anew.
  menu = &MenuPage2::get();
  EXPECT_EQ(bordered(), "aged ") << "only the aged-ice form is still loaded";
  EXPECT_TRUE(menu->ImgBackMain.visible());
  EXPECT_EQ(menu->Image1.picture(), RinkFormAGE::get().ImgGlce(1).picture());
}

// The first start and a start after an ended or cancelled match alike keep only the picture form the
// chosen ice needs.
TEST_F(IcePanel, TheStartKeepsOnlyThePictureFormTheIceNeeds) {
  struct Row {
    bool pending;
    const char* option;
    int index;
    bool waterKept, agedKept;
  };
  const Row rows[] = {
      {false, "LblStandrdIce", -1, false, true}, {false, "LblWhtAtoC", 1, true, false},
      {true, "LblStandrdIce", -1, false, true},  {true, "LblColorNumero", 2, true, false},
  };
  for (const Row& r : rows) {
    // A start in an earlier row unloads the menu, so the next row shows it again with both picture
    // forms unloaded first.
    if (!session().FormLoadedFlags.MenuPage2Loaded) {
      RinkFormAGE::get().unload();
      RinkArcEnCiel::get().unload();
      session().NextTune = "menucar1m6s";
      h.scriptDraw(1, 9);
      game::menuScreens().ShowMenu();
      menu = &MenuPage2::get();
    }
    // A draw is queued only while the random rink is still pending, since opening the panel then
    // draws it.
    if (!session().IceTag.empty()) h.scriptDraw(1, 10);
    h.click("MenuPage2", "LblIceChooze");
    if (r.index < 0) h.scriptDraw(1, 7);
    h.click("MenuPage2", r.option, r.index);
    // A true value makes the start behave as one after an ended or cancelled match; false is the
    // first start.
    session().NewGamePending = r.pending;
    againstTheComputer();
    menu->TxtNamePlyr.setText("Les Castors");
    menu->Combo1.setText("Essoreurs");
    menu->Combo1.setVisible(true);
    // A count-down left loaded by an earlier row is unloaded before each start.
    if (auto* cd = game::FindForm(game::GameForm::FormCountDown); cd && cd->loaded()) cd->unload();
    h.click("MenuPage2", "LblChoiceNG");
    const std::string at = std::string(r.option) + (r.pending ? " after a match" : " first");
    EXPECT_FALSE(session().FormLoadedFlags.MenuPage2Loaded) << at;
    EXPECT_EQ(session().FormLoadedFlags.RinkArcEnCielLoaded, r.waterKept) << at;
    EXPECT_EQ(session().FormLoadedFlags.RinkFormAGELoaded, r.agedKept) << at;
    // The ice picture the match gets comes from the kept form: aged picture 1, white picture 1, or
    // the custom-colour picture for a swatch.
    EXPECT_EQ(game::library::Ice(), r.agedKept ? RinkFormAGE::get().ImgGlce(1).picture()
                                               : r.index == 1 ? RinkArcEnCiel::get().ImgMatWht(1).picture()
                                                              : RinkArcEnCiel::get().ImgCHXGlce.picture())
        << at;
  }
}

}  // namespace

namespace {

using RandomRinkAtThePanel = MenuFixture;

// The panel's opening draws the pending random rink: the menu rink shows it, its option is bordered, and
// " Nouveau MATCH" gives the match that same rink, its colour and style agreeing.
TEST_F(RandomRinkAtThePanel, ThePanelShowsTheDrawnRinkAndTheMatchGetsIt) {
  struct Row {
    int draw;
    const char* border;
    int style;
    forms::Color colour;
  };
  const Row rows[] = {{6, "water ", 18, 16773846}, {3, "white3 ", 21, 15988467}};
  for (const Row& r : rows) {
    // Both picture forms are unloaded when present, so each drawn rink starts with neither form
    // loaded.
    if (RinkArcEnCiel::exists()) RinkArcEnCiel::get().unload();
    if (RinkFormAGE::exists()) RinkFormAGE::get().unload();
    reopen();
    // Reopening the menu leaves the random rink pending under this tag, and the panel's opening
    // must clear it.
    ASSERT_EQ(session().IceTag, "Pick-Rink");
    // Draw 6 gives the water ice (style 18) and draw 3 gives white ice 3 (style 21), as the rows
    // list.
    h.scriptDraw(r.draw, 10);
    h.click("MenuPage2", "LblIceChooze");
    EXPECT_TRUE(session().IceTag.empty());
    EXPECT_EQ(settings().IceStyle, r.style);
    EXPECT_EQ(settings().RinkColour, r.colour);
    const forms::Picture drawn = game::library::Ice();
    EXPECT_EQ(menu->Image1.picture(), drawn) << r.draw;
    std::string border;
    if (menu->LblWtrShdeIce.borderStyle() == 1) border += "water ";
    for (int i = 1; i <= 4; ++i)
      if (menu->LblWhtAtoC(i).borderStyle() == 1) border += "white" + std::to_string(i) + " ";
    EXPECT_EQ(border, r.border) << r.draw;
  }
  // After the loop, white ice 3 from the last row is the drawn rink. The match started after
  // closing the panel must get that same picture, along with style 21 and its colour.
  h.click("MenuPage2", "ImgFinCouleur");
  const forms::Picture shown = menu->Image1.picture();
  menu->TxtNamePlyr.setText("Les Castors");
  menu->Combo1.setText("Essoreurs");
  h.click("MenuPage2", "LblChoiceNG");
  EXPECT_EQ(game::library::Ice(), shown);
  EXPECT_EQ(settings().IceStyle, 21);
  EXPECT_EQ(settings().RinkColour, 15988467u);
}

}  // namespace
