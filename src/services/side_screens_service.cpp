/*
 * Implements the match's view of the services and side screens by forwarding each call to a form.
 * Sound, music and the relay timer go to Form2; the exercise clock, the button glow, the rematch
 * timer and the end-of-period screen go to FrmPeriod; the record goes to WriteRecordFiles. The
 * class keeps no state of its own. The calls that touch the backdrop first check
 * session().FormLoadedFlags.Form3Loaded and do nothing when it is false.
 */
#include "services/side_screens_service.h"

#include "services/backdrop.h"
#include "services/form2.h"
#include "services/frm_period.h"
#include "services/record_file.h"
#include "shared/game_forms.h"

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
// Only a running relay is rearmed: setting its interval to the value it already has is how it
// counts again from now, and a stopped relay stays stopped.
void SideScreensService::RearmRelay() {
  forms::Timer& relay = Form2::get().Tmr2PGvsComp;
  if (relay.enabled()) relay.setInterval(relay.interval());
}

bool SideScreensService::SaveRecord() { return WriteRecordFiles(); }

// The caption is put back only after a successful save, which makes the save button usable for the
// next period; any other caption, and the button's enabled state with it, is left as it was.
void SideScreensService::HideEndOfPeriod() {
  auto& period = FrmPeriod::get();
  period.hide();
  if (period.LblSvgrdeP.caption() == "SAUVEGARDE RÉUSSIE") {
    period.LblSvgrdeP.setCaption("SAUVEGARDE PÉRIODE");
    period.LblSvgrdeP.setEnabled(true);
  }
}

void SideScreensService::StopRematch() { FrmPeriod::get().StopRevanche(); }

namespace {

// Gives null when the backdrop form is not loaded or when the choice is none; ShowEndOfPeriod then
// leaves the stars' pictures as they were.
forms::Picture BackdropPicture(TrophyPicture which) {
  if (!session().FormLoadedFlags.Form3Loaded) return nullptr;
  auto& backdrop = Form3::get();
  switch (which) {
    case TrophyPicture::ImgTrophyAlum: return backdrop.ImgTrophyAlum.picture();
    case TrophyPicture::ImgTrophyWht: return backdrop.ImgTrophyWht.picture();
    case TrophyPicture::ImgStr40: return backdrop.ImgStr40.picture();
    case TrophyPicture::ImgStar2: return backdrop.ImgStar2.picture();
    case TrophyPicture::none: break;
  }
  return nullptr;
}

}  // namespace

void SideScreensService::ShowEndOfPeriod(const PeriodSummary& summary) {
  auto& period = FrmPeriod::get();
  period.WriteSummary(summary);
  // Both stars get the same picture, one on each side of the result.
  if (forms::Picture trophy = BackdropPicture(summary.trophy)) {
    period.Imgstar(0).setPicture(trophy);
    period.Imgstar(1).setPicture(trophy);
  }
  // The glow is started here, so a caller does not need to call StartButtonGlow before showing the
  // screen.
  period.TimerButonAnim.setEnabled(true);
  period.show();
  // Z-order 0 puts the screen in front of the other forms once it is shown.
  period.zOrder(0);
}

void SideScreensService::ReturnToEndOfPeriod() {
  auto& period = FrmPeriod::get();
  period.show();
  period.zOrder(0);
}

void SideScreensService::SetTableHockeyTip(const std::string& tip) {
  FrmPeriod::get().CmdAirHockey.setToolTipText(tip);
}

// The count-down clock stands above the count-down's place in the middle of the backdrop.
void SideScreensService::PrepareCancelCountDown() {
  // With no backdrop loaded, nothing is prepared, but StartCancelCountDown can still run the
  // count-down on FrmPeriod.
  if (!session().FormLoadedFlags.Form3Loaded) return;
  auto& backdrop = Form3::get();
  backdrop.LayOut();
  backdrop.LblCntDwnClock.setCaption("5");
  // The three backdrop pictures are hidden while the count-down clock shows.
  for (forms::Control* c : {static_cast<forms::Control*>(&backdrop.ImgPix),
                            static_cast<forms::Control*>(&backdrop.LabelBack),
                            static_cast<forms::Control*>(&backdrop.imgBack)})
    c->setVisible(false);
}

void SideScreensService::StartCancelCountDown() {
  // A 1000 ms tick takes the clock down by one each second from the "5" set in
  // PrepareCancelCountDown.
  FrmPeriod::get().StartRevanche(FrmPeriod::RevancheJob::CancelCountDown, 1000);
}

void SideScreensService::RedrawBackdrop() {
  if (!session().FormLoadedFlags.Form3Loaded) return;
  auto& backdrop = Form3::get();
  // A large screen gets the backdrop painted and shown; a small one has it hidden and then taken
  // down.
  if (session().IsLargeScreen) {
    backdrop.DessineDosNow();
    backdrop.show();
  } else {
    backdrop.hide();
    backdrop.UndoItBack();
  }
}

void SideScreensService::UnloadExitScreen() {
  UnloadIfLoaded(GameForm::FormSortie);
}

}  // namespace game
