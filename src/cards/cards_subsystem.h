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

class CardsSubsystem final : public CardsDealing {
 public:
  explicit CardsSubsystem(const MatchContext& m)
      : lineup_(m), shuffle_(m, lineup_), flights_(m), firstDeal_(m, flights_, lineup_), refills_(m, flights_),
        slides_(m, refills_), buttons_(m, refills_, slides_), compNewCards_(m) {}

  void ShuffleDeck() override { shuffle_.ShuffleDeck(); }
  void Player1Deck() override { lineup_.Player1Deck(); }
  void Player2Deck() override { lineup_.Player2Deck(); }
  void Lbl5ChoixLineup_Click(int index) override { lineup_.Lbl5ChoixLineup_Click(index); }
  void lblPlayerDeal_Click() override { firstDeal_.lblPlayerDeal_Click(); }
  void DealPCard(int& pyrcard, int& Pholder, std::function<void()> landed) override {
    flights_.DealPCard(pyrcard, Pholder, std::move(landed));
  }
  void DealPCardR2(int& pyrcard, int& Pholder, std::function<void()> landed) override {
    flights_.DealPCardR2(pyrcard, Pholder, std::move(landed));
  }
  void AbandonFlights() override { flights_.Abandon(); }
  void TimerFlyPCard_Timer() override { flights_.TimerFlyPCard_Timer(); }
  void TimerShrnkNewCrds_Timer() override { flights_.TimerShrnkNewCrds_Timer(); }

  void DealPlyrCards() override { refills_.DealPlyrCards(); }
  void DealCompCards() override { refills_.DealCompCards(); }
  void DealMateCard() override { refills_.DealMateCard(); }
  void LblNewCards_Click() override { buttons_.LblNewCards_Click(); }
  void imgPack_Click() override { buttons_.imgPack_Click(); }
  void TimerSzeCrdA_Timer() override { compNewCards_.TimerSzeCrdA_Timer(); }
  void FinishCompNewCards() override { compNewCards_.FinishCompNewCards(); }
  void TimerFlyGoodCrd_Timer() override { compNewCards_.TimerFlyGoodCrd_Timer(); }
  void SlideNewCards2P() override { slides_.SlideNewCards2P(); }
  void Tmr2JCrdsNV_Timer() override { slides_.Tmr2JCrdsNV_Timer(); }

  // A deal flight is under way.
  bool flying() const { return flights_.flying(); }

 private:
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
