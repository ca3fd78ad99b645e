/*
 * Drives the menu's typing streak. StepStreak moves a position 20 twips each call and turns its
 * way at the ends. TypeAt finds the table rows for the hovered text and way, measures how far the
 * streak has gone past each row's first place, and turns every 60 twips of that distance into the
 * next prefix from TypedPrefixes.
 */
#include "menu/menu_typing.h"

#include <array>
#include <string_view>

#include "forms/text.h"

namespace game {

namespace {

constexpr int StreakStep = 20;
constexpr int StreakTop = 1000;
constexpr int StreakBottom = -120;
// Three steps of 20 twips make one spacing, so a letter appears every third step.
constexpr int LetterSpacing = 60;  // one letter every third step

struct TypingRow {
  std::string_view item;
  RowEntry entry;
  std::string_view way;
  int first;  // where the first letter is typed; the others follow 60 twips apart along the way
};
// "NOM ÉQUIPES" has a row for each way, so it types while rising and while falling; the other
// texts type on one way only.
constexpr std::array<TypingRow, 6> TypingRows{{
    {"NOM ÉQUIPES", RowEntry::PyrName, StreakRising, 60},
    {"NOM ÉQUIPES", RowEntry::PyrName, StreakFalling, 600},
    {"Dos de Cartes", RowEntry::BckofCrdz, StreakFalling, 660},
    {"Instructions", RowEntry::JeuInstr, StreakRising, 0},
    {"Patinoire Choix", RowEntry::IceChooze, StreakFalling, 780},
    {"Liste de Cartes", RowEntry::CardTbl, StreakRising, 0},
}};

}  // namespace

void StepStreak(int& pos, std::string& way) {
  if (way == StreakRising) pos += StreakStep;
  else if (way == StreakFalling) pos -= StreakStep;
  // Example: rising at 980 steps to 1000 and turns falling, so the next call gives 980. A way word
  // that is neither leaves pos as it is, but the turn test still runs.
  if (pos >= StreakTop) way = StreakFalling;
  else if (pos <= StreakBottom) way = StreakRising;
}

std::vector<std::string> TypedPrefixes(const std::string& text) {
  std::vector<std::string> prefixes;
  // Counted in code points, so É is one letter and not two UTF-8 bytes.
  const std::u32string letters = forms::toUtf32(text);
  for (std::size_t n = 1; n <= letters.size(); ++n)
    if (letters[n - 1] != U' ') prefixes.push_back(forms::toUtf8(letters.substr(0, n)));
  return prefixes;
}

std::optional<TypedCaption> TypeAt(const std::string& item, const std::string& way, int pos) {
  for (const TypingRow& row : TypingRows) {
    if (row.item != item || row.way != way) continue;
    // Example: the falling row at 600 with pos 480 gives along 120, so k is 2 and the caption
    // "NOM"; the rising row at 60 with pos 240 gives k 3 and "NOM É".
    const int along = way == StreakRising ? pos - row.first : row.first - pos;
    if (along < 0 || along % LetterSpacing != 0) continue;
    const std::vector<std::string> prefixes = TypedPrefixes(item);
    const auto k = static_cast<std::size_t>(along / LetterSpacing);
    // Past the last prefix the loop tries the next rows, and with none left the answer is nothing.
    if (k < prefixes.size()) return TypedCaption{row.entry, prefixes[k]};
  }
  return std::nullopt;
}

}  // namespace game
