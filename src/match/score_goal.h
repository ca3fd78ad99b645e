#pragma once
// A goal: the record's counters, the score and the power-play goals, a running penalty ended, the board
// locked for the celebration, the goal light lit and the scoring play started.
#include <string>

#include "board/match_part.h"

namespace game {

struct RecordCounters {
  int GamesWon = 0, GamesLost = 0, GamesPlayed = 0;
  friend bool operator==(const RecordCounters&, const RecordCounters&) = default;
};

// Every goal of side 1 is a game won, every goal of side 2 a game lost and played. A counter of games won
// or lost that would pass 9999 starts again at 1 and the other one at 0.
RecordCounters CountGoal(RecordCounters record, TurnCode scorer);

// One game more played; past 9999 the count starts again at 1, like the other two, so that it always
// fits the record file.
int CountPlayed(int played);

// Which of side 1's slots 1 and 8 still hold a card: "18", "1", "8" or "hide".
GoalSlotsWord GoalSlotsOf(CardCode slot1, CardCode slot8);

class Goal : public MatchPart {
 public:
  using MatchPart::MatchPart;

  void ScoreGoal();

 private:
  void CountTheGoal();
  void EndRunningPenalty();
  void LightTheGoal();
  void LockTheBoard();
};

}  // namespace game
