#include "cards/null_cards_dealing.h"

#include "cards/comp_new_cards.h"

namespace game {

namespace {

// The card lies on its holder at once: the holder number moves on (never past 8) and what waited runs. A
// card or holder that does not exist flies nowhere; what waited runs all the same.
void Land(int pyrcard, int& Pholder, const std::function<void()>& landed) {
  const bool flies = pyrcard >= 1 && pyrcard <= 8 && Pholder >= 1 && Pholder <= 8;
  if (flies && Pholder <= 7) Pholder += 1;
  if (landed) landed();
}

}  // namespace

void NullCardsDealing::DealPCard(int& pyrcard, int& Pholder, std::function<void()> landed) {
  Land(pyrcard, Pholder, landed);
}

void NullCardsDealing::DealPCardR2(int& pyrcard, int& Pholder, std::function<void()> landed) {
  Land(pyrcard, Pholder, landed);
}

void NullCardsDealing::FinishCompNewCards() { RunSlideFollowUp(state, turnFlow(), computer()); }

}  // namespace game
