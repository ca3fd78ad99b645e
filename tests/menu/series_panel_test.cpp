// The menu's séries panel: its fixed texts and places, its opening from " Voir Séries" with the flying
// border on the menu's timer, the champions list, the row highlight under the pointer, the close box, and
// the border resting while the panel or the menu is away. Every caption stays whole in its label.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "art/catalogue.h"
#include "menu/menu_fixture.h"
#include "support/captions.h"
#include "support/contrast.h"

namespace {

using game::MenuPage2;
using menutest::MenuFixture;

struct Series : MenuFixture {
  // " Voir Séries" with its draws scripted: way 1..8, colour 1..24, mode 1..6, speed 1..6. By default
  // clockwise, all four bars at once at 250 twips a tick: 22 ticks a flight.
  void open(int way = 1, int colour = 1, int mode = 4, int speed = 4) {
    h.scriptDraw(way, 8);
    h.scriptDraw(colour, 24);
    h.scriptDraw(mode, 6);
    h.scriptDraw(speed, 6);
    h.click("MenuPage2", "LblVwCrdz");
    EXPECT_FALSE(h.chance().pending());
  }
  std::vector<forms::Label*> primaries() {
    return {&menu->LblFlyHORTop, &menu->LblFLYVert2, &menu->LblFlyHORBot, &menu->LblFLYVert1};
  }
  std::vector<forms::Label*> secondaries() {
    return {&menu->LblFlyTop2, &menu->LblFLYRght2, &menu->LblFlyBot2, &menu->LblFLYLeft2};
  }
  static int zOf(const forms::Control& c) {
    const auto& kids = c.container()->children();
    return static_cast<int>(std::find(kids.begin(), kids.end(), &c) - kids.begin());
  }
  void expectAssembled(const std::vector<forms::Label*>& bars, forms::Color colour, const std::string& what) {
    const double places[4][4] = {{0, -80, 5400, 140}, {5260, 0, 140, 3500}, {0, 3360, 5400, 140}, {-80, 0, 140, 3500}};
    for (int e = 0; e < 4; ++e) {
      const forms::Label& bar = *bars[static_cast<std::size_t>(e)];
      EXPECT_TRUE(bar.visible()) << what << " " << bar.name();
      EXPECT_EQ(bar.left(), places[e][0]) << what << " " << bar.name();
      EXPECT_EQ(bar.top(), places[e][1]) << what << " " << bar.name();
      EXPECT_EQ(bar.width(), places[e][2]) << what << " " << bar.name();
      EXPECT_EQ(bar.height(), places[e][3]) << what << " " << bar.name();
      EXPECT_EQ(bar.backColor(), colour) << what << " " << bar.name();
      EXPECT_FALSE(bar.transparent()) << bar.name();
      EXPECT_TRUE(bar.caption().empty()) << bar.name();
    }
  }
  // The pointer at the middle of a control, as the screen sends it.
  forms::Control* hitAtCentreOf(const forms::Control& c) {
    const forms::RectF form = c.form()->rectOnScreen();
    const forms::RectF r = c.rectInForm();
    return h.rt().hitTest(form.x + r.x + r.width / 2, form.y + r.y + r.height / 2).control;
  }
};

// Every fixed text of the panel with its place and tooltip, as the panel is laid out.
TEST_F(Series, TheBoardsTextsStandInTheirPlaces) {
  MenuPage2& m = *menu;
  struct Row {
    const forms::Label* label;
    const char* caption;
    double left, top;
    const char* tip;
  };
  std::vector<Row> rows = {
      {&m.LblTitlePOffs, "Compte  Rendu  Séries", 60, 60, ""},
      {&m.LblWonT(1), "Vic", 1500, 350, "victoires"},
      {&m.LblLostT(1), "Déf", 2060, 350, "défaites"},
      {&m.Label13, "champions", 3420, 30, ""},
      {&m.LblChampion, "Équipe Gagnante", 2940, 240, "champions"},
      {&m.Label2(2), "FINALES", 3480, 705, ""},
      {&m.LblWonT(0), "Vic", 4800, 680, ""},
      {&m.LblFinalName(1), "Équipe Un", 3120, 1000, ""},
      {&m.LblFinalName(2), "Équipe Deux", 3120, 1320, ""},
      {&m.LblWinFinal(1), "0", 4820, 1020, ""},
      {&m.LblWinFinal(2), "0", 4820, 1340, ""},
      {&m.Label2(1), "SEMI  FINALES", 3360, 1815, ""},
      {&m.LblSemiName(1), "Équipe Un", 3120, 2100, ""},
      {&m.LblSemiName(4), "Équipe Quatre", 3120, 2420, ""},
      {&m.LblSemiName(2), "Équipe Deux", 3120, 2800, ""},
      {&m.LblSemiName(3), "Équipe Trois", 3120, 3120, ""},
      {&m.LblWinSemi(1), "0", 4820, 2120, ""},
      {&m.LblWinSemi(4), "0", 4820, 2440, ""},
      {&m.LblWinSemi(2), "0", 4820, 2820, ""},
      {&m.LblWinSemi(3), "0", 4820, 3140, ""},
      {&m.LblChampList, "Voir Liste", 2380, 3020, "Championnats"},
      {&m.Label12(0), "Meneurs  Championnats", 0, 0, ""},
      {&m.LblWinsTtl(0), "Trophées", 0, 260, "Trophées Remportés"},
      {&m.LblWinsTtl(1), "Finales", 2000, 260, "Séries Finales Perdues"},
  };
  const char* teams[9] = {"Humanoids",   "6 Sens Savant",  "Étourdis Infâme", "Vorqs Jouteurs", "ILLUMINEURS",
                          "Pénal-T's",   "Railleurs Rusé", "Essoreurs",       "Tours Chapeau"};
  for (int i = 1; i <= 9; ++i) {
    const double step = 320.0 * (i - 1);
    rows.push_back({&m.LblPONames(i), teams[i - 1], 180, 580 + step, ""});
    rows.push_back({&m.LblWin(i), "0", 1520, 600 + step, ""});
    rows.push_back({&m.LblLose(i), "0", 2060, 600 + step, ""});
    rows.push_back({&m.LblChamps(i), teams[i - 1], 660, 520 + step, ""});
    rows.push_back({&m.LblShipsWin(i), "0", 100, 540 + step, ""});
    rows.push_back({&m.LblShipsLose(i), "0", 2220, 540 + step, ""});
  }
  for (const Row& r : rows) {
    const std::string what = r.label->path();
    EXPECT_EQ(r.label->caption(), r.caption) << what;
    EXPECT_EQ(r.label->left(), r.left) << what;
    EXPECT_EQ(r.label->top(), r.top) << what;
    EXPECT_EQ(r.label->toolTipText(), r.tip) << what;
    const bool inList = r.label->container() == &m.FrameChampions;
    EXPECT_EQ(r.label->container(), inList ? static_cast<forms::Container*>(&m.FrameChampions) : &m.FramePlayOffs);
    if (r.label != &m.LblChampion && r.label != &m.LblChampList) {
      EXPECT_TRUE(r.label->transparent()) << what << ": rows show the highlight behind";
    }
  }
  for (int i = 1; i <= 9; ++i) {
    EXPECT_EQ(m.LblPONames(i).width(), 1425);
    EXPECT_EQ(m.LblPONames(i).height(), 220);
    EXPECT_EQ(m.LblPONames(i).font().name, "Arial");
    EXPECT_EQ(m.LblPONames(i).font().size, 9);
    EXPECT_EQ(m.LblPONames(i).foreColor(), 16744448u);
    EXPECT_EQ(m.LblWin(i).foreColor(), 13278287u);
    EXPECT_EQ(m.LblLose(i).foreColor(), 8421631u);
  }
  for (forms::Label* name : {&m.LblFinalName(1), &m.LblFinalName(2), &m.LblSemiName(1), &m.LblSemiName(2),
                             &m.LblSemiName(3), &m.LblSemiName(4)}) {
    EXPECT_EQ(name->width(), 1665) << name->path();
    EXPECT_EQ(name->height(), 220) << name->path();
    EXPECT_EQ(name->alignment(), forms::Alignment::Center) << name->path();
  }

  std::string caption = "  Season  Statistics";
  caption.append(77 - caption.size(), ' ');
  EXPECT_EQ(m.FramePlayOffs.caption(), caption);
  EXPECT_EQ(m.FramePlayOffs.font(), (forms::Font{"MS Serif", 12, true}));
  EXPECT_EQ(m.FramePlayOffs.foreColor(), 14737632u);
  EXPECT_EQ(m.FramePlayOffs.backColor(), forms::colors::Black);
  EXPECT_EQ(m.FramePlayOffs.left(), 7580);
  EXPECT_EQ(m.FramePlayOffs.top(), 600);
  EXPECT_EQ(m.FramePlayOffs.width(), 5320);
  EXPECT_EQ(m.FramePlayOffs.height(), 3420);
  EXPECT_FALSE(m.FramePlayOffs.visible());
  EXPECT_EQ(m.FramePlayOffs.container(), &m.Frame1);
  EXPECT_EQ(m.LblTitlePOffs.font(), (forms::Font{"MS Serif", 9.75, true}));
  EXPECT_EQ(m.LblTitlePOffs.foreColor(), 13278287u);
  EXPECT_EQ(m.LblTitlePOffs.alignment(), forms::Alignment::Center);
  EXPECT_EQ(m.LblTitlePOffs.width(), 2240);
  EXPECT_EQ(m.LblTitlePOffs.height(), 300);
  EXPECT_EQ(m.LineTitlePOffs.x1(), 100);
  EXPECT_EQ(m.LineTitlePOffs.x2(), 2240);
  EXPECT_EQ(m.LineTitlePOffs.y1(), 260);
  EXPECT_EQ(m.LineTitlePOffs.y2(), 260);
  EXPECT_EQ(m.LineStandings.borderStyle(), forms::LineStyle::Dot);
  EXPECT_EQ(m.LineStandings.x1(), 1960);
  EXPECT_EQ(m.LineStandings.x2(), 1960);
  EXPECT_EQ(m.LineStandings.y1(), 640);
  EXPECT_EQ(m.LineStandings.y2(), 3360);
  EXPECT_EQ(m.LblChampion.foreColor(), forms::colors::White);
  EXPECT_EQ(m.LblChampion.backColor(), 14447380u);
  EXPECT_FALSE(m.LblChampion.transparent());
  EXPECT_EQ(m.LblChampion.font(), (forms::Font{"Lucida Sans Unicode", 12, true}));
  EXPECT_EQ(m.LblChampion.width(), 2295);
  EXPECT_EQ(m.LblChampion.height(), 315);
  // The toggle's words, in the game's bold sans-serif face, as large as its little plate allows.
  EXPECT_EQ(m.LblChampList.font().name, "Arial");
  EXPECT_TRUE(m.LblChampList.font().bold);
  EXPECT_GE(m.LblChampList.font().size, 6.75);
  EXPECT_EQ(m.LblChampList.foreColor(), 15785162u);
  EXPECT_EQ(m.LblChampList.width(), 360);
  EXPECT_EQ(m.LblChampList.height(), 375);
  EXPECT_EQ(m.Label12(0).font(), (forms::Font{"Arial", 9.75, true}));
  EXPECT_EQ(m.Label12(0).foreColor(), 8080949u);
  EXPECT_EQ(m.LineChampions.x1(), 180);
  EXPECT_EQ(m.LineChampions.x2(), 2480);
  EXPECT_EQ(m.LineChampions.y1(), 220);

  struct Picture {
    const forms::Image* image;
    double left, top, width, height;
  };
  const Picture pictures[] = {
      {&m.ImgBckPOffs, 20, 0, 5320, 4875},     {&m.ImgClosePO, 2480, 80, 165, 165},
      {&m.ImgTrophies1, 3110, 585, 1695, 2760}, {&m.ImgTnyStar(0), 2580, 600, 450, 435},
      {&m.ImgTnyStar(1), 2580, 2400, 450, 435}, {&m.ImgBckChamps(0), -30, 0, 2600, 3660},
      {&m.ImgTrophy(1), 2420, 80, 405, 405},    {&m.ImgTrophy(2), 5640, 80, 405, 405},
  };
  for (const Picture& p : pictures) {
    EXPECT_EQ(p.image->left(), p.left) << p.image->path();
    EXPECT_EQ(p.image->top(), p.top) << p.image->path();
    EXPECT_EQ(p.image->width(), p.width) << p.image->path();
    EXPECT_EQ(p.image->height(), p.height) << p.image->path();
    EXPECT_TRUE(p.image->picture()) << p.image->path();
  }
  EXPECT_EQ(m.ImgTrophies2.left(), 500);
  EXPECT_EQ(m.ImgTrophies2.top(), 360);
  EXPECT_EQ(m.ImgClosePO.toolTipText(), "fermer");
  EXPECT_EQ(m.ImgClosePO.picture(), art::picture("FrmPeriod.ImgFermeA"));
  for (int i = 1; i <= 2; ++i) {
    EXPECT_EQ(m.ImgTrophy(i).toolTipText(), "Séries");
    EXPECT_EQ(m.ImgTrophy(i).container(), &m.Frame1);
    EXPECT_FALSE(m.ImgTrophy(i).visible());
  }

  EXPECT_EQ(m.FrameChampions.width(), 2540);
  EXPECT_EQ(m.FrameChampions.height(), 3280);
  EXPECT_EQ(m.FrameChampions.borderStyle(), 0);
  EXPECT_FALSE(m.FrameChampions.visible());
  EXPECT_EQ(m.LblYlwPO.width(), 2400);
  EXPECT_EQ(m.LblYlwPO.height(), 220);
  EXPECT_EQ(m.LblYlwPO.backColor(), 16710643u);
  EXPECT_FALSE(m.LblYlwPO.transparent());
  EXPECT_FALSE(m.LblYlwPO.visible());

  // Back to front: the background, the trophy, the highlight, the rows; the secondary bars under the
  // primary ones.
  EXPECT_EQ(zOf(m.ImgBckPOffs), 0);
  EXPECT_LT(zOf(m.ImgTrophies1), zOf(m.LblYlwPO));
  for (const forms::Label* row : {&m.LblPONames(1), &m.LblWin(9), &m.LblFinalName(1), &m.LblSemiName(3)})
    EXPECT_LT(zOf(m.LblYlwPO), zOf(*row)) << row->path();
  for (forms::Label* bar : secondaries()) {
    EXPECT_LT(zOf(*bar), zOf(m.LblFlyHORTop)) << bar->name();
    EXPECT_FALSE(bar->visible());
  }
  for (forms::Label* bar : primaries()) EXPECT_FALSE(bar->visible());
  EXPECT_EQ(zOf(m.ImgBckChamps(0)), 0);
  EXPECT_FALSE(m.TimerFly.enabled());
  EXPECT_EQ(m.TimerFly.interval(), 500);
}

// " Voir Séries": the other panels close, the panel opens at Left 1580 with its toggle, its trophies and no
// highlight, the way, colour, mode and speed are drawn and the border's timer starts at 500 ms. The first
// tick sets the bars up; they assemble, a frame of a new colour goes up under them, they rest 4 s, fly off
// and take a new colour, rest, and fly in again over the second frame.
TEST_F(Series, VoirSeriesOpensThePanelAndItsBorderFlies) {
  MenuPage2& m = *menu;
  for (forms::Control* panel : {static_cast<forms::Control*>(&m.FrameIceColor), static_cast<forms::Control*>(&m.FrameCrdBackz),
                                static_cast<forms::Control*>(&m.FrameVarOptions), static_cast<forms::Control*>(&m.LblReal20minDet)})
    panel->setVisible(true);
  m.LblChampList.setVisible(false);
  m.LblYlwPO.setVisible(true);
  h.chance().clearLog();
  open(5, 9, 2, 1);  // counter-clockwise, 14717196, one bar at a time, 200
  for (const forms::Control* panel : {static_cast<forms::Control*>(&m.FrameIceColor), static_cast<forms::Control*>(&m.FrameCrdBackz),
                                      static_cast<forms::Control*>(&m.FrameVarOptions), static_cast<forms::Control*>(&m.LblReal20minDet)})
    EXPECT_FALSE(panel->visible()) << panel->name();
  EXPECT_TRUE(m.FramePlayOffs.shown());
  EXPECT_EQ(m.FramePlayOffs.left(), 1580);
  EXPECT_EQ(m.FramePlayOffs.top(), 600);
  EXPECT_EQ(m.FramePlayOffs.width(), 5320);
  EXPECT_TRUE(m.LblChampList.visible());
  EXPECT_FALSE(m.LblYlwPO.visible());
  EXPECT_TRUE(m.ImgTrophy(1).shown() && m.ImgTrophy(2).shown());
  std::vector<int> ranges;
  for (const auto& d : h.chance().log()) ranges.push_back(d.n);
  EXPECT_EQ(ranges, (std::vector<int>{8, 24, 6, 6}));
  EXPECT_EQ(m.SeriesFly.way, game::FlyWay::UnClockwise);
  EXPECT_EQ(m.SeriesFly.mode, game::FlyMode::FRAME);
  EXPECT_EQ(m.SeriesFly.speed, 200);
  EXPECT_EQ(m.SeriesFly.step, game::FlyStep::UnClock1);
  EXPECT_TRUE(m.TimerFly.enabled());
  EXPECT_EQ(m.TimerFly.interval(), 500);
  for (forms::Label* bar : primaries()) EXPECT_EQ(bar->backColor(), 14717196u) << "the opening colour on every primary";

  h.advance(499);
  EXPECT_FALSE(m.LblFlyHORTop.visible()) << "nothing before the first tick";
  h.advance(1);
  EXPECT_EQ(m.TimerFly.interval(), 10);
  EXPECT_TRUE(m.LblFlyHORTop.visible());
  EXPECT_EQ(m.LblFlyHORTop.left(), 5200) << "set up at +5400 and moved left once";
  EXPECT_EQ(m.LblFLYVert1.top(), -3500);
  EXPECT_EQ(m.LblFLYVert2.top(), 3500);
  EXPECT_EQ(m.LblFlyHORBot.left(), -5400);
  h.renderPng(m, "series_panel_top_bar_flying");
  h.advance(10 * 40);
  h.renderPng(m, "series_panel_left_bar_flying");
  h.scriptDrawAmid(12, 22);
  h.advance(10 * 46);  // tick 87 of the assembly
  expectAssembled(primaries(), 14717196, "assembled");
  expectAssembled(secondaries(), 16511982, "the new frame beneath");
  EXPECT_EQ(m.TimerFly.interval(), 4000);
  EXPECT_EQ(m.SeriesFly.lastColour, 12);
  h.renderPng(m, "series_panel_framed");

  h.advance(4000 + 10 * 40);
  EXPECT_FALSE(m.LblFlyHORTop.visible()) << "the top bar has flown off";
  EXPECT_TRUE(m.LblFLYVert1.visible());
  EXPECT_EQ(m.LblFLYVert1.top(), 15 * 200) << "the left bar on its way down";
  h.renderPng(m, "series_panel_flying_off");
  h.scriptDrawAmid(12, 22);  // the last colour again: moved on by two
  h.advance(10 * 47);
  for (forms::Label* bar : primaries()) {
    EXPECT_FALSE(bar->visible()) << bar->name();
    EXPECT_EQ(bar->backColor(), 10789525u) << bar->name() << ": colour 14";
  }
  expectAssembled(secondaries(), 16511982, "uncovered");
  EXPECT_EQ(m.TimerFly.interval(), 4000);
  h.renderPng(m, "series_panel_second_frame");
  h.advance(4000);
  EXPECT_TRUE(m.LblFlyHORTop.visible()) << "flying in again over the second frame";
  EXPECT_EQ(m.TimerFly.interval(), 10);
  EXPECT_TRUE(h.chance().mismatches().empty());
}

// Opened again while open: way, mode, speed and colour are drawn again (the bars recoloured at once), the
// timer keeps its interval, and its next tick starts a new assembly while the second frame stays.
TEST_F(Series, OpeningAgainDrawsAgainAndStartsANewAssembly) {
  MenuPage2& m = *menu;
  open();
  h.scriptDrawAmid(3, 22);
  h.advance(500 + 10 * 21);
  ASSERT_EQ(m.TimerFly.interval(), 4000);
  h.advance(1000);
  open(8, 13, 1, 2);  // counter-clockwise, yellow, in pairs, 150
  EXPECT_EQ(m.TimerFly.interval(), 4000);
  EXPECT_EQ(m.SeriesFly.step, game::FlyStep::UnClock1);
  EXPECT_EQ(m.SeriesFly.mode, game::FlyMode::TwoFRAME);
  expectAssembled(primaries(), 65535, "recoloured at once");
  h.advance(2999);
  EXPECT_EQ(m.LblFlyHORTop.left(), 0) << "still at rest";
  h.advance(1);
  EXPECT_EQ(m.LblFlyHORTop.left(), 5400 - 150);
  EXPECT_EQ(m.LblFlyHORBot.left(), -5400 + 150);
  EXPECT_EQ(m.TimerFly.interval(), 10);
  expectAssembled(secondaries(), 11971504, "the frame beneath stays");
}

// The toggle shows and hides the champions list over the right half; the close box hides the panel, its
// trophies and the list and shows the stars, and the toggle keeps its caption for the next opening.
TEST_F(Series, TheChampionsListAndTheCloseBox) {
  MenuPage2& m = *menu;
  open();
  h.click("MenuPage2", "LblChampList");
  EXPECT_TRUE(m.FrameChampions.shown());
  EXPECT_EQ(m.FrameChampions.left(), 2720);
  EXPECT_EQ(m.FrameChampions.top(), 60);
  EXPECT_EQ(m.LblChampList.caption(), "NON Liste");
  EXPECT_FALSE(m.ImgTnyStar(0).visible() || m.ImgTnyStar(1).visible());
  EXPECT_EQ(hitAtCentreOf(m.LblFinalName(1))->container(), &m.FrameChampions) << "the finals lie under the list";
  h.renderPng(m, "series_panel_champions");
  h.click("MenuPage2", "LblChampList");
  EXPECT_FALSE(m.FrameChampions.visible());
  EXPECT_EQ(m.FrameChampions.left(), 6720);
  EXPECT_EQ(m.LblChampList.caption(), "Voir Liste");
  EXPECT_TRUE(m.ImgTnyStar(0).visible() && m.ImgTnyStar(1).visible());

  h.click("MenuPage2", "LblChampList");
  h.click("MenuPage2", "ImgClosePO");
  EXPECT_FALSE(m.FramePlayOffs.visible());
  EXPECT_FALSE(m.ImgTrophy(1).visible() || m.ImgTrophy(2).visible());
  EXPECT_FALSE(m.FrameChampions.visible());
  EXPECT_TRUE(m.ImgTnyStar(0).visible() && m.ImgTnyStar(1).visible());
  EXPECT_EQ(m.LblChampList.caption(), "NON Liste");
  open();
  EXPECT_EQ(m.LblChampList.caption(), "NON Liste");
  EXPECT_FALSE(m.FrameChampions.visible());
  h.click("MenuPage2", "LblChampList");
  EXPECT_TRUE(m.FrameChampions.visible()) << "the next click shows the list";
}

// Pointing at a row puts the highlight behind it; the trophy and the background take it away; the toggle
// darkens under the pointer on a pale plate and the backgrounds bring back its colour on its dark plate and
// the close box's resting picture.
TEST_F(Series, PointingAtARowHighlightsIt) {
  MenuPage2& m = *menu;
  open();
  struct Row {
    const char* name;
    int index;
    double left, top;
  };
  const Row rows[] = {
      {"LblPONames", 1, 20, 580},      {"LblPONames", 2, 20, 900},      {"LblPONames", 3, 20, 1220},
      {"LblPONames", 4, 20, 1540},     {"LblPONames", 5, 20, 1860},     {"LblPONames", 6, 20, 2180},
      {"LblPONames", 7, 20, 2500},     {"LblPONames", 8, 20, 2820},     {"LblPONames", 9, 20, 3140},
      {"LblFinalName", 1, 3260, 1000}, {"LblFinalName", 2, 3260, 1320}, {"LblSemiName", 1, 3260, 2100},
      {"LblSemiName", 4, 3260, 2420},  {"LblSemiName", 2, 3260, 2800}, {"LblSemiName", 3, 3260, 3120},
  };
  for (const Row& r : rows) {
    m.LblYlwPO.setVisible(false);
    h.moveOver("MenuPage2", r.name, r.index);
    EXPECT_TRUE(m.LblYlwPO.shown()) << r.name << r.index;
    EXPECT_EQ(m.LblYlwPO.left(), r.left) << r.name << r.index;
    EXPECT_EQ(m.LblYlwPO.top(), r.top) << r.name << r.index;
    const auto& row = static_cast<const forms::Label&>(h.control("MenuPage2", r.name, r.index));
    EXPECT_EQ(hitAtCentreOf(row), &row) << r.name << r.index << ": the row lies over its highlight";
  }
  h.renderPng(m, "series_panel_highlight");
  h.moveOver("MenuPage2", "ImgTrophies1");
  EXPECT_FALSE(m.LblYlwPO.visible());

  // The toggle's plate turns with its words, so that it reads as a button in either colour.
  const auto readsOnItsPlate = [&m] {
    return !m.LblChampList.transparent() &&
           contrast::ratio(contrast::luminanceOf(m.LblChampList.foreColor()),
                           contrast::luminanceOf(m.LblChampList.backColor())) >= contrast::BodyText;
  };
  EXPECT_TRUE(readsOnItsPlate()) << "at rest";
  h.moveOver("MenuPage2", "LblPONames", 5);
  h.moveOver("MenuPage2", "LblChampList");
  EXPECT_EQ(m.LblChampList.foreColor(), 8388608u);
  EXPECT_TRUE(readsOnItsPlate()) << "under the pointer";
  m.ImgClosePO.setPicture(art::picture("FrmPeriod.ImgFermeB"));
  h.moveOver("MenuPage2", "ImgBckPOffs");
  EXPECT_EQ(m.LblChampList.foreColor(), 15785162u);
  EXPECT_TRUE(readsOnItsPlate()) << "back at rest";
  EXPECT_EQ(m.ImgClosePO.picture(), art::picture("FrmPeriod.ImgFermeA"));
  EXPECT_FALSE(m.LblYlwPO.visible());

  h.click("MenuPage2", "LblChampList");
  h.moveOver("MenuPage2", "LblPONames", 5);
  h.moveOver("MenuPage2", "LblChampList");
  m.ImgClosePO.setPicture(art::picture("FrmPeriod.ImgFermeB"));
  h.moveOver("MenuPage2", "ImgBckChamps", 0);
  EXPECT_EQ(m.LblChampList.foreColor(), 15785162u);
  EXPECT_EQ(m.ImgClosePO.picture(), art::picture("FrmPeriod.ImgFermeA"));
  EXPECT_TRUE(m.LblYlwPO.visible()) << "the list's background leaves the highlight";
}

// The border rests while nobody sees it: closing the panel, by its close box or by another entry, stops the
// timer at once; the menu hidden behind the help form stops it at its next tick, and the menu shown again
// with the panel open starts a new assembly.
TEST_F(Series, TheBorderRestsWhileThePanelOrTheMenuIsAway) {
  MenuPage2& m = *menu;
  open();
  h.scriptDrawAmid(3, 22);
  h.advance(500 + 10 * 21 + 100);
  ASSERT_TRUE(m.LblFlyHORTop.visible() && m.LblFlyTop2.visible());
  h.click("MenuPage2", "ImgClosePO");
  EXPECT_FALSE(m.TimerFly.enabled());
  EXPECT_FALSE(m.TimerFly.running());
  EXPECT_EQ(m.TimerFly.interval(), 500);
  for (forms::Label* bar : primaries()) EXPECT_FALSE(bar->visible()) << bar->name();
  for (forms::Label* bar : secondaries()) EXPECT_FALSE(bar->visible()) << bar->name();

  for (const char* entry : {"LblIceChooze", "LblBckofCrdz", "LblXtraz", "LblAbout"}) {
    open();
    ASSERT_TRUE(m.TimerFly.running()) << entry;
    if (std::string(entry) == "LblAbout") h.scriptDraw(1, 21);
    h.click("MenuPage2", entry);
    EXPECT_FALSE(m.FramePlayOffs.visible()) << entry;
    EXPECT_FALSE(m.TimerFly.running()) << entry;
    m.HidePanels({.ice = true, .cardBacks = true, .options = true, .about = true});
  }

  open();
  h.advance(500 + 10 * 5);
  m.hide();
  h.advance(10);
  EXPECT_FALSE(m.TimerFly.running()) << "the menu hidden, the border stops";
  EXPECT_FALSE(m.LblFlyHORTop.visible());
  m.show();
  EXPECT_TRUE(m.TimerFly.running()) << "back on screen with the panel open";
  EXPECT_EQ(m.TimerFly.interval(), 500);
  h.advance(500);
  EXPECT_TRUE(m.LblFlyHORTop.visible());
  EXPECT_EQ(m.LblFlyHORTop.left(), -5400 + 250);
}

// Measured in the game's own faces, every caption of the panel and of its champions list stays whole in
// its label, and the panel stays inside the menu's frame.
TEST_F(Series, EveryCaptionOfThePanelFitsItsLabel) {
  MenuPage2& m = *menu;
  open();
  auto clippedInPanel = [&] { return captions::clippedCaptions(m.FramePlayOffs); };
  EXPECT_EQ(clippedInPanel(), std::vector<std::string>{});
  h.click("MenuPage2", "LblChampList");
  EXPECT_EQ(clippedInPanel(), std::vector<std::string>{}) << "with the champions list";
  EXPECT_LE(m.FramePlayOffs.left() + m.FramePlayOffs.width(), m.Frame1.width());
  EXPECT_LE(m.FramePlayOffs.top() + m.FramePlayOffs.height(), m.Frame1.height());
  for (const forms::Control* c : m.FrameChampions.children())
    if (c->kind() == forms::ControlKind::Label) {
      EXPECT_LE(c->left() + c->width(), m.FrameChampions.width()) << c->path();
    }
}

}  // namespace
