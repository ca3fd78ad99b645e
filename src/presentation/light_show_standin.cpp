#include "presentation/light_show_standin.h"

#include "rink/hockey_rx_form.h"

namespace game {

void LightShow::NextShowRound() {
  if (rink.ShowState == ShowStateWord::DanseButFini) {  // the deal has ended the show
    rink.TimerToutUsage.setEnabled(false);
    rink.TimerRnkShowRim.setEnabled(false);
    return;
  }
  if (rink.LblPuckNow.caption() != "Scores" && rink.LblPeriodOver.caption() == PlayersNotReady) {
    rink.ShuffleDeck();
    return;
  }
  const std::string& done = rink.LblShuffle.tag();
  if (done.empty() || (done == "DoneIt" && rink.lblPlayerDeal.visible())) {
    rink.LblShuffle.setVisible(true);
    rink.LblShuffle.setEnabled(true);
    rink.ImgShuffle.setVisible(true);
  }
}

void LightShow::SkateLineUp() {
  rink.GameFlags[33] = 0;
  rink.TimerRechaud.setEnabled(false);
}

}  // namespace game
