#pragma once
// The card model: how a kind's picture item becomes the CardCode the hands hold, and the step that deals
// one deck position into one hand place, shared by the first deal and the refills.
#include "forms/picture.h"
#include "shared/match_types.h"

namespace game {

class HockeyRXForm;

class CardModel {
 public:
  explicit CardModel(HockeyRXForm& rink) : rink(rink) {}

  // The CardCode of item `index` of FrmPeriod.CardDeck: 10 + CardIndex by its key, with "DS" 114 and
  // "SCRS" 139 in the two-human mode; 0 for a key that is none of the 33.
  CardCode GetCardCode(CardIndex index) const;

  // Deals the next deck position into a hand place (CardsDrawn, HandCodes, HandKeys) and returns the
  // kind dealt, whose picture the caller shows. A used-up deck deals nothing and gives 0.
  CardIndex DealDeckCardInto(HandSlot slot);

  // The face of a kind: the detailed face of FrmPeriod.CardDeck, or the plain coloured one.
  forms::Picture DetailedFace(CardIndex index) const;
  forms::Picture PlainFace(CardIndex index) const;

 private:
  HockeyRXForm& rink;
};

}  // namespace game
