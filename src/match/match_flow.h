#pragma once
// The match and turn flow: the exercise set-up, the shuffle button and the new period; the turn hub and
// the end of the exercise stand in until their own steps are built. The turn steps that follow a card
// (openings, tallies, the play clock, the board update, turn ends) are not built yet and do nothing.
#include "match/exercise_end_standin.h"
#include "match/exercise_setup.h"
#include "match/shuffle_button.h"
#include "match/turn_flow.h"
#include "match/turn_hub_standin.h"

namespace game {

class MatchFlow final : public TurnFlow {
 public:
  explicit MatchFlow(const MatchContext& m) : setup_(m), shuffle_(m, setup_), hub(m), end_(m) {}

  void IceAdvantage() override { setup_.IceAdvantage(); }
  void Debute1Go() override { setup_.Debute1Go(); }
  void NewPeriod() override { shuffle_.NewPeriod(); }
  void LblShuffle_Click() override { shuffle_.LblShuffle_Click(); }

  void DispatchTurn() override { hub.DispatchTurn(); }
  void TimerRechaud_Timer() override { hub.TimerRechaud_Timer(); }

  void OpenTurnSide1() override {}
  void OpenTurnSide2() override {}
  void PromptNewCardsSide1() override {}
  void PromptNewCardsSide2() override {}
  void TallyCardSide1() override {}
  void TallyCardSide2() override {}
  void TickClockPlay() override {}
  void TickClockDiscard() override {}
  void UpdateBoardAfterCard() override {}
  void ScoreGoal() override {}
  void EndPlyrTurn() override {}
  void EndHuman2Turn() override {}
  void GiveCompNewCards() override {}
  void DiscardSide2() override {}
  void LblDiscardNo_Click() override {}
  void TmrHmnsBlnk_Timer() override {}
  void TymP1P2go_Timer() override {}
  void Jeu2PGvsComp() override {}

  void EndPeriodNow() override { end_.EndPeriodNow(); }
  void ToutCesse() override { end_.ToutCesse(); }
  void TimerPeriod_Timer() override { end_.TimerPeriod_Timer(); }

  void LblRsumez_Click() override {}
  void LblRsumez2_Click() override {}

 private:
  ExerciseSetup setup_;
  ShuffleButton shuffle_;

 public:
  TurnHub hub;  // read by the tests of the first deal until the real hub exists

 private:
  ExerciseEnd end_;
};

}  // namespace game
