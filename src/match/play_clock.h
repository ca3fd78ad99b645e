#pragma once
// The play clock: game time on the scoreboard, in units of ten seconds, moved one step by every resolved
// card and every burned card, never by the wall clock. In the second half of the exercise it follows the
// cards left in the deck. After a card it places the referee figure and hands the play on; after a burn
// it hands the burned card to the burn rules.
#include <string>

#include "board/match_part.h"

namespace game {

// One step of the clock: two units while a penalty runs and one otherwise at 56 or more, one below 54,
// and a clock landing on 54 or 55 takes the number of cards left in the deck. It never goes below 0.
int ClockStep(int units, PenaltyModeWord penalty, int cardsDrawn);
// "mm : ss".
std::string ClockCaption(int units);
// The referee figure's frame interval for a draw of 1..8 with the puck in a zone; 0 for no zone.
int RefereeInterval(PuckZoneWord zone, int draw);

class PlayClock : public MatchPart {
 public:
  using MatchPart::MatchPart;

  void TickClockPlay();
  void TickClockDiscard();

 private:
  void StepClock();
  void PlaceReferee();
};

}  // namespace game
