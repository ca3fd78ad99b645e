#pragma once
// Cards and dealing as the match sees them: the shuffle, the line-up ratings, the first deal and its
// flights, the refills and the end of the deck, the new-cards buttons, the slides of the two-sided board,
// and the computer's new-card slide.
#include "cards/cards_dealing.h"
#include "cards/comp_new_cards.h"
#include "cards/deal_flights.h"
#include "cards/first_deal.h"
#include "cards/lineup.h"
#include "cards/new_cards_buttons.h"
#include "cards/refills.h"
#include "cards/shuffle.h"
#include "cards/two_sided_slides.h"

namespace game {

class CardsSubsystem final : public CardsDealing, private FlightLandings {
 public:
  explicit CardsSubsystem(const MatchContext& m)
      : lineup_(m), shuffle_(m, lineup_), flights_(m, *this), firstDeal_(m, flights_, lineup_),
        refills_(m, flights_), slides_(m, refills_), buttons_(m, refills_, slides_), compNewCards_(m) {}

  void ShuffleDeck() override { shuffle_.ShuffleDeck(); }
  void Player1Deck() override { lineup_.Player1Deck(); }
  void Player2Deck() override { lineup_.Player2Deck(); }
  void DealPCard(FlightLanding landed) override { flights_.DealPCard(landed); }
  void DealPCardR2(FlightLanding landed) override { flights_.DealPCardR2(landed); }
  void AbandonFlights() override { flights_.Abandon(); }

  void DealPlyrCards() override { refills_.DealPlyrCards(); }
  void DealCompCards() override { refills_.DealCompCards(); }
  void DealMateCard() override { refills_.DealMateCard(); }
  void TakeNewCards() override { buttons_.LblNewCards_Click(); }
  void FinishCompNewCards() override { compNewCards_.FinishCompNewCards(); }
  // The slide of the two-sided board's new cards, as " CARTES NEUVES" or the pack start it.
  void SlideNewCards2P() { slides_.SlideNewCards2P(); }

  // The board's events, wired by the rink form.
  void Lbl5ChoixLineup_Click(int index) { lineup_.Lbl5ChoixLineup_Click(index); }
  void lblPlayerDeal_Click() { firstDeal_.lblPlayerDeal_Click(); }
  void TimerFlyPCard_Timer() { flights_.TimerFlyPCard_Timer(); }
  void TimerShrnkNewCrds_Timer() { flights_.TimerShrnkNewCrds_Timer(); }
  void LblNewCards_Click() { buttons_.LblNewCards_Click(); }
  void imgPack_Click() { buttons_.imgPack_Click(); }
  void TimerSzeCrdA_Timer() { compNewCards_.TimerSzeCrdA_Timer(); }
  void TimerFlyGoodCrd_Timer() { compNewCards_.TimerFlyGoodCrd_Timer(); }
  void Tmr2JCrdsNV_Timer() { slides_.Tmr2JCrdsNV_Timer(); }

  // A deal flight is under way.
  bool flying() const { return flights_.flying(); }

 private:
  // A deal flight has landed: the deal that sent the card goes on.
  void Landed(FlightLanding step) override {
    switch (step) {
      case FlightLanding::nothing: return;
      case FlightLanding::FirstDealGoesOn: firstDeal_.AfterSide1Card(); return;
      case FlightLanding::RefillGoesOn: refills_.DealPlyrCards(); return;
    }
  }

  Lineup lineup_;
  Shuffle shuffle_;
  DealFlights flights_;
  FirstDeal firstDeal_;
  Refills refills_;
  TwoSidedSlides slides_;
  NewCardsButtons buttons_;
  CompNewCards compNewCards_;
};

}  // namespace game
