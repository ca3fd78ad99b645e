#pragma once
// What the other subsystems and the side screens use of the match and turn flow: the exercise set-up,
// the turn hub and the turn openings, the card tallies, the play clock, the board update and goals, the
// turn ends and the two-sided drivers, and the end of an exercise. The clicks on the hands and buttons and
// the ticks of the turn flow's timers are the board's events, wired by the rink form to the turn flow.
namespace game {

class TurnFlow {
 public:
  virtual ~TurnFlow() = default;

  // The exercise.
  virtual void IceAdvantage() = 0;
  virtual void Debute1Go() = 0;
  virtual void NewPeriod() = 0;

  // The turn hub, run after every play, burn, hand-over and face-off.
  virtual void DispatchTurn() = 0;

  // Turn openings.
  virtual void OpenTurnSide1() = 0;
  virtual void OpenTurnSide2() = 0;
  virtual void PromptNewCardsSide1() = 0;
  virtual void PromptNewCardsSide2() = 0;

  // A card put down, counted for the turn and handed to the rules engine.
  virtual void TallyCardSide1() = 0;
  virtual void TallyCardSide2() = 0;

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
  virtual void Jeu2PGvsComp() = 0;

  // The end of the exercise.
  virtual void EndPeriodNow() = 0;
  virtual void ToutCesse() = 0;
};

}  // namespace game
