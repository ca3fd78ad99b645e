#pragma once
// What the team-mates of either side say: a line after they put a card down (play quote), when they stand
// down before their captain has played (idle quote) or after one or two of the captain's cards (praise
// quote), and the bench message with which they hand the decision back to the captain, which ends in the
// discard question. Each is drawn from the side's tables; the situation on the ice (the other side's
// check, a face-off due, a power play, the puck's zone) overrides the draw where the team-mates would say
// something about it. The choices read the state and draw; the team-mates' steps show the result.
#include <string>

#include "forms/chance.h"
#include "shared/match_state.h"

namespace game {

// The two teams as the bench messages name them: the session's team names and home side.
struct BenchTeams {
  std::string playerTeam;            // side 1's team
  std::string computerTeam;          // side 2's team
  TurnCode homeSide = TurnCode::na;  // the side with home ice; na: neither
};

struct BenchMessageChoice {
  std::string text;
  int number = 0;  // the message's number, kept as the side's last bench message
};

// The speaking side is PlyrTurn for side 1's team-mates and CompTurn for side 2's.
// After a put-down: TableKind is the card just put down.
std::string PlayQuote(const MatchState& state, TurnCode side, forms::Chance& chance);
// Nothing put down and the captain has played nothing this turn.
std::string IdleQuote(const MatchState& state, TurnCode side, forms::Chance& chance);
// Nothing put down after the captain's one or two cards.
std::string PraiseQuote(const MatchState& state, TurnCode side, forms::Chance& chance);
// One of the side's 28 bench messages, never drawn twice in a row; one whose conditions all fail leaves the
// side's default message (side 1: 5, side 2: 9).
BenchMessageChoice BenchMessage(const MatchState& state, const BenchTeams& teams, TurnCode side, forms::Chance& chance);

}  // namespace game
