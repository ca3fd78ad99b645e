#pragma once
// The play routines, one per family of play codes, each a function of the stage. The routine table
// (play_routines.cpp) names the function of each routine of the dispatch tables: a play family adds its
// file and its row there, and the driver and the clocks stay as they are.
//
// The families not shown yet (offside and the two-zone pass, the breakaway and the skates, the slap and
// wrist shots, the check, the regain and the interception) have no row: they stand in with a plain showing
// on the frame clock (the rest markers hidden for twenty frames, then back as they were), so that each of
// their plays still shows something, ends its stage and hands back as the driver decides.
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

// The plain showing of the plays whose family has no routine yet.
void PlainShow(const PlayStage& stage);
void PlainShowFrame(const PlayStage& stage);
// A plain showing cut off by a new dispatch gives the rest markers back.
void EndPlainShow(const PlayStage& stage);

}  // namespace game
