// The menu's séries panel, opened by " Voir Séries": the season standings of nine teams on the left, the
// finals and semi-finals over a trophy on the right, and a champions list that slides over the right half.
// Its names and numbers are fixed texts. While it is open, coloured bars fly around its border.
#include <algorithm>
#include <array>
#include <string>

#include "art/catalogue.h"
#include "forms/runtime.h"
#include "menu/menu_page2.h"

namespace game {

namespace {

constexpr forms::Color TitleInk = 13278287;
constexpr forms::Color NameInk = 16744448;
constexpr forms::Color WinInk = 13278287;
constexpr forms::Color LossInk = 8421631;
constexpr forms::Color HeadInk = 14737632;
constexpr forms::Color PlayOffHeadInk = forms::colors::White;
constexpr forms::Color ListInk = 8080949;
constexpr forms::Color ListLossInk = 128;
constexpr forms::Color ToggleInk = 15785162;
constexpr forms::Color ToggleHoverInk = 8388608;
constexpr forms::Color HighlightBack = 16710643;

constexpr double PanelLeft = 1580;
constexpr double PanelWidth = 5320;
constexpr double ListLeft = 2720;
constexpr double ListTop = 60;
constexpr double ListAwayLeft = 6720;
constexpr double RowStep = 320;

// The nine teams, in the order of the standings and of the champions list.
constexpr std::array<const char*, 9> Teams = {"Humanoids",      "6 Sens Savant",  "Étourdis Infâme",
                                              "Vorqs Jouteurs", "ILLUMINEURS",    "Pénal-T's",
                                              "Railleurs Rusé", "Essoreurs",      "Tours Chapeau"};

const forms::Font RowFont{"Arial", 9, false};
const forms::Font NumberFont{"Arial", 9, true};
const forms::Font HeadFont{"Arial", 8.25, true};
// The list's column heads stand in its narrow margins.
const forms::Font ColumnFont{"Arial", 8.25, false};

void text(forms::Label& l, double left, double top, double width, double height, const std::string& caption,
          forms::Color ink, const forms::Font& font, const char* tip = "") {
  l.move(left, top, width, height);
  l.setCaption(caption);
  l.setForeColor(ink);
  l.setFont(font);
  l.setToolTipText(tip);
  l.setTransparent(true);
}

void centred(forms::Label& l) { l.setAlignment(forms::Alignment::Center); }

}  // namespace

void MenuPage2::buildSeriesPanel() {
  std::string caption = "  Season  Statistics";
  caption.resize(77, ' ');
  FramePlayOffs.move(7580, 600, PanelWidth, 3420);
  FramePlayOffs.setBackColor(forms::colors::Black);
  FramePlayOffs.setBorderStyle(0);
  FramePlayOffs.setCaption(caption);
  FramePlayOffs.setFont({"MS Serif", 12, true});
  FramePlayOffs.setForeColor(14737632);
  ImgBckPOffs.move(20, 0, 5320, 4875);
  ImgBckPOffs.setStretch(true);

  text(LblTitlePOffs, 60, 60, 2240, 300, "Compte  Rendu  Séries", TitleInk, {"MS Serif", 9.75, true});
  centred(LblTitlePOffs);
  LineTitlePOffs.setPoints(100, 260, 2240, 260);
  LineTitlePOffs.setBorderColor(TitleInk);
  ImgClosePO.move(2480, 80, 165, 165);
  ImgClosePO.setStretch(true);
  ImgClosePO.setToolTipText("fermer");
  ImgClosePO.setPicture(art::picture("FrmPeriod.ImgFermeA"));
  ImgClosePO.setMousePointer(forms::MousePointer::Hand);

  // The standings.
  text(LblWonT(1), 1500, 350, 420, 220, "Vic", HeadInk, HeadFont, "victoires");
  text(LblLostT(1), 2060, 350, 420, 220, "Déf", HeadInk, HeadFont, "défaites");
  LineStandings.setPoints(1960, 640, 1960, 3360);
  LineStandings.setBorderStyle(forms::LineStyle::Dot);
  LineStandings.setBorderColor(HeadInk);
  for (int i = 1; i <= 9; ++i) {
    const double row = RowStep * (i - 1);
    text(LblPONames(i), 180, 580 + row, 1425, 220, Teams[static_cast<std::size_t>(i - 1)], NameInk, RowFont);
    text(LblWin(i), 1520, 600 + row, 345, 220, "0", WinInk, NumberFont);
    text(LblLose(i), 2060, 600 + row, 345, 220, "0", LossInk, NumberFont);
  }

  // The play-offs, over the trophy: the teams on its name plates.
  ImgTrophies1.move(3110, 585, 1695, 2760);
  ImgTrophies1.setStretch(true);
  text(Label13, 3420, 30, 1200, 220, "champions", HeadInk, HeadFont);
  text(LblChampion, 2940, 240, 2295, 315, "Équipe Gagnante", forms::colors::White, {"Lucida Sans Unicode", 12, true},
       "champions");
  centred(LblChampion);
  LblChampion.setTransparent(false);
  LblChampion.setBackColor(14447380);
  text(Label2(2), 3480, 705, 1200, 240, "FINALES", PlayOffHeadInk, NumberFont);
  text(LblWonT(0), 4800, 680, 420, 220, "Vic", HeadInk, HeadFont);
  text(Label2(1), 3360, 1815, 1500, 240, "SEMI  FINALES", PlayOffHeadInk, NumberFont);
  struct PlayOffRow {
    forms::Label* name;
    forms::Label* wins;
    const char* caption;
    double top;
  };
  const std::array<PlayOffRow, 6> rows = {{
      {&LblFinalName(1), &LblWinFinal(1), "Équipe Un", 1000},
      {&LblFinalName(2), &LblWinFinal(2), "Équipe Deux", 1320},
      {&LblSemiName(1), &LblWinSemi(1), "Équipe Un", 2100},
      {&LblSemiName(4), &LblWinSemi(4), "Équipe Quatre", 2420},
      {&LblSemiName(2), &LblWinSemi(2), "Équipe Deux", 2800},
      {&LblSemiName(3), &LblWinSemi(3), "Équipe Trois", 3120},
  }};
  for (const PlayOffRow& r : rows) {
    text(*r.name, 3120, r.top, 1665, 220, r.caption, ListInk, RowFont);
    centred(*r.name);
    text(*r.wins, 4820, r.top + 20, 345, 220, "0", WinInk, NumberFont);
  }

  ImgTnyStar(0).move(2580, 600, 450, 435);
  ImgTnyStar(1).move(2580, 2400, 450, 435);
  ImgTnyStar.forEach([](forms::Image& star) { star.setStretch(true); });
  text(LblChampList, 2380, 3020, 360, 375, "Voir Liste", ToggleInk, {"MS Serif", 6.75, false}, "Championnats");
  LblChampList.setMousePointer(forms::MousePointer::Hand);
  // Its two words, one to a line, in the game's bold sans-serif face as large as the little toggle holds
  // either caption: the designed serif of 6.75 points does not read at that size.
  const forms::SizeF toggleRoom{360 / forms::TwipsPerPixel, 375 / forms::TwipsPerPixel - 1};
  forms::Font toggleFont{"Arial", 9, true};
  for (const char* caption : {"Voir Liste", "NON Liste"})
    toggleFont.size = std::min(toggleFont.size, forms::fittingSize(forms::runtime().textMeasurer(), toggleFont,
                                                                   caption, toggleRoom, true, 9, 6.75, 0.25));
  LblChampList.setFont(toggleFont);
  LblChampList.setAlignment(forms::Alignment::Center);
  LblChampList.setVerticalCenter(true);
  inkToggle(ToggleInk);

  LblYlwPO.move(20, 0, 2400, 220);
  LblYlwPO.setBackColor(HighlightBack);
  LblYlwPO.setVisible(false);

  for (forms::Label* bar : {&LblFlyTop2, &LblFLYRght2, &LblFlyBot2, &LblFLYLeft2, &LblFlyHORTop, &LblFLYVert2,
                            &LblFlyHORBot, &LblFLYVert1})
    bar->setVisible(false);

  // The champions list, kept off to the right while it is hidden.
  FrameChampions.move(ListAwayLeft, ListTop, 2540, 3280);
  FrameChampions.setBorderStyle(0);
  FrameChampions.setBackColor(forms::colors::White);
  FrameChampions.setVisible(false);
  ImgBckChamps(0).move(-30, 0, 2600, 3660);
  ImgBckChamps(0).setStretch(true);
  ImgTrophies2.move(500, 360);
  text(Label12(0), 0, 0, 2540, 240, "Meneurs  Championnats", ListInk, {"Arial", 9.75, true});
  LineChampions.setPoints(180, 220, 2480, 220);
  LineChampions.setBorderColor(ListInk);
  text(LblWinsTtl(0), 0, 260, 900, 220, "Trophées", ListInk, ColumnFont, "Trophées Remportés");
  text(LblWinsTtl(1), 2000, 260, 540, 220, "Finales", ListInk, ColumnFont, "Séries Finales Perdues");
  for (int i = 1; i <= 9; ++i) {
    const double row = RowStep * (i - 1);
    text(LblChamps(i), 660, 520 + row, 1425, 220, Teams[static_cast<std::size_t>(i - 1)], ListInk, RowFont);
    text(LblShipsWin(i), 100, 540 + row, 345, 220, "0", ListInk, NumberFont);
    text(LblShipsLose(i), 2220, 540 + row, 300, 220, "0", ListLossInk, NumberFont);
  }

  ImgTrophy(1).move(2420, 80, 405, 405);
  ImgTrophy(2).move(5640, 80, 405, 405);
  ImgTrophy.forEach([](forms::Image& trophy) {
    trophy.setStretch(true);
    trophy.setToolTipText("Séries");
  });

  TimerFly.setInterval(500);
  TimerFly.onTimer = [this] { TimerFly_Timer(); };
  LblChampList.onClick = [this] { LblChampList_Click(); };
  ImgClosePO.onClick = [this] { ImgClosePO_Click(); };
  LblPONames.onMouseMove([this](int i, const forms::MouseArgs&) { LblPONames_MouseMove(i); });
  LblFinalName.onMouseMove([this](int i, const forms::MouseArgs&) { LblFinalName_MouseMove(i); });
  LblSemiName.onMouseMove([this](int i, const forms::MouseArgs&) { LblSemiName_MouseMove(i); });
  ImgTrophies1.onMouseMove = [this](const forms::MouseArgs&) { ImgTrophies1_MouseMove(); };
  LblChampList.onMouseMove = [this](const forms::MouseArgs&) { LblChampList_MouseMove(); };
  ImgBckPOffs.onMouseMove = [this](const forms::MouseArgs&) { ImgBckPOffs_MouseMove(); };
  ImgBckChamps.onMouseMove([this](int i, const forms::MouseArgs&) { ImgBckChamps_MouseMove(i); });
}

void MenuPage2::LblVwCrdz_Click() {
  HidePanels({.ice = true, .cardBacks = true, .options = true});
  FramePlayOffs.setLeft(PanelLeft);
  FramePlayOffs.setWidth(PanelWidth);
  LblChampList.setVisible(true);
  LblYlwPO.setVisible(false);
  FramePlayOffs.setVisible(true);
  ImgTrophy(1).setVisible(true);
  ImgTrophy(2).setVisible(true);
  OpenSeriesBorder(SeriesFly, forms::runtime().chance());
  showSeriesBorder();
  if (!TimerFly.enabled()) {
    TimerFly.setInterval(500);
    TimerFly.setEnabled(true);
  }
}

void MenuPage2::LblChampList_Click() {
  const bool show = !FrameChampions.visible();
  if (show) FrameChampions.move(ListLeft, ListTop);
  else FrameChampions.setLeft(ListAwayLeft);
  FrameChampions.setVisible(show);
  LblChampList.setCaption(show ? "NON Liste" : "Voir Liste");
  ImgTnyStar.forEach([show](forms::Image& star) { star.setVisible(!show); });
}

// The toggle keeps its caption: opened again, the panel reads "NON Liste" over a hidden list.
void MenuPage2::ImgClosePO_Click() {
  FramePlayOffs.setVisible(false);
  ImgTrophy(1).setVisible(false);
  ImgTrophy(2).setVisible(false);
  FrameChampions.setVisible(false);
  ImgTnyStar.forEach([](forms::Image& star) { star.setVisible(true); });
  stopSeriesBorder();
}

void MenuPage2::TimerFly_Timer() {
  const FlyTimer t = TimerFlyTick(SeriesFly, FramePlayOffs.shown(), forms::runtime().chance());
  showSeriesBorder();
  if (t.interval > 0) TimerFly.setInterval(t.interval);
  if (t.stop) TimerFly.setEnabled(false);
}

// The eight bars as the border stands: the primaries in their colour, the secondaries beneath in theirs.
void MenuPage2::showSeriesBorder() {
  const std::array<forms::Label*, Edges> primaries = {&LblFlyHORTop, &LblFLYVert2, &LblFlyHORBot, &LblFLYVert1};
  const std::array<forms::Label*, Edges> secondaries = {&LblFlyTop2, &LblFLYRght2, &LblFlyBot2, &LblFLYLeft2};
  auto paint = [](forms::Label& bar, const BarPlace& p, forms::Color colour) {
    if (p.width > 0) bar.move(p.left, p.top, p.width, p.height);
    bar.setBackColor(colour);
    bar.setVisible(p.visible);
  };
  for (std::size_t e = 0; e < primaries.size(); ++e) {
    paint(*primaries[e], SeriesFly.primaries[e], SeriesFly.primaryColour);
    paint(*secondaries[e], SeriesFly.secondaries[e], SeriesFly.secondaryColour);
  }
}

// The border rests while the panel is closed: no tick runs until " Voir Séries" opens it again.
void MenuPage2::stopSeriesBorder() {
  HideSeriesBorder(SeriesFly);
  showSeriesBorder();
  TimerFly.setInterval(500);
  TimerFly.setEnabled(false);
}

// The menu back on screen with the panel still open (it was hidden behind the help form): the bars fly in
// again from their start.
void MenuPage2::resumeSeriesBorder() {
  if (!FramePlayOffs.visible() || TimerFly.enabled()) return;
  SeriesFly.step = AssemblyStart(SeriesFly.way);
  TimerFly.setInterval(500);
  TimerFly.setEnabled(true);
}

void MenuPage2::highlightRow(SeriesRow row, const forms::Label& name) {
  const BarPlace h = RowHighlight(row, name.top());
  LblYlwPO.move(h.left, h.top);
  LblYlwPO.setVisible(h.visible);
}

void MenuPage2::LblPONames_MouseMove(int i) { highlightRow(SeriesRow::Standings, LblPONames(i)); }

void MenuPage2::LblFinalName_MouseMove(int i) { highlightRow(SeriesRow::PlayOffs, LblFinalName(i)); }

void MenuPage2::LblSemiName_MouseMove(int i) { highlightRow(SeriesRow::PlayOffs, LblSemiName(i)); }

void MenuPage2::ImgTrophies1_MouseMove() { LblYlwPO.setVisible(false); }

void MenuPage2::LblChampList_MouseMove() { inkToggle(ToggleHoverInk); }

// The toggle stands on a little plate of its own, dark under its light words at rest and pale under the
// dark blue the pointer gives them, so that it reads as a button either way.
void MenuPage2::inkToggle(forms::Color ink) {
  LblChampList.setForeColor(ink);
  LblChampList.setTransparent(false);
  LblChampList.setBackColor(ink == ToggleHoverInk ? HighlightBack : forms::rgb(28, 46, 84));
}

void MenuPage2::ImgBckPOffs_MouseMove() {
  ImgBckChamps_MouseMove(0);
  LblYlwPO.setVisible(false);
}

void MenuPage2::ImgBckChamps_MouseMove(int) {
  ImgClosePO.setPicture(art::picture("FrmPeriod.ImgFermeA"));
  inkToggle(ToggleInk);
}

}  // namespace game
