// The menu's panel of various options: the game speed, the length of a period (a details text only), the
// shrinking of played cards, the Period card in the pack (shown, never acting), the combat mode and the
// rink's shimmer. Every choice lives in memory while the program runs.
#include <array>
#include <string>

#include "art/catalogue.h"
#include "menu/menu_page2.h"
#include "shared/globals.h"

namespace game {

namespace {

// Inks of a chosen value and of its partner; paintChoice sets one of each.
constexpr forms::Color ChosenInk = 16744448;
constexpr forms::Color OtherInk = 8421504;

struct RowTitle {
  const char* caption;
  double top;
  const char* tip;
};
// Rows of LblVarPCS 0..5, their tops 460 twips apart; each row's values sit 200 twips below its
// title.
constexpr std::array<RowTitle, 6> Titles = {{
    {"Vitesse de Jeu Rapide", 220, "réactions sur patinoire"},
    {"Longueur Périodes Minutes", 680, "cliquer pour détails"},
    {"Rétrécire les Cartes Jouées", 1140, "effet pour carte jouée"},
    {"Carte Période dans Paquet", 1600, "fin de Période quand utilisée"},
    {"Mode Combat Ordinateur", 2060, "automatique en mode 2 Joueurs"},
    {"Miroiter  la  Patinoire", 2520, "effets sur patinoire"},
}};
// The only title that answers a click.
constexpr int PeriodLengthTitle = 1;

struct Value {
  const char* caption;
  double left, top;
  const char* tip;
};
// By index of LblPatinoireVar.
constexpr std::array<Value, 14> Values = {{
    {"OUI", 675, 1340, ""},   {"OUI", 675, 1800, ""},   {"OUI", 675, 2260, ""},    {"OUI", 675, 2720, ""},
    {"NON", 1350, 1340, ""},  {"NON", 1350, 1800, ""},  {"NON", 1350, 2260, ""},   {"NON", 1350, 2720, ""},
    {"OUI", 200, 420, "PRO"}, {"NON", 1860, 420, "Novice"}, {"10", 195, 880, "détails"}, {"NON", 1860, 880, ""},
    {"15", 720, 880, "détails"}, {"20", 1320, 880, "détails"},
}};

// The two pages pageDetails shows in turn in LblReal20minDet.
constexpr const char* DetailsPage1 =
    "Si une Mise-au-Jeu est nécessaire l'horloge arrête. Si une Mise-au-Jeu est jouée l'horloge continue. Vous "
    "n'avez que 1 minute pour jouer après avoir reçu vos nouvelles cartes. Ou bien une de vos cartes, ou équipiers "
    "sera mis au débarras. Votre adversaire jouera automatiquement par la suite.";
constexpr const char* DetailsPage2 =
    "Quand la longueur de période n'est pas utilisé vous avez tout votre temps pour jouer. Que vous choisissiez "
    "Oui ou Non les choses suivantes se produiront. Le jeu continu en jouant les cartes et si il n'en reste plus "
    "la Période prends fin. Si une carte Période est utilisée la Période prendra fin. L'horloge cesse la période "
    "si elle atteint  00 : 00";

}  // namespace

// Each handler captures its index by value, so every control calls back with its own number.
void MenuPage2::buildOptionsPanel() {
  for (int i = 0; i <= 5; ++i) {
    const RowTitle& t = Titles[static_cast<std::size_t>(i)];
    forms::Label& title = LblVarPCS(i);
    title.move(120, t.top, 2200, 200);
    title.setCaption(t.caption);
    title.setToolTipText(t.tip);
    title.setForeColor(ChosenInk);
    title.setTransparent(true);
  }
  for (int i = 0; i <= 5; ++i)
    LblVarPCS(i).onMouseMove = [this, i](const forms::MouseArgs&) { LblVarPCS_MouseMove(i); };
  // The other titles only answer the mouse moving over them.
  LblVarPCS(PeriodLengthTitle).onClick = [this] { LblVarPCS_Click(PeriodLengthTitle); };
  // Pairs by index: shrink 0/4, Period card 1/5, combat 2/6, shimmer 3/7, speed 8/9; 10, 12 and 13
  // are the period lengths and 11 their NON.
  for (int i = 0; i <= 13; ++i) {
    const Value& v = Values[static_cast<std::size_t>(i)];
    forms::Label& value = LblPatinoireVar(i);
    value.move(v.left, v.top, 480, 240);
    value.setCaption(v.caption);
    value.setToolTipText(v.tip);
    value.setFont({"MS Sans Serif", 9.75, true});
    value.setAlignment(forms::Alignment::Center);
    value.setForeColor(OtherInk);
    value.setTransparent(true);
    value.setMousePointer(forms::MousePointer::Hand);
    value.onClick = [this, i] { LblPatinoireVar_Click(i); };
    value.onMouseMove = [this, i](const forms::MouseArgs&) { LblPatinoireVar_MouseMove(i); };
  }
  // Shown as chosen, though no setting stands behind them.
  LblPatinoireVar(11).setForeColor(ChosenInk);
  LblPatinoireVar(1).setForeColor(ChosenInk);
  // The details text turns its page on its own click too, the same as a click on the title.
  LblReal20minDet.onClick = [this] { LblReal20minDet_Click(); };
  LblReal20minDet.onMouseMove = [this](const forms::MouseArgs&) { LblReal20minDet_MouseMove(); };
}

// No check ties the two indices together; each caller passes the partner of the value it chooses.
void MenuPage2::paintChoice(int chosen, int other) {
  LblPatinoireVar(chosen).setForeColor(ChosenInk);
  LblPatinoireVar(other).setForeColor(OtherInk);
}

// Only the four stored pairs are repainted; 1, 5 and 10..13 keep the inks set when the panel was
// built.
void MenuPage2::PaintOptionsFromStores() {
  const Settings& set = settings();
  // Combat is read from the session, the other three from the settings.
  if (session().CombatMode) paintChoice(2, 6);
  else paintChoice(6, 2);
  if (set.ShrinkCardsOff) paintChoice(4, 0);
  else paintChoice(0, 4);
  if (set.RinkShimmer) paintChoice(3, 7);
  else paintChoice(7, 3);
  if (set.NoviceSpeed) paintChoice(9, 8);
  else paintChoice(8, 9);
}

// Hidden: page 1; page 1: page 2; page 2: hidden. Hidden by a panel's close, it starts again at page 1.
void MenuPage2::pageDetails() {
  // The page is recorded in the tag of the shimmer title, LblVarPCS(5), not on the details label.
  forms::Label& page = LblVarPCS(5);
  if (!LblReal20minDet.visible()) {
    LblReal20minDet.setCaption(DetailsPage1);
    LblReal20minDet.move(30, 1140);
    LblReal20minDet.setVisible(true);
    // Brought in front of the values it covers from its place at 30, 1140.
    LblReal20minDet.zOrder(0);
    page.setTag("Det1");
  } else if (page.tag() == "Det1") {
    LblReal20minDet.setCaption(DetailsPage2);
    page.setTag("Det2");
  } else {
    // Any other tag while visible, including an empty one, hides the text and clears the tag.
    LblReal20minDet.setVisible(false);
    page.setTag("");
  }
}

void MenuPage2::LblVarPCS_Click(int i) {
  if (i != PeriodLengthTitle) return;
  pageDetails();
  // Brought to the front again after each click, even once the text is hidden.
  LblReal20minDet.zOrder(0);
}

void MenuPage2::LblReal20minDet_Click() { pageDetails(); }

// What a click on the period length will do next: show the details, turn their page, or hide them.
void MenuPage2::showDetailsTips() {
  // A hidden text counts as no page, whatever tag remains, so the tip offers to show the details.
  const std::string page = LblReal20minDet.visible() ? LblVarPCS(5).tag() : "";
  LblVarPCS(PeriodLengthTitle)
      .setToolTipText(page == "Det1" ? "PLUS de détails" : page == "Det2" ? "cliquer pour cacher ces détails"
                                                                           : "cliquer pour détails");
}

void MenuPage2::LblReal20minDet_MouseMove() {
  // Read with no visibility check; with the tag empty, the tip stays as it was.
  const std::string& page = LblVarPCS(5).tag();
  if (page == "Det1") LblReal20minDet.setToolTipText("cliquer pour PLUS de details");
  else if (page == "Det2") LblReal20minDet.setToolTipText("cliquer pour cacher ces détails");
}

void MenuPage2::LblVarPCS_MouseMove(int i) {
  // Any hover over a title puts the catalogue picture in ImgXtrazVar.
  ImgXtrazVar.setPicture(art::picture("FrmPeriod.ImgFermeA"));
  if (i == PeriodLengthTitle) showDetailsTips();
}

void MenuPage2::LblPatinoireVar_MouseMove(int i) {
  // The period-length values copy the title's tip, so both tell what the next click will do.
  if (i >= 10) {
    showDetailsTips();
    LblPatinoireVar(i).setToolTipText(LblVarPCS(PeriodLengthTitle).toolTipText());
  } else if ((i == 0 || i == 4) && session().CombatMode) {
    LblPatinoireVar(i).setToolTipText("pas utilisé en mode 2 Joueurs");
  }
}

void MenuPage2::LblPatinoireVar_Click(int i) {
  Session& s = session();
  Settings& set = settings();
  const bool shrinkRow = i == 0 || i == 4;
  // A friend's match leaves the mode of two people behind it; once the menu shows a computer team in the
  // friend's place, the options answer for that match, on the two-sided board as the combat option stands.
  if (s.CombatMode && s.MatchMode == MatchModeWord::HUMvsHUM && shownOpponent().kind == Opponent::Computer)
    s.MatchMode = MatchModeWord::COMvsCOM;
  // With two people in combat mode, the shrink and combat values refuse the click and the tip
  // tells why.
  if (s.CombatMode && s.MatchMode == MatchModeWord::HUMvsHUM && (shrinkRow || i == 2 || i == 6)) {
    LblPatinoireVar(i).setToolTipText("pas utilisé en mode 2 Joueurs");
    return;
  }
  // Against the computer in combat mode, only shrinking is refused.
  if (s.CombatMode && s.MatchMode == MatchModeWord::COMvsCOM && shrinkRow) {
    LblPatinoireVar(i).setToolTipText("pas utilisé en mode Combat");
    return;
  }
  switch (i) {
    case 0:
    case 4:
      // Example: i 4 sets ShrinkCardsOff and paints 4 over 0; i 0 clears it and paints 0 over 4.
      if (s.CombatMode) return;
      set.ShrinkCardsOff = i == 4;
      paintChoice(i, 4 - i);
      return;
    case 2:
      // Turning combat on also turns shrinking back on and repaints both rows; MatchMode becomes
      // COMvsCOM only when ComputerTeamName names a computer team.
      s.CombatMode = true;
      if (IsComputerTeam(s.ComputerTeamName)) s.MatchMode = MatchModeWord::COMvsCOM;
      set.ShrinkCardsOff = false;
      paintChoice(0, 4);
      paintChoice(2, 6);
      return;
    case 6:
      // With two people, combat cannot be turned off and nothing is repainted.
      if (s.MatchMode == MatchModeWord::HUMvsHUM) return;
      s.MatchMode = MatchModeWord::none;
      s.CombatMode = false;
      paintChoice(6, 2);
      return;
    case 3:
    case 7:
      // 3 turns the shimmer on and 7 turns it off; each paints the other as its partner.
      set.RinkShimmer = i == 3;
      paintChoice(i, i == 3 ? 7 : 3);
      return;
    case 8:
    case 9:
      // 9 is the value tipped "Novice" and 8 the one tipped "PRO".
      set.NoviceSpeed = i == 9;
      paintChoice(i, i == 8 ? 9 : 8);
      return;
    case 10:
    case 11:
    case 12:
    case 13:
      pageDetails();
      return;
    // The Period card's values, 1 and 5, come here and do nothing.
    default:
      return;
  }
}

}  // namespace game
