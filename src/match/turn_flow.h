#pragma once
// What the other subsystems and the side screens use of the match and turn flow: the exercise set-up,
// the turn hub and the turn openings, the card tallies, the play clock, the board update and goals, the
// turn ends and the two-sided drivers, the end of an exercise, and the pause panel's answers.
namespace game {

class TurnFlow {
 public:
  virtual ~TurnFlow() = default;

  // The exercise.
  virtual void IceAdvantage() = 0;
  virtual void Debute1Go() = 0;
  virtual void NewPeriod() = 0;
  virtual void LblShuffle_Click() = 0;

  // The turn hub, run after every play, burn, hand-over and face-off; and its worker timer.
  virtual void DispatchTurn() = 0;
  virtual void TimerRechaud_Timer() = 0;

  // Turn openings.
  virtual void OpenTurnSide1() = 0;
  virtual void OpenTurnSide2() = 0;
  virtual void PromptNewCardsSide1() = 0;
  virtual void PromptNewCardsSide2() = 0;

  // A card played by hand (the hand image's number, 1..8), counted for the turn and handed to the rules
  // engine; the Period card's question.
  virtual void imgIPyrCard_DblClick(int index) = 0;
  virtual void Img1Human_DblClick(int index) = 0;
  virtual void Img2Human_DblClick(int index) = 0;
  virtual void TallyCardSide1() = 0;
  virtual void TallyCardSide2() = 0;
  virtual void LblPeriodCardYs_Click() = 0;
  virtual void LblPeriodCardNo_Click() = 0;

  // A press on a card of a hand (the image's number, 1..8, and the mouse button): a right press before any
  // card of the turn opens the discard question; "OUI" burns the card, "NON" puts it back.
  virtual void imgIPyrCard_MouseDown(int index, int button) = 0;
  virtual void Img1Human_MouseDown(int index, int button) = 0;
  virtual void Img2Human_MouseDown(int index, int button) = 0;
  virtual void LblDiscardYs_Click() = 0;

  // The penalty announcement's blink, whistle and hand-on.
  virtual void TimerPTY_Timer() = 0;

  // The play clock, and what follows a resolved card.
  virtual void TickClockPlay() = 0;
  virtual void TickClockDiscard() = 0;
  virtual void UpdateBoardAfterCard() = 0;
  virtual void ScoreGoal() = 0;

  // Turn ends, burns and the two-sided drivers.
  virtual void EndPlyrTurn() = 0;
  virtual void EndHuman2Turn() = 0;
  virtual void GiveCompNewCards() = 0;
  virtual void DiscardSide2() = 0;
  virtual void LblDiscardNo_Click() = 0;
  virtual void TmrHmnsBlnk_Timer() = 0;
  virtual void TymP1P2go_Timer() = 0;
  virtual void Jeu2PGvsComp() = 0;

  // The end of the exercise.
  virtual void EndPeriodNow() = 0;
  virtual void ToutCesse() = 0;
  virtual void TimerPeriod_Timer() = 0;

  // The pause panel: resume and cancel.
  virtual void LblRsumez_Click() = 0;
  virtual void LblRsumez2_Click() = 0;
};

}  // namespace game
