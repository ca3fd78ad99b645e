#pragma once
// The four computer teams' habits: when each plays its Period card, and in which order it prefers the card
// kinds a situation allows. The per-team step of the captain's and the team-mates' follow-ups reads them.
#include <array>
#include <span>
#include <string_view>

#include "shared/match_state.h"

namespace game {

// The computer team by its name; any other name has no habits of its own.
enum class ComputerTeam { None, EtourdisInfame, VorqsJouteurs, RailleursRuse, Essoreurs };
ComputerTeam TeamOfName(std::string_view name);

// The hand a follow-up works on: the captain's (slots 9..16) or its team-mates' (slots 25..32).
enum class PrefHand { Captain, Mates };

// The penalty card in a preference order: the penalty card at the penalty index, whatever its kind.
inline constexpr CardCode PenaltyPick = kind::PenaltyRow;

// What the Period card's rule reads.
struct PeriodRuleInputs {
  bool home = false;  // the computer team is the home team
  int compDiscards = 0;
  int cardsDrawn = 0;
  int plyrScore = 0;
  int compScore = 0;
};
bool PeriodCardRule(ComputerTeam team, int matchStyle, const PeriodRuleInputs& in);

// The kinds in the team's order of preference; empty for a team without habits.
std::span<const CardCode> TeamPrefOrder(ComputerTeam team, int matchStyle, PrefHand hand);

// What a follow-up found of the kinds it looks at in its hand: whether each is available (among the Next
// Options and held, less what the follow-up took away), and the index (slot - 8 or slot - 24) of the highest
// slot holding it; the penalty card under PenaltyPick.
struct HandLook {
  std::array<bool, 44> available{};
  std::array<int, 44> index{};
  int periodIndex = 0;  // the Period card held, 0: none
  bool has(CardCode kind) const { return available[static_cast<std::size_t>(kind)]; }
  int at(CardCode kind) const { return index[static_cast<std::size_t>(kind)]; }
  void drop(CardCode kind) { available[static_cast<std::size_t>(kind)] = false; }
};

// The per-team step: the Period card, or the index of the preferred available kind, or nothing.
struct TeamChoice {
  bool periodCard = false;
  int index = 0;  // 1..8 in the hand worked on; 0: none
};
struct TeamContext {
  ComputerTeam team = ComputerTeam::None;
  bool home = false;
};
TeamChoice TeamStep(const MatchState& state, const TeamContext& context, PrefHand hand, const HandLook& look);

}  // namespace game
