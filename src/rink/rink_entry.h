#pragma once
// How the other forms reach the rink form without knowing it: the form itself (built on first use), its
// public procedures through the turn-flow contract, and its board, whose exercise-clock label the
// end-of-period form writes.
namespace forms {
class Form;
}

namespace game {

class TurnFlow;
struct Board;

forms::Form& rinkForm();
TurnFlow& rinkTurnFlow();
Board& rinkBoard();

}  // namespace game
