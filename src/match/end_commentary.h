#pragma once
// The end of an exercise told in words and chosen by draws: the one-line commentary of the exercise (by
// the score, the goals, the shots and the penalties), the end text on the rink, the invitation to table
// hockey, the end tune and the trophy beside the result.
#include <string>

#include "services/side_screens.h"

namespace game {

// The words the rink shows as the exercise ends, the same as at the end of the deck.
inline constexpr const char* EndOfExerciseText = "La PÉRIODE est Terminée";

struct CommentaryFacts {
  int PhraseSet = 1;  // 1..6, drawn at each end
  int PlyrScore = 0, CompScore = 0;
  int PeriodGoals = 0, ShotsTaken = 0, PenaltiesCalled = 0;
  int MatchStyle = 0;
  std::string PlayerTeamName, ComputerTeamName;
};

// The commentary: the tied phrase at 1-1, else the goals phrase, the rout phrase over it when side 1 routed
// its opponent under "ODD", or the fallback when no rule applied.
std::string PeriodCommentary(const CommentaryFacts& facts);

// By a draw of 1..12 each.
std::string TableHockeyInvitation(int draw);
std::string EndTune(int draw);
TrophyPicture EndTrophy(int draw);

}  // namespace game
