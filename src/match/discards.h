#pragma once
// Burning a card: a right press on a card of the hand in turn, before any card of the turn, opens the
// discard question with the card's picture; "OUI" puts the card on the discard pile, empties its place
// for a new card and moves the turn on through the discard's clock tick, "NON" puts it back. Side 2's
// burn on the two-sided board (a person's, or the computer's in "COMvsCOM") is DiscardSide2.
#include "board/match_part.h"

namespace game {

class Discards : public MatchPart {
 public:
  using MatchPart::MatchPart;

  void imgIPyrCard_MouseDown(int index, int button);
  void Img1Human_MouseDown(int index, int button);
  void Img2Human_MouseDown(int index, int button);
  void LblDiscardYs_Click();
  void LblDiscardNo_Click();
  void DiscardSide2();

 private:
  // One press; side 0 is the hand against the computer, 1 and 2 the two-sided hands.
  void Press(int side, int index, int button);
  // The right press; false when it is not the side's turn and nothing more happens.
  bool RightPress(int side, int index);
  void OpenQuestion(int side, int index);
  void RefuseBurn(int side);
  // The burned card goes from the question's picture to the discard pile.
  void ToThePile();
  // A scoring card of the two-human mode is burned as the kind the turn opening drew for it.
  void SwapScoringCard(forms::Image& face, HandSlot slot);
};

}  // namespace game
