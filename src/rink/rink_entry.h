#pragma once
// How the other forms reach the rink form without knowing it: the form itself (built on first use), its
// public procedures through the turn-flow contract, its table hockey through the presentation contract,
// its board, whose exercise-clock label the end-of-period form writes, and its match state, whose clock
// steps the end-of-period form counts down.
namespace forms {
class Form;
}

namespace game {

class TurnFlow;
class RinkPresentation;
struct Board;
struct MatchState;

// Each builds the rink form when it does not exist: ask only while HockeyRXFormLoaded is set.
forms::Form& rinkForm();
TurnFlow& rinkTurnFlow();
RinkPresentation& rinkPresentation();
Board& rinkBoard();
MatchState& rinkMatchState();

}  // namespace game
