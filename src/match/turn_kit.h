#pragma once
// What the turn steps share: the kinds they tell apart, the board controls they switch together, the
// rim light, and the standing of the match that the Period card's question shows.
#include <string>

#include "rink/board.h"
#include "shared/match_state.h"

namespace game {

// The two kinds that score by themselves (DS, SCRS).
constexpr bool IsScoringKind(CardCode kind) { return kind == 14 || kind == 39; }
// The six penalty cards.
constexpr bool IsPenaltyKind(CardCode kind) { return kind >= 29 && kind <= 34; }

// A hand card may be played when its code stands in one of the first ten Next Options (the builders
// write at most ten), or when it is the Period card.
bool IsPlayable(CardCode code, const OneBased<CardCode, 16>& options);
// Its code stands in one of the first ten Next Options.
bool AmongOptions(CardCode code, const OneBased<CardCode, 16>& options);

// The logo, the piles, the pause columns and the pack, enabled or disabled together.
void SetBoardControls(Board& board, bool on);
// The same without the pack: what a turn opening gives back to the side to play.
void BoardOn(Board& board);
// The rim light off: its two timers stopped and its shape hidden.
void RimLightOff(Board& board);
// The two middle holders of the two-sided board, where the team-mate button stood, show the card back.
void CoverMateHolders(Board& board);
// The line-up's skaters leave the ice and their timer stops.
void SendLineUpOff(MatchState& state, Board& board);

// The delay before the computer's new cards leave the pack, drawn from 1..12 in groups of three.
int DrawNewCardsDelay();

// The standing of the match from a side's point of view, as the Period card's question shows it.
std::string StandingMessage(int ownGoals, int otherGoals);

}  // namespace game
