/*
 * Builds and runs the exit confirmation screen. The constructor lays out the controls in twips,
 * styles the two answer labels and wires up clicks and mouse moves. Form_Load places the form,
 * gives both buttons a library picture, and draws a glow style and a slogan; it may also make the
 * updater ready behind the screen. Cancelling goes back to the end-of-period form or the menu,
 * chosen by ExitCameFrom. Leaving first offers the update once when a newer version is known, then
 * calls QuitAll. Mouse moves set the session's GlowStyle and GlowTarget and reset the button
 * pictures not under the pointer.
 */
#include "services/exit_screen.h"

#include <array>

#include "board/rink_entry.h"
#include "services/form2.h"
#include "services/frm_period.h"
#include "services/frm_update.h"
#include "services/site.h"
#include "shared/design_pictures.h"
#include "shared/draws.h"
#include "shared/game_forms.h"
#include "shared/globals.h"
#include "shared/picture_library.h"

namespace game {

namespace {

constexpr forms::Color Question = 13075747;
constexpr forms::Color AnswerInk = 16710643;

// Gives both answer labels the same place, caption, tip, ink, Arial 9.75, centring, transparency
// and hand pointer. Each caller adjusts the font size afterwards.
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

// This is null when MenuPage2 is not loaded; Place and LblCancel_Click both branch on that.
forms::Form* loadedMenu() { return LoadedForm(GameForm::MenuPage2); }

}  // namespace

// draw must be 1..5, because it indexes ExitSlogans at draw - 1.
const std::string& ExitSlogan(int draw) {
  static const std::array<std::string, 5> ExitSlogans{
      "Jouer encore et encore, ce jeu est toujours disponible pour votre plaisir",
      "Aider nous à appuyer les enfants qui comptent sur votre achat !",
      "Avec du support au bout des doigts vous aurez la rondelle sur le bâton",
      "Votre instinct guidera vos victoires.  Ce jeu vous guidera au hockey.",
      "Matches de 10 minutes ou plus, pour Divertir - Stimuler - Défier.",
  };
  return ExitSlogans[static_cast<std::size_t>(draw - 1)];
}

// Eight draws are swapped for fixed poses, and any other draw is its own pose. A pose equal to the
// previous one becomes 11. Example: draw 29 with previous 0 maps to 0, so the result is 11. With
// previous 11, a pose of 11 still returns 11.
int ExitFigurePose(int draw, int previous) {
  struct Swap {
    int draw, pose;
  };
  static constexpr std::array<Swap, 8> Swaps{{{28, 57}, {29, 0}, {30, 36}, {31, 37}, {38, 53}, {39, 54}, {40, 2}, {41, 1}}};
  int pose = draw;
  for (const Swap& s : Swaps)
    if (s.draw == draw) pose = s.pose;
  return pose == previous ? 11 : pose;
}

// The form is a 2910-twip black square.
FormSortie::FormSortie() : FormOf(text(GameForm::FormSortie)) {
  setCaption("Sortie Rondelix");
  move(0, 0, 2910, 2910);
  setBackColor(forms::colors::Black);
  Labelwhite.move(360, 450, 2170, 1990);
  Labelwhite.setBackColor(Question);
  FrameSortieYN.move(390, 480, 2115, 1935);
  FrameSortieYN.setBackColor(forms::colors::Black);
  FrameSortieYN.setForeColor(forms::colors::White);
  FrameSortieYN.setBorderStyle(0);
  FrameSortieYN.setCaption("RONDELIX  Hockey");
  Imgsky.move(-20, -20, 2160, 2200);
  Imgsky.setStretch(true);
  Label1.move(300, 20, 1600, 200);
  Label1.setCaption("Rondelix Hockey");
  Label1.setForeColor(12950136);
  Label1.setTransparent(true);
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
  styleAnswer(LblLveRnk, 160, 1300, 855, 435, " Quitter VADAD", "Prendre CONGÉ");
  // Both answers a little smaller than laid out, so that they keep to their pills' faces: the two lines of
  // " Quitter VADAD" clear of its rounded ends, "Annuler" of its sides.
  LblLveRnk.setFontSize(7.5);
  LblLveRnk.setWordWrap(true);
  LblLveRnk.setVerticalCenter(true);
  styleAnswer(LblCancel, 1170, 1365, 810, 360, "Annuler", "Retour au JEU");
  LblCancel.setFontSize(8.25);
  // LblKids starts along the top. The figure code moves it to the edge the figure is not on.
  LblKids.move(180, 0, 2580, 430);
  LblKids.setCaption(ExitSlogan(1));
  LblKids.setForeColor(12632256);
  LblKids.setAlignment(forms::Alignment::Center);
  LblKids.setTransparent(true);
  LblKids.setWordWrap(true);
  LblKids.setFont({"Arial", 6.75, false});
  // Its lines stand in the middle of its height, clear of the screen's top edge where it starts.
  LblKids.setVerticalCenter(true);
  ImgShwOff.move(0, 0, 375, 375);
  ImgShwOff.setStretch(true);
  TimerUniform.setInterval(1200);
  TimerUniform.setEnabled(true);
  TimerUniform.onTimer = [this] { TimerUniform_Timer(); };
  LblCancel.onClick = [this] { LblCancel_Click(); };
  LblLveRnk.onClick = [this] { LblLveRnk_Click(); };
  // Over the sky or the frame, both glow words become "NA" and both buttons take picture 2 (sky)
  // or 4 (frame).
  Imgsky.onMouseMove = [this](const forms::MouseArgs&) { Hover("NA", "NA", {&ImgLveRnk, &ImgCncel}, 2); };
  FrameSortieYN.onMouseMove = [this](const forms::MouseArgs&) { Hover("NA", "NA", {&ImgLveRnk, &ImgCncel}, 4); };
  // Over an answer, the drawn glow style and that answer's target word are set, and only the other
  // button's picture is reset.
  LblCancel.onMouseMove = [this](const forms::MouseArgs&) {
    Hover(ExitGlowStyle.c_str(), "NoLeaveRnk", {&ImgLveRnk}, 2);
  };
  LblLveRnk.onMouseMove = [this](const forms::MouseArgs&) {
    Hover(ExitGlowStyle.c_str(), "LeaveRink", {&ImgCncel}, 2);
  };
  ApplyDesignPictures(*this);
}

void FormSortie::Form_Load() {
  auto& screen = forms::runtime().screen();
  if (screen.widthPx() > 800 && screen.heightPx() > 600) session().IsLargeScreen = true;
  else if (screen.widthPx() <= 800 && screen.heightPx() <= 600) session().IsLargeScreen = false;
  session().FormLoadedFlags.FormSortieLoaded = true;
  Place();
  // The button pictures come from the game's library: the end-of-period form that opens this screen may
  // be the one going away.
  ImgLveRnk.setPicture(library::Button(2));
  ImgCncel.setPicture(library::Button(2));
  // With the end-of-period form loaded, its button animation timer starts and its picture-library
  // timer stops.
  if (session().FormLoadedFlags.FrmPeriodLoaded) {
    auto& period = FrmPeriod::get();
    period.TimerButonAnim.setEnabled(true);
    period.TimerPicLibrary.setEnabled(false);
  }
  constexpr std::array<const char*, 6> GlowStyles{"BluFA", "BluUpFA", "BluDwnUpFA", "BluUpFA", "BluFA", "BluDwnUpFA"};
  // Draw(6) indexes 0..5. Each style appears twice, so all three are equally likely.
  ExitGlowStyle = GlowStyles[static_cast<std::size_t>(Draw(6) - 1)];
  // The updater is made ready behind the screen only when the site publishes a version newer than ours:
  // an unread or unreadable version offers nothing.
  if (!session().FormLoadedFlags.FrmUpdateLoaded && session().LeaveAsked && !session().GotNewVersion &&
      NewerVersionKnown()) {
    auto& updater = FrmUpdate::get();
    updater.show();
    updater.hide();
  }
  PickSlogan();
}

// Small screens use a fixed left of 4500 and a top set by the origin: 2200 from Period, 3040 from
// MnuXit, 2440 otherwise. Large screens centre the form horizontally. It then sits 1400 below the
// loaded menu, or else is centred vertically, and from Period with the rink loaded it sits 2200
// below the rink's top.
void FormSortie::Place() {
  auto& screen = forms::runtime().screen();
  const bool fromPeriod = session().ExitCameFrom == "Period";
  if (!session().IsLargeScreen) {
    move(4500, fromPeriod ? 2200 : session().ExitCameFrom == "MnuXit" ? 3040 : 2440);
    return;
  }
  setLeft((screen.width - width()) / 2);
  if (forms::Form* menu = loadedMenu()) {
    setTop(menu->top() + 1400);
    return;
  }
  setTop((screen.height - height()) / 2);
  if (session().FormLoadedFlags.HockeyRXFormLoaded && fromPeriod) setTop(rinkEntry().Top() + 2200);
}

void FormSortie::PickSlogan() { LblKids.setCaption(ExitSlogan(Draw(5))); }

void FormSortie::Form_Activate() { session().FormLoadedFlags.FormSortieLoaded = true; }

void FormSortie::Form_Unload(int&) { session().FormLoadedFlags.FormSortieLoaded = false; }

// LeaveAsked is cleared and the period's button timer set to 80 ms before the origin is checked.
// So even a return with no menu leaves LeaveAsked false.
void FormSortie::LblCancel_Click() {
  if (session().FormLoadedFlags.FrmPeriodLoaded) FrmPeriod::get().TimerButonAnim.setInterval(80);
  session().LeaveAsked = false;
  // From Period, play resumes: the period form is shown, the period tune is switched back on, and
  // this screen unloads.
  if (session().ExitCameFrom == "Period") {
    session().PlayGoesOn = true;
    session().SoundToPlay = "PokCancel1";
    SonsHear();
    FrmPeriod::get().show();
    session().NextTune = "mididfois40s";
    session().MusicSwitch = MusicSwitchWord::switchTune;
    session().MusicContext = MusicContextWord::PRDmidi;
    xMidiJoue();
    unload();
  } else if (session().ExitCameFrom == "MnuXit") {
    // Back to the menu only while it is there; otherwise the screen stays, the only way left being out.
    forms::Form* menu = loadedMenu();
    if (!menu) return;
    session().PlayGoesOn = true;
    session().SoundToPlay = "PokMNU";
    SonsHear();
    if (!menu->enabled()) menu->setEnabled(true);
    if (!menu->visible()) menu->show();
    unload();
  }
}

// The way out. The first click while a newer version is known opens the updater instead, once.
void FormSortie::LblLveRnk_Click() {
  // The updater is offered only if Form_Load loaded it. Setting GotNewVersion first makes the next
  // click quit.
  if (session().FormLoadedFlags.FrmUpdateLoaded && !session().GotNewVersion && NewerVersionKnown()) {
    session().GotNewVersion = true;
    FrmUpdate::get().UpdateCheck();
    return;
  }
  // Both answers are disabled before QuitAll, so neither can be clicked again.
  LblLveRnk.setEnabled(false);
  LblCancel.setEnabled(false);
  QuitAll();
}

// Sets the session's two glow words, then gives each listed image button picture number button.
void FormSortie::Hover(const char* style, const char* target, std::initializer_list<forms::Image*> reset, int button) {
  session().GlowStyle = style;
  session().GlowTarget = target;
  for (forms::Image* image : reset) image->setPicture(library::Button(button));
}

// Moving over the form itself counts as moving over the sky.
void FormSortie::Form_MouseMove(const forms::MouseArgs&) { Hover("NA", "NA", {&ImgLveRnk, &ImgCncel}, 2); }

}  // namespace game
