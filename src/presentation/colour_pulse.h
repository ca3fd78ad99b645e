#pragma once
// The colour pulse of the rink's messages: the rink banner and, on the two-sided board, the banner of the
// side in turn hold their base colour (red, blue or black) for a second and a half, then fade towards
// white and back in one of six rhythms. The pulse stops by itself once no message is shown, and for good
// at the end of the exercise.
#include <array>

#include "board/match_part.h"

namespace game {

namespace pulse {

// How far a fading tick moves the level, by rhythm 1..6: back towards the base colour, towards white.
struct Rhythm {
  int fall, rise;
};
inline constexpr std::array<Rhythm, 6> Rhythms{{{5, 10}, {10, 10}, {15, 10}, {15, 15}, {10, 15}, {5, 15}}};
// The change of the level on a fading tick; no way, or no rhythm, changes nothing.
int LevelStep(int pattern, PulseWayWord way);
// The banners' colour at a level (0 = the base colour); any other base word gives black.
forms::Color PulseColour(PulseBaseWord base, int level);

inline constexpr int HoldMs = 1500, FadeMs = 10, IdleMs = 200;
inline constexpr int TopLevel = 200;  // at or above it the fade turns back

}  // namespace pulse

class ColourPulse : public MatchPart {
 public:
  using MatchPart::MatchPart;

  void TimerMSGcolor_Timer();
  // Paints the banners in the colour of the level and turns the fade at its ends.
  void SetPulseColor();
};

}  // namespace game
