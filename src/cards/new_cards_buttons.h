#pragma once
// The two ways a human side asks for its new cards, " CARTES NEUVES" and a click on the pack: each accepts
// the request, which goes to the refill against the computer and to the slide of the two-sided board, or
// refuses it, with a message where the side would wonder why.
#include "board/match_part.h"

namespace game {

class Refills;
class TwoSidedSlides;

class NewCardsButtons : public MatchPart {
 public:
  NewCardsButtons(const MatchContext& m, Refills& refills, TwoSidedSlides& slides)
      : MatchPart(m), refills_(refills), slides_(slides) {}

  void LblNewCards_Click();
  void imgPack_Click();

 private:
  void Refuse(const std::string& message, bool blue = true);
  void ShowNextOptionsBelowScoreboard();
  void RestartMessageTimer();
  bool ClockAtStart() const;

  Refills& refills_;
  TwoSidedSlides& slides_;
};

}  // namespace game
