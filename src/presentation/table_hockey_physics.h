#pragma once
// Table hockey's physics as one step over the table's state: the goal of the step before, the latches'
// release, the boards and goal mouths, the puck's move, the computer's mallet chasing the puck, and each
// mallet's hit. A step is one millisecond of play, whatever the cadence of the timer that runs it.
#include <string>

#include "shared/air_hockey_table.h"

namespace game {

// The table: boards at x 0 and 7800, y 0 and 3400 (the puck's Left and Top), goal mouths strictly between
// y 1440 and 2160 at both ends, the centre line at x 3990.
inline constexpr float AirLeftBoard = 0, AirRightBoard = 7800, AirTopBoard = 0, AirBottomBoard = 3400;
inline constexpr float AirMouthTop = 1440, AirMouthBottom = 2160;
inline constexpr float AirCentreX = 3990;
inline constexpr float AirRestitution = 0.8f;
inline constexpr float AirContact = 240;   // a mallet's reach, corner to corner
inline constexpr float AirCompSpeedCap = 70;
// The mallets (480 x 480) stay on the rink picture (7995 x 3675).
inline constexpr float AirMalletMaxLeft = 7995 - 480, AirMalletMaxTop = 3675 - 480;
// One step is this many milliseconds of play. The table's tick asks for 1 ms, which a desktop timer of the
// classic kind delivered at its own resolution of about 16 ms: a step each millisecond would send the puck
// across the table in 40 ms, too fast for anyone to follow, so a step stands for those 16 ms.
inline constexpr int AirStepMs = 16;

enum class AirScorer { none, Player, Computer };

struct AirStepResult {
  int beeps = 0;  // board contacts and hits
  AirScorer goal = AirScorer::none;
};

// The table's own max and min: min gives B when A > B or when A < 0, else A.
float AirMax(float a, float b);
float AirMin(float a, float b);

// The new speed after a mallet hit, V1 and V2 both turned from their old values by twice the angle of the
// line from the mallet to the puck.
void nvitesse(float& v1, float& v2, float dx, float dy);

// One step; stickLeft and stickTop are where the player's mallet stands now.
AirStepResult AirHockeyStep(AirHockeyTable& t, float stickLeft, float stickTop);

// The player's mallet under the mouse (X, Y in the rink picture): never left of the centre line, never off
// the rink picture.
struct AirMallet {
  float left, top;
};
AirMallet PlayerMalletAt(float x, float y);

// The goal message: the higher score, " à ", the lower, and who scored.
std::string AirGoalMessage(int player, int computer, AirScorer scorer);

}  // namespace game
