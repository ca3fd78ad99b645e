#include "presentation/light_show_standin.h"

#include "cards/cards_dealing.h"
#include "shared/globals.h"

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
  // "Brasser" belongs to the exercise's start: once the deal has begun, a round (the count-down's rim show
  // among them) never offers it again.
  if (state.PeriodNotBegun && (!state.ShuffleDone || board.lblPlayerDeal.visible())) {
    board.LblShuffle.setVisible(true);
    board.LblShuffle.setEnabled(true);
    board.ImgShuffle.setVisible(true);
  }
}

void LightShow::SkateLineUp() {
  const bool afterGoal = state.TurnSide == TurnCode::GoalPlyr || state.TurnSide == TurnCode::GoalComp;
  if (afterGoal) EndGoalLineUp();
  NullRinkPresentation::SkateLineUp();
}

// The skaters are back in place: side 1's holders at the net end show again as the goal left them, and the
// goal light, the goal ring and the referee at the net go (the path mover that flashed the light stops); the
// turn hub then gives the centre face-off.
void LightShow::EndGoalLineUp() {
  auto& s = state;
  auto& b = board;
  const GoalSlotsWord held = s.GoalSlotsTag;
  for (int slot : {1, 8}) {
    b.ImgPCards(slot).setVisible(true);
    const bool holds = held == GoalSlotsWord::Both || held == (slot == 1 ? GoalSlotsWord::One : GoalSlotsWord::Eight);
    if (!session().CombatMode && holds) b.imgIPyrCard(slot).setVisible(true);
  }
  s.GoalSlotsTag = GoalSlotsWord::none;
  b.ImgGoalLight(0).setVisible(false);
  b.TimerGdPck.setEnabled(false);
  b.ImgSBLftB.setVisible(false);
  b.ShapeCompte.setVisible(false);
  b.TimerSLPandWS2.setEnabled(false);
}

}  // namespace game
