#pragma once
// What the other subsystems of a match use of the card model, the deck and the deals: the shuffle, the
// line-up ratings, the refills and the card flights and slides that carry the turn on. The buttons and
// timers of the deals are the board's events, wired by the rink form to the cards.
#include "shared/deal_flight.h"
#include "shared/match_types.h"

namespace game {

class CardsDealing {
 public:
  virtual ~CardsDealing() = default;

  // Shuffles the deck, accepts or refuses it, draws the hint order and rates the star line-up.
  virtual void ShuffleDeck() = 0;
  virtual void Player1Deck() = 0;
  virtual void Player2Deck() = 0;

  // Deal flights: card image FlyCardNo flies to holder FlyHolderNo; on arrival FlyHolderNo moves on and
  // the step `landed` follows. AbandonFlights drops a flight under way (the set-up of a new exercise).
  virtual void DealPCard(FlightLanding landed) = 0;
  virtual void DealPCardR2(FlightLanding landed) = 0;
  virtual void AbandonFlights() = 0;

  // Refills at the opening of a side's turn.
  virtual void DealPlyrCards() = 0;
  virtual void DealCompCards() = 0;
  virtual void DealMateCard() = 0;
  // Side 2 played by the computer on the two-sided board takes its new cards as " CARTES NEUVES" gives
  // them, once its driver has asked for them (CombatCompStep "GoGetEmNow").
  virtual void TakeNewCards() = 0;

  // The computer's new-card slide. Against the computer FinishCompNewCards ends a slide at once, or stands
  // for one that could not be shown: the step that waited for the computer's new cards runs.
  virtual void FinishCompNewCards() = 0;
};

}  // namespace game
