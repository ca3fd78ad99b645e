#pragma once
// What the other subsystems use of the play animation: the launch of a resolved play on the rink, which
// the animation then carries stage by stage on its timers (the board's events, wired by the rink form).
//
// At the end of a play the animation puts PlayCode back to "NoPuckMove" before it hands back (to the turn
// hub, or to the goal celebration), because the turn steps read any other PlayCode as "a play is still
// being shown".
//
// The end of an exercise stops the animation's timers: no play hands back after the end (the turn hub
// would give no turn then anyway).
namespace game {

class PlayAnimation {
 public:
  virtual ~PlayAnimation() = default;

  // Draws the pacing of the coming play and starts the play named by PlayCode ("NoPuckMove": nothing).
  virtual void LancePuckMove() = 0;
  virtual void AnimePuckMove() = 0;
};

}  // namespace game
