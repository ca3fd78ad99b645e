#include "rules/penalties_standin.h"

#include "match/turn_flow.h"
#include "shared/globals.h"

namespace game {

void PenaltiesStandin::CallPenalty() {
  state.CardResolved = true;
  turnFlow().TickClockPlay();
}

void PenaltiesStandin::ResolveBurn() {
  state.DiscardDone = false;
  state.BurnSlot = 0;
  state.NextOpsStep[1] = 0;
  const bool combat = g().CombatMode;
  switch (state.BurnSideTag) {
    case BurnSideWord::BURNcardC:
      // Against the user the computer is owed the card it burned.
      if (!combat) state.CardsToRefill = 1;
      state.TurnSide = TurnCode::PlyrTurn;
      state.CompState = CompStateWord::waiting;
      state.CardsThisTurn = 0;
      state.CompMatesPhase = false;
      state.CompNeedsCards = true;
      state.BurnSideTag = BurnSideWord::na;
      turnFlow().DispatchTurn();
      break;
    case BurnSideWord::BURNcardP: {
      state.TurnSide = TurnCode::CompTurn;
      state.PlyrNeedsCards = true;
      state.CardsThisTurn = 0;
      state.BurnSideTag = BurnSideWord::na;
      // Against the user, a play still shown or a face-off being staged hands the turn on when it ends; a
      // face-off card whose staging is over hands nothing on, so the turn is handed on now.
      const bool staging = board.TimerPTY2.enabled() || board.TimerSLPandWS2.enabled();
      const bool boardIdle = state.PlayCode == PlayCodeWord::NoPuckMove &&
                             (!state.FaceOffStaged || !staging ||
                              (state.FaceOffSpot == FaceOffSpotCode::NZCtrIce && state.PuckNowCode != PuckNowWord::FOdone));
      if (combat || boardIdle) turnFlow().DispatchTurn();
      break;
    }
    case BurnSideWord::none:
    case BurnSideWord::na: break;
  }
}

}  // namespace game
