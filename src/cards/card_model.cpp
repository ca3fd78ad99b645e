#include "cards/card_model.h"

#include "cards/card_table.h"
#include "rink/hockey_rx_form.h"
#include "services/form2.h"
#include "services/frm_period_standin.h"
#include "shared/globals.h"

namespace game {

CardCode CardModel::GetCardCode(CardIndex index) const {
  const std::string& key = FrmPeriod::get().CardDeck.item(index).key;
  bool humVsHum = g().CombatMode && Form2::get().Label1.tag() == MatchMode::HUMvsHUM;
  for (const CardKind& kind : CardTable) {
    if (key != kind.key) continue;
    if (humVsHum && kind.index == DeflectionScoresIndex) return DeflectionScoresHumVsHum;
    if (humVsHum && kind.index == ScoresIndex) return ScoresHumVsHum;
    return kind.code();
  }
  return 0;
}

CardIndex CardModel::DealDeckCardInto(HandSlot slot) {
  if (rink.CardsDrawn >= DeckSize) return 0;  // the deck is used up: the callers end the exercise first
  rink.CardsDrawn += 1;
  CardIndex kind = rink.DeckCards[static_cast<std::size_t>(rink.CardsDrawn)];
  rink.HandCodes[static_cast<std::size_t>(slot)] = static_cast<std::uint8_t>(GetCardCode(kind));
  rink.HandKeys[static_cast<std::size_t>(slot)] = FrmPeriod::get().CardDeck.item(kind).key;
  return kind;
}

forms::Picture CardModel::DetailedFace(CardIndex index) const { return FrmPeriod::get().CardDeck.picture(index); }

forms::Picture CardModel::PlainFace(CardIndex index) const { return rink.ChxClrCrds.picture(index); }

}  // namespace game
