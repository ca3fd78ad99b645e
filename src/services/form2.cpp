#include "services/form2.h"

#include <array>

#include "board/rink_entry.h"
#include "services/backdrop.h"
#include "services/side_screens.h"
#include "shared/globals.h"

namespace game {

Form2::Form2() : FormOf("Form2") {
  move(0, 0, 2460, 2460);
  setVisible(false);
  LblVERnumSite.setCaption("Version # on Site");
  MMControl1.DeviceType = "Sequencer";
  MMControl1.onPositionCheck = [this] { MMControl1_PositionCheck(); };
  Tmr2PGvsComp.setInterval(15000);
  Tmr2PGvsComp.setEnabled(false);
  Tmr2PGvsComp.onTimer = [this] { Tmr2PGvsComp_Timer(); };
  TimerSiteCheck.setEnabled(false);
  TimerSiteCheck.onTimer = [this] { TimerSiteCheck_Timer(); };
  TimerMiseaJour.setEnabled(false);
  TimerMiseaJour.onTimer = [this] { TimerMiseaJour_Timer(); };
}

void Form2::Form_Load() {
  auto& screen = forms::runtime().screen();
  setLeft((screen.width - width()) / 2);
  setTop((screen.height - height()) / 2);
  setEnabled(false);
  session().FormLoadedFlags.Form2Loaded = true;
  // Loading the backdrop by showing it and hiding it at once leaves it ready, hidden, behind the rest.
  auto& backdrop = Form3::get();
  backdrop.show();
  backdrop.hide();
  showLauncher();
}

void Form2::Form_QueryUnload(int& cancel, int) {
  // Closing the services form would leave the program without its services: end the program instead.
  cancel = 1;
  QuitAll();
}

void Form2::Form_Unload(int&) {
  StopConnectionCheck();
  if (MMControl1.Mode() != MMControl::ModeNotOpen) MMControl1.Command("Close");
  session().FormLoadedFlags.Form2Loaded = false;
}

void Form2::Tmr2PGvsComp_Timer() {
  Tmr2PGvsComp.setEnabled(false);
  using Step = CombatCompStepWord;
  const Step step = session().CombatCompStep;
  const bool known = step == Step::P2BonOoPas || step == Step::GetNewCards || step == Step::ComNextCardNow;
  if (session().MatchMode == MatchModeWord::COMvsCOM && session().FormLoadedFlags.HockeyRXFormLoaded && known)
    rinkEntry().Jeu2PGvsComp();
}

void SonsHear() { Form2::get().SonsHear(); }
void xMidiJoue() { Form2::get().xMidiJoue(); }

void QuitAll() {
  auto& flags = session().FormLoadedFlags;
  struct Step {
    const char* form;
    bool LoadedFlags::*loaded;
  };
  static constexpr std::array<Step, 14> ShutDownSequence{{
      {"Form1", &LoadedFlags::Form1Loaded},
      {"FormPix", &LoadedFlags::FormPixLoaded},
      {"FormCountDown", &LoadedFlags::FormCountDownLoaded},
      {"FormViewCrds", &LoadedFlags::FormViewCrdsLoaded},
      {"frmUpdate", &LoadedFlags::FrmUpdateLoaded},
      {"FrmPeriod", &LoadedFlags::FrmPeriodLoaded},
      {"FrmHlpRDXI", &LoadedFlags::FrmHlpRDXILoaded},
      {"HockeyRXForm", &LoadedFlags::HockeyRXFormLoaded},
      {"Form3", &LoadedFlags::Form3Loaded},
      {"MenuPage2", &LoadedFlags::MenuPage2Loaded},
      {"RinkSPOTSetYLW", &LoadedFlags::RinkSPOTSetYLWLoaded},
      {"RinkFormAGE", &LoadedFlags::RinkFormAGELoaded},
      {"RinkArcEnCiel", &LoadedFlags::RinkArcEnCielLoaded},
      {"FormSortie", &LoadedFlags::FormSortieLoaded},
  }};
  forms::EventScope scope;
  session().QuitAllFlag = "QuitAll";
  for (const Step& step : ShutDownSequence) {
    if (!(flags.*step.loaded)) continue;
    if (forms::Form* f = forms::runtime().findForm(step.form)) f->unload();
  }
  Form2::get().FinishSetupsAlone();
  forms::runtime().endProgram();
}

}  // namespace game
