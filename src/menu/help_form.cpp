/*
 * Implements the help form. Fixed tables give each page its captions, its picture control and its
 * decoration, plus the decoration colours and the place ranges of the decoration square. Every
 * pointer move runs one cycle: look() reads the controls into a HelpLook, the pure HelpHover
 * changes it for the spot under the pointer, and apply() writes it back. TimerGrndsitz redraws the
 * decoration square through DrawHelpDecoration on each tick while the form is visible. Form_Load
 * and Form_Unload keep the session's loaded flags and pass control to and from the menu and the
 * card viewer.
 */
#include "menu/help_form.h"

#include <algorithm>

#include "art/catalogue.h"
#include "menu/card_viewer.h"
#include "menu/menu_page2.h"
#include "services/side_screens.h"
#include "shared/design_pictures.h"
#include "shared/game_forms.h"
#include "shared/globals.h"

namespace game {

namespace {

constexpr double FormWidth = 8235;
// Form_Activate and each timer tick set the height back to this value.
constexpr double FormHeight = 8950;
// Form_Activate puts the page picture's top here and the subtitle 255 above it.
constexpr double PageTop = 1000;
constexpr forms::Color Grey = 12632256;
constexpr forms::Color Yellow = 65535;
constexpr forms::Color White = 16777215;
constexpr forms::Color BarInk = 13075747;
constexpr forms::Color StreakColour = 4210752;
// playInstructionsTune compares the session's NextTune with this name, so the tune is not
// restarted while it is already the next tune.
constexpr const char* InstructionsTune = "midiinstr25s";
// Hovering the bare form or the subtitle shows this text.
constexpr const char* NotSure = "Pas certain comment jouer au hockey? Vous apprendrez avec ces instructions simples!";
// Hovering the page area shows this text, and it is also the own subtitle of the "Débuter" and
// "Pénalités" pages.
constexpr const char* Faithful = "Les instructions du Hockey sont réalistiquement fidèles au jeu actuel !";

// helpPage indexes this array by the HelpPageKey value, so the rows must stay in the enum's order.
// The "Séries" word in the fifth row is the one subtitleOver tests.
constexpr std::array<HelpPage, 6> HelpPages{{
    {HelpPageKey::Debuter, "Débuter", "Instructions:  PRINCIPES DE JEU - Doc", Faithful, "ImgPlayPgeUn", "UN", 1},
    {HelpPageKey::PasAPas, "Pas à Pas", "Instructions:  PAS À PAS - Doc",
     "Ce pas à pas vous guidera pour débuter un match très rapidement !", "ImgPlayPgeDeux", "DEUX", 2},
    {HelpPageKey::Jouer, "Jouer", "Instructions:  JOUER - Doc",
     "Ces instructions de Hockey sont réalistiquement fidèles au Jeu actuel !", "ImgPlayPgeTrois", "TROIS", 2},
    {HelpPageKey::Exemple, "Exemple", "Instructions:  EXEMPLE - Doc",
     "Pas certain comment jouer au hockey?  Vous apprendrez avec ces instructions simples !", "ImgPlayPgeQuatre",
     "QUATRE", 8},
    {HelpPageKey::Series, "Séries", "Instructions:  SÉRIES - Doc",
     "Ces simples procédures de base vous aideront vers les Séries !", "ImgPlayOff", "Séries", 2},
    {HelpPageKey::Penalites, "Pénalités", "Instructions:  PÉNALITÉS - Doc", Faithful, "ImgPTYPge", "PTY", 8},
}};

// HelpLoadColour indexes this by draw minus one, so draw 1 is the first entry.
constexpr std::array<forms::Color, 10> LoadColours{16758784, 15526912, 65280,    5947892, 1804543,
                                                   11971504, 14986160, 32768,    5748725, 349173};
// Holds the same ten colours as LoadColours in another order, so one draw gives a different colour
// at a tick than at Load.
constexpr std::array<forms::Color, 10> TickColours{5947892,  349173,   14986160, 32768,  11971504,
                                                   16758784, 1804543,  5748725,  15526912, 65280};

// The decoration's picture and the timer's interval, by the Load's draw 1..3.
struct DecorationChoice {
  int picture;
  int interval;
};
// A single draw at Load picks both the picture and the interval, which then holds for every tick.
// Draw 3, for example, gives Image8 and 10000.
constexpr std::array<DecorationChoice, 3> LoadDecorations{{{1, 8000}, {2, 9000}, {8, 10000}}};
// At each tick the picture is drawn alone, from the same three pictures.
constexpr std::array<int, 3> TickPictures{1, 2, 8};

// The range of the position draws by the square's side: the larger the square, the less room it has.
struct SideRange {
  double from, to;
  int range;
};
// The bands cover every side DrawHelpDecoration can make: steps of 200 from 800 to 7200. Only 7000
// and 7200 fall outside every band, and those get 0. A larger side gets a smaller range, so a 3000
// side gets range 44 and at most left 4760, which ends at 7760.
constexpr std::array<SideRange, 8> SideRanges{{{6100, 6800, 6},
                                               {5300, 6000, 14},
                                               {4600, 5250, 21},
                                               {3800, 4500, 29},
                                               {3100, 3700, 37},
                                               {2300, 3000, 44},
                                               {1600, 2200, 51},
                                               {900, 1500, 59}}};

// The tab index 0..4 follows HelpPageKey, so it indexes HelpPages directly.
std::string restoredCaption(int tab) { return HelpPages[static_cast<std::size_t>(tab)].opener; }

// Every tab grey, the page tabs' own captions back, the sub-menu closed.
void resetTabs(HelpLook& look) {
  // Captions are only rewritten while the streak is on, so a pointer over neutral spots leaves the
  // tabs alone once they are reset.
  if (look.streakOn) {
    look.tabInk.fill(Grey);
    for (int i = 0; i < 5; ++i) look.pageTabCaption[static_cast<std::size_t>(i)] = restoredCaption(i);
    look.streakOn = false;
  }
  if (look.subMenuShown) {
    look.subMenuShown = false;
    look.itemInk.fill(Grey);
  }
}

// The size always drops to 8, but the text is kept while the "Séries" page is open, so that page's
// own subtitle stays. Before any page is opened the page word is empty, and the text is replaced.
void subtitleOver(HelpLook& look, std::string_view pageWord, const char* text) {
  look.subtitleSize = 8;
  if (pageWord != "Séries") look.subtitle = text;
}

// Every tab gets the same height of 255, grey ink, bold font and hand pointer; only the place, the
// width and the caption differ.
void styleTab(forms::Label& tab, double left, double top, double width, const char* caption) {
  tab.move(left, top, width, 255);
  tab.setCaption(caption);
  tab.setForeColor(Grey);
  tab.setFont({"MS Sans Serif", 8.25, true});
  tab.setTransparent(true);
  tab.setMousePointer(forms::MousePointer::Hand);
}

}  // namespace

const HelpPage& helpPage(HelpPageKey key) { return HelpPages[static_cast<std::size_t>(key)]; }

forms::Color HelpLoadColour(int draw) { return LoadColours[static_cast<std::size_t>(draw - 1)]; }
forms::Color HelpTickColour(int draw) { return TickColours[static_cast<std::size_t>(draw - 1)]; }

// A side of 800 or less gets 66. A side within a band gets that band's range. Any other side gets
// 0.
int HelpDecorationRange(double side) {
  if (side <= 800) return 66;
  for (const SideRange& r : SideRanges)
    if (side >= r.from && side <= r.to) return r.range;
  return 0;
}

// uniform(n) is used here as a draw of 1..n, as its use as an index minus one shows.
HelpDecorationStep DrawHelpDecoration(forms::Chance& chance, double pageTop) {
  HelpDecorationStep step;
  step.colour = HelpTickColour(chance.uniform(10));
  step.picture = TickPictures[static_cast<std::size_t>(chance.uniform(3) - 1)];
  // A draw of 1 gives 600, which is raised to 800, so the smallest side comes from two of the 34
  // draws.
  step.side = std::max(800, 200 * chance.uniform(34) + 400);
  // A range of 0 would become a draw over nothing, so it is raised to 1. The place drawn for the
  // widest sides is replaced below anyway.
  const int range = std::max(1, HelpDecorationRange(step.side));
  step.left = 360 + 100 * chance.uniform(range);
  step.top = 1000 + 100 * chance.uniform(range);
  // Draw 33 gives side 7000, and left is 360, 480 or 600. Draw 34 gives 7200, and left is 360 or
  // 480.
  if (step.side >= 7000) {
    // The two widest squares stand at the page's top, a little to the right or not.
    step.left = step.side == 7000 ? 360 + 120 * (chance.uniform(3) - 1) : 360 + 120 * (chance.uniform(2) - 1);
    step.top = pageTop;
  }
  return step;
}

// Works on a copy and returns it, reading no controls. Index 0 of tabInk is Options, so page tab
// `which` is at 1 + which.
HelpLook HelpHover(HelpLook look, HelpSpot spot, int which, std::string_view pageWord) {
  switch (spot) {
    case HelpSpot::PageTab:
      look.tabInk.fill(Grey);
      look.tabInk[static_cast<std::size_t>(1 + which)] = Yellow;
      // While the streak is on, every page tab shows the hovered tab's caption. resetTabs and the
      // Options case bring the own captions back.
      look.pageTabCaption.fill(restoredCaption(which));
      look.streakOn = true;
      // The "Séries" tab (7300..8260 across) sits just below the close box at 7960, so passing
      // onto it also drops the close box's highlight.
      if (which == static_cast<int>(HelpPageKey::Series)) look.closeHighlighted = false;
      break;
    case HelpSpot::Options:
      look.tabInk.fill(Grey);
      look.tabInk[0] = Yellow;
      for (int i = 0; i < 5; ++i) look.pageTabCaption[static_cast<std::size_t>(i)] = restoredCaption(i);
      look.streakOn = true;
      break;
    // Only the item inks change here: the tabs and the streak keep their state, so the sub-menu
    // stays open while it is browsed.
    case HelpSpot::SubMenuItem:
      look.itemInk.fill(Grey);
      look.itemInk[static_cast<std::size_t>(which)] = White;
      break;
    case HelpSpot::Streak:
    case HelpSpot::Title:
      resetTabs(look);
      break;
    case HelpSpot::Logo:
      resetTabs(look);
      look.closeHighlighted = false;
      break;
    case HelpSpot::Form:
      resetTabs(look);
      look.closeHighlighted = false;
      subtitleOver(look, pageWord, NotSure);
      break;
    case HelpSpot::PageArea:
      resetTabs(look);
      look.closeHighlighted = false;
      subtitleOver(look, pageWord, Faithful);
      break;
    case HelpSpot::Subtitle:
      subtitleOver(look, pageWord, NotSure);
      look.closeHighlighted = false;
      break;
    case HelpSpot::CloseBox:
      look.closeHighlighted = true;
      break;
  }
  return look;
}

// Builds the whole layout. ApplyDesignPictures runs before the close box gets its plain picture,
// and look() and apply() test that picture by comparison with the highlighted one. The events are
// wired last, once every control is placed.
FrmHlpRDXI::FrmHlpRDXI() : FormOf(text(GameForm::FrmHlpRDXI)) {
  setCaption("Instructions: Rondelix");
  setBackColor(forms::colors::Black);
  move(0, 0, FormWidth, FormHeight);

  FrameOpsGo.move(0, 600, 1545, 1560);
  FrameOpsGo.setBackColor(forms::colors::Black);
  FrameOpsGo.setBorderStyle(0);
  FrameOpsGo.setVisible(false);
  // Item 1 ("Pénalités") stands first, item 0 ("Voir Cartes") in the middle.
  const std::array<std::pair<int, double>, 3> rows{{{1, 180}, {0, 680}, {2, 1175}}};
  for (const auto& [index, top] : rows) {
    forms::Label& item = LblOptns1a(index);
    item.move(0, top, 1575, 255);
    item.setForeColor(Grey);
    item.setFont({"MS Sans Serif", 8.25, true});
    item.setAlignment(forms::Alignment::Center);
    item.setTransparent(true);
    item.setMousePointer(forms::MousePointer::Hand);
  }
  LblOptns1a(1).setCaption("Pénalités");
  LblOptns1a(0).setCaption("Voir Cartes");
  LblOptns1a(2).setCaption("MENU");

  PicTopBrdr.move(0, 0, 8535, 300);
  PicTopBrdr.setBorderStyle(0);
  PicTopBrdr.setBackColor(StreakColour);
  Image12.move(60, 30, 225, 225);
  Image12.setStretch(true);
  LblPeriodTtl.move(480, 45, 5355, 255);
  LblPeriodTtl.setCaption("Instructions:  PRINCIPES DE JEU");
  LblLogoRDX.move(5760, 40, 2100, 255);
  LblLogoRDX.setCaption("Rondelix");
  LblLogoRDX.setAlignment(forms::Alignment::Right);
  for (forms::Label* l : {&LblPeriodTtl, &LblLogoRDX}) {
    l->setForeColor(BarInk);
    l->setFont({"MS Sans Serif", 8.25, true});
    l->setTransparent(true);
  }
  ImgCloseHlp.move(7960, 60, 165, 165);
  ImgCloseHlp.setStretch(true);
  ImgCloseHlp.setToolTipText("fermé");
  ImgCloseHlp.setMousePointer(forms::MousePointer::Hand);

  FrameDeco.setVisible(false);
  for (forms::Image* deco : {&Image1, &Image2, &Image8}) deco->setVisible(false);
  // These hidden pictures are only sources: OpenPage finds one by name and copies its picture into
  // ImgLearnWht.
  for (forms::Image* page : {&ImgPTYPge, &ImgPlayOff, &ImgPlayPgeQuatre, &ImgPlayPgeTrois, &ImgPlayPgeDeux,
                             &ImgPlayPgeUn}) {
    page->move(0, 0, 2700, 2700);
    page->setStretch(true);
    page->setVisible(false);
  }

  styleTab(LblMNUops, 0, 340, 1455, "Options");
  LblMNUops.setFontItalic(true);
  // Centred over the sub-menu's centred items it opens, the leaning word keeps clear of the form's edge.
  LblMNUops.setAlignment(forms::Alignment::Center);
  styleTab(LblPTYpage2, 1800, 340, 960, "Pas à Pas");
  styleTab(LblCrdSetup, 3100, 345, 960, "Débuter");
  styleTab(LblPLAYpge3, 4400, 340, 960, "Jouer");
  styleTab(LblXMPLEpge4, 5800, 340, 960, "Exemple");
  styleTab(LblPOtop, 7300, 360, 960, "Séries");

  LblTitreTry.move(160, 720, 7935, 255);
  LblTitreTry.setCaption("Ces instructions de Hockey sont réalistiquement fidèles au Jeu actuel !");
  LblTitreTry.setForeColor(Yellow);
  LblTitreTry.setFont({"MS Sans Serif", 9.75, true});
  LblTitreTry.setAlignment(forms::Alignment::Center);
  LblTitreTry.setTransparent(true);

  ImgLearnWht.move(360, 960, 7455, 7455);
  ImgLearnWht.setBorderStyle(1);
  ImgGrandz.move(3720, 3600, 750, 750);
  ImgGrandz.setStretch(true);
  LblGrandz.move(2520, 3840, 735, 735);
  LblGrandz.setBackColor(14986160);
  LblGrandz.setVisible(false);
  LblWhtBck.move(0, 1440, 855, 855);
  LblWhtBck.setBackColor(forms::colors::White);
  LblStreak.move(0, 0, 8595, 600);
  LblStreak.setBackColor(StreakColour);

  // Form_Load replaces this interval with the one it draws.
  TimerGrndsitz.setInterval(8000);
  TimerGrndsitz.setEnabled(true);

  ApplyDesignPictures(*this);
  ImgCloseHlp.setPicture(art::picture("FrmPeriod.ImgFermeA"));
  wireEvents();
}

// Returned in HelpPageKey order, not in order across the form: "Débuter" (index 0) stands right of
// "Pas à Pas".
forms::Label& FrmHlpRDXI::pageTab(int i) {
  const std::array<forms::Label*, 5> tabs{&LblCrdSetup, &LblPTYpage2, &LblPLAYpge3, &LblXMPLEpge4, &LblPOtop};
  return *tabs[static_cast<std::size_t>(i)];
}

// Reuses the non-const lookup; nothing is changed through it.
const forms::Label& FrmHlpRDXI::pageTab(int i) const { return const_cast<FrmHlpRDXI*>(this)->pageTab(i); }

void FrmHlpRDXI::wireEvents() {
  for (int i = 0; i < 5; ++i) {
    // Tab i opens page i because pageTab follows the HelpPageKey order.
    pageTab(i).onClick = [this, i] { OpenPage(static_cast<HelpPageKey>(i)); };
    pageTab(i).onMouseMove = [this, i](const forms::MouseArgs&) { Hover(HelpSpot::PageTab, i); };
  }
  LblMNUops.onClick = [this] { LblMNUops_Click(); };
  LblMNUops.onMouseMove = [this](const forms::MouseArgs&) { Hover(HelpSpot::Options); };
  for (int i = 0; i <= 2; ++i) {
    LblOptns1a(i).onClick = [this, i] { LblOptns1a_Click(i); };
    LblOptns1a(i).onMouseMove = [this, i](const forms::MouseArgs&) { Hover(HelpSpot::SubMenuItem, i); };
  }
  ImgCloseHlp.onClick = [this] { ImgCloseHlp_Click(); };
  ImgCloseHlp.onMouseMove = [this](const forms::MouseArgs&) { Hover(HelpSpot::CloseBox); };
  LblStreak.onMouseMove = [this](const forms::MouseArgs&) { Hover(HelpSpot::Streak); };
  LblPeriodTtl.onMouseMove = [this](const forms::MouseArgs&) { Hover(HelpSpot::Title); };
  LblLogoRDX.onMouseMove = [this](const forms::MouseArgs&) { Hover(HelpSpot::Logo); };
  ImgLearnWht.onMouseMove = [this](const forms::MouseArgs&) { Hover(HelpSpot::PageArea); };
  LblTitreTry.onMouseMove = [this](const forms::MouseArgs&) { Hover(HelpSpot::Subtitle); };
  TimerGrndsitz.onTimer = [this] { TimerGrndsitz_Timer(); };
}

// Called from both Load and GotFocus. The early return keeps each new focus from switching to the
// same tune again.
void FrmHlpRDXI::playInstructionsTune() {
  Session& s = session();
  if (s.NextTune == InstructionsTune) return;
  s.MusicSwitch = MusicSwitchWord::switchTune;
  s.MusicContext = MusicContextWord::none;
  s.NextTune = InstructionsTune;
  xMidiJoue();
}

void FrmHlpRDXI::placeBacking() {
  // The white backing has the page's size but is moved 20 right and down, so it shows as a 20-wide
  // edge past the page's right and bottom.
  LblWhtBck.move(ImgLearnWht.left() + 20, ImgLearnWht.top() + 20, ImgLearnWht.width(), ImgLearnWht.height());
}

void FrmHlpRDXI::Form_Load() {
  Session& s = session();
  auto& screen = forms::runtime().screen();
  // A screen that is wider than 800 but not taller than 600, or the reverse, leaves IsLargeScreen
  // as it was.
  if (screen.widthPx() > 800 && screen.heightPx() > 600) s.IsLargeScreen = true;
  else if (screen.widthPx() < 801 && screen.heightPx() < 601) s.IsLargeScreen = false;
  move((screen.width - width()) / 2, (screen.height - height()) / 2);
  s.FormLoadedFlags.FrmHlpRDXILoaded = true;

  forms::Chance& chance = forms::runtime().chance();
  // One draw of 1..3 picks both the starting picture and the tick interval.
  const DecorationChoice& deco = LoadDecorations[static_cast<std::size_t>(chance.uniform(3) - 1)];
  ImgGrandz.setPicture(art::picture("FrmHlpRDXI.Image" + std::to_string(deco.picture)));
  TimerGrndsitz.setInterval(deco.interval);
  LblGrandz.setBackColor(HelpLoadColour(chance.uniform(10)));
  LblGrandz.move(ImgGrandz.left(), ImgGrandz.top(), ImgGrandz.width(), ImgGrandz.height());
  LblGrandz.setVisible(true);

  // Starts on page one's picture while the constructor's title and subtitle stay, and with no page
  // word, so hover subtitles are not held back.
  ImgLearnWht.setPicture(ImgPlayPgeUn.picture());
  playInstructionsTune();

  // With the menu loaded it is always hidden and re-enabled. A set LblPasaPas tag opens "Pas à
  // Pas" and is cleared, so the next opening starts normally. The menu is unloaded only outside
  // that branch, and only when HockeyRXFormLoaded is set.
  if (!s.FormLoadedFlags.MenuPage2Loaded) return;
  MenuPage2& menu = MenuPage2::get();
  if (!menu.LblPasaPas.tag().empty()) {
    OpenPage(HelpPageKey::PasAPas);
    menu.LblPasaPas.setTag("");
    menu.hide();
    menu.setEnabled(true);
    return;
  }
  menu.hide();
  menu.setEnabled(true);
  if (s.FormLoadedFlags.HockeyRXFormLoaded) menu.unload();
}

// Puts back the height, the page's top, the subtitle above the page and the backing each time the
// form becomes active, then lets the decoration jump again.
void FrmHlpRDXI::Form_Activate() {
  setHeight(FormHeight);
  ImgLearnWht.setTop(PageTop);
  LblTitreTry.move(160, ImgLearnWht.top() - 255);
  placeBacking();
  TimerGrndsitz.setEnabled(true);
}

void FrmHlpRDXI::Form_GotFocus() { playInstructionsTune(); }

void FrmHlpRDXI::setVisible(bool v) {
  Form::setVisible(v);
  // Reads visible() after the base call, so the timer follows the state the form actually took.
  TimerGrndsitz.setEnabled(visible());
}

void FrmHlpRDXI::Form_Unload(int&) {
  Session& s = session();
  s.FormLoadedFlags.FrmHlpRDXILoaded = false;
  // When everything is quitting, no menu is shown.
  if (s.QuitAllFlag == "QuitAll") return;
  // With the card viewer open the menu stays hidden; the viewer brings it back when it closes.
  if (!s.FormLoadedFlags.FormViewCrdsLoaded) MenuPage2::get().show();
}

// The page word goes into ImgGrandz's Tag, where Hover reads it for subtitleOver. The page picture
// changes only if the named control is found as an Image.
void FrmHlpRDXI::OpenPage(HelpPageKey key) {
  const HelpPage& page = helpPage(key);
  LblPeriodTtl.setCaption(page.title);
  LblTitreTry.setCaption(page.subtitle);
  LblTitreTry.setFontSize(8);
  if (auto* picture = dynamic_cast<forms::Image*>(find(page.picture))) ImgLearnWht.setPicture(picture->picture());
  ImgGrandz.setTag(page.word);
  ImgGrandz.setPicture(art::picture("FrmHlpRDXI.Image" + std::to_string(page.decoration)));
  LblGrandz.setVisible(true);
}

void FrmHlpRDXI::LblMNUops_Click() { FrameOpsGo.setVisible(!FrameOpsGo.visible()); }

void FrmHlpRDXI::LblOptns1a_Click(int i) {
  FrameOpsGo.setVisible(false);
  // The sub-menu closes and every item turns grey before the choice acts, so no item stays lit.
  LblOptns1a.forEach([](forms::Label& item) { item.setForeColor(Grey); });
  switch (i) {
    case 1: OpenPage(HelpPageKey::Penalites); break;
    case 0:
      if (!session().FormLoadedFlags.FormViewCrdsLoaded) {
        FormViewCrds& viewer = FormViewCrds::get();
        viewer.show();
        // Brings the viewer in front; it is not opened twice while it is loaded.
        viewer.zOrder(0);
      }
      break;
    case 2:
      MenuPage2::get().show();
      unload();
      break;
    default: break;
  }
}

void FrmHlpRDXI::ImgCloseHlp_Click() { unload(); }

// Each tick recentres the form, puts back its height and backing, and hides the old square before
// drawing the new one. The coloured label and the picture then get the same rectangle, so the
// picture covers the square exactly.
void FrmHlpRDXI::TimerGrndsitz_Timer() {
  auto& screen = forms::runtime().screen();
  move((screen.width - width()) / 2, (screen.height - height()) / 2);
  if (height() != FormHeight) setHeight(FormHeight);
  placeBacking();
  LblGrandz.setVisible(false);
  ImgGrandz.setVisible(false);
  const HelpDecorationStep step = DrawHelpDecoration(forms::runtime().chance(), ImgLearnWht.top());
  LblGrandz.setBackColor(step.colour);
  ImgGrandz.setPicture(art::picture("FrmHlpRDXI.Image" + std::to_string(step.picture)));
  for (forms::Control* c : std::initializer_list<forms::Control*>{&LblGrandz, &ImgGrandz}) {
    c->move(step.left, step.top, step.side, step.side);
    c->setVisible(true);
  }
}

// The streak's state is kept as the "On" Tag of LblStreak. The close highlight is found by
// comparing the close box's picture with the highlighted one.
HelpLook FrmHlpRDXI::look() const {
  HelpLook l;
  l.tabInk[0] = LblMNUops.foreColor();
  for (int i = 0; i < 5; ++i) {
    const forms::Label& tab = pageTab(i);
    l.tabInk[static_cast<std::size_t>(1 + i)] = tab.foreColor();
    l.pageTabCaption[static_cast<std::size_t>(i)] = tab.caption();
  }
  l.streakOn = LblStreak.tag() == "On";
  l.subMenuShown = FrameOpsGo.visible();
  for (int i = 0; i <= 2; ++i) l.itemInk[static_cast<std::size_t>(i)] = LblOptns1a(i).foreColor();
  l.closeHighlighted = ImgCloseHlp.picture() == art::picture("FrmPeriod.ImgFermeB");
  l.subtitle = LblTitreTry.caption();
  l.subtitleSize = LblTitreTry.font().size;
  return l;
}

void FrmHlpRDXI::apply(const HelpLook& l) {
  LblMNUops.setForeColor(l.tabInk[0]);
  for (int i = 0; i < 5; ++i) {
    pageTab(i).setForeColor(l.tabInk[static_cast<std::size_t>(1 + i)]);
    pageTab(i).setCaption(l.pageTabCaption[static_cast<std::size_t>(i)]);
  }
  LblStreak.setTag(l.streakOn ? "On" : "");
  FrameOpsGo.setVisible(l.subMenuShown);
  for (int i = 0; i <= 2; ++i) LblOptns1a(i).setForeColor(l.itemInk[static_cast<std::size_t>(i)]);
  forms::Picture close = art::picture(l.closeHighlighted ? "FrmPeriod.ImgFermeB" : "FrmPeriod.ImgFermeA");
  // The picture is set only when it differs, so a move that does not change the highlight does not
  // reload it.
  if (ImgCloseHlp.picture() != close) ImgCloseHlp.setPicture(close);
  LblTitreTry.setCaption(l.subtitle);
  LblTitreTry.setFontSize(l.subtitleSize);
}

// Each hover reads the whole look, changes it and writes all of it back. The page word comes from
// ImgGrandz's Tag, set by OpenPage.
void FrmHlpRDXI::Hover(HelpSpot spot, int which) { apply(HelpHover(look(), spot, which, ImgGrandz.tag())); }

void FrmHlpRDXI::Form_MouseMove(const forms::MouseArgs&) { Hover(HelpSpot::Form); }

}  // namespace game
