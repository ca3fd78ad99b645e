#pragma once
// Serving a penalty: each time the punished side's turn comes, the turn hub moves the penalty's stage on
// and runs this step. At the first two stages the side loses its turn: the serving message and its sound,
// and after a pause the turn goes to the other side; at the third the penalty ends and the side plays. At
// stage 0 (the computer finding itself punished) the step only puts the penalty's display back.
#include <string_view>

#include "board/match_part.h"

namespace game {

// The pause of a lost turn, by its draw (1..8) and the game's speed.
int ServingPause(int draw, bool noviceSpeed);

// The serving message of stage 1 or 2 (followed by the team's name) and its sound.
struct ServingStage {
  std::string_view text;
  std::string_view sound;
};
const ServingStage* ServingStageOf(int stage);

class ServingPenalty : public MatchPart {
 public:
  using MatchPart::MatchPart;

  void ServePenalty();

 private:
  void LoseTheTurn(const ServingStage& stage);
  void EndThePenalty();
};

}  // namespace game
