/*
 * Builds the exit question, places it by screen size and by where it was opened from, and keeps
 * the session's FormSortieLoaded flag true from load or activation until unload. "Annuler" returns
 * to the menu or the end-of-period form, the latter with its sound and tune. " Quitter VADAD"
 * disables both answers and hands over to QuitAll.
 */
#include "services/exit_screen_standin.h"

#include "board/rink_entry.h"
#include "menu/menu_screens.h"
#include "services/form2.h"
#include "services/frm_period.h"
#include "shared/design_pictures.h"
#include "shared/globals.h"
#include "shared/picture_library.h"

namespace game {

namespace {

constexpr forms::Color Question = 13075747;
constexpr forms::Color AnswerInk = 16710643;

// Gives both answer labels one look: bold Arial 9.75 in the answer ink, centred and transparent
// over their button picture, with a hand pointer.
void styleAnswer(forms::Label& l, double left, double top, double width, double height, const char* caption,
                 const char* tip) {
  l.move(left, top, width, height);
  l.setCaption(caption);
  l.setToolTipText(tip);
  l.setForeColor(AnswerInk);
  l.setFont({"Arial", 9.75, true});
  l.setAlignment(forms::Alignment::Center);
  l.setTransparent(true);
  l.setMousePointer(forms::MousePointer::Hand);
}

}  // namespace

FormSortie::FormSortie() : FormOf("FormSortie") {
  setCaption("Sortie Rondelix");
  move(0, 0, 2910, 2910);
  setBackColor(forms::colors::Black);
  // Labelwhite lies behind FrameSortieYN and is larger than it: 30 units beyond on the left and
  // top, 25 on the right (2530 against 2505) and bottom (2440 against 2415), so its colour shows
  // as a rim round the frame.
  Labelwhite.move(360, 450, 2170, 1990);
  Labelwhite.setBackColor(Question);
  FrameSortieYN.move(390, 480, 2115, 1935);
  FrameSortieYN.setBackColor(forms::colors::Black);
  FrameSortieYN.setForeColor(forms::colors::White);
  FrameSortieYN.setBorderStyle(0);
  FrameSortieYN.setCaption("RONDELIX  Hockey");
  // Starts 20 units outside the frame and is larger than it, so the stretched picture reaches past
  // every edge.
  Imgsky.move(-20, -20, 2160, 2200);
  Imgsky.setStretch(true);
  Label1.move(300, 20, 1600, 200);
  Label1.setCaption("Rondelix Hockey");
  Label1.setForeColor(12950136);
  Label1.setTransparent(true);
  // Both halves of the question share one style and differ only in place and caption.
  for (forms::Label* q : {&LblFinPartie, &LblFinPartie2}) {
    q->setForeColor(Question);
    q->setFontBold(true);
    q->setAlignment(forms::Alignment::Center);
    q->setTransparent(true);
  }
  LblFinPartie.move(660, 220, 855, 200);
  LblFinPartie.setCaption("Vraiment,");
  LblFinPartie2.move(240, 400, 1695, 200);
  LblFinPartie2.setCaption("Terminer la Partie ?");
  Line2.setPoints(240, 640, 1800, 640);
  Line2.setBorderColor(forms::colors::White);
  ImgLveRnk.move(140, 1240, 900, 525);
  ImgCncel.move(1120, 1240, 900, 525);
  ImgLveRnk.setStretch(true);
  ImgCncel.setStretch(true);
  // The answer labels sit inside the button pictures, so a click lands on the label over the
  // picture.
  styleAnswer(LblLveRnk, 160, 1300, 855, 435, " Quitter VADAD", "Prendre CONGÉ");
  LblLveRnk.setWordWrap(true);
  styleAnswer(LblCancel, 1170, 1365, 810, 360, "Annuler", "Retour au JEU");
  LblKids.move(180, 0, 2580, 430);
  LblKids.setCaption("Jouer encore et encore, ce jeu est toujours disponible pour votre plaisir");
  LblKids.setForeColor(12632256);
  LblKids.setAlignment(forms::Alignment::Center);
  LblKids.setTransparent(true);
  LblKids.setWordWrap(true);
  LblKids.setFont({"Arial", 6.75, false});
  LblCancel.onClick = [this] { LblCancel_Click(); };
  LblLveRnk.onClick = [this] { LblLveRnk_Click(); };
  ApplyDesignPictures(*this);
}

void FormSortie::Form_Load() {
  auto& screen = forms::runtime().screen();
  // The flag changes only when both dimensions agree: at 1024 by 600 neither test holds and the
  // previous value stays.
  if (screen.widthPx() > 800 && screen.heightPx() > 600) session().IsLargeScreen = true;
  else if (screen.widthPx() <= 800 && screen.heightPx() <= 600) session().IsLargeScreen = false;
  session().FormLoadedFlags.FormSortieLoaded = true;
  if (session().IsLargeScreen) {
    setLeft((screen.width - width()) / 2);
    setTop((screen.height - height()) / 2);
    // Opened from the end-of-period form while the rink is loaded, the screen drops to 2200 below
    // the rink's top instead of staying centred.
    if (session().FormLoadedFlags.HockeyRXFormLoaded && session().ExitCameFrom == "Period")
      setTop(rinkEntry().Top() + 2200);
  } else {
    // On a small screen the place is fixed: left 4500, top 3040 when opened from the menu and 2200
    // otherwise.
    move(4500, session().ExitCameFrom == "MnuXit" ? 3040 : 2200);
  }
  // The button pictures come from the game's library: the end-of-period form that opens this screen may
  // be the one going away.
  ImgLveRnk.setPicture(library::Button(2));
  // Both buttons take the same library picture at rest.
  ImgCncel.setPicture(library::Button(2));
}

void FormSortie::Form_Activate() { session().FormLoadedFlags.FormSortieLoaded = true; }

void FormSortie::Form_Unload(int&) { session().FormLoadedFlags.FormSortieLoaded = false; }

void FormSortie::LblCancel_Click() {
  // Restarts the end-of-period form's button animation at 80 only if that form is still loaded.
  if (session().FormLoadedFlags.FrmPeriodLoaded) FrmPeriod::get().TimerButonAnim.setInterval(80);
  session().LeaveAsked = false;
  // From the menu the menu comes back and the screen closes, with no sound or music change.
  if (session().ExitCameFrom == "MnuXit") {
    menuScreens().ShowMenu();
    unload();
    return;
  }
  // Any origin other than the menu or "Period" leaves the screen open and does nothing more.
  if (session().ExitCameFrom != "Period") return;
  session().PlayGoesOn = true;
  session().SoundToPlay = "PokCancel1";
  SonsHear();
  FrmPeriod::get().show();
  // The tune, switch word and context are set before xMidiJoue, which reads them.
  session().NextTune = "mididfois40s";
  session().MusicSwitch = MusicSwitchWord::switchTune;
  session().MusicContext = MusicContextWord::PRDmidi;
  xMidiJoue();
  unload();
}

void FormSortie::LblLveRnk_Click() {
  // Both answers are disabled before QuitAll, so neither can be clicked again while the forms are
  // unloading.
  LblLveRnk.setEnabled(false);
  LblCancel.setEnabled(false);
  QuitAll();
}

}  // namespace game
