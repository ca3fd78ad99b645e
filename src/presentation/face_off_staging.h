#pragma once
// A face-off card on the table is staged until the next card: at the centre and the neutral-zone dots the
// puck drops onto its dot again and again under a blinking highlight; at the end-zone dots a big puck
// shrinks down to the puck (the trail) and a light circles the face-off circle through its colour ramp,
// as it does at centre ice on custom-colour ice. Against the computer, once the computer is to play, the
// drop or the trail runs the drawn number of times and then hands the turn to the turn hub, once; in every
// other case it loops. The trail's timer also shrinks the goal ring over the scorer's score.
#include "board/match_part.h"

namespace game {

class FaceOffStaging : public MatchPart {
 public:
  using MatchPart::MatchPart;

  void TimerPTY2_Timer();
  void EndPuckDrop();
  void TimerFOCircum_Timer();
  void StartFOTrail();
  void TimerSLPandWS2_Timer();
  void CountDownFOTrail();
  // The staging still runs (a drop, a trail or the pause after it) and has not handed the turn over.
  bool HandsOn() const;

 private:
  void PlaceFOTrail();
  void RampStep(bool centre);
  void MoveFOLight();
  bool HandOverDue() const;
  void HandOver();
  void StepGoalRing();
};

}  // namespace game
