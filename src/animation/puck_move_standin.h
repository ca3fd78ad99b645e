#pragma once
// Stands in for the play animation (the real one replaces it): LancePuckMove draws the pacing of the
// coming play; a play then "runs" for one hand-over interval with nothing moving, puts PlayCode back to
// "NoPuckMove" and hands back once: to the turn hub, or after a scoring play to the goal's line-up. The
// path mover's tick hides the home-ice announcement and lights the goal light in turn. The frame clock
// blinks the computer's penalty shot and then hands back.
#include "animation/play_animation.h"
#include "board/match_part.h"

namespace game {

class PuckMove final : public MatchPart, public PlayAnimation {
 public:
  using MatchPart::MatchPart;

  void LancePuckMove() override;
  void AnimePuckMove() override {}
  void TimerGdPck_Timer() override;
  void TimerPukZoom1_Timer() override;
  void TimerPukZoom2_Timer() override;
  void TimerREFLRpx_Timer() override;

 private:
  void EndOfPlay();
  bool playing_ = false;
  int goalLightFrame_ = 0;
};

}  // namespace game
