#include "presentation/light_show_standin.h"

#include "cards/cards_dealing.h"
#include "shared/globals.h"
#include "shared/picture_library.h"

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

// A serving step waiting on the worker timer takes its next tick: the line-up is over, the skaters left
// as they stand until the next card, or the serving side would keep the turn for good.
void LightShow::SkateLineUp() {
  lineUp_.SkateLineUp();
  if (state.PenaltyTeamTag != PenaltyTeamWord::none) state.GameFlags[flag::LineUpPending] = false;
}

void LightShow::CelebrateGoal() {
  EndCelebration();
  state.StageCount = 0;
  NullRinkPresentation::CelebrateGoal();
}

// The celebration's end: side 1's holders at the net end show again, the goal light, the goal ring and the
// referee at the net go (the path mover that flashed the light stops), and the six skaters stand at
// centre ice for the line-up, which paces the restart.
void LightShow::EndCelebration() {
  auto& b = board;
  for (int slot : {1, 8}) b.ImgPCards(slot).setVisible(true);
  b.ImgGoalLight(0).setVisible(false);
  b.TimerGdPck.setEnabled(false);
  b.ShapeCompte.setVisible(false);
  b.TimerSLPandWS2.setEnabled(false);
  static constexpr struct {
    forms::Image RinkBoard::*skater;
    int left, top;
  } CentreIce[] = {{&RinkBoard::ImgSBRghtT, 6320, 480}, {&RinkBoard::ImgSBRghtB, 6320, 2280},
                   {&RinkBoard::ImgSBLftT, 1200, 480},  {&RinkBoard::ImgSBLftB, 1200, 2280},
                   {&RinkBoard::ImgSBCIR, 4080, 1400},  {&RinkBoard::ImgSBCIL, 3420, 1400}};
  for (const auto& at : CentreIce) {
    forms::Image& skater = b.*(at.skater);
    skater.move(at.left, at.top);
    skater.setVisible(true);
  }
  b.ImgSBLftB.setPicture(library::TeamBack(1));
}

}  // namespace game
