/*
 * Turns a card kind index into the code a hand stores, swapping in the separate codes of the two
 * self-scoring kinds in two-human combat. It also deals deck positions in order by advancing
 * CardsDrawn.
 */
#include "cards/card_model.h"

#include "shared/card_table.h"
#include "shared/globals.h"

namespace game {

bool HumVsHum() { return session().CombatMode && session().MatchMode == MatchModeWord::HUMvsHUM; }

CardCode GetCardCode(CardIndex index, bool humVsHum) {
  // Any index outside 1..CardKinds gives 0 before any mode test.
  if (index < 1 || index > CardKinds) return 0;
  if (humVsHum && index == DeflectionScoresIndex) return DeflectionScoresHumVsHum;
  if (humVsHum && index == ScoresIndex) return ScoresHumVsHum;
  return cardKind(index).code();
}

CardCode GetCardCode(CardIndex index) { return GetCardCode(index, HumVsHum()); }

CardIndex DealDeckCardInto(MatchState& state, HandSlot slot) {
  if (state.CardsDrawn >= DeckSize) return 0;  // the deck is used up: the callers end the exercise first
  // The count is raised before it is read, so DeckCards is read one-based and the first deal reads
  // position 1.
  state.CardsDrawn += 1;
  const CardIndex kind = state.DeckCards[state.CardsDrawn];
  state.HandCodes[slot] = GetCardCode(kind);
  state.HandKeys[slot] = cardKind(kind).key;
  return kind;
}

}  // namespace game
