#include "services/side_screens_service.h"

#include "services/form2.h"
#include "services/frm_period_standin.h"
#include "services/record_file.h"

namespace game {

void SideScreensService::SonsHear() { Form2::get().SonsHear(); }
void SideScreensService::xMidiJoue() { Form2::get().xMidiJoue(); }

void SideScreensService::StartExerciseClock() { FrmPeriod::get().Timer20min.setEnabled(true); }
void SideScreensService::StopExerciseClock() { FrmPeriod::get().Timer20min.setEnabled(false); }
bool SideScreensService::ExerciseClockRunning() const { return FrmPeriod::get().Timer20min.enabled(); }

void SideScreensService::StartButtonGlow() { FrmPeriod::get().TimerButonAnim.setEnabled(true); }
void SideScreensService::StopButtonGlow() { FrmPeriod::get().TimerButonAnim.setEnabled(false); }
void SideScreensService::SetButtonGlowInterval(int ms) { FrmPeriod::get().TimerButonAnim.setInterval(ms); }

void SideScreensService::SetRelayInterval(int ms) { Form2::get().Tmr2PGvsComp.setInterval(ms); }
void SideScreensService::StartRelay() { Form2::get().Tmr2PGvsComp.setEnabled(true); }
void SideScreensService::StopRelay() { Form2::get().Tmr2PGvsComp.setEnabled(false); }

bool SideScreensService::SaveRecord() { return WriteRecordFiles(); }

void SideScreensService::HideEndOfPeriod() {
  auto& period = FrmPeriod::get();
  period.hide();
  if (period.LblSvgrdeP.caption() == "SAUVEGARDE RÉUSSIE") {
    period.LblSvgrdeP.setCaption("SAUVEGARDE PÉRIODE");
    period.LblSvgrdeP.setEnabled(true);
  }
}

void SideScreensService::StopRematch() { FrmPeriod::get().TimerRevanche.setEnabled(false); }

void SideScreensService::UnloadExitScreen() {
  if (!g().FormLoadedFlags.FormSortieLoaded) return;
  if (forms::Form* exit = forms::runtime().findForm("FormSortie")) exit->unload();
}

}  // namespace game
