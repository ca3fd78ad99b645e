#pragma once
// The words of the rink's help: the tips the logo shows on the rink, the shuffle hints of the hint button
// before the first deal and its game hints after it. Texts depend on the way of playing (against the
// computer, or both hands on the two-sided board) and a few on the play's variant (1 or 2).
#include <string_view>

namespace game {

inline constexpr int TipCount = 28;
inline constexpr int ShuffleHintCount = 5;

// Tip 1..28.
std::string_view TipText(int tip, bool twoSided, int playVariant);
// The tip shown for a draw of 1..28: the draw, or, when it repeats the last tip, the next one of the
// table, tip 28 followed by tip 3.
int TipAfter(int draw, int lastTip);

// Shuffle hint 1..5.
std::string_view ShuffleHint(int n);
// How many game hints the way of playing has: 23 on the two-sided board, 22 against the computer.
int GameHintCount(bool twoSided);
// A game hint by its number; empty for a number without a text (0, or past the way of playing's count).
std::string_view GameHintText(int number, bool twoSided, int playVariant);
// The place of the next hint asked for after `index`: through the shuffle hints before the first deal,
// through the game hints after it, back to 1 past the last.
int NextHintIndex(int index, bool beforeDeal, bool twoSided);

}  // namespace game
