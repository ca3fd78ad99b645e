#pragma once
// New cards on the two-sided board: the new cards of the side in turn slide one after another from the
// edge of its hand into the places they fill, nearest the centre of the screen first, and only then does
// the refill draw them; and at the start of an exercise all sixteen cards of both hands slide in, one hand
// and then the other, before the first turn opens. Both run on the 25 ms timer Tmr2JCrdsNV.
#include <array>
#include <string>

#include "board/match_part.h"

namespace game {

class Refills;

// The order in which a hand's places are filled: nearest the centre of the screen first, top before
// bottom.
const std::array<int, 8>& SlideOrder(bool leftHand);

// The step of a new card, in twips a tick: under "choiceONE" by its column (the farther it travels, the
// larger), under "choiceTWO" 300, under "choiceTHREE" 250. `ordinal` counts the cards of the slide from
// 1; a card beyond the third moves at the "choiceTHREE" step. 0: no step set.
int NewCardSlideStep(CombatChoiceWord choice, bool leftHand, int card, int ordinal);

// The step of the exercise-start slide while the left hand's card `goCard` moves; 0: unchanged.
int StartSlideStep(CombatChoiceWord choice, int goCard);

// The exercise-start relay: the hands take turns, the left hand first.
struct RelayStep {
  bool leftHand;
  int card;
};
extern const std::array<RelayStep, 16> StartRelay;

// The slide's progress ("CMX") once every card is in.
inline constexpr int SlideAllIn = -1;

// What a new card's arrival leaves of the slide: its progress, and whether every card is in.
struct SlideProgress {
  int progress;
  bool allIn;
};
SlideProgress ProgressAfterArrival(int cardsToRefill, int progress);

class TwoSidedSlides : public MatchPart {
 public:
  TwoSidedSlides(const MatchContext& m, Refills& refills) : MatchPart(m), refills_(refills) {}

  void SlideNewCards2P();
  void Tmr2JCrdsNV_Timer();

 private:
  void StepStartRelay();
  void StepNewCards();
  // Moves a card one step towards its place; true once it lies on it.
  bool MoveTowardsPlace(forms::Image& card, int n, bool leftHand);
  bool Side1OnLeft() const;

  Refills& refills_;
};

}  // namespace game
