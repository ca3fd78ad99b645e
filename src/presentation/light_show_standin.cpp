#include "presentation/light_show_standin.h"

#include "cards/cards_dealing.h"

namespace game {

void LightShow::NextShowRound() {
  if (state.ShowState == ShowStateWord::DanseButFini) {  // the deal has ended the show
    board.TimerToutUsage.setEnabled(false);
    board.TimerRnkShowRim.setEnabled(false);
    return;
  }
  if (state.PuckNowCode != PuckNowWord::Scores && board.LblPeriodOver.caption() == PlayersNotReady) {
    cards().ShuffleDeck();
    return;
  }
  if (!state.ShuffleDone || board.lblPlayerDeal.visible()) {
    board.LblShuffle.setVisible(true);
    board.LblShuffle.setEnabled(true);
    board.ImgShuffle.setVisible(true);
  }
}

void LightShow::SkateLineUp() {
  state.GameFlags[33] = false;
  board.TimerRechaud.setEnabled(false);
}

}  // namespace game
