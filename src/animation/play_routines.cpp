/*
 * Maps each PlayRoutine to its function through a constant table and runs it on the stage. A
 * routine without a row runs nothing. After every routine that does run, LetTheIceTakeThePuck is
 * applied to the same match and rink.
 */
#include "animation/play_routines.h"

#include <array>

#include "animation/net_and_stoppage_routines.h"
#include "board/carried_puck.h"

namespace game {

namespace {

using RoutineFn = void (*)(const PlayStage&);

struct RoutineRow {
  PlayRoutine routine;
  RoutineFn run;
};

// Lookup takes the first row for a routine, so each routine should appear once; a later duplicate
// would never be reached.
constexpr std::array Routines{
    RoutineRow{PlayRoutine::AnimHitPost, &AnimHitPost},
    RoutineRow{PlayRoutine::AnimPass, &AnimPass},
    RoutineRow{PlayRoutine::AnimOffside, &AnimOffside},
    RoutineRow{PlayRoutine::AnimTwoLinePass, &AnimTwoLinePass},
    RoutineRow{PlayRoutine::AnimBreakaway, &AnimBreakaway},
    RoutineRow{PlayRoutine::AnimNeutralZone, &AnimNeutralZone},
    RoutineRow{PlayRoutine::AnimSlapShot, &AnimSlapShot},
    RoutineRow{PlayRoutine::AnimWristShot, &AnimWristShot},
    RoutineRow{PlayRoutine::AnimCheck, &AnimCheck},
    RoutineRow{PlayRoutine::AnimCheckHit, &AnimCheckHit},
    RoutineRow{PlayRoutine::AnimRecover, &AnimRecover},
    RoutineRow{PlayRoutine::AnimIntercept, &AnimIntercept},
    RoutineRow{PlayRoutine::AnimOffZone, &AnimOffZone},
    RoutineRow{PlayRoutine::AnimBackhand, &AnimBackhand},
    RoutineRow{PlayRoutine::AnimRebound, &AnimRebound},
    RoutineRow{PlayRoutine::AnimMissNet, &AnimMissNet},
    RoutineRow{PlayRoutine::AnimSave, &AnimSave},
    RoutineRow{PlayRoutine::AnimScores, &AnimScores},
    RoutineRow{PlayRoutine::AnimMisPass, &AnimMisPass},
    RoutineRow{PlayRoutine::AnimDumpNZ, &AnimDumpNZ},
    RoutineRow{PlayRoutine::AnimDumpOZ, &AnimDumpOZ},
    RoutineRow{PlayRoutine::AnimIcing, &AnimIcing},
    RoutineRow{PlayRoutine::AnimOutOfRink, &AnimOutOfRink},
};

// A linear search that returns nullptr when the table has no row for the routine. HasRoutine and
// RunFrame both test for that.
RoutineFn FunctionOf(PlayRoutine routine) {
  for (const RoutineRow& row : Routines)
    if (row.routine == routine) return row.run;
  return nullptr;
}

}  // namespace

bool HasRoutine(PlayRoutine routine) { return FunctionOf(routine) != nullptr; }

void RunRoutine(const PlayStage& stage, PlayRoutine routine) {
  if (routine == PlayRoutine::None) return;
  RunFrame(stage, routine);
}

void RunFrame(const PlayStage& stage, PlayRoutine routine) {
  RoutineFn run = FunctionOf(routine);
  if (!run) return;
  run(stage);
  // Runs only after the routine itself, so it sees the board as the routine left it. An unknown
  // routine skips this step too.
  LetTheIceTakeThePuck(stage.match(), stage.rink());
}

}  // namespace game
