#pragma once
// Which routine shows which play: the driver's two dispatch tables (table 1, the plays the computer's card
// may show twice; table 2, the plays shown once), the goal codes, and the frame clock's table of the
// keyframed plays it steps. Every code is compared exactly as written.
#include <span>

#include "shared/match_words.h"

namespace game {

enum class PlayRoutine {
  None,
  AnimNeutralZone, AnimRecover, AnimIntercept, AnimSlapShot, AnimWristShot, AnimBreakaway, AnimOutOfRink,
  AnimSave, AnimRebound, AnimBackhand, AnimHitPost, AnimTwoLinePass, AnimMissNet,
  AnimPass, AnimOffZone, AnimIcing, AnimDumpNZ, AnimDumpOZ, AnimOffside, AnimMisPass, AnimCheck,
  AnimCheckHit, AnimScores,
};

struct DispatchRow {
  PlayCodeWord code;
  PlayRoutine routine;
};

std::span<const DispatchRow> FirstDispatchTable();
std::span<const DispatchRow> SecondDispatchTable();
std::span<const DispatchRow> FrameClockTable();

// The routine of a code in a table; None when the table does not hold it.
PlayRoutine RoutineIn(std::span<const DispatchRow> table, PlayCodeWord code);

constexpr bool IsGoalCode(PlayCodeWord code) { return code == PlayCodeWord::ScresLft || code == PlayCodeWord::ScresRght; }

}  // namespace game
