#pragma once
// Which side has home ice. Home ice belongs to a side, never to a name: two teams may carry the same
// name. HomeTeamName follows the side for the messages that name the home team.
#include "shared/match_words.h"

namespace game {

// The side has home ice.
bool SideHasHomeIce(TurnCode side);
// Gives home ice to a side (PlyrTurn or CompTurn) and names its team.
void GiveHomeIce(TurnCode side);
// No side has home ice until the next draw.
void ClearHomeIce();
// Names the home team again after a rename (no side: HomeTeamName is left as it stands).
void RenameHomeTeam();

}  // namespace game
