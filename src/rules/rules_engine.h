#pragma once
// What the turn flow, the computer players and the animation use of the rules engine: the resolution of
// a card put down, the Next Options, the penalty steps, the burn resolution and the card's sound.
namespace game {

class RulesEngine {
 public:
  virtual ~RulesEngine() = default;

  // Resolves the card on the table (TableKind, CardSide, PrevCardCode); FollowOutRink first brings back
  // a puck the previous card sent out of the rink.
  virtual void ResolvePlay() = 0;
  virtual void FollowOutRink() = 0;

  // The kinds the side to play may play next: its follow-ups, or its answers to the other side's card.
  virtual void NextOpsFollowUp() = 0;
  virtual void NextOpsAnswer() = 0;

  // Penalties.
  virtual void CallPenalty() = 0;
  virtual void StallPenalty() = 0;
  virtual void ServePenalty() = 0;

  // A burned card, after the discard's clock tick.
  virtual void ResolveBurn() = 0;

  // Chooses and plays the card's sound, then brings the board up to date.
  virtual void PlayCardSound() = 0;
};

}  // namespace game
