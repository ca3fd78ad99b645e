#pragma once
// Cards and dealing that do nothing but hand back: no deck is shuffled, no hand refilled and no card moves
// on the board, but a flight lands at once (its holder number moves on and what waited for it runs), and
// the end of the computer's new-card slide runs the step that waited for the computer's new cards.
#include "board/match_part.h"
#include "cards/cards_dealing.h"

namespace game {

class NullCardsDealing : public MatchPart, public CardsDealing {
 public:
  using MatchPart::MatchPart;

  void ShuffleDeck() override {}
  void Player1Deck() override {}
  void Player2Deck() override {}
  void DealPCard(int& pyrcard, int& Pholder, std::function<void()> landed) override;
  void DealPCardR2(int& pyrcard, int& Pholder, std::function<void()> landed) override;
  void AbandonFlights() override {}
  void DealPlyrCards() override {}
  void DealCompCards() override {}
  void DealMateCard() override {}
  void TakeNewCards() override {}
  void FinishCompNewCards() override;
};

}  // namespace game
