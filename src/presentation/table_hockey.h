#pragma once
// Table hockey on the rink between exercises: the end-of-period screen opens it, "Jouez au HOCKEY de
// Table" starts or resumes a game, "PAUSE" pauses it and "Terminez HOCKEY de Table" goes back to the
// end-of-period screen. The player's mallet follows the mouse on the right half; the shared tick runs the
// game's steps, as many as the milliseconds gone since the last, so that the puck keeps its speed however
// late the ticks come.
#include "board/match_part.h"
#include "presentation/table_hockey_physics.h"

namespace game {

class TableHockey : public MatchPart {
 public:
  using MatchPart::MatchPart;

  void CmdAirHockey_Click();
  void CmdAirHocky_Click();
  void StartAirHockey();
  void CmdAHpause_Click();
  void CmdAirHockyEnd_Click();
  // The mouse over the rink while table hockey is on.
  void MoveMallet(double x, double y);
  // The game's share of the shared tick.
  void GameTick();

 private:
  void ClearTheRink();
  void ScoreGoal(AirScorer scorer);
};

// At most this many steps a tick: a machine stalled longer than that slows the game instead of jumping it.
inline constexpr int AirMaxStepsPerTick = 250;

}  // namespace game
