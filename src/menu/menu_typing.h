#pragma once
// The typing effect of the menu's row of entries: a hidden streak swings up and down under the title
// bar, and at fixed places of its swing the hovered entry gets the next letters of its own caption.
#include <optional>
#include <string>
#include <vector>

namespace game {

// The streak's way, as its word: "GoDOWN" (rising) or "GoUPnow" (falling).
inline constexpr const char* StreakRising = "GoDOWN";
inline constexpr const char* StreakFalling = "GoUPnow";

// One step of the streak: 20 twips its way, and the way turns at 1000 and at -120.
void StepStreak(int& pos, std::string& way);

// The entries of the row, by the label each retypes.
enum class RowEntry { PyrName, BckofCrdz, JeuInstr, IceChooze, CardTbl };

// The letters typed so far: every prefix of the text that does not end in a blank, in order.
std::vector<std::string> TypedPrefixes(const std::string& text);

struct TypedCaption {
  RowEntry entry;
  std::string caption;
};
// What the streak types at this place of its way for the hovered entry's text, if anything.
std::optional<TypedCaption> TypeAt(const std::string& item, const std::string& way, int pos);

}  // namespace game
