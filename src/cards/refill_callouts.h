#pragma once
// The team-mate's short callout drawn at the end of each refill: one of twenty-seven lines of the side,
// a check line when the other side has just checked, or goal talk about the goals already scored. The
// same line never comes twice in a row.
#include <optional>
#include <string>

#include "shared/match_state.h"

namespace game {

struct Callout {
  GoalTalkWord goalTalk = GoalTalkWord::none;
  std::optional<std::string> text;  // none: the previous callout stays
  int number = 0;                   // the callout's number as kept in the side's LastCalloutTag
};

// Line 1..27 of a side; with `checkLine` the rows that have one give the line said after the other
// side's check instead (none for the other rows).
std::optional<std::string> CalloutLine(bool side1, int row, bool checkLine);

// The goal talk for a count of goals and the play's variant; none where the talk has nothing to say.
std::optional<std::string> GoalTalkLine(GoalTalkWord talk, int goals, int playVariant);

// Draws the callout of side 1's or side 2's refill from the state as it stands: the goal-talk word
// (1..6), then the line (1..30).
Callout DrawCallout(bool side1, const MatchState& state, int side2Goals);

}  // namespace game
