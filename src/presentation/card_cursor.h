#pragma once
// The card cursor: while the mouse rests on a hand card of the side in turn, the cursor over that hand
// cycles through six pictures, the team-mate button becomes a flashing callout, and against the computer
// the playable cards' lights blink with a frame round the playable card under the cursor.
#include "board/match_part.h"

namespace game {

namespace cursor {

inline constexpr int Frames = 6;
inline constexpr forms::Color CalloutBlue = 16576984;   // (216, 241, 252)
inline constexpr forms::Color CalloutPale = 16710643;   // (243, 251, 254)
inline constexpr forms::Color FrameGold = 7130602;      // (234, 205, 108)
inline constexpr forms::Color FrameGrey = 14737632;     // (224, 224, 224)
inline constexpr int CalloutHeight = 480;
inline constexpr forms::Color CalloutInk = 8388608;  // navy (0, 0, 128)

// The callout's background at cursor frame f (before the tick's step): against the computer, or on the
// two-sided board.
forms::Color CalloutBackground(bool twoSided, int frame);
// The next cursor frame: 1..6 round, from 0 at the start.
int NextCursorFrame(int frame);

}  // namespace cursor

class CardCursor : public MatchPart {
 public:
  using MatchPart::MatchPart;

  void TimerCardIcoAnim_Timer();

 private:
  void ShowCallout(int frame);
  void BlinkLights();
};

}  // namespace game
