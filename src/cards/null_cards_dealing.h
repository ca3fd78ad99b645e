#pragma once
// Cards and dealing that do nothing but hand back: no deck is shuffled, no hand refilled and no card moves
// on the board, but a flight lands at once (FlyHolderNo moves on; the deals that wait for a landing are
// the real cards' own, so nothing follows it here), and the end of the computer's new-card slide runs the
// step that waited for the computer's new cards.
#include "board/match_part.h"
#include "cards/cards_dealing.h"

namespace game {

class NullCardsDealing : public MatchPart, public CardsDealing {
 public:
  using MatchPart::MatchPart;

  void ShuffleDeck() override {}
  void Player1Deck() override {}
  void Player2Deck() override {}
  void DealPCard(FlightLanding landed) override;
  void DealPCardR2(FlightLanding landed) override;
  void AbandonFlights() override {}
  void DealPlyrCards() override {}
  void DealCompCards() override {}
  void DealMateCard() override {}
  void TakeNewCards() override {}
  void FinishCompNewCards() override;
};

}  // namespace game
