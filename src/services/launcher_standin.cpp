#include "services/launcher_standin.h"

#include "art/catalogue.h"
#include "forms/runtime.h"
#include "match/turn_flow.h"
#include "platform/ports.h"
#include "rink/rink_entry.h"
#include "services/form2.h"
#include "services/frm_period_standin.h"
#include "services/record_file.h"
#include "shared/globals.h"

namespace game {

Form1::Form1() : FormOf("Form1") {
  move(0, 0, 7200, 4800);
  setBackColor(forms::rgb(12, 28, 64));
  ImgLogo.setPicture(art::picture("HockeyRXForm.Rondelix"));
  ImgLogo.move((7200 - ImgLogo.width()) / 2, 300);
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
  LblExercice.move(1950, 3800, 1500, 360);
  LblExercice.setAlignment(forms::Alignment::Center);
  LblExercice.setBackColor(forms::rgb(30, 84, 180));
  LblExercice.setForeColor(forms::colors::White);
  LblExercice.setFont({"Arial", 12, true});
  LblExercice.setCaption("Exercice");
  LblExercice.setMousePointer(forms::MousePointer::Hand);
  LblExercice.onClick = [this] { LblExercice_Click(); };
  TimerSetupz.onTimer = [] { QuitAll(); };
  LblQuitter.move(3750, 3800, 1500, 360);
  LblQuitter.setAlignment(forms::Alignment::Center);
  LblQuitter.setBackColor(forms::rgb(170, 30, 40));
  LblQuitter.setForeColor(forms::colors::White);
  LblQuitter.setFont({"Arial", 12, true});
  LblQuitter.setCaption("Quitter");
  LblQuitter.setMousePointer(forms::MousePointer::Hand);
  LblQuitter.onClick = [] { QuitAll(); };
}

void Form1::Form_Load() {
  auto& G = g();
  G.FormLoadedFlags.Form1Loaded = true;
  auto& screen = forms::runtime().screen();
  setLeft((screen.width - width()) / 2);
  setTop((screen.height - height()) / 2);
  LblVersion.setCaption("Version " + G.VersionNow);
  // A second copy says so and leaves 4 s later, before offering any play.
  if (platform::ports().instance->anotherIsRunning()) {
    LblChargement.setCaption("Le Jeu est déjà actif ...");
    LblExercice.setVisible(false);
    TimerSetupz.setInterval(4000);
    TimerSetupz.setEnabled(true);
    return;
  }
  LblChargement.setCaption("Chargement  En  Cours ...");
  // The player's record, read once as the game opens, so that the counters the exercises add to are the
  // ones saved by the last run.
  ReadRecordFiles();
  G.NextTune = "mididing22s";
  G.MusicOn = true;
  xMidiJoue();
}

void Form1::Form_Unload(int&) { g().FormLoadedFlags.Form1Loaded = false; }

void Form1::LblExercice_Click() {
  auto& G = g();
  if (G.PlayerTeamName.empty()) G.PlayerTeamName = "MON  ÉQUIPE";
  if (G.ComputerTeamName.empty()) G.ComputerTeamName = "Essoreurs";
  G.MatchStyle = 0;
  FrmPeriod::get().hide();
  G.RinkLoadHandshake = HandshakeWord::initiate;
  rinkForm().hide();
  rinkTurnFlow().IceAdvantage();
  unload();
}

void showLauncher() { Form1::get().show(); }

}  // namespace game
