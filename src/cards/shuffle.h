#pragma once
// The shuffle and the deck acceptance rule: the deck is put in a random order, then refused when the 32
// cards of the first deal hold no face-off or the Period card lies too near the top. Once per exercise it
// also draws the order of the in-game hints.
#include "board/match_part.h"
#include "shared/draws.h"

namespace game {

class Lineup;

struct DeckVerdict {
  bool noFaceOffDealt = false;     // none of the first 32 cards is a face-off
  bool periodCardTooNear = false;  // the Period card lies within the guard depth
  bool refused() const { return noFaceOffDealt || periodCardTooNear; }
};

// How deep from the top the Period card may not lie, for a draw of 1..14.
int GuardDepthOf(int draw);

// The verdict on a deck given as card numbers by position (order(1) is the top card).
DeckVerdict JudgeDeck(const Permutation& order, int guardDepth);

class Shuffle : public MatchPart {
 public:
  Shuffle(const MatchContext& m, Lineup& lineup) : MatchPart(m), lineup_(lineup) {}

  void ShuffleDeck();

 private:
  void DrawHintOrder();
  Lineup& lineup_;
};

}  // namespace game
