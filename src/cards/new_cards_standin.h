#pragma once
// Stands in for the refills and the new cards of the two-sided board (their own steps replace it): a side
// asking for new cards gets them at once, without flight or slide, then the refill hands over to the Next
// Options of the side to play as the refill does; the two hands of the two-sided board come to their
// places at once at the start of an exercise; the used-up deck ends the exercise. The played card's
// shrink is not drawn: its image is put away at the first tick.
#include "rink/match_part.h"

namespace game {

class NewCardsStandin : public MatchPart {
 public:
  using MatchPart::MatchPart;

  void DealPlyrCards();
  void DealCompCards();
  void LblNewCards_Click();
  void imgPack_Click();
  void Tmr2JCrdsNV_Timer();
  void TimerFlyGoodCrd_Timer();

 private:
  // Draws one deck card into a hand place; false (and the deck's end) when the deck is used up.
  bool DrawInto(HandSlot slot);
  void DeckEnd();
  void MarkScoringCards(bool side1);
  void PutTwoSidedCard(forms::Image& card, int n, bool leftHand);
};

}  // namespace game
