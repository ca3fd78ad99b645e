/*
 * Builds and runs the main menu window. The constructor lays out its own controls in fixed design
 * units and styles the three side panels through one helper. It then calls the panel builders, the
 * event wiring and the decorations in a set order. Form_Load and Form_Activate fill the menu from
 * the shared session() and settings() on each visit: they draw a tune, reset the ice, place the
 * quick circles, repaint the panels from stores, and show either the team names or the name
 * editor. Each navigation handler first closes the panels it names through HidePanels, then opens
 * help, the card viewer, a panel, the about box or the exit screen.
 */
#include "menu/menu_page2.h"

#include <algorithm>
#include <array>

#include "art/catalogue.h"
#include "board/rink_table.h"
#include "menu/card_viewer.h"
#include "menu/help_form.h"
#include "menu/rink_picture_forms.h"
#include "platform/ports.h"
#include "services/side_screens.h"
#include "shared/design_pictures.h"
#include "shared/draws.h"
#include "shared/game_forms.h"
#include "shared/globals.h"

namespace game {

namespace {

// The width the menu was laid out for. The constructor uses it to keep LblAbout inside the right
// edge.
constexpr double DesignWidth = 8505;
// Form_Load sets the window to this height, 5 less than the 5265 the constructor gives it.
constexpr double LoadedHeight = 5260;
constexpr forms::Color EntryInk = 0x00FF8000;
constexpr forms::Color TitleInk = forms::colors::Black;
constexpr forms::Color PanelTitleInk = 13278287;

// The white ice that the menu rink shows, by its draw: its IceWhitePick, its colour and its IceStyle.
struct WhiteIce {
  int pick;
  forms::Color colour;
  int style;
};
// Luissante is the white each visit starts from in resetIce. When the rainbow picture form is
// loaded, resetIce draws among all three.
constexpr WhiteIce Luissante{2, 16577751, 20};
constexpr WhiteIce Enneiger{4, 16580324, 22};
constexpr WhiteIce Glaciale{3, 15988467, 21};

// The about box's background colours, drawn 1..21.
constexpr std::array<forms::Color, 21> AboutColours = {
    32768,   16711680, 5109758,  349173,   15526912, 16758784, 11971504, 1804543, 5748725, 65280,    16777215,
    14737632, 8421504, 12640511, 16777152, 12297662, 13017762, 8824528,  6519998, 10789525, 15457752};

// The shared look of a clickable menu entry: it sizes itself to its caption and shows a hand
// pointer. With the default empty tip, the entry's tool tip is set to that empty string.
void styleEntry(forms::Label& l, double left, double top, const char* caption, const char* tip = "") {
  l.move(left, top);
  l.setAutoSize(true);
  l.setCaption(caption);
  l.setToolTipText(tip);
  l.setForeColor(EntryInk);
  l.setFont({"MS Sans Serif", 9.75, true});
  l.setTransparent(true);
  l.setMousePointer(forms::MousePointer::Hand);
}

// The row under the title bar, in a face small enough for each entry's whole word within its size.
forms::Font rowFont() { return {"MS Sans Serif", 8.25, true}; }

// The pointed entry of the row retypes itself letter by letter: it keeps its size meanwhile, so that a click
// on the rest of its word still reaches it.
void styleRowEntry(forms::Label& l, double left, double width, const char* caption) {
  // styleEntry turns autosize on and sizes the label to its caption. Autosize is switched off
  // afterwards and the width and height are set last, so the fixed box holds whatever the caption
  // later becomes.
  styleEntry(l, left, 340, caption);
  l.setFont(rowFont());
  l.setAutoSize(false);
  l.setWidth(width);
  l.setHeight(255);
}

void stylePanel(forms::Frame& panel, forms::Label& title, forms::Image& closeBox, double width, double height,
                const char* caption) {
  // The panel starts hidden at the origin. openPanel moves it to its real place each time it
  // opens.
  panel.move(0, 0, width, height);
  panel.setBackColor(forms::colors::Black);
  panel.setBorderStyle(0);
  panel.setVisible(false);
  title.move(120, 40);
  title.setAutoSize(true);
  title.setCaption(caption);
  title.setForeColor(PanelTitleInk);
  title.setFont({"MS Sans Serif", 8.25, true});
  title.setTransparent(true);
  // The close box sits 225 units in from the panel's right edge. With a width of 2415, its left is
  // 2190.
  closeBox.move(width - 225, 60, 165, 165);
  // A title written a little smaller where it would otherwise run into the close box.
  constexpr double TitleGap = 90;
  // The room between the title's left and the close box, less the gap, in pixels. With width 2415:
  // (2190 - 90 - 120) = 1980 units, divided by forms::TwipsPerPixel.
  const double room = (closeBox.left() - TitleGap - title.left()) / forms::TwipsPerPixel;
  const forms::SizeF titleRoom{room, 255 / forms::TwipsPerPixel};
  // The title keeps the size forms::fittingSize returns for that room, one 255-unit row high. The
  // size is measured on the final caption, so the caption must be set before this step.
  title.setFontSize(
      forms::fittingSize(forms::runtime().textMeasurer(), title.font(), caption, titleRoom, false, 8.25, 6, 0.25));
  closeBox.setStretch(true);
  closeBox.setToolTipText("fermé");
  closeBox.setPicture(art::picture("FrmPeriod.ImgFermeA"));
  closeBox.setMousePointer(forms::MousePointer::Hand);
}

}  // namespace

// Only static layout is done here. Anything that depends on the session waits for Form_Load and
// Form_Activate, which run on each visit.
MenuPage2::MenuPage2() : FormOf(text(GameForm::MenuPage2)) {
  setCaption(",,/ M E N U \\,, Rondelix Exercice");
  setBackColor(forms::colors::Black);
  // This is the design height. Form_Load resets it to LoadedHeight.
  move(0, 0, DesignWidth, 5265);

  PicTopBrdr.move(0, 0, 8535, 300);
  PicTopBrdr.setBorderStyle(0);
  LblPeriodTtl.move(0, 30, 8505, 255);
  LblPeriodTtl.setCaption("Rondelix                                                                        Rondelix");
  LblPeriodTtl.setTransparent(true);
  LblPeriodTtl.setAlignment(forms::Alignment::Center);
  LblPeriodTtl2.move(2780, 15);
  LblPeriodTtl2.setAutoSize(true);
  LblPeriodTtl2.setCaption(",,/      M E N U     \\,,");
  LblPeriodTtl2.setForeColor(TitleInk);
  LblPeriodTtl2.setFont({"Times New Roman", 11.25, true});
  LblPeriodTtl2.setTransparent(true);

  // Unlike the other row entries, the quit entry keeps autosize and only takes the smaller row
  // face.
  styleEntry(LblQuitGame, 20, 345, "Sortie", "Quitter le Jeu");
  LblQuitGame.setFont(rowFont());
  // Each entry's fixed width leaves room for its whole word in rowFont. Each left edge leaves room
  // for the entry before it (700 + 1000 ends before 2000, and so on).
  styleRowEntry(LblJeuInstr, 700, 1000, "Instructions");
  styleRowEntry(LblIceChooze, 2000, 1360, "Patinoire Choix");
  styleRowEntry(LblPyrName, 3600, 1360, "NOM ÉQUIPES");
  styleRowEntry(LblBckofCrdz, 5460, 1360, "Dos de Cartes");
  styleRowEntry(LblCardTbl, 7080, 1360, "Liste de Cartes");

  Frame1.move(0, 560, 8535, 5040);
  Frame1.setBackColor(forms::colors::Black);
  Frame1.setBorderStyle(0);
  ImgBackMain.move(0, 0, 8540, 4875);
  ImgBackMain.setStretch(true);
  LblArriereColor.move(240, 480, 8000, 3600);
  LblArriereColor.setVisible(false);
  Image1.move(240, 480, 8025, 3675);
  Image1.setStretch(true);
  Image1.setMousePointer(forms::MousePointer::Hand);
  Image1.setPicture(art::picture("MenuPage2.Image1"));
  const std::array<const char*, 4> circleTips = {"Instructions", "Liste de Cartes", "Patinoire Choix", "Dos de Cartes"};
  // The four quick circles, each a shape under a bordered transparent label. Their tips follow the
  // index order that LabelDZOZcircles_Click dispatches on: 0 help, 1 card list, 2 ice, 3 card
  // backs. They stay at the origin until Form_Load places them.
  for (int i = 0; i <= 3; ++i) {
    forms::Shape& circle = ShapeDZOZcircles(i);
    circle.move(0, 0, 195, 195);
    circle.setShape(forms::ShapeKind::Circle);
    circle.setBorderColor(14737632);
    forms::Label& quick = LabelDZOZcircles(i);
    quick.move(0, 0, 255, 255);
    quick.setTransparent(true);
    quick.setBorderStyle(1);
    quick.setToolTipText(circleTips[static_cast<std::size_t>(i)]);
    quick.setMousePointer(forms::MousePointer::Hand);
  }
  ImgVCE(0).move(3765, 1140, 1170, 675);
  ImgVCE(1).move(3690, 1980, 1170, 675);
  for (int i = 0; i <= 1; ++i) ImgVCE(i).setStretch(true);
  for (forms::Label* button : {&LblVwCrdz, &LblChoiceNG}) {
    button->setTransparent(true);
    button->setAlignment(forms::Alignment::Center);
    button->setMousePointer(forms::MousePointer::Hand);
  }
  LblVwCrdz.move(3825, 1230, 1050, 480);
  LblVwCrdz.setFont({"MS Sans Serif", 9.75, true});
  LblVwCrdz.setForeColor(0x007B4E35);
  LblVwCrdz.setCaption(" Voir Séries");
  // Black at rest, the colour its flashes come back to.
  LblChoiceNG.move(3750, 2070, 975, 495);
  LblChoiceNG.setFont({"Times New Roman", 9.75, false, true});
  LblChoiceNG.setForeColor(forms::colors::Black);
  LblChoiceNG.setCaption(" Nouveau MATCH");

  // Both names start with placeholder captions and hidden. Form_Activate shows them only once the
  // session holds both team names.
  LblNmeTeamPyr.move(720, 4200, 2055, 360);
  LblNmeTeamPyr.setCaption("ÉQUIPEHUMAN");
  LblNmeTeamPyr.setForeColor(16744448);
  LblNmeTeamPyr.setFont({"Tahoma", 12, true});
  LblNmeTeamCom.move(5760, 4200, 2055, 360);
  LblNmeTeamCom.setCaption("CompTeamName");
  LblNmeTeamCom.setForeColor(5584164);
  LblNmeTeamCom.setFont({"MS Sans Serif", 12, true});
  // The names stand in the middle of the plates the menu's picture draws under them.
  for (forms::Label* name : {&LblNmeTeamPyr, &LblNmeTeamCom}) {
    name->setAlignment(forms::Alignment::Center);
    name->setVerticalCenter(true);
    name->setTransparent(true);
    name->setVisible(false);
  }
  TxtNamePlyr.move(3010, 90, 2415, 390);
  TxtNamePlyr.setText("MON  ÉQUIPE");
  TxtNamePlyr.setToolTipText("Longueur MAX 11 lettres");
  TxtNamePlyr2.move(0, 4160, 2415, 390);
  TxtNamePlyr2.setText("JOUEUR DEUX");
  TxtNamePlyr2.setToolTipText("Max length 11 letters");
  // Both boxes cap a name at 11 characters, the limit their tool tips announce.
  for (forms::TextBox* box : {&TxtNamePlyr, &TxtNamePlyr2}) {
    box->setAlignment(forms::Alignment::Center);
    box->setMaxLength(11);
    box->setFont({"Tahoma", 11.25, true});
    box->setVisible(false);
  }
  Combo1.move(3000, 4200, 2415, 330);
  // The list is sorted, so its order does not follow the order of the adds below. The text shown
  // is a prompt, not one of the items.
  Combo1.setSorted(true);
  for (const char* team : {"AMI Joueur 2", "Essoreurs", "Étourdis Infâme", "Railleurs Rusé", "Vorqs Jouteurs"})
    Combo1.addItem(team);
  Combo1.setText("ÉQUIPE ADVERSAIRE");
  Combo1.setFont({"Georgia", 8.25, true});
  Combo1.setToolTipText("4 Équipes 4 Attitudes");
  Combo1.setVisible(false);
  LblAvertir.move(3120, 4280, 2205, 495);
  LblAvertir.setCaption("S.V.P. Entrez Votre Nom d'Équipe");
  LblAvertir.setForeColor(255);
  LblAvertir.setBackColor(forms::colors::White);
  LblAvertir.setFont({"System", 9.75, true});
  LblAvertir.setAlignment(forms::Alignment::Center);
  LblAvertir.setWordWrap(true);
  LblAvertir.setVisible(false);

  styleEntry(LblPasaPas, 100, 360, "Pas à Pas");
  styleEntry(LblXtraz, 80, 4440, "options", "options divers");
  styleEntry(LblAbout, 7760, 4440, "à Propos", "de Rondelix");
  // Our bold face runs wider than the one the menu was laid out for: the entry keeps clear of the right
  // edge by the margin "options" keeps from the left one.
  LblAbout.setLeft(std::min(LblAbout.left(), DesignWidth - 80 - LblAbout.width()));
  ImgEGvrai.setVisible(false);
  LblXitVrai.setVisible(false);
  LblXitVrai.setToolTipText("Quitter le Jeu");
  LblXitVrai.setTransparent(true);

  // All three panels share one look. Their close boxes end up at width - 225.
  stylePanel(FrameIceColor, LblIceTitle, ImgFinCouleur, 2415, 3375, "CHOIX  de  PATINOIRES");
  stylePanel(FrameCrdBackz, LblBacksTitle, ImgDosSorty, 2295, 3400, "DOS de CARTES");
  stylePanel(FrameVarOptions, LblOptionsTitle, ImgXtrazVar, 2415, 3420, "OPTIONS  de  JEU  Divers");
  FramePlayOffs.setVisible(false);
  // The trophies start hidden. HidePanels hides them again whenever it closes the series panel.
  ImgTrophy.forEach([](forms::Image& trophy) { trophy.setVisible(false); });
  LblReal20minDet.move(30, 1140, 2360, 2260);
  LblReal20minDet.setBorderStyle(1);
  LblReal20minDet.setAlignment(forms::Alignment::Center);
  LblReal20minDet.setWordWrap(true);
  // In a face a little smaller than the menu's, the longer page reads whole within the label.
  LblReal20minDet.setFontSize(7.5);
  LblReal20minDet.setForeColor(13278287);
  LblReal20minDet.setBackColor(16710643);
  LblReal20minDet.setVisible(false);

  FrameAbout.move(6900, 1400, 2760, 2895);
  FrameAbout.setBorderStyle(0);
  FrameAbout.setVisible(false);
  ImgAbtTop.move(0, 0, 2760, 300);
  ImgAbtTop.setStretch(true);
  LblAbtTitle.move(0, 40, 2760, 255);
  LblAbtTitle.setCaption("À propos de Rondelix");
  LblAbtTitle.setForeColor(forms::colors::White);
  LblAbtTitle.setAlignment(forms::Alignment::Center);
  LblAbtTitle.setTransparent(true);
  LblVerNum.move(120, 360, 2520, 255);
  LblVerNum.setCaption("Version  ???");
  LblVerNum.setAlignment(forms::Alignment::Center);
  LblVerNum.setTransparent(true);
  LabelGetVer.move(120, 2200, 2520, 255);
  LabelGetVer.setCaption("Vérifiez la mise-à-jour ici !");
  LabelGetVer.setToolTipText("Vérifiez au site WEB");
  Label8.move(120, 2520, 2520, 255);
  Label8.setToolTipText("logiciels de tous genres ici");
  Label8.setFontUnderline(true);
  for (forms::Label* link : {&LabelGetVer, &Label8}) {
    link->setAlignment(forms::Alignment::Center);
    link->setTransparent(true);
    link->setMousePointer(forms::MousePointer::Hand);
  }
  // The picture is the box's background, behind its title and texts.
  ImgNow.move(0, 0, 3000, 3000);
  ImgNow.setStretch(true);
  ImgNow.zOrder(1);
  ImgAbt.forEach([](forms::Image& picture) { picture.setVisible(false); });

  // The about box closes itself 3500 ms after opening. While this timer runs, a new click on "à
  // Propos" does nothing.
  TimerAbout.setInterval(3500);
  TimerAvertir.setInterval(3000);

  // The static layout is finished before the design pictures are applied and before the builders
  // add their panels. The decorations and hovers come last, after the events are wired.
  ApplyDesignPictures(*this);
  buildIcePanel();
  buildCardBacksPanel();
  buildOptionsPanel();
  buildSeriesPanel();
  wireEvents();
  buildDecorations();
  wireHovers();
}

void MenuPage2::wireEvents() {
  LblQuitGame.onClick = [this] { LblQuitGame_Click(); };
  LblXitVrai.onClick = [this] { LblXitVrai_Click(); };
  LblJeuInstr.onClick = [this] { LblJeuInstr_Click(); };
  LblPasaPas.onClick = [this] { LblPasaPas_Click(); };
  LblCardTbl.onClick = [this] { LblCardTbl_Click(); };
  // i is captured by value, so each circle's handler receives its own index 0..3.
  for (int i = 0; i <= 3; ++i) LabelDZOZcircles(i).onClick = [this, i] { LabelDZOZcircles_Click(i); };
  LblIceChooze.onClick = [this] { LblIceChooze_Click(); };
  LblBckofCrdz.onClick = [this] { LblBckofCrdz_Click(); };
  LblXtraz.onClick = [this] { LblXtraz_Click(); };
  ImgFinCouleur.onClick = [this] { ImgFinCouleur_Click(); };
  ImgDosSorty.onClick = [this] { ImgDosSorty_Click(); };
  ImgXtrazVar.onClick = [this] { ImgXtrazVar_Click(); };
  LblVwCrdz.onClick = [this] { LblVwCrdz_Click(); };
  LblAbout.onClick = [this] { LblAbout_Click(); };
  TimerAbout.onTimer = [this] { TimerAbout_Timer(); };
  LabelGetVer.onClick = [this] { LabelGetVer_Click(); };
  Label8.onClick = [this] { Label8_Click(); };
  LblPeriodTtl.onClick = [this] { LblPeriodTtl_Click(); };
  Image1.onClick = [this] { Image1_Click(); };

  LblPyrName.onClick = [this] { LblPyrName_Click(); };
  TxtNamePlyr.onChange = [this] { TxtNamePlyr_Change(); };
  TxtNamePlyr2.onChange = [this] { TxtNamePlyr2_Change(); };
  // The validate handlers receive the control's cancel flag by reference, so they can refuse the
  // typed name.
  TxtNamePlyr.onValidate = [this](int& cancel) { TxtNamePlyr_Validate(cancel); };
  TxtNamePlyr2.onValidate = [this](int& cancel) { TxtNamePlyr2_Validate(cancel); };
  Combo1.onClick = [this] { Combo1_Click(); };
  LblChoiceNG.onClick = [this] { LblChoiceNG_Click(); };
  TimerAvertir.onTimer = [this] { TimerAvertir_Timer(); };
}

const char* MenuPage2::DrawMenuTune() {
  // Each value from 1 to 9 falls in exactly one group, three per tune. A draw over 1..9 therefore
  // gives each tune the same share.
  static constexpr std::array<CaseGroup<const char*>, 3> MenuTunes{{
      {{Val(1), Val(2), Val(9)}, "menupre1m16s"},
      {{Val(3), Val(5), Val(8)}, "menucar1m6s"},
      {{Val(4), Val(6), Val(7)}, "menucmoll1m7s"},
  }};
  return DrawCase(9, MenuTunes);
}

// A menu tune already on its way is left alone; otherwise one of the three is drawn.
void MenuPage2::playMenuTune() {
  Session& s = session();
  // These must stay the three names DrawMenuTune can return. Otherwise a tune already chosen for
  // the menu would be drawn again on every load and focus.
  if (s.NextTune == "menupre1m16s" || s.NextTune == "menucar1m6s" || s.NextTune == "menucmoll1m7s") return;
  // The switch and context words are set before xMidiJoue is called for the newly drawn tune.
  s.MusicSwitch = MusicSwitchWord::switchTune;
  s.MusicContext = MusicContextWord::Menu;
  s.NextTune = DrawMenuTune();
  xMidiJoue();
}

// Each visit starts from a white ice, or from the ice of the picture forms still loaded. The three ice
// flags are cleared first, so that the ice stands as one choice only.
void MenuPage2::resetIce() {
  Settings& set = settings();
  const LoadedFlags& flags = session().FormLoadedFlags;
  set.IceAged = set.IceWater = set.IceCustomColour = false;
  set.IceWhitePick = Luissante.pick;
  set.RinkColour = Luissante.colour;
  set.IceStyle = Luissante.style;
  // The aged ice overrides the white default and sets IceWhitePick to 0. Only when a picture form
  // is loaded does Image1's picture change.
  if (flags.RinkFormAGELoaded) {
    set.IceAged = true;
    Image1.setPicture(RinkFormAGE::get().ImgGlce(1).picture());
    set.RinkColour = 16575180;
    set.IceStyle = 17;
    set.IceWhitePick = 0;
  }
  // This check runs after the aged-ice one, so when both forms are loaded the drawn white wins and
  // IceAged goes back to false. Draws 1..6 give each white two values.
  if (flags.RinkArcEnCielLoaded) {
    static constexpr std::array<CaseGroup<WhiteIce>, 3> Whites{{
        {{Val(1), Val(5)}, Luissante},
        {{Val(2), Val(6)}, Enneiger},
        {{Val(3), Val(4)}, Glaciale},
    }};
    const WhiteIce& white = DrawCase(6, Whites);
    set.IceAged = false;
    set.IceWhitePick = white.pick;
    set.RinkColour = white.colour;
    set.IceStyle = white.style;
    Image1.setPicture(RinkArcEnCiel::get().ImgMatWht(white.pick).picture());
  }
}

void MenuPage2::Form_Load() {
  Session& s = session();
  auto& screen = forms::runtime().screen();
  // A screen only counts as large when both sides exceed 800x600, and as small when neither does.
  // A mixed screen such as 1024x600 leaves the previous IsLargeScreen value as it was.
  if (screen.widthPx() > 800 && screen.heightPx() > 600) s.IsLargeScreen = true;
  else if (screen.widthPx() <= 800 && screen.heightPx() <= 600) s.IsLargeScreen = false;
  playMenuTune();
  resetIce();
  setHeight(LoadedHeight);
  s.FormLoadedFlags.MenuPage2Loaded = true;
  Image1.setToolTipText("");
  s.IceTag = "Pick-Rink";
  // This is the same condition under which Image1_Click repaints the backdrop, so the tip only
  // appears when a click will act.
  if (s.IsLargeScreen && s.FormLoadedFlags.Form3Loaded) Image1.setToolTipText("arrière-plan");
  // The window is centred across the screen. Its top drops lower on a large screen: 2600 instead
  // of 1600.
  move((screen.width - width()) / 2, s.IsLargeScreen ? 2600 : 1600);
  LblVerNum.setCaption("Version  " + s.VersionNow);

  // Circles 0 and 1 go on the right (x 6680), 2 and 3 on the left (x 1600), each at an upper and a
  // lower height. Each label covers its shape at the same corner, and the border set by the
  // constructor is removed here.
  constexpr std::array<std::array<double, 2>, 4> circles = {{{6680, 1350}, {6680, 3075}, {1600, 1350}, {1600, 3075}}};
  for (int i = 0; i <= 3; ++i) {
    const auto& at = circles[static_cast<std::size_t>(i)];
    ShapeDZOZcircles(i).move(at[0], at[1]);
    LabelDZOZcircles(i).move(at[0], at[1]);
    LabelDZOZcircles(i).setBorderStyle(0);
  }

  // These settings are changed before the panels are repainted from stores below, so the panels
  // show the combat mode's values.
  if (s.CombatMode) settings().ShrinkCardsOff = settings().CardTipsOff = true;
  else s.MatchMode = MatchModeWord::none;
  PaintOptionsFromStores();
  PaintCardsFromStores();
  PaintIceFromStores();
  paintMusicSwitch();

  static constexpr std::array<CaseGroup<const char*>, 3> Corners{{
      {{Val(1), Val(5), Val(8)}, "ClockW"},
      {{Val(2), Val(6), Val(7)}, "CntrClock"},
      {{Val(3), Val(4), Val(9)}, "Anyhow"},
  }};
  // One of three tags is drawn for LblAbout, three values out of 1..9 each. The tags are all set
  // before startDecorations.
  LblAbout.setTag(DrawCase(9, Corners));
  LblPeriodTtl.setTag("BLACK");
  LblJeuInstr.setTag("GoDOWN");
  startDecorations();
}

void MenuPage2::Form_Activate() {
  resumeDecorations();
  Session& s = session();
  s.GlowTarget = "ExitGame";
  s.GlowStyle = "SUNfrm";
  // The glow words are set in the session before the glow timer starts.
  StartButtonGlowTimer();
  if (!settings().IceCustomColour) LblArriereColor.setVisible(false);
  // The friend's box standing open keeps the opponent's place: the list neither takes the name typed there
  // nor comes over the box.
  const bool friendsBoxOpen = TxtNamePlyr2.visible();
  if (!s.PlayerTeamName.empty() && !s.ComputerTeamName.empty()) {
    ShowTeamName(LblNmeTeamPyr, s.PlayerTeamName);
    LblNmeTeamPyr.move(3200, 100);
    ShowTeamName(LblNmeTeamCom, s.ComputerTeamName);
    LblNmeTeamCom.move(3200, 4160);
    LblNmeTeamPyr.setVisible(true);
    LblNmeTeamCom.setVisible(true);
    TxtNamePlyr.setText(s.PlayerTeamName);
    if (!friendsBoxOpen) Combo1.setText(s.ComputerTeamName);
  }
  // A pending new match hides the names just shown and opens the editor instead, with the entries
  // to rename and to start.
  if (s.NewGamePending) {
    LblChoiceNG.setVisible(true);
    LblNmeTeamPyr.setVisible(false);
    LblNmeTeamCom.setVisible(false);
    LblPyrName.setEnabled(true);
    if (!friendsBoxOpen) {
      // Only a name the computer-team test accepts is written into the list. A friend's name stays
      // out of it.
      if (IsComputerTeam(s.ComputerTeamName)) Combo1.setText(s.ComputerTeamName);
      Combo1.setVisible(true);
    }
    // "ÉQUIPEHUMAN" is the constructor's placeholder, so the box only takes a name that
    // ShowTeamName has written.
    if (LblNmeTeamPyr.caption() != "ÉQUIPEHUMAN") TxtNamePlyr.setText(LblNmeTeamPyr.caption());
    TxtNamePlyr.setVisible(true);
  }
  // The notice is consumed on the first activation that sees it.
  if (s.CancelNotice) {
    LblChoiceNG.setVisible(true);
    LblVwCrdz.setVisible(true);
    s.CancelNotice = false;
  }
  resumeSeriesBorder();
}

void MenuPage2::Form_GotFocus() { playMenuTune(); }

void MenuPage2::Form_Unload(int&) { session().FormLoadedFlags.MenuPage2Loaded = false; }

void MenuPage2::HidePanels(Panels which) {
  if (which.ice) FrameIceColor.setVisible(false);
  if (which.cardBacks) FrameCrdBackz.setVisible(false);
  // Closing options also hides the period-length details, which belong to that panel.
  if (which.options) {
    LblReal20minDet.setVisible(false);
    FrameVarOptions.setVisible(false);
  }
  if (which.series) {
    FramePlayOffs.setVisible(false);
    ImgTrophy(1).setVisible(false);
    ImgTrophy(2).setVisible(false);
    stopSeriesBorder();
  }
  // Stopping the about timer here lets LblAbout_Click open the box again at once.
  if (which.about) {
    FrameAbout.setVisible(false);
    TimerAbout.setEnabled(false);
  }
}

void MenuPage2::showHelp() {
  FrmHlpRDXI& help = FrmHlpRDXI::get();
  if (session().FormLoadedFlags.FrmHlpRDXILoaded) {
    // The tag set by LblPasaPas_Click keeps the menu on screen while the already loaded help comes
    // to the front. Otherwise the menu hides.
    if (LblPasaPas.tag() != "MenuPasaPas") hide();
    help.setVisible(true);
    help.zOrder(0);
    return;
  }
  // On first load the menu is disabled before the help form is shown.
  setEnabled(false);
  help.show();
}

void MenuPage2::showCardViewer() {
  FormViewCrds& viewer = FormViewCrds::get();
  // The viewer is shown only if not yet loaded. In both cases it is brought to the front and the
  // menu is disabled.
  if (!session().FormLoadedFlags.FormViewCrdsLoaded) viewer.show();
  viewer.zOrder(0);
  setEnabled(false);
}

void MenuPage2::LblJeuInstr_Click() {
  // The about box is left as it is here. Only the circle clicks close it too.
  HidePanels({.ice = true, .cardBacks = true, .options = true, .series = true});
  showHelp();
}

void MenuPage2::LblPasaPas_Click() {
  LblPasaPas.setTag("MenuPasaPas");
  showHelp();
}

void MenuPage2::LblCardTbl_Click() {
  HidePanels({.ice = true, .cardBacks = true, .options = true, .series = true});
  LblCardTbl.setTag("ViewCards");
  showCardViewer();
}

void MenuPage2::LabelDZOZcircles_Click(int i) {
  HidePanels({.ice = true, .cardBacks = true, .options = true, .series = true, .about = true});
  // Cases 1 to 3 reuse the row handlers, which close their own panels again after the full close
  // above. Any other index does nothing.
  switch (i) {
    case 0: showHelp(); break;
    case 1: LblCardTbl_Click(); break;
    case 2: LblIceChooze_Click(); break;
    case 3: LblBckofCrdz_Click(); break;
    default: break;
  }
}

// The exit screen; its "Annuler" shows and enables the menu again.
void MenuPage2::leave(bool overTheNet) {
  Session& s = session();
  setEnabled(false);
  s.PlayGoesOn = false;
  s.ExitCameFrom = "MnuXit";
  s.LeaveAsked = true;
  s.SoundToPlay = "PokFrmz";
  SonsHear();
  // An exit screen already loaded is reused. On a small screen, and not from the net entry, it
  // sits at 3040; otherwise it sits 1400 below the menu's top, for example 4000 for a menu at
  // 2600.
  if (forms::Form* exit = LoadedForm(GameForm::FormSortie)) {
    exit->setVisible(true);
    exit->zOrder(0);
    exit->setTop(!overTheNet && !s.IsLargeScreen ? 3040 : top() + 1400);
    return;
  }
  ShowExitScreen();
}

void MenuPage2::LblQuitGame_Click() { leave(false); }

void MenuPage2::LblXitVrai_Click() {
  HidePanels({.ice = true, .cardBacks = true, .options = true, .series = true});
  leave(true);
}

void MenuPage2::openPanel(forms::Frame& panel, double left, double top) {
  panel.move(left, top);
  // The sound plays only when the panel was hidden, so clicking the entry of an open panel just
  // moves it and brings it forward.
  if (!panel.visible()) {
    panel.setVisible(true);
    session().SoundToPlay = "PokFrmz";
    SonsHear();
  }
  if (!TimerSkin.enabled()) TimerSkin.setEnabled(true);
  panel.zOrder(0);
}

void MenuPage2::LblBckofCrdz_Click() {
  // The card-back panel itself is not hidden first, so openPanel sees it still visible and skips
  // the sound.
  HidePanels({.ice = true, .options = true, .series = true});
  openPanel(FrameCrdBackz, 3090, 620);
}

void MenuPage2::LblXtraz_Click() {
  HidePanels({.ice = true, .cardBacks = true, .series = true});
  openPanel(FrameVarOptions, 3020, 1160);
  // The options panel always opens without its details label showing.
  LblReal20minDet.setVisible(false);
}

void MenuPage2::ImgFinCouleur_Click() { FrameIceColor.setVisible(false); }

void MenuPage2::ImgDosSorty_Click() { FrameCrdBackz.setVisible(false); }

void MenuPage2::ImgXtrazVar_Click() {
  LblReal20minDet.setVisible(false);
  FrameVarOptions.setVisible(false);
}

void MenuPage2::LblAbout_Click() {
  // While the box's timer runs, a click does nothing, so the box cannot be redrawn before it
  // closes.
  if (TimerAbout.enabled()) return;
  HidePanels({.ice = true, .cardBacks = true, .options = true, .series = true});
  FrameAbout.move(2900, 1400);
  // Draw(21) gives 1..21 per the array's comment, so subtracting 1 gives an index from 0 to 20.
  FrameAbout.setBackColor(AboutColours[static_cast<std::size_t>(Draw(21) - 1)]);
  int picture = Draw(3);
  // ImgAbt(1)'s tag remembers the last picture shown. A repeat moves on to the next one (1→2, 2→3,
  // 3→1), so the box never shows the same picture twice in a row.
  if (std::to_string(picture) == ImgAbt(1).tag()) picture = picture % 3 + 1;
  ImgNow.setPicture(ImgAbt(picture).picture());
  ImgAbt(1).setTag(std::to_string(picture));
  // The link names the site it opens.
  Label8.setCaption(SiteHost());
  // The timer is restarted on each opening, which starts the 3500 ms close.
  TimerAbout.setEnabled(true);
  if (!FrameAbout.visible()) {
    FrameAbout.setVisible(true);
    FrameAbout.zOrder(0);
    session().SoundToPlay = "PokFrmz";
    SonsHear();
  }
}

void MenuPage2::TimerAbout_Timer() {
  // A one-shot: the box closes and the timer stops itself.
  FrameAbout.setVisible(false);
  TimerAbout.setEnabled(false);
}

void MenuPage2::LabelGetVer_Click() {
  ShowUpdater();
  // The updater is placed 1180 below the menu's top, but only when FindForm finds it.
  if (forms::Form* updater = FindForm(GameForm::frmUpdate)) updater->setTop(top() + 1180);
}

// The home page opens in the player's browser as a normal window.
void MenuPage2::Label8_Click() {
  const std::string home = SiteHomePage();
  // An empty home page opens nothing.
  if (!home.empty()) platform::ports().url->open(home);
}

void MenuPage2::LblPeriodTtl_Click() {
  // Both entries follow the card-back entry's visibility, so they always hide and show together.
  const bool show = !LblBckofCrdz.visible();
  LblBckofCrdz.setVisible(show);
  LblIceChooze.setVisible(show);
}

void MenuPage2::Image1_Click() {
  // The backdrop is repainted only on a large screen with Form3 loaded.
  if (session().IsLargeScreen && session().FormLoadedFlags.Form3Loaded) RepaintBackdrop();
}

}  // namespace game
