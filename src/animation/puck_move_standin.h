#pragma once
// Stands in for the play animation (the real one replaces it): LancePuckMove draws the pacing of the
// coming play; a play then "runs" for one hand-over interval with nothing moving, puts PlayCode back to
// "NoPuckMove" and hands back once: to the turn hub, or after a scoring play to the goal's line-up. The
// path mover's tick hides the home-ice announcement and lights the goal light in turn. The frame clock
// blinks the computer's penalty shot and then hands back. While a play is on show the puck is in play, not
// at rest: the rest markers hide, and those that showed come back as it ends.
#include <array>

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
  // The play's show is over: the rest markers that showed come back, and the play ends.
  void EndOfShow();
  std::array<forms::Shape*, 3> RestMarkers() const;
  bool playing_ = false;
  std::array<bool, 3> markersShown_{};  // the rest markers that showed as the play began
  int goalLightFrame_ = 0;
};

}  // namespace game
