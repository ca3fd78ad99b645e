#pragma once
// The line-up ratings: before the first deal, when the user shuffled for a star line-up, the eight cards
// the deal will give side 1 are rated in five categories of players and the assistant coach comments on
// them. In the two-human mode side 2's eight cards are rated too, out of sight, and a click on the sixth
// line shows one team's rating or the other's.
#include <array>
#include <string>

#include "board/match_part.h"

namespace game {

// The rating of eight deck cards, as a function of the deck alone.
struct LineupRating {
  std::array<int, 5> counts{};  // kinds present per category: DÉFENSE, OFFENSIVE, ROBUSTE, AILIERS, CENTRES
  std::array<int, 5> grades{};  // 1..5 per category
  std::array<std::string, 5> gradeTexts;  // "DÉFENSE Faible" .. per category
  int starred = 0;                        // the category shown first (the star line-up's), 0..4
  std::array<int, 5> lineCategory{};      // the category of each shown line, starred first
  std::array<std::string, 6> lines;       // the five category lines, then the sampling or toggle line
  std::string comment;                    // the assistant coach's comment
};

LineupRating RateHand(const OneBased<CardIndex, DeckSize>& deck, int firstPosition, StarLineWord starLine,
                      const std::string& teamName, const std::string& otherTeamName, bool humVsHum);

class Lineup : public MatchPart {
 public:
  using MatchPart::MatchPart;

  void Player1Deck();
  void Player2Deck();
  void Lbl5ChoixLineup_Click(int index);
  // The first deal forgets both ratings: the stored lines and the side the toggle shows next.
  void ClearStore();

 private:
  StoredRating Show(int firstPosition, const std::string& teamName, const std::string& otherTeamName);
  void ShowStoredRating(int side);
  void PlateLines();
};

}  // namespace game
