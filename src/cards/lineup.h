#pragma once
// The line-up ratings: before the first deal, when the user shuffled for a star line-up, the eight cards
// the deal will give side 1 are rated in five categories of players and the assistant coach comments on
// them. In the two-human mode side 2's eight cards are rated too, out of sight, and a click on the sixth
// line shows one team's rating or the other's.
#include <array>
#include <string>

#include "forms/types.h"

namespace game {

class HockeyRXForm;

class Lineup {
 public:
  explicit Lineup(HockeyRXForm& rink) : rink(rink) {}

  void Player1Deck();
  void Player2Deck();
  void Lbl5ChoixLineup_Click(int index);
  // The first deal forgets both ratings: the stored lines and the side the toggle shows next.
  void ClearStore();

 private:
  // One rated hand, ready to show.
  struct Rating {
    std::array<int, 5> counts{};  // DÉFENSE, OFFENSIVE, ROBUSTE, AILIERS, CENTRES
    std::array<std::string, 7> lines;  // 1..5 the category lines, starred first; 6 the sampling text
    std::array<forms::Color, 6> colours{};
    std::string comment;
  };
  // Rates the cards at deck positions first..first+7 for a side's team.
  Rating RateHand(int firstPosition, const std::string& teamName, const std::string& otherTeamName);
  void ShowStoredRating(int side);
  HockeyRXForm& rink;
  int nextShownSide_ = 0;  // the side whose rating the next click shows: 1, 2, or 0 for none
};

}  // namespace game
