#pragma once
// Burned cards: after the discard's clock tick the burn goes on the discard pile and is counted, the
// streak of burns made on the same table card with no play in between is kept, and the turn goes to the
// other side. When the streak reaches the exercise's stalling limit, the hands are searched for who could
// have played, and that side gets a stalling penalty.
#include "board/match_part.h"

namespace game {

// The stalling limit read from its tag: 8..13, any other value 0.
int StallingLimit(int burnLimitTag);

// The kinds the side opposite the table card's side could have answered it with, as the stalling test
// rebuilds them: the table card's row from entry 1 on, the rest repeating entry 1 (all 0 when no row
// applies).
OneBased<CardCode, 16> RebuiltAnswers(const MatchState& state);

// Whether a side's hands (captain and team-mates) hold one of the kinds listed. A held scoring card of
// the two-human mode never counts.
bool HoldsAnyOf(const MatchState& state, TurnCode side, const OneBased<CardCode, 16>& kinds, bool twoHumans);

// Who was stalling, by the two tests' marks: both sides could play, the side that burned; only the table
// card's side, or nobody, the table card's side; only the other side, the other side. With no side named
// (no card played yet in the exercise), the side that burned.
TurnCode StallingSide(bool cheatTableSide, bool cheatOtherSide, TurnCode cardSide, TurnCode turnSide);

// The re-arm draw (1..10) of a streak that reaches the limit again before the stalling penalty's
// face-off: true when the side is tested again (4 in 10), false when the streak starts over.
bool TestsAgain(int draw);

class Burns : public MatchPart {
 public:
  using MatchPart::MatchPart;

  // Ends in the hand-over or in the stalling penalty.
  void ResolveBurn();

 private:
  int PlayTotal() const;
  void ToThePile();
  void CountTheStreak();
  // Finds who was stalling: who held a card that could have been played.
  void StallingTest();
  void HandOver();
  void CallStalling();
};

}  // namespace game
