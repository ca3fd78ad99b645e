#pragma once
// The play routines, one per family of play codes, each a function of the stage. The routine table
// (play_routines.cpp) names the function of each routine of the dispatch tables: a play family adds its
// file and its row there, and the driver and the clocks stay as they are.
#include "animation/dispatch_tables.h"
#include "animation/play_stage.h"

namespace game {

// Called by the dispatcher for each stage, and by the frame clock for every later frame of a keyframed
// routine.
void RunRoutine(const PlayStage& stage, PlayRoutine routine);
void RunFrame(const PlayStage& stage, PlayRoutine routine);

// The routines shown today (and those of net_and_stoppage_routines.h).
void AnimHitPost(const PlayStage& stage);
void AnimPass(const PlayStage& stage);

// The stoppages, the skates, the long shots, the check, the regain and the interception.
void AnimOffside(const PlayStage& stage);
void AnimTwoLinePass(const PlayStage& stage);
void AnimBreakaway(const PlayStage& stage);
void AnimNeutralZone(const PlayStage& stage);
void AnimSlapShot(const PlayStage& stage);
void AnimWristShot(const PlayStage& stage);
void AnimCheck(const PlayStage& stage);
void AnimCheckHit(const PlayStage& stage);
void AnimRecover(const PlayStage& stage);
void AnimIntercept(const PlayStage& stage);
void AnimOffZone(const PlayStage& stage);

// Whether the routine table names a function for the routine.
bool HasRoutine(PlayRoutine routine);

}  // namespace game
