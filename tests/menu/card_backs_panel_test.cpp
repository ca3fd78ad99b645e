// The card-back panel: the six backs and their words, the detailed or plain faces (refused on the
// two-sided board), the plain faces' colours, the music switch, and the panel painted from the stores.
#include <gtest/gtest.h>

#include <string>

#include "menu/menu_fixture.h"

namespace {

using game::MenuPage2;
using game::session;
using game::settings;
using menutest::MenuFixture;

// Each test starts with the menu set against the computer and the card-back panel opened by
// clicking LblBckofCrdz, so the panel's controls are already painted before the first check.
struct CardBacksPanel : MenuFixture {
  void SetUp() override {
    MenuFixture::SetUp();
    againstTheComputer();
    h.click("MenuPage2", "LblBckofCrdz");
  }
};

// These are the fore colours of the chosen style label and of the other five; the music switch
// test below uses the same two values the other way round.
constexpr forms::Color StyleChosen = 16744448;
constexpr forms::Color StyleOther = 13278287;

TEST_F(CardBacksPanel, EachStyleChoosesItsCardBack) {
  const char* const words[] = {"IceAge BACK", "Mirror BACK", "PShot BACK", "Recover BACK", "Scores BACK", "REF BACK"};
  // Because the loop counts down, every click after the first moves the choice off the style just
  // checked, so the six-label colour check shows the previous label being repainted as well.
  for (int i = 5; i >= 0; --i) {
    h.click("MenuPage2", "LblCrteDosWht", i);
    EXPECT_EQ(settings().CardBack, words[i]) << i;
    // The preview copies the picture of the hidden sample ImgBckQuel(i) and stays borderless.
    EXPECT_EQ(menu->ImgDosWht.picture(), menu->ImgBckQuel(i).picture()) << i;
    EXPECT_EQ(menu->ImgDosWht.borderStyle(), 0);
    for (int k = 0; k <= 5; ++k)
      EXPECT_EQ(menu->LblCrteDosWht(k).foreColor(), k == i ? StyleChosen : StyleOther) << i << " " << k;
    // Captions count from one, so index 0 reads "STYLE # 1" and index 5 reads "STYLE # 6".
    EXPECT_EQ(menu->LblCrteDosWht(i).caption(), "STYLE # " + std::to_string(i + 1));
  }
  h.click("MenuPage2", "LblCrteDosWht", 3);
  reopen();
  EXPECT_EQ(menu->LblCrteDosWht(3).foreColor(), StyleChosen) << "painted from the store at the next visit";
  EXPECT_EQ(menu->LblCrteDosWht(0).foreColor(), StyleOther);
}

TEST_F(CardBacksPanel, PlainFacesWidenThePanelAndDetailedOnesNarrowItAgain) {
  // Swatch 6 is picked first so the border check after the switch to plain faces has a known
  // swatch to find.
  h.click("MenuPage2", "LblCrtsSM", 6);
  h.click("MenuPage2", "LblFrntCrds", 1);
  EXPECT_TRUE(settings().PlainCardFronts);
  // Plain faces widen the frame from 2295 to 3255, which uncovers the swatch column.
  EXPECT_EQ(menu->FrameCrdBackz.width(), 3255);
  EXPECT_EQ(menu->ImgDosWht.picture(), menu->ImgFrntQuel(1).picture());
  EXPECT_EQ(menu->ImgFrntCrds(1).borderStyle(), 1);
  EXPECT_EQ(menu->ImgFrntCrds(0).borderStyle(), 0);
  // Index 0 is the colour plate, not a swatch, so only indices 1 to 16 take part in the
  // single-border rule.
  for (int k = 1; k <= 16; ++k) EXPECT_EQ(menu->LblCrtsSM(k).borderStyle(), k == 6 ? 1 : 0) << k;
  // The colour plate stands behind the preview, where a plain face shows it.
  const forms::Label& plate = menu->LblCrtsSM(0);
  EXPECT_EQ(plate.left(), 1300);
  EXPECT_EQ(plate.top(), 400);
  EXPECT_EQ(plate.width(), 930);
  EXPECT_EQ(plate.height(), 1620);

  // Going back to detailed faces also resets the swatch to 0 and moves the plate to 2880, out from
  // behind the preview.
  h.click("MenuPage2", "LblFrntCrds", 0);
  EXPECT_FALSE(settings().PlainCardFronts);
  EXPECT_EQ(settings().CardFrontSwatch, 0);
  EXPECT_EQ(menu->FrameCrdBackz.width(), 2295);
  EXPECT_EQ(plate.left(), 2880);
  EXPECT_EQ(menu->ImgDosWht.picture(), menu->ImgFrntQuel(0).picture());
  EXPECT_EQ(menu->ImgFrntCrds(0).borderStyle(), 1);
  EXPECT_EQ(menu->ImgFrntCrds(1).borderStyle(), 0);
}

// In combat mode, hovering either face label shows "n/a" and sets a glow target for it, and clicks
// are refused, so the faces stay detailed and the frame stays narrow.
TEST_F(CardBacksPanel, OnTheTwoSidedBoardTheFacesRefuseAndSayNA) {
  session().CombatMode = true;
  settings().PlainCardFronts = false;
  for (int i = 0; i <= 1; ++i) {
    h.moveOver("MenuPage2", "LblFrntCrds", i);
    EXPECT_EQ(menu->LblFrntCrds(i).toolTipText(), "n/a");
    EXPECT_EQ(session().GlowTarget, i == 0 ? "FrontYes" : "FrontNo");
    EXPECT_EQ(session().GlowStyle, "SilverDwnUpA");
    h.click("MenuPage2", "LblFrntCrds", i);
  }
  EXPECT_FALSE(settings().PlainCardFronts);
  EXPECT_EQ(menu->FrameCrdBackz.width(), 2295);
  // Once combat mode is off, the next hover clears the tooltip again.
  session().CombatMode = false;
  h.moveOver("MenuPage2", "LblFrntCrds", 1);
  EXPECT_EQ(menu->LblFrntCrds(1).toolTipText(), "");
}

TEST_F(CardBacksPanel, EveryFaceSwatchColoursThePlainFaces) {
  const int rgb[16][3] = {{177, 219, 253}, {255, 232, 223}, {211, 254, 254}, {228, 228, 253},
                          {204, 237, 253}, {99, 254, 254},  {211, 232, 253}, {211, 216, 220},
                          {233, 228, 224}, {219, 219, 219}, {238, 243, 251}, {217, 232, 255},
                          {250, 233, 222}, {243, 244, 232}, {241, 221, 209}, {226, 233, 243}};
  h.click("MenuPage2", "LblFrntCrds", 1);
  for (int k = 1; k <= 16; ++k) {
    // Each colour packs blue high and red low; for example, swatch 1 {177, 219, 253} gives
    // 253*65536 + 219*256 + 177 = 16636849.
    const auto colour = static_cast<forms::Color>(rgb[k - 1][2] * 65536 + rgb[k - 1][1] * 256 + rgb[k - 1][0]);
    h.click("MenuPage2", "LblCrtsSM", k);
    EXPECT_EQ(settings().CardFrontSwatch, k);
    EXPECT_EQ(settings().CardPlateColour, colour) << k;
    EXPECT_EQ(menu->LblCrtsSM(0).backColor(), colour) << k;
    EXPECT_EQ(menu->ImgDosWht.picture(), menu->ImgFrntQuel(1).picture());
    for (int j = 1; j <= 16; ++j) EXPECT_EQ(menu->LblCrtsSM(j).borderStyle(), j == k ? 1 : 0) << k << " " << j;
  }
  // Swatch 8 sits seven 360-twip steps below the top row at x 2440, and swatch 9 starts the top
  // row again at x 2860.
  EXPECT_EQ(menu->LblCrtsSM(9).left(), 2860);
  EXPECT_EQ(menu->LblCrtsSM(9).top(), 540);
  EXPECT_EQ(menu->LblCrtsSM(8).left(), 2440);
  EXPECT_EQ(menu->LblCrtsSM(8).top(), 540 + 360 * 7);
  // The last swatch clicked was 16, and the next visit paints its border from the stored setting.
  reopen();
  EXPECT_EQ(menu->LblCrtsSM(16).borderStyle(), 1) << "the plain faces' swatch bordered at the next visit";
}

TEST_F(CardBacksPanel, TheMusicSwitch) {
  // Here the chosen and other colours are swapped compared with the style labels.
  constexpr forms::Color Chosen = 13278287, Other = 16744448;
  // Music is set to playing so that "NON" has a tune to stop.
  session().MusicOn = true;
  h.click("MenuPage2", "BGMonoff", 1);
  EXPECT_TRUE(settings().MusicSwitchedOff);
  EXPECT_FALSE(session().MusicOn);
  EXPECT_EQ(session().MusicContext, game::MusicContextWord::none);
  EXPECT_EQ(menu->BGMonoff(1).foreColor(), Chosen);
  EXPECT_EQ(menu->BGMonoff(0).foreColor(), Other);
  reopen();
  EXPECT_EQ(menu->BGMonoff(1).foreColor(), Chosen) << "painted from the switch at the next visit";
  // The card-back panel is opened again after reopen, the same way SetUp opens it.
  h.click("MenuPage2", "LblBckofCrdz");

  // With this draw, out of 9, the switch-on picks "menucmoll1m7s" as the next tune.
  h.scriptDraw(4, 9);
  h.click("MenuPage2", "BGMonoff", 0);
  EXPECT_FALSE(settings().MusicSwitchedOff);
  EXPECT_TRUE(session().MusicOn);
  EXPECT_EQ(session().NextTune, "menucmoll1m7s");
  EXPECT_EQ(session().MusicContext, game::MusicContextWord::Menu);
  EXPECT_EQ(menu->BGMonoff(0).foreColor(), Chosen);
  EXPECT_EQ(menu->BGMonoff(1).foreColor(), Other);

  // While music plays, "OUI" starts no new tune.
  session().NextTune = "menupre1m16s";
  // The MIDI command count is taken here so the second "OUI" can be shown to send nothing.
  const std::size_t commands = h.midiCommands().size();
  h.click("MenuPage2", "BGMonoff", 0);
  EXPECT_EQ(session().NextTune, "menupre1m16s");
  EXPECT_EQ(h.midiCommands().size(), commands);
}

}  // namespace
