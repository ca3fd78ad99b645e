// The menu under the pointer and the menu left alone: the row's entries and their typing, the colours and
// tooltips, the close boxes, the quick circles' marker, the siren's hold, and the decorations that run on
// their own (title, rim light, example puck, flash, skins) and rest while the menu is hidden.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "art/catalogue.h"
#include "menu/menu_fixture.h"
#include "platform/qt/qt_platform.h"
#include "shared/game_forms.h"
#include "support/captions.h"
#include "support/contrast.h"
#include "support/presses.h"

namespace {

using game::MenuPage2;
using game::session;
using menutest::MenuFixture;

using MenuHover = MenuFixture;

constexpr forms::Color Rest = 12950136;
constexpr forms::Color Hovered = 8080949;
constexpr forms::Color CornerRest = 16308623;

// The pointer moved over a control of the menu, wherever it lies.
void over(MenuPage2& m, const char* name, int index = -1) {
  static_cast<forms::Control*>(m.find(name, index))->fireMouseMove({});
}

std::string row(const MenuPage2& m) {
  return m.LblJeuInstr.caption() + "|" + m.LblIceChooze.caption() + "|" + m.LblPyrName.caption() + "|" +
         m.LblBckofCrdz.caption() + "|" + m.LblCardTbl.caption();
}

TEST_F(MenuHover, ARowEntryLendsItsTextToTheRowAndTheTitleBarGivesItBack) {
  struct Row {
    const char* entry;
    const char* captions;
  };
  const Row rows[] = {
      {"LblPyrName", "Instructions|NOM ÉQUIPES|NOM ÉQUIPES|NOM ÉQUIPES|NOM ÉQUIPES"},
      {"LblIceChooze", "Instructions|Patinoire Choix|Patinoire Choix|Patinoire Choix|Patinoire Choix"},
      {"LblBckofCrdz", "Instructions|Dos de Cartes|Dos de Cartes|Dos de Cartes|Dos de Cartes"},
      {"LblJeuInstr", "Instructions|Instructions|Instructions|Instructions|Instructions"},
      {"LblCardTbl", "Instructions|Liste de Cartes|Liste de Cartes|Liste de Cartes|Liste de Cartes"},
  };
  const std::string design = "Instructions|Patinoire Choix|NOM ÉQUIPES|Dos de Cartes|Liste de Cartes";
  for (const Row& r : rows) {
    h.moveOver("MenuPage2", r.entry);
    EXPECT_EQ(row(*menu), r.captions) << r.entry;
    EXPECT_TRUE(menu->TimerMnueHlte.enabled()) << r.entry;
    for (const char* e : {"LblJeuInstr", "LblIceChooze", "LblPyrName", "LblBckofCrdz", "LblCardTbl"}) {
      const auto& entry = static_cast<forms::Label&>(h.control("MenuPage2", e));
      const bool pointed = std::string(e) == r.entry;
      EXPECT_EQ(entry.foreColor(), pointed ? Hovered : Rest) << r.entry << " " << e;
      // The pointed entry's dark blue stands on a pale plate of its own; the others on the row's black.
      EXPECT_EQ(entry.transparent(), !pointed) << r.entry << " " << e;
      if (pointed) {
        EXPECT_GE(contrast::ratio(contrast::luminanceOf(Hovered), contrast::luminanceOf(entry.backColor())),
                  contrast::BodyText)
            << r.entry;
      }
    }
  }
  for (const char* away : {"LblPeriodTtl", "Frame1", "ImgBackMain"}) {
    h.moveOver("MenuPage2", "LblBckofCrdz");
    over(*menu, away);
    EXPECT_EQ(row(*menu), design) << away;
    EXPECT_FALSE(menu->TimerMnueHlte.enabled()) << away;
    EXPECT_EQ(menu->LblBckofCrdz.foreColor(), Rest) << away;
    EXPECT_TRUE(menu->LblBckofCrdz.transparent()) << away;
  }
}

TEST_F(MenuHover, TheHoveredEntryRetypesItselfAsTheStreakSwings) {
  // Fresh from its load the streak stands at 0, rising: "NOM ÉQUIPES" gets a letter every 150 ms from 60.
  h.moveOver("MenuPage2", "LblPyrName");
  h.advance(150);
  EXPECT_EQ(menu->LblPyrName.caption(), "N");
  h.advance(450);
  EXPECT_EQ(menu->LblPyrName.caption(), "NOM É");
  h.renderPng(*menu, "menu_row_typing");
  h.advance(30 * 50 - 600);
  EXPECT_EQ(menu->LblPyrName.caption(), "NOM ÉQUIPES");
  EXPECT_EQ(menu->LblStreak.top(), 600);
  // Moving on to "Dos de Cartes" while rising: no letter until the swing has turned and falls to 660.
  h.moveOver("MenuPage2", "LblBckofCrdz");
  h.advance((1000 - 600) / 20 * 50 + (1000 - 680) / 20 * 50);
  EXPECT_EQ(menu->LblBckofCrdz.caption(), "Dos de Cartes");
  h.advance(50);
  EXPECT_EQ(menu->LblBckofCrdz.caption(), "D");
  // The streak keeps its place over a stop.
  menu->LblPeriodTtl_MouseMove();
  const double stopped = menu->LblStreak.top();
  h.advance(1000);
  EXPECT_EQ(menu->LblStreak.top(), stopped);
  EXPECT_FALSE(menu->LblStreak.visible());
}

// While the pointed entry retypes itself it keeps its place and size: a click on the rest of its word, where
// no letter stands yet, still reaches it.
TEST_F(MenuHover, AnEntryTakesAClickOnItsWholeWordWhileItRetypes) {
  struct Row {
    const char* entry;
    double left, top, width, height;
    std::function<bool(const MenuPage2&)> opened;
  };
  const Row rows[] = {
      {"LblIceChooze", 2000, 340, 1360, 255, [](const MenuPage2& m) { return m.FrameIceColor.visible(); }},
      {"LblPyrName", 3600, 340, 1360, 255, [](const MenuPage2& m) { return m.TxtNamePlyr.visible(); }},
      {"LblBckofCrdz", 5460, 340, 1360, 255, [](const MenuPage2& m) { return m.FrameCrdBackz.visible(); }},
      {"LblCardTbl", 7080, 340, 1360, 255, [](const MenuPage2&) { return session().FormLoadedFlags.FormViewCrdsLoaded; }},
      {"LblJeuInstr", 700, 340, 1000, 255, [](const MenuPage2&) { return session().FormLoadedFlags.FrmHlpRDXILoaded; }},
  };
  for (const Row& r : rows) {
    if (forms::Form* viewer = game::FindForm(game::GameForm::FormViewCrds); viewer && viewer->loaded()) viewer->unload();
    reopen();
    auto& entry = static_cast<forms::Label&>(h.control("MenuPage2", r.entry));
    const captions::CaptionLayout whole = captions::layoutOf(entry);
    EXPECT_LE(whole.text.width, whole.room.width + 0.5) << r.entry << " reads whole";
    EXPECT_LE(whole.text.height, whole.room.height + 0.5) << r.entry << " reads whole";
    const auto on = harness::PointOnTop(h.rt(), entry);
    ASSERT_TRUE(on) << r.entry;
    harness::Perform(h.rt(), harness::Gesture::MoveOver, *on);
    // A swing at most, until the entry shows its first letter alone.
    for (int tick = 0; tick < 120 && entry.caption().size() != 1; ++tick) h.advance(50);
    ASSERT_EQ(entry.caption().size(), 1u) << r.entry;
    EXPECT_EQ(entry.left(), r.left) << r.entry;
    EXPECT_EQ(entry.top(), r.top) << r.entry;
    EXPECT_EQ(entry.width(), r.width) << r.entry;
    EXPECT_EQ(entry.height(), r.height) << r.entry;
    // Where the end of the word stands once typed.
    const forms::RectF form = menu->rectOnScreen();
    const harness::ScreenPoint wordEnd{form.x + (r.left + 0.85 * r.width) / forms::TwipsPerPixel,
                                       form.y + (r.top + 0.5 * r.height) / forms::TwipsPerPixel};
    harness::Perform(h.rt(), harness::Gesture::Click, wordEnd);
    EXPECT_TRUE(r.opened(*menu)) << r.entry << " missed the click";
  }
}

TEST_F(MenuHover, PasAPasKeepsItsTooltipUntilAControlThatClearsIt) {
  menu->LblPasaPas_MouseMove();
  EXPECT_EQ(menu->LblPasaPas.toolTipText(), "Début simple");
  EXPECT_EQ(menu->LblPasaPas.foreColor(), 13278287u);
  for (const char* keeps : {"LabelDZOZcircles", "LblChoiceNG", "LblPyrName", "LblJeuInstr"}) {
    over(*menu, keeps, std::string(keeps) == "LabelDZOZcircles" ? 2 : -1);
    EXPECT_EQ(menu->LblPasaPas.toolTipText(), "Début simple") << keeps;
  }
  for (const char* clears : {"LblXtraz", "LblAbout", "LblQuitGame", "LblCardTbl", "Frame1", "ImgBackMain", "Image1"}) {
    menu->LblPasaPas_MouseMove();
    over(*menu, clears);
    EXPECT_EQ(menu->LblPasaPas.toolTipText(), "") << clears;
    EXPECT_EQ(menu->LblPasaPas.foreColor(), CornerRest) << clears;
  }
  EXPECT_EQ(menu->LblXtraz.foreColor(), CornerRest);
  menu->LblXtraz_MouseMove();
  EXPECT_EQ(menu->LblXtraz.foreColor(), Rest);
  menu->LblQuitGame_MouseMove();
  EXPECT_EQ(menu->LblQuitGame.foreColor(), Hovered);
}

// Under the pointer the big buttons glow light enough for their dark words: through every frame of their
// glow, the rendered menu under " Nouveau MATCH" stands 4.5:1 from its black, and under " Voir Séries" from
// its navy.
TEST_F(MenuHover, TheGlowingButtonsKeepTheirDarkWordsLegible) {
  struct Button {
    forms::Label* caption;
    forms::Color ink;
  };
  const Button buttons[] = {{&menu->LblChoiceNG, forms::colors::Black}, {&menu->LblVwCrdz, 0x007B4E35}};
  for (const Button& b : buttons) {
    forms::Label& caption = *b.caption;
    caption.setVisible(true);
    menu->ImgVCE(caption.name() == "LblChoiceNG" ? 1 : 0).setVisible(true);
    const auto at = harness::PointOnTop(h.rt(), caption);
    ASSERT_TRUE(at) << caption.name();
    harness::Perform(h.rt(), harness::Gesture::MoveOver, *at);
    const captions::CaptionLayout c = captions::layoutOf(caption);
    const double left = c.room.x + (c.room.width - c.text.width) / 2;
    for (int tick = 1; tick <= 8; ++tick) {
      h.advance(80);
      // What lies under the words: the menu drawn without them.
      caption.setVisible(false);
      const forms::Bitmap shot = platform::qt::renderForm(*menu);
      caption.setVisible(true);
      std::vector<std::uint32_t> under;
      for (int y = static_cast<int>(c.room.y); y < static_cast<int>(c.room.y + c.text.height); ++y)
        for (int x = static_cast<int>(left); x < static_cast<int>(left + c.text.width); ++x)
          under.push_back(shot.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(shot.width) +
                                      static_cast<std::size_t>(x)]);
      const contrast::Reading r = contrast::read(contrast::luminanceOf(b.ink), under);
      EXPECT_GE(r.mean, contrast::BodyText) << caption.name() << ", glow tick " << tick;
      EXPECT_GE(r.worstTenth, contrast::LargeText) << caption.name() << ", glow tick " << tick;
    }
  }
}

TEST_F(MenuHover, ButtonsGlowAndTheRinkPutsEverythingBack) {
  h.moveOver("MenuPage2", "LblChoiceNG");
  EXPECT_EQ(session().GlowTarget, "NewGame");
  EXPECT_EQ(session().GlowStyle, "BluDwnUpFA");
  EXPECT_EQ(menu->LblWarnNA.tag(), "ReadySiren");
  h.moveOver("MenuPage2", "LblVwCrdz");
  EXPECT_EQ(session().GlowTarget, "ViewCards");
  EXPECT_EQ(session().GlowStyle, "BluFA");
  EXPECT_EQ(menu->LblWarnNA.tag(), "ReadySiren") << "only the rink lifts the hold";
  menu->LabelDZOZcircles_MouseMove(1);
  EXPECT_TRUE(menu->ShapeDZOZChosen.visible());
  EXPECT_EQ(menu->ShapeDZOZChosen.left(), menu->LabelDZOZcircles(1).left());
  EXPECT_EQ(menu->ShapeDZOZChosen.top(), menu->LabelDZOZcircles(1).top());
  menu->LblPeriodTtl_Click();
  menu->Image1_MouseMove();
  EXPECT_EQ(session().GlowTarget, "ExitGame");
  EXPECT_EQ(session().GlowStyle, "SUNfrm");
  EXPECT_EQ(menu->LblWarnNA.tag(), "");
  EXPECT_FALSE(menu->ShapeDZOZChosen.visible());
  EXPECT_TRUE(menu->LblBckofCrdz.visible());
  EXPECT_TRUE(menu->LblIceChooze.visible());
  for (int i = 0; i <= 1; ++i) EXPECT_EQ(menu->ImgVCE(i).picture(), art::picture("MenuPage2.ImgVCE", i)) << i;
  // A visible goal net goes away with its exit and "Pas à Pas" under a button.
  menu->ImgEGvrai.setVisible(true);
  menu->LblXitVrai.setVisible(true);
  menu->LblVwCrdz_MouseMove();
  EXPECT_FALSE(menu->ImgEGvrai.visible());
  EXPECT_FALSE(menu->LblXitVrai.visible());
  EXPECT_FALSE(menu->LblPasaPas.visible());
}

TEST_F(MenuHover, CloseBoxesLightUnderThePointerUntilTheirPanelOrTheRink) {
  const forms::Picture lit = art::picture("FrmPeriod.ImgFermeB");
  const forms::Picture out = art::picture("FrmPeriod.ImgFermeA");
  struct Row {
    const char* open;
    const char* box;
    const char* title;
    const char* skin;
  };
  const Row rows[] = {{"LblIceChooze", "ImgFinCouleur", "LblIceTitle", "ImgSKINice"},
                      {"LblBckofCrdz", "ImgDosSorty", "LblBacksTitle", "ImgSkinCrdBcks"},
                      {"LblXtraz", "ImgXtrazVar", "LblOptionsTitle", "ImgSkinOPS"}};
  for (const Row& r : rows) {
    h.click("MenuPage2", r.open);
    auto& box = static_cast<forms::Image&>(h.control("MenuPage2", r.box));
    for (const char* away : {r.title, r.skin, "Image1"}) {
      over(*menu, r.box);
      EXPECT_EQ(box.picture(), lit) << r.box;
      over(*menu, away);
      EXPECT_EQ(box.picture(), out) << r.box << " " << away;
    }
  }
  menu->LabelGetVer_MouseMove();
  EXPECT_EQ(menu->LabelGetVer.foreColor(), 16711680u);
  menu->ImgNow_MouseMove();
  EXPECT_EQ(menu->LabelGetVer.foreColor(), Hovered);
}

// Left alone: the title black for 6.2 s, the first rim sweep at 8 s along the top boards, the first example
// at 10 s shot at the right-hand goal, which the net, the exit and the siren greet once.
TEST_F(MenuHover, TheMenuLeftAloneRunsItsDecorations) {
  ASSERT_TRUE(session().PlayGoesOn);
  EXPECT_EQ(menu->TimerRDXcolor.tag(), "GO");
  h.advance(6190);
  EXPECT_EQ(menu->LblPeriodTtl2.foreColor(), forms::colors::Black);
  h.advance(20);
  EXPECT_NE(menu->LblPeriodTtl2.foreColor(), forms::colors::Black);
  EXPECT_FALSE(menu->ShapeRim.visible());
  h.advance(100);
  h.renderPng(*menu, "menu_title_fading");
  h.advance(8000 - 6310);
  EXPECT_TRUE(menu->ShapeRim.visible());
  EXPECT_EQ(menu->ShapeRim.top(), 500);
  EXPECT_FALSE(menu->Image2Xample.visible());
  const std::size_t sounds = h.sounds().size();
  h.advance(2000);
  EXPECT_TRUE(menu->Image2Xample.visible());
  EXPECT_EQ(menu->ShpePuckXample2.left(), 6020);
  h.advance(300);
  h.renderPng(*menu, "menu_example_shot");
  h.advance(900);
  h.renderPng(*menu, "menu_example_goal");
  EXPECT_TRUE(menu->ImgEGvrai.visible());
  EXPECT_EQ(menu->ImgEGvrai.tag(), "LeftGoal");
  EXPECT_TRUE(menu->LblXitVrai.visible());
  EXPECT_FALSE(menu->ShpePuckXample2.visible());
  int sirens = 0;
  for (std::size_t i = sounds; i < h.sounds().size(); ++i) sirens += h.sounds()[i] == "PokPSTxxx" ? 1 : 0;
  EXPECT_EQ(sirens, 1);
  EXPECT_EQ(menu->XampleWay, "RLeft");
  // The glow waves the net on show, with the sun frames of its side, and leaves a hidden one alone.
  const forms::Picture first = menu->ImgEGvrai.picture();
  h.advance(160);
  EXPECT_NE(menu->ImgEGvrai.picture(), first);
  menu->ImgEGvrai.setVisible(false);
  const forms::Picture hidden = menu->ImgEGvrai.picture();
  h.advance(400);
  EXPECT_EQ(menu->ImgEGvrai.picture(), hidden);
  menu->ImgEGvrai.setVisible(true);
  // The next example, 4 s after the puck reached its end, starts from the other side.
  h.advance(3440);
  EXPECT_TRUE(menu->Image2Xample.visible());
  EXPECT_FALSE(menu->ImgEGvrai.visible());
  EXPECT_EQ(menu->Image2Xample.left(), 2275);
}

TEST_F(MenuHover, TheNetStaysAwayWhileTheNewMatchButtonIsPointedAt) {
  menu->LblChoiceNG_MouseMove();
  const std::size_t sounds = h.sounds().size();
  h.advance(12000);
  EXPECT_FALSE(menu->ImgEGvrai.visible());
  EXPECT_FALSE(menu->Image2Xample.visible()) << "the puck has scored";
  for (std::size_t i = sounds; i < h.sounds().size(); ++i) EXPECT_NE(h.sounds()[i], "PokPSTxxx");
}

TEST_F(MenuHover, DecorationsRestWhileTheMenuIsHidden) {
  h.advance(10100);
  ASSERT_TRUE(menu->Timer2.enabled());
  const double puck = menu->ShpePuckXample2.left();
  menu->hide();
  for (forms::Timer* t : {&menu->TimerRDXcolor, &menu->TimerRimPS, &menu->Timer3Xample, &menu->Timer2})
    EXPECT_FALSE(t->running()) << t->name();
  h.advance(30000);
  EXPECT_EQ(menu->ShpePuckXample2.left(), puck);
  menu->show();
  EXPECT_TRUE(menu->TimerRDXcolor.running());
  EXPECT_TRUE(menu->TimerRimPS.running());
  EXPECT_TRUE(menu->Timer2.running());
  h.advance(150);
  EXPECT_NE(menu->ShpePuckXample2.left(), puck);
}

// Nobody at the menu for a minute: the decorations rest between two of their cycles, the net put away, and
// the first move of the pointer wakes them.
TEST_F(MenuHover, DecorationsRestAMinuteAfterThePointerLastMoved) {
  menu->Combo1.setText("Essoreurs");
  menu->Combo1_Click();
  h.advance(75000);
  for (forms::Timer* t : {&menu->TimerRDXcolor, &menu->TimerCaVa, &menu->TimerRimPS, &menu->TimerShowRim,
                          &menu->Timer3Xample, &menu->Timer2})
    EXPECT_FALSE(t->running()) << t->name();
  EXPECT_FALSE(menu->ImgEGvrai.visible());
  EXPECT_FALSE(menu->ShpePuckXample2.visible()) << "no shot hangs in the air";
  const std::size_t armed = h.rt().scheduler().armedCount();
  h.advance(60000);
  EXPECT_EQ(h.rt().scheduler().armedCount(), armed);
  h.moveOver("MenuPage2", "Image1");
  for (forms::Timer* t : {&menu->TimerRDXcolor, &menu->TimerCaVa, &menu->TimerRimPS, &menu->Timer3Xample})
    EXPECT_TRUE(t->running()) << t->name();
  h.advance(4150);
  EXPECT_TRUE(menu->Image2Xample.visible()) << "the next example";
}

TEST_F(MenuHover, AComputerTeamChosenMakesNewMatchFlash) {
  EXPECT_FALSE(menu->TimerCaVa.enabled());
  menu->Combo1.setText("Essoreurs");
  menu->Combo1_Click();
  ASSERT_TRUE(menu->TimerCaVa.enabled());
  h.scriptDrawAmid(12, 18);
  h.advance(300);
  EXPECT_EQ(menu->LblChoiceNG.foreColor(), 16777215u);
  h.advance(300);
  EXPECT_EQ(menu->LblChoiceNG.foreColor(), forms::colors::Black);
  h.advance(1700);
  EXPECT_NE(menu->LblChoiceNG.foreColor(), forms::colors::Black);
}

TEST_F(MenuHover, TheOpenPanelsSkinFlashesAndRestsOnceClosed) {
  h.click("MenuPage2", "LblXtraz");
  ASSERT_TRUE(menu->TimerSkin.enabled());
  const forms::Picture flash = menu->ImgSkin1b.picture();
  h.advance(2000);
  EXPECT_EQ(menu->ImgSkinOPS.picture(), flash);
  h.renderPng(*menu, "menu_options_skin_flash");
  h.advance(500);
  EXPECT_EQ(menu->ImgSkinOPS.picture(), menu->ImgSkin1a.picture());
  h.advance(2000);
  EXPECT_EQ(menu->ImgSkinOPS.picture(), flash);
  menu->ImgXtrazVar_Click();
  h.advance(500);
  EXPECT_FALSE(menu->TimerSkin.enabled());
  EXPECT_EQ(menu->ImgSkinOPS.picture(), flash) << "the skin keeps the picture it showed";
}

// With several panels open (the quick circles leave the others up), the first in the order ice, card
// backs, options flashes its skin and the others rest; with none open the flashing stops.
TEST_F(MenuHover, TheFirstOpenPanelInItsOrderFlashesItsSkin) {
  struct Row {
    bool ice, backs, options;
    forms::Image MenuPage2::*flashing;  // nullptr: none, the timer stops
  };
  const Row rows[] = {
      {true, false, false, &MenuPage2::ImgSKINice},      {false, true, false, &MenuPage2::ImgSkinCrdBcks},
      {false, false, true, &MenuPage2::ImgSkinOPS},      {true, true, false, &MenuPage2::ImgSKINice},
      {true, false, true, &MenuPage2::ImgSKINice},       {false, true, true, &MenuPage2::ImgSkinCrdBcks},
      {true, true, true, &MenuPage2::ImgSKINice},        {false, false, false, nullptr},
  };
  forms::Image MenuPage2::*const skins[] = {&MenuPage2::ImgSKINice, &MenuPage2::ImgSkinCrdBcks, &MenuPage2::ImgSkinOPS};
  for (const Row& r : rows) {
    menu->FrameIceColor.setVisible(r.ice);
    menu->FrameCrdBackz.setVisible(r.backs);
    menu->FrameVarOptions.setVisible(r.options);
    for (auto skin : skins) ((*menu).*skin).setPicture(menu->ImgSkin1a.picture());
    menu->TimerSkin.setEnabled(false);
    menu->TimerSkin.setInterval(2000);
    menu->TimerSkin.setEnabled(true);
    h.advance(2000);
    const std::string at = std::string(r.ice ? "ice " : "") + (r.backs ? "backs " : "") + (r.options ? "options" : "");
    for (auto skin : skins) {
      const forms::Image& image = (*menu).*skin;
      EXPECT_EQ(image.picture(), skin == r.flashing ? menu->ImgSkin1b.picture() : menu->ImgSkin1a.picture())
          << at << ": " << image.name();
    }
    EXPECT_EQ(menu->TimerSkin.enabled(), r.flashing != nullptr) << at;
  }
}

}  // namespace
