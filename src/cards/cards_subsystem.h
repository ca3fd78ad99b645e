#pragma once
// Cards and dealing as the match sees them: the shuffle, the line-up ratings, the first deal and its
// flights. The refills and the new cards of the two-sided board stand in with what keeps an exercise
// going; the computer's new-card slide is not built yet and does nothing.
#include "cards/cards_dealing.h"
#include "cards/deal_flights.h"
#include "cards/first_deal.h"
#include "cards/lineup.h"
#include "cards/new_cards_standin.h"
#include "cards/shuffle.h"

namespace game {

class CardsSubsystem final : public CardsDealing {
 public:
  explicit CardsSubsystem(const MatchContext& m)
      : lineup_(m), shuffle_(m, lineup_), flights_(m), firstDeal_(m, flights_, lineup_), newCards_(m) {}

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

  void DealPlyrCards() override { newCards_.DealPlyrCards(); }
  void DealCompCards() override { newCards_.DealCompCards(); }
  void DealMateCard() override {}
  void LblNewCards_Click() override { newCards_.LblNewCards_Click(); }
  void imgPack_Click() override { newCards_.imgPack_Click(); }
  void TimerSzeCrdA_Timer() override {}
  void TimerFlyGoodCrd_Timer() override { newCards_.TimerFlyGoodCrd_Timer(); }
  void SlideNewCards2P() override {}
  void Tmr2JCrdsNV_Timer() override { newCards_.Tmr2JCrdsNV_Timer(); }

  // A deal flight is under way.
  bool flying() const { return flights_.flying(); }

 private:
  Lineup lineup_;
  Shuffle shuffle_;
  DealFlights flights_;
  FirstDeal firstDeal_;
  NewCardsStandin newCards_;
};

}  // namespace game
