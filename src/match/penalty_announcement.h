#pragma once
// The penalty announcement: once a penalty is called, the referee's sign blinks between "PÉNALITÉ" and the
// infraction's name for as long as the penalty runs; the whistle blows once, and a few steps later the
// turn is handed on, to the turn hub or back to the side that may go on playing.
#include "board/match_part.h"
#include "shared/penalty_sign.h"

namespace game {

// Where the infraction's name stands in the sign, toward the punished side's half of the board; the names
// that fill the sign stand in the middle.
forms::Alignment InfractionAlignment(PenaltyStateWord punished, SideLayoutWord layout, const std::string& name);

// Who the announcement hands the turn to, by the side whose card was resolved and who is punished.
enum class HandOn {
  None,           // no row: nothing is handed on
  Hub,            // a stalling penalty: the turn hub decides
  Side1Took,      // side 1 took the penalty itself: side 2 plays
  Side1TurnOver,  // side 2 punished, side 1's turn was over: side 2's turn (to serve)
  CompPlaysOn,    // side 1 punished by the computer's card: the computer goes on with its turn
  Side2TurnOver,  // side 1 punished, side 2's turn was over: side 1's turn (to serve)
  Side2MatesOver, // the same after side 2's team-mates' phase
  Side2Took,      // side 2 took the penalty itself: side 1 plays
  Side1PlaysOn,   // side 2 punished by side 1's card: side 1 goes on with its turn
  Side2PlaysOn,   // side 1 punished by side 2's card on the two-sided board: side 2 goes on
};
HandOn AnnouncementHandOn(const MatchState& state, bool combatMode);

class PenaltyAnnouncement : public MatchPart {
 public:
  using MatchPart::MatchPart;

  void TimerPTY_Timer();

 private:
  void ShowSignStep(int step);
  void HandTheTurnOn();
  void Side1PlaysOn();
  void Side2PlaysOn();
};

}  // namespace game
