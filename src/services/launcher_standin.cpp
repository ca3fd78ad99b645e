#include "services/launcher_standin.h"

#include "services/form2.h"
#include "shared/globals.h"

namespace game {

Form1::Form1() : FormOf("Form1") {
  move(0, 0, 7200, 4800);
  setBackColor(forms::rgb(12, 28, 64));
  LblTitle.move(0, 900, 7200, 1000);
  LblTitle.setTransparent(true);
  LblTitle.setAlignment(forms::Alignment::Center);
  LblTitle.setForeColor(forms::rgb(235, 240, 255));
  LblTitle.setFont({"Arial", 36, true});
  LblTitle.setCaption("RONDELIX");
  LblChargement.move(0, 2300, 7200, 400);
  LblChargement.setTransparent(true);
  LblChargement.setAlignment(forms::Alignment::Center);
  LblChargement.setForeColor(forms::rgb(170, 200, 255));
  LblChargement.setFont({"Arial", 12});
  LblVersion.move(0, 2800, 7200, 300);
  LblVersion.setTransparent(true);
  LblVersion.setAlignment(forms::Alignment::Center);
  LblVersion.setForeColor(forms::rgb(120, 140, 190));
  LblQuitter.move(2850, 3800, 1500, 420);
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
  LblChargement.setCaption("Chargement  En  Cours ...");
  LblVersion.setCaption("Version " + G.VersionNow);
  G.NextTune = "mididing22s";
  G.MusicOn = true;
  xMidiJoue();
}

void Form1::Form_Unload(int&) { g().FormLoadedFlags.Form1Loaded = false; }

void showLauncher() { Form1::get().show(); }

}  // namespace game
