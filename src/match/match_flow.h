#pragma once
// The match and turn flow: the exercise set-up, the shuffle button and the new period, the turn hub and
// the turn openings, the cards played by hand and their tallies, the burns and the Period card, the play
// clock, the board after a card, the goals and the penalty announcement, the turn ends and the two-sided
// drivers, the end of the exercise and the pause panel's answers.
#include "match/board_after_card.h"
#include "match/card_blink.h"
#include "match/card_by_hand.h"
#include "match/discards.h"
#include "match/exercise_end.h"
#include "match/exercise_setup.h"
#include "match/pause_answers.h"
#include "match/penalty_announcement.h"
#include "match/period_card.h"
#include "match/play_clock.h"
#include "match/score_goal.h"
#include "match/shuffle_button.h"
#include "match/turn_ends.h"
#include "match/turn_flow.h"
#include "match/turn_hub.h"
#include "match/turn_openings.h"

namespace game {

class MatchFlow final : public TurnFlow {
 public:
  explicit MatchFlow(const MatchContext& m)
      : setup_(m), shuffle_(m, setup_), hub_(m), openings_(m), byHand_(m), blink_(m), clock_(m), board_(m),
        goal_(m), ends_(m), end_(m), discards_(m), periodCard_(m), announcement_(m), pause_(m) {}

  void IceAdvantage() override { setup_.IceAdvantage(); }
  void Debute1Go() override { setup_.Debute1Go(); }
  void NewPeriod() override { shuffle_.NewPeriod(); }

  void DispatchTurn() override { hub_.DispatchTurn(); }

  void OpenTurnSide1() override { openings_.OpenTurnSide1(); }
  void OpenTurnSide2() override { openings_.OpenTurnSide2(); }
  void PromptNewCardsSide1() override { openings_.PromptNewCardsSide1(); }
  void PromptNewCardsSide2() override { openings_.PromptNewCardsSide2(); }

  void TallyCardSide1() override { byHand_.TallyCardSide1(); }
  void TallyCardSide2() override { byHand_.TallyCardSide2(); }

  void TickClockPlay() override { clock_.TickClockPlay(); }
  void TickClockDiscard() override { clock_.TickClockDiscard(); }
  void UpdateBoardAfterCard() override { board_.UpdateBoardAfterCard(); }
  void ScoreGoal() override { goal_.ScoreGoal(); }

  void EndPlyrTurn() override { ends_.EndPlyrTurn(); }
  void EndHuman2Turn() override { ends_.EndHuman2Turn(); }
  void GiveCompNewCards() override { ends_.GiveCompNewCards(); }
  void DiscardSide2() override { discards_.DiscardSide2(); }
  void Jeu2PGvsComp() override { ends_.Jeu2PGvsComp(); }

  void EndPeriodNow() override { end_.EndPeriodNow(); }
  void ToutCesse() override { end_.ToutCesse(); }

  // The board's events, wired by the rink form: the shuffle button, the worker timer, the cards played by
  // hand (the hand image's number, 1..8) and the Period card's question, the presses on a hand's card (the
  // image's number and the mouse button) with the discard question's answers, the blink of the hands, the
  // penalty announcement, the two-sided hand-over, the message timer and the pause panel's answers.
  void LblShuffle_Click() { shuffle_.LblShuffle_Click(); }
  void TimerRechaud_Timer() { hub_.TimerRechaud_Timer(); }
  void imgIPyrCard_DblClick(int index) { byHand_.imgIPyrCard_DblClick(index); }
  void Img1Human_DblClick(int index) { byHand_.Img1Human_DblClick(index); }
  void Img2Human_DblClick(int index) { byHand_.Img2Human_DblClick(index); }
  void LblPeriodCardYs_Click() { periodCard_.LblPeriodCardYs_Click(); }
  void LblPeriodCardNo_Click() { byHand_.LblPeriodCardNo_Click(); }
  void imgIPyrCard_MouseDown(int index, int button) { discards_.imgIPyrCard_MouseDown(index, button); }
  void Img1Human_MouseDown(int index, int button) { discards_.Img1Human_MouseDown(index, button); }
  void Img2Human_MouseDown(int index, int button) { discards_.Img2Human_MouseDown(index, button); }
  void LblDiscardYs_Click() { discards_.LblDiscardYs_Click(); }
  void LblDiscardNo_Click() { discards_.LblDiscardNo_Click(); }
  void TmrHmnsBlnk_Timer() { blink_.TmrHmnsBlnk_Timer(); }
  void TimerPTY_Timer() { announcement_.TimerPTY_Timer(); }
  void TymP1P2go_Timer() { ends_.TymP1P2go_Timer(); }
  void TimerPeriod_Timer() { end_.TimerPeriod_Timer(); }
  void LblRsumez_Click() { pause_.LblRsumez_Click(); }
  void LblRsumez2_Click() { pause_.LblRsumez2_Click(); }

 private:
  ExerciseSetup setup_;
  ShuffleButton shuffle_;
  TurnHub hub_;
  TurnOpenings openings_;
  CardByHand byHand_;
  CardBlink blink_;
  PlayClock clock_;
  BoardAfterCard board_;
  Goal goal_;
  TurnEnds ends_;
  ExerciseEnd end_;
  Discards discards_;
  PeriodCard periodCard_;
  PenaltyAnnouncement announcement_;
  PauseAnswers pause_;
};

}  // namespace game
