/*
 * Turns the ice shimmer's three streaks on and off, mapping each streak number to its main line,
 * copies and timer. Starting marks every streak due for layout and enables its timer, then sets
 * ShimmerOn. Stopping clears ShimmerOn first, then turns off each timer, resets the streak's band,
 * side and due flags and hides its lines.
 */
#include "board/ice_shimmer_switch.h"

namespace game {

StreakControls StreakControlsOf(Board& b, int streak) {
  switch (streak) {
    case 0: return {b.LineAROID2, b.LineAROID2a, b.TmrAROID2};
    case 1: return {b.LineAROID3, b.LineAROID3a, b.TmrAROID3};
    // Any number but 0 or 1 gets streak 2's controls.
    default: return {b.LineAROID4, b.LineAROID4a, b.TmrAROID4};
  }
}

void StartIceShimmer(MatchState& s, Board& b) {
  for (int k = 0; k < ShimmerStreaks; ++k) {
    s.Streaks[static_cast<std::size_t>(k)].LayOutDue = true;
    StreakControlsOf(b, k).timer.setEnabled(true);
  }
  s.ShimmerOn = true;
}

void StopIceShimmer(MatchState& s, Board& b) {
  s.ShimmerOn = false;
  for (int k = 0; k < ShimmerStreaks; ++k) {
    StreakControls c = StreakControlsOf(b, k);
    c.timer.setEnabled(false);
    ShimmerStreak& streak = s.Streaks[static_cast<std::size_t>(k)];
    streak.Band = StreakBandWord::none;
    streak.Side = StreakSideWord::none;
    streak.LayOutDue = false;
    streak.ColourDue = false;
    c.main.setVisible(false);
    c.copies.forEach([](forms::Line& copy) { copy.setVisible(false); });
  }
}

}  // namespace game
