#include "presentation/table_hockey_standin.h"

#include "board/turn_kit.h"
#include "services/side_screens.h"
#include "shared/globals.h"

namespace game {

void TableHockeyStandin::CmdAirHockey_Click() {
  auto& b = board;
  screens().UnloadExitScreen();
  b.CmdAirHockyEnd.move(6500, 5520, 1080, 640);
  b.CmdAirHockyEnd.setCaption("Terminez HOCKEY de Table");
  b.CmdAirHockyEnd.setVisible(true);
  b.CmdAirHockyEnd.setEnabled(true);
  session().AirHockeyOn = true;
  b.TimerRnkRimPS.setEnabled(true);
  screens().HideEndOfPeriod();
  b.rinkForm.setEnabled(true);
}

void TableHockeyStandin::CmdAirHockyEnd_Click() {
  auto& b = board;
  for (forms::CommandButton* button : {&b.CmdAirHocky, &b.CmdAirHockyEnd, &b.CmdAHpause}) button->setVisible(false);
  b.TimerAirHcky.setEnabled(false);
  b.TimerPeriod.setEnabled(false);
  // The whole rim light goes, not only its restart: a run still under way would restart it behind the
  // end-of-period screen.
  RimLightOff(b);
  b.LblPeriodOver.setVisible(false);
  b.rinkForm.setEnabled(false);
  session().AirHockeyOn = false;
  screens().ReturnToEndOfPeriod();
}

}  // namespace game
