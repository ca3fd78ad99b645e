#include "cards/null_cards_dealing.h"

#include "cards/comp_new_cards.h"

namespace game {

namespace {

// The card lies on its holder at once: FlyHolderNo moves on (never past 8). A card or holder that does
// not exist flies nowhere.
void Land(MatchState& state) {
  const bool flies = state.FlyCardNo >= 1 && state.FlyCardNo <= 8 && state.FlyHolderNo >= 1 && state.FlyHolderNo <= 8;
  if (flies && state.FlyHolderNo <= 7) state.FlyHolderNo += 1;
}

}  // namespace

void NullCardsDealing::DealPCard(FlightLanding) { Land(state); }

void NullCardsDealing::DealPCardR2(FlightLanding) { Land(state); }

void NullCardsDealing::FinishCompNewCards() { RunSlideFollowUp(state, turnFlow(), computer()); }

}  // namespace game
