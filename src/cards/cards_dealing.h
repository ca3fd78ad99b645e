#pragma once
// What the other subsystems of a match use of the card model, the deck and the deals: the shuffle, the
// line-up ratings, the first deal, the refills and the card flights and slides that carry the turn on.
#include <functional>

#include "shared/match_types.h"

namespace game {

class CardsDealing {
 public:
  virtual ~CardsDealing() = default;

  // Shuffles the deck, accepts or refuses it, draws the hint order and rates the star line-up.
  virtual void ShuffleDeck() = 0;
  virtual void Player1Deck() = 0;
  virtual void Player2Deck() = 0;
  virtual void Lbl5ChoixLineup_Click(int index) = 0;

  // The first deal of an exercise ("RÉPARTIR CARTES").
  virtual void lblPlayerDeal_Click() = 0;

  // Deal flights: card image `pyrcard` flies to holder `Pholder`; on arrival the holder number moves on
  // and `landed` runs. AbandonFlights drops a flight under way (the set-up of a new exercise).
  virtual void DealPCard(int& pyrcard, int& Pholder, std::function<void()> landed) = 0;
  virtual void DealPCardR2(int& pyrcard, int& Pholder, std::function<void()> landed) = 0;
  virtual void AbandonFlights() = 0;
  virtual void TimerFlyPCard_Timer() = 0;
  virtual void TimerShrnkNewCrds_Timer() = 0;

  // Refills at the opening of a side's turn.
  virtual void DealPlyrCards() = 0;
  virtual void DealCompCards() = 0;
  virtual void DealMateCard() = 0;
  virtual void LblNewCards_Click() = 0;
  virtual void imgPack_Click() = 0;

  // The computer's new-card slide, the played card's shrink, and the two-sided slides. Against the
  // computer FinishCompNewCards ends a slide at once, or stands for one that could not be shown: the
  // step that waited for the computer's new cards runs.
  virtual void TimerSzeCrdA_Timer() = 0;
  virtual void FinishCompNewCards() = 0;
  virtual void TimerFlyGoodCrd_Timer() = 0;
  virtual void SlideNewCards2P() = 0;
  virtual void Tmr2JCrdsNV_Timer() = 0;
};

}  // namespace game
