#pragma once
// A rink presentation that shows nothing but hands back as the match relies on: an end-zone trail is over
// at once, and hands the turn to the turn hub when the computer is then to play against the user; a line-up
// is done at once (the worker timer left to a serving step that waits on it), and after a goal hands the
// centre face-off to the turn hub; a goal's celebration puts out the goal light and goes straight to that
// line-up on the worker timer. No light show runs and table hockey does not open.
#include "board/match_part.h"
#include "presentation/rink_presentation.h"

namespace game {

class NullRinkPresentation : public MatchPart, public RinkPresentation {
 public:
  using MatchPart::MatchPart;

  bool FaceOffHandsOn() const override;
  void StartFOTrail() override;
  void EndPuckDrop() override {}
  void CountDownFOTrail() override {}
  void SkateLineUp() override;
  void CelebrateGoal() override;
  void NextShowRound() override {}
  void PickSpotPattern() override {}
  void OpenTableHockey() override {}

 protected:
  // The end of a face-off's staging: the turn goes to the turn hub only when the computer is to play
  // against the user; a human side goes on with its turn meanwhile.
  void HandBackAfterFaceOff();
};

}  // namespace game
