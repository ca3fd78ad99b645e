#pragma once
// The two starts of every exercise: the shuffle button "Brasser", which prepares the board for the
// opening face-off, announces home ice at the exercise's first shuffle and shuffles the deck; and the
// new period, which clears the finished exercise's board and sets the next one up.
#include "board/match_part.h"

namespace game {

class ExerciseSetup;

class ShuffleButton : public MatchPart {
 public:
  ShuffleButton(const MatchContext& m, ExerciseSetup& setup) : MatchPart(m), setup_(setup) {}

  void LblShuffle_Click();
  void NewPeriod();

 private:
  void AnnounceHomeIce();
  ExerciseSetup& setup_;
};

}  // namespace game
