// The options panel: every value's effect in each way to play, the colours of the chosen and other
// values, the details text's three pages, and the panel painted from the stores at each visit.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "menu/menu_fixture.h"
#include "support/captions.h"
#include "support/presses.h"

namespace {

using game::MatchModeWord;
using game::MenuPage2;
using game::session;
using game::settings;
using menutest::MenuFixture;

using MenuOptions = MenuFixture;

constexpr forms::Color Chosen = 16744448;
constexpr forms::Color Other = 8421504;

struct Stores {
  bool combat;
  MatchModeWord mode;
  bool shrinkOff, shimmer, novice;
};

// The panel's six rows as designed: each title (its blanks kept) at its place with its tooltip, in the
// chosen colour, and its values at their places with their tooltips, in bold 9.75 and centred; the period
// length's "NON" and the Period card's "OUI" painted chosen though no setting stands behind them.
TEST_F(MenuOptions, TheSixRowsStandAsDesigned) {
  struct Value {
    int index;
    const char* caption;
    double left, top;
    const char* tip;
  };
  struct Row {
    int title;
    const char* caption;
    double top;
    const char* tip;
    std::vector<Value> values;
  };
  const Row rows[] = {
      {0, "Vitesse de Jeu Rapide", 220, "réactions sur patinoire",
       {{8, "OUI", 200, 420, "PRO"}, {9, "NON", 1860, 420, "Novice"}}},
      {1, "Longueur Périodes Minutes", 680, "cliquer pour détails",
       {{10, "10", 195, 880, "détails"}, {12, "15", 720, 880, "détails"}, {13, "20", 1320, 880, "détails"},
        {11, "NON", 1860, 880, ""}}},
      {2, "Rétrécire les Cartes Jouées", 1140, "effet pour carte jouée",
       {{0, "OUI", 675, 1340, ""}, {4, "NON", 1350, 1340, ""}}},
      {3, "Carte Période dans Paquet", 1600, "fin de Période quand utilisée",
       {{1, "OUI", 675, 1800, ""}, {5, "NON", 1350, 1800, ""}}},
      {4, "Mode Combat Ordinateur", 2060, "automatique en mode 2 Joueurs",
       {{2, "OUI", 675, 2260, ""}, {6, "NON", 1350, 2260, ""}}},
      {5, "Miroiter  la  Patinoire", 2520, "effets sur patinoire",
       {{3, "OUI", 675, 2720, ""}, {7, "NON", 1350, 2720, ""}}},
  };
  int values = 0;
  for (const Row& r : rows) {
    const forms::Label& title = menu->LblVarPCS(r.title);
    EXPECT_EQ(title.caption(), r.caption) << r.title;
    EXPECT_EQ(title.left(), 120) << r.caption;
    EXPECT_EQ(title.top(), r.top) << r.caption;
    EXPECT_EQ(title.toolTipText(), r.tip) << r.caption;
    EXPECT_EQ(title.foreColor(), Chosen) << r.caption;
    for (const Value& v : r.values) {
      ++values;
      const forms::Label& value = menu->LblPatinoireVar(v.index);
      const std::string at = std::string(r.caption) + " " + std::to_string(v.index);
      EXPECT_EQ(value.caption(), v.caption) << at;
      EXPECT_EQ(value.left(), v.left) << at;
      EXPECT_EQ(value.top(), v.top) << at;
      EXPECT_EQ(value.toolTipText(), v.tip) << at;
      EXPECT_TRUE(value.font().bold) << at;
      EXPECT_EQ(value.font().size, 9.75) << at;
      EXPECT_EQ(value.alignment(), forms::Alignment::Center) << at;
    }
  }
  EXPECT_EQ(values, 14) << "every value of the panel";
  EXPECT_EQ(menu->LblPatinoireVar(11).foreColor(), Chosen);
  EXPECT_EQ(menu->LblPatinoireVar(1).foreColor(), Chosen);
  h.click("MenuPage2", "LblXtraz");
  EXPECT_EQ(captions::clippedCaptions(menu->FrameVarOptions), std::vector<std::string>{});
}

TEST_F(MenuOptions, EachValueSetsItsStoreAndPaintsItsRow) {
  struct Row {
    int value;
    Stores before;
    Stores after;
    const char* tip;  // the tooltip a refused click gives; "" when it acts
    int chosen, other;  // painted; -1: none
  };
  const MatchModeWord none = MatchModeWord::none, H = MatchModeWord::HUMvsHUM, C = MatchModeWord::COMvsCOM;
  const Row rows[] = {
      // Shrinking, against the computer, and refused on both combat boards.
      {0, {false, none, true, true, false}, {false, none, false, true, false}, "", 0, 4},
      {4, {false, none, false, true, false}, {false, none, true, true, false}, "", 4, 0},
      {0, {true, H, true, true, false}, {true, H, true, true, false}, "pas utilisé en mode 2 Joueurs", -1, -1},
      {4, {true, C, true, true, false}, {true, C, true, true, false}, "pas utilisé en mode Combat", -1, -1},
      // Combat mode: on with a computer team chosen (the shrinking on again), off.
      {2, {false, none, true, true, false}, {true, C, false, true, false}, "", 2, 6},
      {6, {true, C, true, true, false}, {false, none, true, true, false}, "", 6, 2},
      {2, {true, H, true, true, false}, {true, H, true, true, false}, "pas utilisé en mode 2 Joueurs", -1, -1},
      {6, {true, H, true, true, false}, {true, H, true, true, false}, "pas utilisé en mode 2 Joueurs", -1, -1},
      // Shimmer and speed.
      {3, {false, none, false, false, false}, {false, none, false, true, false}, "", 3, 7},
      {7, {false, none, false, true, false}, {false, none, false, false, false}, "", 7, 3},
      {8, {false, none, false, true, true}, {false, none, false, true, false}, "", 8, 9},
      {9, {false, none, false, true, false}, {false, none, false, true, true}, "", 9, 8},
      {9, {true, H, true, true, false}, {true, H, true, true, true}, "", 9, 8},
      // The Period card in the pack acts on nothing.
      {1, {false, none, false, true, false}, {false, none, false, true, false}, "", -1, -1},
      {5, {false, none, false, true, false}, {false, none, false, true, false}, "", -1, -1},
  };
  for (const Row& r : rows) {
    session().ComputerTeamName = "Essoreurs";
    session().CombatMode = r.before.combat;
    session().MatchMode = r.before.mode;
    settings().ShrinkCardsOff = r.before.shrinkOff;
    settings().RinkShimmer = r.before.shimmer;
    settings().NoviceSpeed = r.before.novice;
    menu->LblPatinoireVar(r.value).setToolTipText("");
    menu->LblPatinoireVar_Click(r.value);
    const std::string at = "value " + std::to_string(r.value);
    EXPECT_EQ(session().CombatMode, r.after.combat) << at;
    EXPECT_EQ(session().MatchMode, r.after.mode) << at;
    EXPECT_EQ(settings().ShrinkCardsOff, r.after.shrinkOff) << at;
    EXPECT_EQ(settings().RinkShimmer, r.after.shimmer) << at;
    EXPECT_EQ(settings().NoviceSpeed, r.after.novice) << at;
    if (*r.tip) {
      EXPECT_EQ(menu->LblPatinoireVar(r.value).toolTipText(), r.tip) << at;
    }
    if (r.chosen >= 0) {
      EXPECT_EQ(menu->LblPatinoireVar(r.chosen).foreColor(), Chosen) << at;
      EXPECT_EQ(menu->LblPatinoireVar(r.other).foreColor(), Other) << at;
    }
  }
}

// "OUI" of the combat mode, pressed by the player in the opened panel, turns the shrinking of played cards
// back on and its row shows "OUI" chosen.
TEST_F(MenuOptions, CombatOuiPaintsTheShrinkRowOui) {
  againstTheComputer();
  session().ComputerTeamName = "Essoreurs";
  settings().ShrinkCardsOff = true;
  const auto press = [this](forms::Control& c) {
    const auto at = harness::PointOnTop(h.rt(), c);
    ASSERT_TRUE(at) << c.path();
    harness::Perform(h.rt(), harness::Gesture::Click, *at);
  };
  press(menu->LblXtraz);
  ASSERT_TRUE(menu->FrameVarOptions.visible());
  press(menu->LblPatinoireVar(2));
  EXPECT_TRUE(session().CombatMode);
  EXPECT_FALSE(settings().ShrinkCardsOff);
  for (const auto& [chosen, other] : {std::pair{0, 4}, std::pair{2, 6}}) {
    EXPECT_EQ(menu->LblPatinoireVar(chosen).foreColor(), Chosen) << chosen;
    EXPECT_EQ(menu->LblPatinoireVar(other).foreColor(), Other) << other;
  }
}

TEST_F(MenuOptions, CombatModeOnBeforeAnOpponentLeavesTheModeWordEmpty) {
  againstTheComputer();
  session().ComputerTeamName = "";
  menu->LblPatinoireVar_Click(2);
  EXPECT_TRUE(session().CombatMode);
  EXPECT_EQ(session().MatchMode, MatchModeWord::none);
}

// Each page is read whole: its text as written, within the label.
void expectWholePage(const forms::Label& details, const std::string& page) {
  EXPECT_EQ(details.caption(), page);
  const captions::CaptionLayout c = captions::layoutOf(details);
  EXPECT_LE(c.text.height, c.room.height + 0.5) << page.substr(0, 20);
}

TEST_F(MenuOptions, ThePeriodLengthPagesItsDetailsAndChangesNothing) {
  const std::string page1 =
      "Si une Mise-au-Jeu est nécessaire l'horloge arrête. Si une Mise-au-Jeu est jouée l'horloge continue. Vous "
      "n'avez que 1 minute pour jouer après avoir reçu vos nouvelles cartes. Ou bien une de vos cartes, ou "
      "équipiers sera mis au débarras. Votre adversaire jouera automatiquement par la suite.";
  const std::string page2 =
      "Quand la longueur de période n'est pas utilisé vous avez tout votre temps pour jouer. Que vous "
      "choisissiez Oui ou Non les choses suivantes se produiront. Le jeu continu en jouant les cartes et si il "
      "n'en reste plus la Période prends fin. Si une carte Période est utilisée la Période prendra fin. "
      "L'horloge cesse la période si elle atteint  00 : 00";
  const auto before = settings().NoviceSpeed;
  h.click("MenuPage2", "LblXtraz");
  for (int round = 0; round < 2; ++round) {
    menu->LblPatinoireVar_Click(12);
    EXPECT_TRUE(menu->LblReal20minDet.visible());
    expectWholePage(menu->LblReal20minDet, page1);
    EXPECT_EQ(menu->LblReal20minDet.left(), 30);
    EXPECT_EQ(menu->LblReal20minDet.top(), 1140);
    EXPECT_EQ(menu->LblVarPCS(5).tag(), "Det1");
    menu->LblPatinoireVar_Click(12);
    expectWholePage(menu->LblReal20minDet, page2);
    EXPECT_EQ(menu->LblVarPCS(5).tag(), "Det2");
    menu->LblPatinoireVar_Click(12);
    EXPECT_FALSE(menu->LblReal20minDet.visible());
    EXPECT_EQ(menu->LblVarPCS(5).tag(), "");
  }
  // The title and the text page it too; closed by the panel's close box, it starts again at page 1.
  menu->LblVarPCS_Click(1);
  menu->LblReal20minDet_Click();
  EXPECT_EQ(menu->LblVarPCS(5).tag(), "Det2");
  h.click("MenuPage2", "ImgXtrazVar");
  EXPECT_FALSE(menu->LblReal20minDet.visible() || menu->FrameVarOptions.visible());
  h.click("MenuPage2", "LblXtraz");
  menu->LblPatinoireVar_Click(10);
  EXPECT_EQ(menu->LblVarPCS(5).tag(), "Det1");
  EXPECT_EQ(settings().NoviceSpeed, before);
}

// The tooltips tell what the next click on the period length does; the shrinking's values say they are
// not used on the two-sided board.
TEST_F(MenuOptions, HoveringTellsWhatTheNextClickDoes) {
  h.click("MenuPage2", "LblXtraz");
  struct Row {
    const char* page;  // after this many clicks on "15"
    const char* titleTip;
    const char* textTip;
  };
  const Row rows[] = {{"", "cliquer pour détails", ""},
                      {"Det1", "PLUS de détails", "cliquer pour PLUS de details"},
                      {"Det2", "cliquer pour cacher ces détails", "cliquer pour cacher ces détails"}};
  for (const Row& r : rows) {
    ASSERT_EQ(menu->LblVarPCS(5).tag(), r.page);
    h.moveOver("MenuPage2", "LblPatinoireVar", 13);
    EXPECT_EQ(menu->LblVarPCS(1).toolTipText(), r.titleTip) << r.page;
    EXPECT_EQ(menu->LblPatinoireVar(13).toolTipText(), r.titleTip) << r.page;
    if (*r.textTip) {
      h.moveOver("MenuPage2", "LblReal20minDet");
      EXPECT_EQ(menu->LblReal20minDet.toolTipText(), r.textTip) << r.page;
    }
    h.click("MenuPage2", "LblPatinoireVar", 12);
  }
  EXPECT_FALSE(menu->LblReal20minDet.visible());
  session().CombatMode = true;
  for (int i : {0, 4}) {
    h.moveOver("MenuPage2", "LblPatinoireVar", i);
    EXPECT_EQ(menu->LblPatinoireVar(i).toolTipText(), "pas utilisé en mode 2 Joueurs") << i;
  }
}

TEST_F(MenuOptions, EachVisitPaintsThePanelFromTheStores) {
  struct Row {
    bool combat, shrinkOff, shimmer, novice;
    int chosen[4], other[4];
  };
  const Row rows[] = {
      {false, false, true, false, {6, 0, 3, 8}, {2, 4, 7, 9}},
      {true, false, false, true, {2, 4, 7, 9}, {6, 0, 3, 8}},  // combat mode turns the shrinking off first
  };
  for (const Row& r : rows) {
    session().CombatMode = r.combat;
    settings().ShrinkCardsOff = r.shrinkOff;
    settings().RinkShimmer = r.shimmer;
    settings().NoviceSpeed = r.novice;
    reopen();
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(menu->LblPatinoireVar(r.chosen[k]).foreColor(), Chosen) << r.chosen[k];
      EXPECT_EQ(menu->LblPatinoireVar(r.other[k]).foreColor(), Other) << r.other[k];
    }
    EXPECT_EQ(menu->LblPatinoireVar(11).foreColor(), Chosen) << "the period length shown at NON";
    EXPECT_EQ(menu->LblPatinoireVar(1).foreColor(), Chosen) << "the Period card shown at OUI";
  }
}

// The row of a skin where its frame's bottom bar begins: the brightest rows at its foot.
int frameTopRow(const forms::Picture& skin) {
  const int x = skin->width / 2;
  int top = skin->height;
  for (int y = skin->height - 1; y >= skin->height * 9 / 10; --y) {
    const std::uint32_t argb = skin->pixels()[static_cast<std::size_t>(y * skin->width + x)];
    if (((argb >> 16) & 0xFF) + ((argb >> 8) & 0xFF) + (argb & 0xFF) > 300) top = y;
  }
  return top;
}

// Each panel's captions read whole above the frame its skin draws at the panel's foot ("MUSIQUE" and its
// "OUI" and "NON" stand lowest), the card-back panel narrow and wide.
TEST_F(MenuOptions, EveryPanelCaptionStandsAboveItsSkinsFrame) {
  struct Row {
    const char* opener;
    forms::Frame MenuPage2::*panel;
    forms::Image MenuPage2::*skin;
    bool plainFaces;
  };
  const Row rows[] = {{"LblIceChooze", &MenuPage2::FrameIceColor, &MenuPage2::ImgSKINice, false},
                      {"LblBckofCrdz", &MenuPage2::FrameCrdBackz, &MenuPage2::ImgSkinCrdBcks, false},
                      {"LblBckofCrdz", &MenuPage2::FrameCrdBackz, &MenuPage2::ImgSkinCrdBcks, true},
                      {"LblXtraz", &MenuPage2::FrameVarOptions, &MenuPage2::ImgSkinOPS, false}};
  for (const Row& r : rows) {
    h.click("MenuPage2", r.opener);
    if (r.plainFaces) h.click("MenuPage2", "LblFrntCrds", 1);
    const forms::Frame& panel = (*menu).*r.panel;
    const forms::Image& skin = (*menu).*r.skin;
    ASSERT_TRUE(panel.visible()) << r.opener;
    const forms::RectF place = skin.rectInForm();
    const double frameTop = place.y + frameTopRow(skin.picture()) * place.height / skin.picture()->height;
    const double panelBottom = panel.rectInForm().y + panel.rectInForm().height;
    std::vector<const forms::Label*> labels;
    captions::collectLabels(panel, labels);
    for (const forms::Label* l : labels) {
      if (!l->shown() || l->caption().empty()) continue;
      const captions::CaptionLayout c = captions::layoutOf(*l);
      EXPECT_LE(c.room.y + c.text.height, std::min(frameTop, panelBottom) + 0.5)
          << r.opener << (r.plainFaces ? " (plain faces) " : " ") << l->path() << " \"" << l->caption() << "\"";
    }
  }
}

// Each panel's skin covers the panel, its frame whole round it: the ice and options panels, and the
// card-back panel narrow and widened to the plain faces' colours, whose captions then read whole inside it.
TEST_F(MenuOptions, EachPanelsSkinIsSizedToItsPanel) {
  againstTheComputer();
  const auto press = [this](const forms::Control& c) {
    const auto at = harness::PointOnTop(h.rt(), c);
    ASSERT_TRUE(at) << c.name();
    harness::Perform(h.rt(), harness::Gesture::Click, *at);
  };
  struct Row {
    forms::Label MenuPage2::*opener;
    forms::Frame MenuPage2::*panel;
    forms::Image MenuPage2::*skin;
    bool plainFaces;
    double width;
  };
  const Row rows[] = {{&MenuPage2::LblIceChooze, &MenuPage2::FrameIceColor, &MenuPage2::ImgSKINice, false, 2415},
                      {&MenuPage2::LblBckofCrdz, &MenuPage2::FrameCrdBackz, &MenuPage2::ImgSkinCrdBcks, false, 2295},
                      {&MenuPage2::LblBckofCrdz, &MenuPage2::FrameCrdBackz, &MenuPage2::ImgSkinCrdBcks, true, 3255},
                      {&MenuPage2::LblXtraz, &MenuPage2::FrameVarOptions, &MenuPage2::ImgSkinOPS, false, 2415}};
  for (const Row& r : rows) {
    press((*menu).*r.opener);
    if (r.plainFaces) press(menu->LblFrntCrds(1));
    const forms::Frame& panel = (*menu).*r.panel;
    const forms::Image& skin = (*menu).*r.skin;
    ASSERT_TRUE(panel.visible()) << panel.name();
    EXPECT_EQ(panel.width(), r.width) << panel.name();
    EXPECT_TRUE(skin.stretch()) << skin.name();
    EXPECT_EQ(skin.left(), 0) << skin.name();
    EXPECT_EQ(skin.top(), 0) << skin.name();
    EXPECT_EQ(skin.width(), panel.width()) << skin.name() << (r.plainFaces ? " (plain faces)" : "");
    EXPECT_EQ(skin.height(), panel.height()) << skin.name();
    std::vector<const forms::Label*> labels;
    captions::collectLabels(panel, labels);
    const double panelRight = panel.rectInForm().x + panel.rectInForm().width;
    for (const forms::Label* l : labels) {
      if (!l->shown() || l->caption().empty()) continue;
      const captions::CaptionLayout c = captions::layoutOf(*l);
      if (c.room.x >= panelRight) continue;  // the colour column, out of view of the narrow panel
      double right = c.room.x + c.text.width;
      if (l->alignment() == forms::Alignment::Center) right = c.room.x + (c.room.width + c.text.width) / 2;
      EXPECT_LE(right, panelRight + 0.5) << panel.name() << " " << l->path() << " \"" << l->caption() << "\"";
    }
  }
}

// Each panel's title ends a little before its close box, the longest ("OPTIONS  de  JEU  Divers") too.
TEST_F(MenuOptions, EveryPanelTitleEndsBeforeItsCloseBox) {
  constexpr double Gap = 6;  // pixels between the title's last letter and the box
  struct Row {
    forms::Label MenuPage2::*title;
    forms::Image MenuPage2::*closeBox;
  };
  const Row rows[] = {{&MenuPage2::LblIceTitle, &MenuPage2::ImgFinCouleur},
                      {&MenuPage2::LblBacksTitle, &MenuPage2::ImgDosSorty},
                      {&MenuPage2::LblOptionsTitle, &MenuPage2::ImgXtrazVar}};
  for (const Row& r : rows) {
    const forms::Label& title = (*menu).*r.title;
    const captions::CaptionLayout c = captions::layoutOf(title);
    EXPECT_LE(c.room.x + c.text.width + Gap, ((*menu).*r.closeBox).rectInForm().x) << "\"" << title.caption() << "\"";
  }
}

// The options' titles and values, chosen and not, stand out from both pictures of the panel's flashing skin.
TEST_F(MenuOptions, EveryOptionReadsOnBothSkins) {
  h.click("MenuPage2", "LblXtraz");
  std::vector<std::pair<forms::Label*, forms::Color>> captionsAndInks{{&menu->LblOptionsTitle, 13278287}};
  for (int i = 0; i <= 5; ++i) captionsAndInks.emplace_back(&menu->LblVarPCS(i), Chosen);
  for (int i = 0; i <= 13; ++i)
    for (forms::Color ink : {Chosen, Other}) captionsAndInks.emplace_back(&menu->LblPatinoireVar(i), ink);
  for (const forms::Image* skin : {&menu->ImgSkin1a, &menu->ImgSkin1b})
    for (auto [label, ink] : captionsAndInks) {
      label->setForeColor(ink);
      captions::expectLegible(*label, skin->picture(), menu->ImgSkinOPS.rectInForm(),
                              skin->name() + " under \"" + label->caption() + "\" in " + std::to_string(ink));
    }
}

}  // namespace
