#pragma once
// The steps of the penalty sign's blink (PenaltySignStep): a call starts it, and the announcement runs it,
// blows the whistle and hands the turn on at its steps.

namespace game {

// The blink has eight steps, 0..7: even steps show "PÉNALITÉ" (2 s), odd ones the infraction (0.5 s).
constexpr int SignSteps = 8;
constexpr int NextSignStep(int step) { return step + 1 >= SignSteps ? 0 : step + 1; }
constexpr int SignStepInterval(int step) { return step % 2 == 0 ? 2000 : 500; }
// The step reached when the whistle blows, and when the turn is handed on.
constexpr int WhistleStep(bool noviceSpeed) { return noviceSpeed ? 3 : 5; }
constexpr int HandOnStep = 6;
// Where a fresh call's blink starts: where the last one left it (a served penalty leaves 0, or 4 at normal
// speed, for a quicker second announcement), but never at or past the whistle's step, from where the turn
// would be handed on without the whistle.
constexpr int AnnouncementStart(int step, bool noviceSpeed) { return step < WhistleStep(noviceSpeed) ? step : 0; }

// The sign's word fits this width at either edge of the rink; the skate-in's play names widen the same label
// under the rink, so a call gives it its own width back.
constexpr double SignWordWidth = 2000;
// At the right edge the word ends short of the board's 11970, where the team name above it ends.
constexpr double SignWordWidthAtRight = 11970 - 60 - 9960;

}  // namespace game
