#pragma once
// The computer side's burns: its captain's (places 9..16) and its team-mates' (25..32). Each chooses its
// card by ChooseCompBurn, empties the place and shows the card on the discard pile; against the user the
// card lands there after a short delay (the tick of TmrHmnsBlnk finishes the burn), on the two-sided board
// the captain's burn goes on as a person's "OUI" does and the team-mates' goes to the play clock at once.
#include "board/match_part.h"
#include "computer/burn_choice.h"

namespace game {

class CompBurns final : public MatchPart {
 public:
  using MatchPart::MatchPart;

  void CompDiscard();
  void CompMateDiscard();

 private:
  // The start of every computer burn and its choice.
  CompBurn Start(bool mates);
  void HandBack();
  void ShowAgainstTheUser(int index, HandSlot slot);
};

}  // namespace game
