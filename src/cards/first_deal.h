#pragma once
// The first deal of an exercise, "RÉPARTIR CARTES": starts the exercise clock, stops the pre-period
// show, hands out the first 32 cards of the deck, one position per hand place in order, and gives the
// first turn to the turn hub. Against the computer the player's eight cards fly one by one to their
// holders, each landing before the next is drawn; the deal goes on from each landing.
#include "board/match_part.h"

namespace game {

class DealFlights;
class Lineup;

class FirstDeal : public MatchPart {
 public:
  FirstDeal(const MatchContext& m, DealFlights& flights, Lineup& lineup)
      : MatchPart(m), flights_(flights), lineup_(lineup) {}

  void lblPlayerDeal_Click();
  // Side 1's card of the place being dealt lies on its holder: the deal goes on.
  void AfterSide1Card();

 private:
  void Prepare();
  void DealSide1Card();
  void DealOtherHands();
  void FinishDeal();

  DealFlights& flights_;
  Lineup& lineup_;
};

}  // namespace game
