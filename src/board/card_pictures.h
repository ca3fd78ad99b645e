#pragma once
// Fills the card picture lists from the card table: one item per kind in CardIndex order, keyed by the
// CardKey, its picture taken from the art catalogue (none while the catalogue has no such picture).
#include "forms/image_list.h"

namespace game {

enum class CardListTag { None, Title, ShortName };

// The list is named after the form and control that carry it ("FrmPeriod.CardDeck").
void FillCardList(forms::ImageList& list, CardListTag tag);

}  // namespace game
