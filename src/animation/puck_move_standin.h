#pragma once
// Stands in for the play animation (the real one replaces it): LancePuckMove draws the pacing of the
// coming play; a play then "runs" for one hand-over interval with nothing moving, puts PlayCode back to
// "NoPuckMove" and hands back once: to the turn hub, or after a scoring play to the goal's line-up. The
// path mover's tick hides the home-ice announcement and lights the goal light in turn. The frame clock
// blinks the computer's penalty shot and then hands back.
#include "animation/null_play_animation.h"

namespace game {

class PuckMove final : public NullPlayAnimation {
 public:
  using NullPlayAnimation::NullPlayAnimation;

  void LancePuckMove() override;

  // The board's events, wired by the rink form.
  void TimerGdPck_Timer();     // the path mover
  void TimerPukZoom1_Timer();  // the pause between stages
  void TimerPukZoom2_Timer();  // the frame clock of keyframed plays
  void TimerREFLRpx_Timer();   // the referee figure

 private:
  bool playing_ = false;
  int goalLightFrame_ = 0;
};

}  // namespace game
