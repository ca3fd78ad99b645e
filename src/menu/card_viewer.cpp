/*
 * Runs the card viewer window, which shows the 33 cards one at a time, each face with its title.
 * Cards advance either on Timer1, every two seconds after a short first delay, or on the forward
 * and back arrows. ViewerOrder turns a position 0..32 into a card index 1..33. The face picture
 * comes from the picture library, and the title comes from the hidden list. Closing starts Timer2,
 * which brings the menu back and unloads the window.
 */
#include "menu/card_viewer.h"

#include <array>

#include "board/rink_entry.h"
#include "menu/menu_page2.h"
#include "services/side_screens.h"
#include "shared/design_pictures.h"
#include "shared/game_forms.h"
#include "shared/globals.h"
#include "shared/picture_library.h"

namespace game {

namespace {

// Timer1 waits FirstCardMs before its first tick and BrowseMs after that; Timer2 waits ClosingMs
// before closing.
constexpr int BrowseMs = 2000;
constexpr int FirstCardMs = 500;
constexpr int ClosingMs = 1500;

// The viewing order, position 0..32 to the kind shown.
constexpr std::array<CardIndex, ViewerCards> Order{28, 29, 9,  4,  2,  8,  16, 15, 10, 33, 1,  30, 18, 7,  3,  17, 31,
                                                   12, 25, 21, 20, 19, 22, 23, 24, 11, 5,  6,  27, 26, 32, 13, 14};

// The viewer's own titles by CardIndex 1..33, spacing as the viewer writes them.
constexpr std::array<const char*, ViewerCards> Titles{
    "Lancer du Revers", "Échappé",        "Mise en Échec",    "Dévier et Comptes", "Rejeter Zone Neutre",
    "Rejeter Zone Offensive", "Mise au Jeu", "Frappe le Poteau", "Dégagement",      "Interception",
    "Rater le Filet",   "Passe Mal Dirigée", "Zone Neutre",    "Zone Offensive",    "Hors - Jeu",
    "Hors Patinoire",   "P A S S E",      "Lancer  Punition", "Double-Échec",      "Coup de Coude",
    "Accrochage",       "Obstruction",    "Rudesse",          "Trébucher",         "Période",
    "Retour de Lancer", "Reprends Possession", "A R R Ê T",   "Comptes",           "Lancer Frappé",
    "Passe de Deux Zones", "Tour du Filet", "Lancer du Poignet"};

// Tall strips 495 wide stand on either side of the card image, which spans 480..2430. Their
// captions spell a word down the strip.
void styleStrip(forms::CommandButton& strip, double left, const char* caption) {
  strip.move(left, 480, 495, 3475);
  strip.setCaption(caption);
  strip.setGraphical(true);
  strip.setBackColor(forms::colors::White);
  strip.setFont({"MS Sans Serif", 9.75, false});
}

}  // namespace

// No bounds check is made; callers keep the position in 0..ViewerCards − 1.
CardIndex ViewerOrder(int position) { return Order[static_cast<std::size_t>(position)]; }

// Index 1 reads Titles[0], so the index must lie in 1..33.
const char* ViewerTitle(CardIndex index) { return Titles[static_cast<std::size_t>(index - 1)]; }

// Indexes 5, 6, 27 and 31 use a 12-point title; all others use 15.
double ViewerTitleSize(CardIndex index) {
  return index == 5 || index == 6 || index == 27 || index == 31 ? 12 : 15;
}

// Wraps from 32 back to 0.
int ViewerNext(int position) { return position >= ViewerCards - 1 ? 0 : position + 1; }

// Wraps from 0 back to 32.
int ViewerPrevious(int position) { return position <= 0 ? ViewerCards - 1 : position - 1; }

// Timer1 is started here so the first card appears 500 ms after opening. Timer2 only gets its
// interval and stays off until CmdQuit_Click.
FormViewCrds::FormViewCrds() : FormOf(text(GameForm::FormViewCrds)) {
  setCaption("Cartes - index");
  setBackColor(forms::colors::White);
  move(0, 0, 2895, 4455);

  TxtName.move(0, 0, 2920, 505);
  TxtName.setText("Titres de Cartes");
  TxtName.setBackColor(forms::colors::Black);
  TxtName.setForeColor(forms::colors::White);
  TxtName.setAlignment(forms::Alignment::Center);
  TxtName.setFont({"Georgia", 15.75, true});
  ImgCardz.move(480, 490, 1950, 3465);
  ImgCardz.setStretch(true);
  styleStrip(CmdView, 0, "   V     O      I      R     E              ");
  styleStrip(CmdStop, 2425, "   A     R     R     Ê     T                ");
  CmdQuit.move(465, 3965, 1975, 495);
  CmdQuit.setCaption("S O R T I E");
  CmdQuit.setGraphical(true);
  CmdQuit.setBackColor(forms::colors::White);
  CmdQuit.setFont({"MS Sans Serif", 9.75, false});
  ImagePrd1.move(10, 3975, 480, 480);
  ImagePrd1.setToolTipText("Recherche Avant --->");
  ImagePrd2.move(2425, 3975, 480, 480);
  ImagePrd2.setToolTipText("<--- Recherche Arrière");
  for (forms::Image* arrow : {&ImagePrd1, &ImagePrd2}) {
    arrow->setStretch(true);
    arrow->setMousePointer(forms::MousePointer::Hand);
  }
  List1CrtesFra.move(0, 4600, 2895, 300);
  List1CrtesFra.setVisible(false);
  // The empty first item shifts the titles by one, so list(k) is the title of index k.
  List1CrtesFra.addItem("");
  for (const char* title : Titles) List1CrtesFra.addItem(title);

  Timer1.setInterval(FirstCardMs);
  Timer1.setEnabled(true);
  Timer2.setInterval(ClosingMs);

  ApplyDesignPictures(*this);
  Timer1.onTimer = [this] { Timer1_Timer(); };
  Timer2.onTimer = [this] { Timer2_Timer(); };
  ImagePrd1.onClick = [this] { ImagePrd1_Click(); };
  ImagePrd2.onClick = [this] { ImagePrd2_Click(); };
  CmdStop.onClick = [this] { cmdStop_Click(); };
  CmdView.onClick = [this] { CmdView_Click(); };
  CmdQuit.onClick = [this] { CmdQuit_Click(); };
}

void FormViewCrds::Form_Load() {
  Session& s = session();
  auto& screen = forms::runtime().screen();
  // The flag changes only when both dimensions agree. A mixed screen such as 1024×600 leaves the
  // stored value as it was.
  if (screen.widthPx() > 800 && screen.heightPx() > 600) s.IsLargeScreen = true;
  else if (screen.widthPx() <= 800 && screen.heightPx() <= 600) s.IsLargeScreen = false;
  setLeft((screen.width - width()) / 2);
  setTop(s.IsLargeScreen ? 2400 : 1800);
  // These placements run in order, so when the help is loaded its vertical centring overrides the
  // spot below the menu.
  if (s.FormLoadedFlags.MenuPage2Loaded && !MenuPage2::get().LblCardTbl.tag().empty())
    setTop(MenuPage2::get().top() + 260);
  if (s.FormLoadedFlags.FrmHlpRDXILoaded) setTop((screen.height - height()) / 2);
  s.FormLoadedFlags.FormViewCrdsLoaded = true;
  ViewerPos = 0;
}

void FormViewCrds::ShowPosition(int position) {
  const CardIndex k = ViewerOrder(position);
  ImgCardz.setPicture(library::CardFace(k));
  TxtName.setText(List1CrtesFra.list(k));
  TxtName.setFontSize(ViewerTitleSize(k));
}

// The first tick raises the interval from 500 to 2000. Each tick shows the current position and
// then advances, so ViewerPos holds the next card to show; after positions 0 and 1 are shown, it
// is 2.
void FormViewCrds::Timer1_Timer() {
  if (Timer1.interval() != BrowseMs) Timer1.setInterval(BrowseMs);
  ShowPosition(ViewerPos);
  session().SoundToPlay = "PokDscrd";
  SonsHear();
  ViewerPos = ViewerNext(ViewerPos);
}

// Stops the timed browsing, then advances before showing.
void FormViewCrds::ImagePrd1_Click() {
  Timer1.setEnabled(false);
  ViewerPos = ViewerNext(ViewerPos);
  ShowPosition(ViewerPos);
}

// Stops the timed browsing, then steps back before showing.
void FormViewCrds::ImagePrd2_Click() {
  Timer1.setEnabled(false);
  ViewerPos = ViewerPrevious(ViewerPos);
  ShowPosition(ViewerPos);
}

void FormViewCrds::cmdStop_Click() { Timer1.setEnabled(false); }

// Restarts from the current position, first after 500 ms and then every 2000 ms.
void FormViewCrds::CmdView_Click() {
  Timer1.setInterval(FirstCardMs);
  Timer1.setEnabled(true);
}

// The window stays up for ClosingMs while the menu sound plays; Timer2 then closes it.
void FormViewCrds::CmdQuit_Click() {
  Timer1.setEnabled(false);
  Timer2.setEnabled(true);
  session().SoundToPlay = "PokMNU";
  SonsHear();
}

// The menu comes back unless the help stands in its place or a paused exercise waits on the rink. A loaded
// menu is only made visible, not raised: the exit screen it opened stays in front of it.
void FormViewCrds::Timer2_Timer() {
  Session& s = session();
  // The flag is cleared first, so the menu sees the viewer as closed.
  s.FormLoadedFlags.FormViewCrdsLoaded = false;
  const LoadedFlags& flags = s.FormLoadedFlags;
  // The menu returns when the help is not loaded, and either the rink window is not loaded or its
  // period is over.
  if (!flags.FrmHlpRDXILoaded && (!flags.HockeyRXFormLoaded || rinkEntry().Match().PeriodOver)) {
    if (flags.MenuPage2Loaded) MenuPage2::get().setVisible(true);
    else MenuPage2::get().show();
  }
  unload();
}

// However the viewer closes (its own "S O R T I E", the resume of a paused exercise, the shut-down), its
// flag goes with it: the menu and the help would otherwise take it for open and never show it again.
void FormViewCrds::Form_Unload(int&) {
  // The menu is enabled again and its LblCardTbl tag cleared, but only when the menu is loaded and
  // the tag is set.
  Session& s = session();
  s.FormLoadedFlags.FormViewCrdsLoaded = false;
  if (!s.FormLoadedFlags.MenuPage2Loaded) return;
  MenuPage2& menu = MenuPage2::get();
  if (menu.LblCardTbl.tag().empty()) return;
  menu.setEnabled(true);
  menu.LblCardTbl.setTag("");
}

}  // namespace game
