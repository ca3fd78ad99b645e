#pragma once
// The openings of a human side's turn: the prompt to take new cards, and the opening that marks the
// cards the side may play, shows its "JOUÉZ, " banner, gives it back its hand and the board, and offers
// the team-mate button. The openings run again after each card the side puts down, and then hand the card
// on to its sound.
#include "board/match_part.h"

namespace game {

// The kind a scoring card is burned as in the two-human mode: drawn among 13, 17, 20, 27 (a draw of 1..4)
// and 11, 40, 43 (a draw of 5, then 1..3) until it is none of the first ten options. After a bounded
// number of draws the first of the seven kinds outside the options is taken; 0 when all seven are options.
CardCode DrawSwapKind(const OneBased<CardCode, 16>& options);
inline constexpr int SwapKindDraws = 10;

class TurnOpenings : public MatchPart {
 public:
  using MatchPart::MatchPart;

  void PromptNewCardsSide1();
  void PromptNewCardsSide2();
  void OpenTurnSide1();
  void OpenTurnSide2();

 private:
  void RimHighlight(bool prompt);
  void ReplayOrFaceOffMark();
  void NewCardsButton();
  void PulseRestart(const forms::Label& banner);
  void SwapKindDraw();
  void ShowMateButton(TurnCode side);
};

}  // namespace game
