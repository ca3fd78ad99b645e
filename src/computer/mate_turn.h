#pragma once
// What a side's team-mates do with the rest of their side's turn: put one of their cards down (a forced
// answer to the other side's face-off or interception, a wrap-around, a card drawn among those they may
// play), play the Period card, hand the decision back to the captain with a bench message, or put nothing
// down (then they burn, or praise the captain's cards and the turn ends). Side 1's team-mates hold places
// 17..24 and are called by the team-mate button; side 2's hold 25..32 and are called by the computer's
// choice, the watchdog or, on the two-sided board, by the button on side 2's turn. Both follow the same
// steps with the sides swapped; side 2's also carry the words with which the computer's steps hand over on
// the two-sided board. A function of the match state and the chance generator; the team-mates' steps on
// the board carry the result out.
#include <array>

#include "computer/mate_quotes.h"
#include "forms/chance.h"
#include "shared/globals.h"
#include "shared/match_state.h"

namespace game {

struct MateTurnContext {
  TurnCode side = TurnCode::PlyrTurn;     // PlyrTurn: side 1's team-mates; CompTurn: side 2's
  MatchModeWord mode = MatchModeWord::none;  // none against the computer
  CombatCompStepWord step = CombatCompStepWord::none;  // side 2: the word its caller handed over with
  BenchTeams teams{};
};

struct MateTurn {
  enum class End {
    PutDown,     // the card at `slot` goes down (slot 0: the caller's follow-up put it down already)
    PeriodCard,  // the Period card at `slot` ends the exercise
    Bench,       // a bench message hands the decision back to the captain, who keeps the turn
    NoCard,      // nothing goes down: the team-mates burn, or praise the captain's cards
  };
  End end = End::NoCard;
  HandSlot slot = 0;
  BenchMessageChoice bench;
  // Side 2: the word after the step ("Com1DiscardOnly" or "Com1DisOnlyXXX" when its captain is to burn).
  CombatCompStepWord step = CombatCompStepWord::none;
  int usable = 0;                  // the usable count the step ended with
  std::array<int, 6> cells{};      // the draws' cells 1..5 as the step left them (cell 0 unused)
  // The state after the step: the mood, the penalty-card mark, the pass veto, the turn marks, the options
  // an intent against a penalty rewrote, and the side's last bench message.
  MatchState after;
};

MateTurn ChooseMateTurn(const MatchState& state, const MateTurnContext& context, forms::Chance& chance);

// The first of the eight team-mate places of a side.
constexpr HandSlot MatesFirstSlot(TurnCode side) { return side == TurnCode::CompTurn ? 25 : 17; }

}  // namespace game
