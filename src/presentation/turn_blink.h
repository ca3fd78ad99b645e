#pragma once
// The turn blink: two timers that hand over to each other to draw the eye of the side in turn. The label
// " CARTES NEUVES" blinks while new cards are to be taken; the pose of the play just resolved alternates
// between colour (1.5 s) and black and white (0.5 s), and so do the penalty-shot picture and its caption,
// with the penalty-shot sound at each step; after a card of the side the blink serves, the rest marker
// that holds the puck lights yellow.
#include "board/match_part.h"

namespace game {

namespace blink {

inline constexpr int ColourMs = 1500, NoPoseMs = 750, BlackAndWhiteMs = 500;
inline constexpr int NoPose = 100, PenaltyShotPose = 31;
inline constexpr forms::Color LightGrey = 14737632;         // (224, 224, 224)
inline constexpr forms::Color CaptionCyan = forms::rgb(192, 255, 255);

// The colour the two-sided " CARTES NEUVES" takes from the one it has, for the home side in turn or the
// visitors in turn: the home side's blinks yellow and white, the visitors' yellow and black.
forms::Color TwoSidedNewCardsColour(bool homeInTurn, forms::Color now);

// The border colours of the rest marker and of the puck at a blink half (1 or 2).
struct MarkerColours {
  forms::Color marker, puck;
};
MarkerColours MarkerColoursOf(int half, bool twoSided);

}  // namespace blink

class TurnBlink : public MatchPart {
 public:
  using MatchPart::MatchPart;

  void TimerSmPicBk1_Timer();
  void TimerSmPicBk2_Timer();
  // Swaps the pose pictures between colour and black and white and hands over to the matching half.
  void BlinkPlayerPic();

 private:
  void NewCardsStep();
  // The pose steps both halves share; false when the tick stops there.
  bool PoseSteps();
  void MarkerStep(int half);
  bool ServedSidesCard() const;
};

}  // namespace game
