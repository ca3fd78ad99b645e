#include "match/exercise_end_standin.h"

#include "rink/hockey_rx_form.h"
#include "services/frm_period_standin.h"
#include "shared/globals.h"

namespace game {

void ExerciseEnd::ToutCesse() {
  auto& clock = FrmPeriod::get().Timer20min;
  if (clock.tag() != "VOILA") return;
  clock.setTag("ARRET");
  EndPeriodNow();
}

void ExerciseEnd::EndPeriodNow() {
  auto& G = g();
  auto& clock = FrmPeriod::get().Timer20min;
  rink.TimerOveride.setTag("AllOver");
  rink.ScoreAirHPyr.setTag("endPRDend");
  G.PeriodOver = true;
  G.NewGamePending = true;
  rink.LblTime.setCaption("00 : 00");
  clock.setEnabled(false);
  clock.setTag("");
  rink.LblTime2.setCaption("00 : 00");
  G.ExerciseTicksLeft = 0;
}

void ExerciseEnd::TimerPeriod_Timer() {
  auto& G = g();
  if (FrmPeriod::get().CmdAirHockey.tag() == "AirHockey") {
    rink.LblPeriodOver.setVisible(false);
    rink.TimerPeriod.setEnabled(false);
    return;
  }
  if (rink.LblPeriodOver.visible() && rink.ScoreAirHPyr.tag() != "endPRDend") rink.LblPeriodOver.setVisible(false);
  if (rink.LblIceAdv.caption() == "LANCER DE PÉNALITÉ") rink.LblIceAdv.setVisible(false);
  rink.ScoreAirHPyr.setTag("");
  if (G.CombatMode && rink.FrameNextOps.visible()) rink.Frame1Human.setTag("");
  if (rink.FrameNextOps.visible()) {
    rink.FrameNextOps.setVisible(false);
    rink.TimerPeriod.setEnabled(false);
  }
  if (rink.LblPeriodOver.caption() == PlayersOnTheIce) {
    rink.LblNewCards.setVisible(false);
    rink.DiscardDone = false;
    if (rink.lblPlayerDeal.tag().empty()) rink.lblPlayerDeal.setVisible(true);
  }
  rink.TimerPeriod.setEnabled(false);
}

}  // namespace game
