#pragma once
// The set-up of an exercise: the rink is put back into a known state and the exercise's random character
// is drawn (home ice, tune, the computer's burn style, stalling limit, callouts, colours, which end each
// team defends, the length, the burn caps), then play starts. Always IceAdvantage, SetupMatch, Debute1Go.
#include "board/match_part.h"
#include "shared/draws.h"

namespace game {

class ExerciseSetup : public MatchPart {
 public:
  using MatchPart::MatchPart;

  void IceAdvantage();
  void Debute1Go();

 private:
  void SetupMatch();
  void DrawHomeTeam();
  void ApplyHomeIceNameRule();
  void StopTimers();
  void ResetExercise();
  void DrawBoardColours();
  void DrawCometColour();
  void LayOutScoreboard();
  void LayOutTwoSidedHands();
  void MarkPlayersSide();
  void DrawBurnCaps();
  void DressTheBoard();

  Permutation P;  // drawn at the start of IceAdvantage
  Permutation Q;  // drawn at the start of SetupMatch
};

}  // namespace game
