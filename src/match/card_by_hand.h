#pragma once
// Playing a card by hand: a double-click on a card of the hand in turn refuses it, showing the Next
// Options, or puts it down on the side's played pile, empties its slot for a new card and hands it to the
// tally of its side, which counts it for the turn and passes it to the rules engine. A double-click on
// the Period card opens its question.
#include "board/match_part.h"

namespace game {

class CardByHand : public MatchPart {
 public:
  using MatchPart::MatchPart;

  void imgIPyrCard_DblClick(int index);
  void Img1Human_DblClick(int index);
  void Img2Human_DblClick(int index);
  void TallyCardSide1();
  void TallyCardSide2();
  // "NON" to the Period card's question: the side goes on with its turn.
  void LblPeriodCardNo_Click();

 private:
  // One double-click; side 0 is the hand against the computer, 1 and 2 the two-sided hands.
  void PlayByHand(int side, int index);
  void OpenPeriodQuestion();
  void ShowStanding(int side);
  void ShowRefusal(int side, const forms::Image& card);
  void PutDownSide1(int side, int index);
  void PutDownSide2(int index);
  void ClearScoringMark(forms::Image& face, HandSlot slot);
  void Tally(bool side1);
};

}  // namespace game
