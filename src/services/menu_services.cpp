// The services the main menu calls between matches.
#include "services/backdrop.h"
#include "services/exit_screen.h"
#include "services/frm_period.h"
#include "services/side_screens.h"
#include "shared/globals.h"

namespace game {

void PickNewNames() { FrmPeriod::get().PickNewNames(); }

void RepaintBackdrop() {
  if (session().FormLoadedFlags.Form3Loaded) Form3::get().DessineDosNow();
}

// A start after the first one walks the backdrop's progress bar through the repeated start's steps.
void PrepareBackdropForNewMatch() {
  if (!session().FormLoadedFlags.Form3Loaded) return;
  session().ProgressStyle = "Play-Again";
  auto& backdrop = Form3::get();
  backdrop.ProgressBar.setValue(0);
  backdrop.ProgressBar.setVisible(true);
  backdrop.LblCntDwnClock.setCaption("./");
}

void StartButtonGlowTimer() { FrmPeriod::get().TimerButonAnim.setEnabled(true); }

void ShowExitScreen() { FormSortie::get().show(); }

}  // namespace game
