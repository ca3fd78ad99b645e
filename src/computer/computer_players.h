#pragma once
// What the turn flow and the rules engine use of the computer players: the computer opponent's turn,
// choice and burns, its team-mates and side 1's team-mates, and the watchdog. The pacing and watchdog
// timers and the team-mate button are the board's events, wired by the rink form to the computer players.
//
// The end of an exercise stops the computer's pacing timer; a step that runs all the same (the watchdog)
// finds the exercise over and neither plays nor burns.
namespace game {

class ComputerPlayers {
 public:
  virtual ~ComputerPlayers() = default;

  // The computer's turn: its pacing, decision, follow-up and choice of card.
  virtual void CompTurnStart() = 0;
  virtual void CompDecide() = 0;
  virtual void CompFollowUp() = 0;
  virtual void CompChooseCard() = 0;
  virtual void CompPlayCard() = 0;

  // The team-mates of both sides. Once the team-mate button hands them the turn, the captain's hand of
  // that side is out of play (disabled, its playable marks, lights or flash gone) until the side's next
  // turn opens: a card taken from it meanwhile, or a burn asked of it, would reach no pile or be counted
  // twice. The button hands nothing on while a penalty just called waits for its announcement or a burn
  // for its clock tick, nor, with no card down, while the side's new cards wait to be taken.
  virtual void CompMateFollowUp() = 0;
  virtual void CompMateTurn() = 0;

  // Burns.
  virtual void CompDiscard() = 0;
  virtual void CompMateDiscard() = 0;
  virtual void MateDiscard() = 0;

  // The watchdog: forces a play or a burn when the computer's turn shows no progress.
  virtual void CompStallOverride() = 0;
};

}  // namespace game
