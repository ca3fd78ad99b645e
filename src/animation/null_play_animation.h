#pragma once
// A play animation that shows nothing: a play launched is over at once. As at the end of every play,
// PlayCode goes back to "NoPuckMove" and the animation hands back: to the turn hub, or after a scoring
// play, its goal light put out, to the goal's line-up on the worker timer, whose last step hands back.
#include "animation/play_animation.h"
#include "board/match_part.h"

namespace game {

class NullPlayAnimation : public MatchPart, public PlayAnimation {
 public:
  using MatchPart::MatchPart;

  void LancePuckMove() override;
  void AnimePuckMove() override {}

 protected:
  // The end of a play: PlayCode back to "NoPuckMove", and the hand-back.
  void EndOfPlay();
};

}  // namespace game
