/*
 * Sets up the hidden services form and shuts the program down. Its load centres and disables it,
 * marks it loaded, readies the backdrop hidden and opens the launcher. A request to close it is
 * refused and turned into QuitAll. QuitAll unloads the other forms in a fixed order, follows any
 * set-ups still taking their names and ends the program.
 */
#include "services/form2.h"

#include <array>

#include "board/rink_entry.h"
#include "services/backdrop.h"
#include "services/side_screens.h"
#include "shared/game_forms.h"
#include "shared/globals.h"

namespace game {

Form2::Form2() : FormOf(text(GameForm::Form2)) {
  move(0, 0, 2460, 2460);
  setVisible(false);
  LblVERnumSite.setCaption("Version # on Site");
  MMControl1.DeviceType = "Sequencer";
  MMControl1.onPositionCheck = [this] { MMControl1_PositionCheck(); };
  // Armed elsewhere, the relay timer waits 15 seconds.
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
  // The music device is closed only if it was opened, and the connection check is stopped first.
  StopConnectionCheck();
  if (MMControl1.Mode() != MMControl::ModeNotOpen) MMControl1.Command("Close");
  session().FormLoadedFlags.Form2Loaded = false;
}

void Form2::Tmr2PGvsComp_Timer() {
  // Disabled first, so each arming gives one relay at most.
  Tmr2PGvsComp.setEnabled(false);
  using Step = CombatCompStepWord;
  const Step step = session().CombatCompStep;
  // Only these three steps are relayed, and only in a computer-against-computer match with the
  // rink loaded; anything else is dropped.
  const bool known = step == Step::P2BonOoPas || step == Step::GetNewCards || step == Step::ComNextCardNow;
  if (session().MatchMode == MatchModeWord::COMvsCOM && session().FormLoadedFlags.HockeyRXFormLoaded && known)
    rinkEntry().Jeu2PGvsComp();
}

void SonsHear() { Form2::get().SonsHear(); }
void xMidiJoue() { Form2::get().xMidiJoue(); }

void QuitAll() {
  static constexpr std::array<GameForm, 14> ShutDownSequence{
      GameForm::Form1,        GameForm::FormPix,   GameForm::FormCountDown, GameForm::FormViewCrds,
      GameForm::frmUpdate,    GameForm::FrmPeriod, GameForm::FrmHlpRDXI,    GameForm::HockeyRXForm,
      GameForm::Form3,        GameForm::MenuPage2, GameForm::RinkSPOTSetYLW, GameForm::RinkFormAGE,
      GameForm::RinkArcEnCiel, GameForm::FormSortie,
  };
  forms::EventScope scope;
  // Set before any unload, so the end-of-period form's unload sees "QuitAll" and opens no exit
  // screen.
  session().QuitAllFlag = "QuitAll";
  for (GameForm form : ShutDownSequence) UnloadIfLoaded(form);
  // Set-ups are followed after every listed form is gone and before the program ends.
  Form2::get().FinishSetupsAlone();
  forms::runtime().endProgram();
}

}  // namespace game
