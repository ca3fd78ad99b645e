#pragma once
// The card model: the CardCode a hand holds for a kind, and the step that deals one deck position into
// one hand place, shared by the first deal and the refills.
#include "shared/match_state.h"

namespace game {

// The two-human mode holds the two kinds that score by themselves as 114 and 139.
bool HumVsHum();

// The CardCode of a kind: 10 + CardIndex, with "DS" 114 and "SCRS" 139 in the two-human mode; 0 for an
// index outside 1..33.
CardCode GetCardCode(CardIndex index, bool humVsHum);
CardCode GetCardCode(CardIndex index);

// Deals the next deck position into a hand place (CardsDrawn, HandCodes, HandKeys) and returns the kind
// dealt, whose picture the caller shows. A used-up deck deals nothing and gives 0.
CardIndex DealDeckCardInto(MatchState& state, HandSlot slot);

}  // namespace game
