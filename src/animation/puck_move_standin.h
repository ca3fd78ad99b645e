#pragma once
// Stands in for the play animation (the real one replaces it): LancePuckMove draws the pacing of the
// coming play and shows no play yet; the path mover's tick only hides the home-ice announcement.
#include "animation/play_animation.h"
#include "rink/match_part.h"

namespace game {

class PuckMove final : public MatchPart, public PlayAnimation {
 public:
  using MatchPart::MatchPart;

  void LancePuckMove() override;
  void AnimePuckMove() override {}
  void TimerGdPck_Timer() override;
  void TimerPukZoom1_Timer() override {}
  void TimerPukZoom2_Timer() override {}
  void TimerREFLRpx_Timer() override {}
};

}  // namespace game
