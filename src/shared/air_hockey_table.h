#pragma once
// Table hockey's state between two steps: the puck, both mallets as the last step saw them, the latches
// that keep a mallet from striking twice, and the goal about to be scored. Positions are Left/Top corners
// in twips inside the rink picture, speeds in twips per step.
#include <cstdint>

namespace game {

struct AirHockeyTable {
  float PuckX = 0, PuckY = 0;
  float PuckVX = 0, PuckVY = 0;
  float PlyrMalletX = 0, PlyrMalletY = 0;  // HStick1 this step
  float PlyrMalletOldX = 0, PlyrMalletOldY = 0;
  float CompMalletX = 0, CompMalletY = 0;  // HStick2 after its last move
  float CompMalletOldX = 0, CompMalletOldY = 0;
  bool PlyrLatch = false, CompLatch = false;
  bool AirGoalFlag = false;  // the puck is in a goal mouth: the next step scores
  bool PauseRest = false;    // CmdAHpause.Tag "REST": the game is paused and "Jouez" resumes it
  std::int64_t StepClock = 0;  // the clock of the last step taken

  friend bool operator==(const AirHockeyTable&, const AirHockeyTable&) = default;
};

}  // namespace game
