#pragma once
// Where the team-mates of either side speak: their speech bubble, which goes at the next tick of
// TimerAirHcky, and the bench message on the rink banner, which hands the decision back to the captain.
#include <string>

#include "board/board.h"
#include "shared/match_state.h"

namespace game {

class SideScreens;

// How long a team-mate's quote stays up: TimerAirHcky's next tick hides it.
inline constexpr int MateBubbleMs = 2500;
// The bench message's font size on the rink banner.
inline constexpr double BenchMessageFontSize = 10;

// Shows a side's team-mates' quote. LblTMquoi takes the quote in every mode; against the computer both
// sides' show there, side 1's above the rink in white, side 2's beside its team's name and score, in light
// blue; on the two-sided board side 1's shows in Label1TM and side 2's in Label2TM, at the top corner of
// the hand frame nearest the rink's middle, in light blue.
void ShowMateBubble(Board& board, const MatchState& state, TurnCode side, const std::string& quote);

// The bubble's share of TimerAirHcky's tick: LblTMquoi showing is hidden, else Label1TM and Label2TM
// when either shows, and the timer stops. False when no bubble shows, so the tick goes on to its next job.
bool HideMateBubble(Board& board);

// Shows a side's bench message on the rink banner, centred on the rink at font size 10 on the rink's
// colour, and starts its colour pulse with the sound "PokFrmz". Blue for side 1 against the computer, and
// on the two-sided board for the side with home ice; black otherwise. The message stays until the
// captain's next step takes it away.
void ShowBenchMessage(MatchState& state, Board& board, SideScreens& screens, TurnCode side, const std::string& text);

}  // namespace game
