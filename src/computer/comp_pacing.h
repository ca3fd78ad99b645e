#pragma once
// The computer's pacing: the draws of its turn start and the length of its thinking pause. Each is a
// function of the match state and the chance generator, which the pacing steps call.
#include "forms/chance.h"
#include "shared/match_state.h"

namespace game {

// The worker timer's interval for the turn: 300, 400, 500, 600 or 700 ms, each 1 in 5 (a permutation of
// 1..5, then a draw matched against its positions).
int DrawRechaudInterval(forms::Chance& chance);
// The light show's pattern and interval: 100, 200 or 300, each 1 in 3, drawn the same way.
int DrawShowValue(forms::Chance& chance);

// The pause's first tick: before the turn's first card 2000 ms at the slower speed, 1500 ms otherwise;
// 1000 ms before its second and third cards.
int FirstPauseInterval(bool noviceSpeed, int cardsThisTurn);
inline constexpr int LaterPauseInterval = 1000;

// The pause's length in ticks from a draw 1..9: 1, 7, 8 give 1; 2, 5, 6 give 2; 3, 4, 9 give 3.
int PauseLengthOfDraw(int draw);
// With a penalty shot on the table the pause is forced: 5 ticks after the computer's shot, 3 after the
// user's; 0 otherwise.
int ForcedPauseLength(const MatchState& state);

}  // namespace game
