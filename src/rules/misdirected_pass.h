#pragma once
// The misdirected pass of the answering handlers: the pass goes astray where the last pass ended (the
// right end, the neutral zone or the left end), in one of that place's variants.
#include "board/board.h"
#include "rules/zone_kit.h"
#include "shared/match_state.h"

namespace game {

// Writes the variant's play word, puts the skater and the puck's rest marker at its places and sets the
// zone word; after a last play that was no pass, writes nothing. Draws one of the place's variants: the
// right end's directly, the neutral zone's and the left end's against the zone permutation.
void MisdirectedPassVariant(const ZoneKit& kit, MatchState& state, Board& board);

}  // namespace game
