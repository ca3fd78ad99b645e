#pragma once
// What the turn steps share: the kinds they tell apart, the board controls they switch together, the
// rim light, and the standing of the match that the Period card's question shows.
#include <string>

#include "board/board.h"
#include "shared/match_state.h"

namespace game {

// The two kinds that score by themselves (DS, SCRS).
constexpr bool IsScoringKind(CardCode kind) { return kind == kind::DS || kind == kind::SCRS; }
// The six penalty cards.
constexpr bool IsPenaltyKind(CardCode kind) { return kind >= kind::PTYCC && kind <= kind::PTYTRP; }

// A hand card may be played when its code stands in one of the first ten Next Options (the builders
// write at most ten), or when it is the Period card.
bool IsPlayable(CardCode code, const OneBased<CardCode, 16>& options);
// Its code stands in one of the first ten Next Options.
bool AmongOptions(CardCode code, const OneBased<CardCode, 16>& options);

// A side serving a penalty: its turns come and go with the penalty's messages, and it plays none of them.
bool ServesPenalty(const MatchState& state, TurnCode side);
// On the two-sided board the side's turn is over (its third card, its team-mates' phase, its end of
// turn) and waits only for the hand-over's tick to open the other side's.
bool HandOverDue(const MatchState& state, TurnCode side);
// A side's hand may take a card only while that side plays: its turn is open and can take another card,
// it is not waiting for its new cards nor serving a penalty, its team-mates have not been called, its turn
// is not over waiting for the hand-over, no burn waits for its clock tick and no penalty just called waits
// for its announcement. A step that gives a hand back asks this first, and the hand's handlers refuse a
// card otherwise: a card taken from a hand out of play would reach no pile, or be one more in a turn that
// is over.
bool SideMayPlay(const MatchState& state, TurnCode side);

// New cards are on their way into the hand in turn: a card flies from the pack, or a slide is under way.
// A second request for them would start another over the first and leave the first card where it stands.
bool NewCardsComing(const Board& board);
// The side may take its new cards now: its turn opens with cards owed and none put down, and they are
// neither on their way already nor held back by a burn waiting for its clock tick (the side's turn is
// over), a penalty just called waiting for its announcement or a penalty the side serves. Only then are
// they offered or taken.
bool SideMayTakeNewCards(const MatchState& state, const Board& board, TurnCode side);

// On the two-sided board a turn's end or a burn waits for the hand-over timer's tick.
bool HandOverWaits(const MatchState& state);

// While the pause panel shows, the turn stands still whatever step runs under it (new cards settling, a
// turn opening, the end of a play): the holders and the hand in turn, the board and the pack, the team-mate
// button and " CARTES NEUVES" out of use, the card lights out. "RÉSUMER" gives back what those steps would
// have given. Nothing happens while the panel is closed.
void HoldTheTurnUnderThePanel(MatchState& state, Board& board);

// The timers whose tick moves the match on: the computer's thinking, its watchdog, its new cards and the
// landing of its burned card (the same timer flashes the playable cards of the two-sided board), the
// two-sided hand-over, the turn flow's worker (the penalty's hand-over, the burn, the line-up), the penalty
// sign's announcement and the face-off's drops, which the computer's turn counts. While the pause panel
// shows, their ticks go by and do nothing.
bool MovesTheMatchOn(const Board& board, const forms::Timer& timer);
// "RÉSUMER": each of those timers that still runs counts its interval again from now, so that no card comes
// at once because time passed under the panel.
void RearmTheMatch(Board& board);

// Against the computer the lights follow the playable marks of side 1's hand while side 1 may play: each
// marked card carries its light, and no other card does.
void ShowCardLights(MatchState& state, Board& board);

// The side's captain hand goes out of play until its next turn opens: its cards disabled and their
// playable marks cleared, with the lights (against the computer) or the flash (two-sided board) they bore.
void HandOutOfPlay(MatchState& state, Board& board, TurnCode side);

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
// The Next Options frame offers the face-off alone.
void ShowFaceOffAlone(MatchState& state, Board& board);
// Moves one of the puck's rest markers. For an end's marker (ShpePuckLeft, ShpePuckRight) the half of the
// rink it then lies on is kept in the state, where a face-off after a stoppage finds its dot.
void MoveRestMarker(forms::Shape& marker, double left, double top, MatchState& state, Board& board);

// The delay before the computer's new cards leave the pack, drawn from 1..12 in groups of three.
int DrawNewCardsDelay();

// The standing of the match from a side's point of view, as the Period card's question shows it.
std::string StandingMessage(int ownGoals, int otherGoals);

}  // namespace game
