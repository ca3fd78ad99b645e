#pragma once
// The ice shimmer's switch, used by the match flow after each card, at a goal, at the end of an exercise
// and on leaving the pause panel, and the lines and timer of each of its three streaks.
#include "board/board.h"
#include "shared/match_state.h"

namespace game {

inline constexpr int ShimmerStreaks = 3;

// Streak 0, 1 or 2: its main line, its four copies (0..3) and its timer.
struct StreakControls {
  forms::Line& main;
  forms::ControlArray<forms::Line>& copies;
  forms::Timer& timer;
};
StreakControls StreakControlsOf(Board& b, int streak);

// Each streak is laid out at its timer's next tick; streaks then follow one another until the stop.
void StartIceShimmer(MatchState& s, Board& b);
// Every line hidden, the timers off and every streak's words cleared.
void StopIceShimmer(MatchState& s, Board& b);

}  // namespace game
