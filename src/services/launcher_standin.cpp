#include "services/launcher_standin.h"

#include "art/catalogue.h"
#include "board/rink_entry.h"
#include "forms/runtime.h"
#include "platform/ports.h"
#include "services/backdrop_standin.h"
#include "services/form2.h"
#include "services/frm_period.h"
#include "services/side_screens.h"
#include "shared/globals.h"
#include "shared/match_state.h"

namespace game {

namespace {

// The launcher's buttons: a caption on a coloured plate.
void StyleButton(forms::Label& button, const char* caption, forms::Color plate, double left, double top,
                 double width) {
  // Every button is 345 high. The three play buttons at tops 3420, 3870 and 4320 leave 105 between
  // plates. Left 1500 with width 4200 centres them on the 7200 width, as left 2850 with width 1500
  // does for Quitter.
  button.move(left, top, width, 345);
  button.setAlignment(forms::Alignment::Center);
  button.setBackColor(plate);
  button.setForeColor(forms::colors::White);
  button.setFont({"Arial", 12, true});
  button.setCaption(caption);
  button.setMousePointer(forms::MousePointer::Hand);
}

}  // namespace

Form1::Form1() : FormOf("Form1") {
  move(0, 0, 7200, 5700);
  setBackColor(forms::rgb(12, 28, 64));
  ImgLogo.setPicture(art::picture("HockeyRXForm.Rondelix"));
  ImgLogo.move((7200 - ImgLogo.width()) / 2, 300);
  // The title shows only when the logo's picture is empty.
  LblTitle.setVisible(!ImgLogo.picture());
  LblTitle.move(0, 900, 7200, 1000);
  LblTitle.setTransparent(true);
  LblTitle.setAlignment(forms::Alignment::Center);
  LblTitle.setForeColor(forms::rgb(235, 240, 255));
  LblTitle.setFont({"Arial", 36, true});
  LblTitle.setCaption("RONDELIX");
  LblChargement.move(0, 2500, 7200, 400);
  LblChargement.setTransparent(true);
  LblChargement.setAlignment(forms::Alignment::Center);
  LblChargement.setForeColor(forms::rgb(170, 200, 255));
  LblChargement.setFont({"Arial", 12});
  LblVersion.move(0, 2950, 7200, 300);
  LblVersion.setTransparent(true);
  LblVersion.setAlignment(forms::Alignment::Center);
  LblVersion.setForeColor(forms::rgb(120, 140, 190));
  StyleButton(LblExercice, "Contre l'Ordinateur", forms::rgb(30, 84, 180), 1500, 3420, 4200);
  LblExercice.onClick = [this] { LblExercice_Click(); };
  StyleButton(LblDeuxJoueurs, "Deux Joueurs", forms::rgb(24, 120, 96), 1500, 3870, 4200);
  LblDeuxJoueurs.onClick = [this] { LblDeuxJoueurs_Click(); };
  StyleButton(LblDeuxMains, "Contre l'Ordinateur (deux mains)", forms::rgb(72, 60, 160), 1500, 4320, 4200);
  LblDeuxMains.onClick = [this] { LblDeuxMains_Click(); };
  // This timer is enabled only when another copy is running, so its first tick ends the program.
  TimerSetupz.onTimer = [] { QuitAll(); };
  StyleButton(LblQuitter, "Quitter", forms::rgb(170, 30, 40), 2850, 5010, 1500);
  LblQuitter.onClick = [] { QuitAll(); };
}

void Form1::Form_Load() {
  session().FormLoadedFlags.Form1Loaded = true;
  auto& screen = forms::runtime().screen();
  setLeft((screen.width - width()) / 2);
  setTop((screen.height - height()) / 2);
  LblVersion.setCaption("Version " + session().VersionNow);
  // A second copy says so and leaves 4 s later, before offering any play.
  if (platform::ports().instance->anotherIsRunning()) {
    LblChargement.setCaption("Le Jeu est déjà actif ...");
    // Only the play buttons are hidden; Quitter stays.
    for (auto* mode : {&LblExercice, &LblDeuxJoueurs, &LblDeuxMains}) mode->setVisible(false);
    TimerSetupz.setInterval(4000);
    TimerSetupz.setEnabled(true);
    return;
  }
  LblChargement.setCaption("Chargement  En  Cours ...");
  // The end-of-period form is loaded hidden from the start: it keeps the clocks the match runs on.
  FrmPeriod::get().hide();
  // This name is among the music service's launcher pieces, which it replays while Form1Loaded is
  // set and the music context is none.
  session().NextTune = "mididing22s";
  session().MusicOn = true;
  xMidiJoue();
}

void Form1::Form_Unload(int&) { session().FormLoadedFlags.Form1Loaded = false; }

void Form1::LblExercice_Click() { StartExercise(MatchModeWord::none); }
void Form1::LblDeuxJoueurs_Click() { StartExercise(MatchModeWord::HUMvsHUM); }
void Form1::LblDeuxMains_Click() { StartExercise(MatchModeWord::COMvsCOM); }

// Side 2 is the computer team, or in the two-person mode the second player's team.
void Form1::StartExercise(MatchModeWord mode) {
  // CombatMode is true for two players and for two hands, and false for the plain exercise.
  session().CombatMode = mode != MatchModeWord::none;
  session().MatchMode = mode;
  if (session().PlayerTeamName.empty()) session().PlayerTeamName = "MON  ÉQUIPE";
  if (mode == MatchModeWord::HUMvsHUM) {
    session().Player2TeamName = "ÉQUIPE DEUX";
    // Both names end up the same, so anything that shows side 2 by the computer team's name shows
    // the second player's.
    session().ComputerTeamName = session().Player2TeamName;
  } else {
    session().ComputerTeamName = "Essoreurs";
  }
  FrmPeriod::get().hide();
  if (session().FormLoadedFlags.Form3Loaded && session().IsLargeScreen) Form3::get().show();
  session().RinkLoadHandshake = HandshakeWord::initiate;
  rinkEntry().Hide();
  rinkEntry().Match().MatchStyle = 0;
  rinkEntry().IceAdvantage();
  unload();
}

void showLauncher() { Form1::get().show(); }

}  // namespace game
