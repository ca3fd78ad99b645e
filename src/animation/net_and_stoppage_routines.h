#pragma once
// The routines of the plays at the nets (the backhand, the rebound, the missed net, the save, the goal),
// of the stray passes and the dumps, and of the two plays that end in a whistle (the icing and the puck
// out of the rink). Each is a function of the stage, named in the routine table of play_routines.cpp.
#include "animation/play_stage.h"

namespace game {

void AnimBackhand(const PlayStage& stage);
void AnimRebound(const PlayStage& stage);
void AnimMissNet(const PlayStage& stage);
void AnimSave(const PlayStage& stage);
void AnimScores(const PlayStage& stage);
void AnimMisPass(const PlayStage& stage);
void AnimDumpNZ(const PlayStage& stage);
void AnimDumpOZ(const PlayStage& stage);
void AnimIcing(const PlayStage& stage);
void AnimOutOfRink(const PlayStage& stage);

}  // namespace game
