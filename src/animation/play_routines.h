#pragma once
// The play routines, one per family of play codes, each a function of the stage. The routine table
// (play_routines.cpp) names the function of each routine of the dispatch tables: a play family adds its
// file and its row there, and the driver and the clocks stay as they are.
//
// A play code whose routine has no row is shown plainly on the frame clock (the rest markers hidden for
// twenty frames, then back as they were), so that it still shows something, ends its stage and hands back
// as the driver decides.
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

// Whether the routine has its own showing (the others stand in with the plain showing).
bool HasRoutine(PlayRoutine routine);

// The plain showing of the plays whose family has no routine yet.
void PlainShow(const PlayStage& stage);
void PlainShowFrame(const PlayStage& stage);
// A plain showing cut off by a new dispatch gives the rest markers back.
void EndPlainShow(const PlayStage& stage);

}  // namespace game
