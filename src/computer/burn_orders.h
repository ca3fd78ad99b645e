#pragma once
// The common steps of every computer-played burn, after the burner's own rules: a scan of the hand by kind
// under the exercise's caps (kind by kind, or slot by slot), then three groups of kinds drawn at random,
// then any card. Each is a function of the hand, the counters and the chance generator and names the index
// 1..8 of the burn hand to burn, 0 for none; the burner carries the burn out.
#include <array>
#include <string>

#include "forms/chance.h"
#include "shared/match_state.h"

namespace game {

// The eight consecutive hand places a burner chooses from: the captain 9..16, side 2's team-mates 25..32,
// side 1's team-mates 17..24.
struct BurnHand {
  HandSlot first = 9;
  std::string excludedKey{};          // the burner's last burned key: the scans never choose it
  std::array<bool, 9> shielded{};     // indexes 1..8 the scans never choose (side 1's team-mates' keepers)
  std::array<bool, 9> alsoGroupA{};   // indexes 1..8 group A draws whatever their kind (side 1's duplicates)
  HandSlot slot(int index) const { return first + index - 1; }
};

// The kinds the scans may choose, in scan order.
inline constexpr std::array<const char*, 20> BurnKeyOrder{"FO",  "PSS", "BS", "CHK", "RCVR", "ITCP", "WS",
                                                          "OZ",  "TLP", "DS", "MP",  "ICG",  "OS",   "SLP",
                                                          "OOR", "BRK", "NZ", "DNZ", "DOZ",  "SCRS"};

// A kind the scans may burn now: in the order, and under its cap for this exercise.
bool KindBurnable(const MatchState& state, const CardKey& key);

// The kind groups by card code: 'A', 'B', 'C', or 0 for a code of no group.
char DiscardKindGroup(CardCode code);

int BurnByKind(const MatchState& state, const BurnHand& hand);
int BurnBySlot(const MatchState& state, const BurnHand& hand);

struct GroupBurn {
  int index = 0;                     // the index burned, 0 when every group failed
  std::array<int, 3> failures{};     // the failed draws of groups A, B, C
};
inline constexpr int GroupDraws = 30;
GroupBurn BurnByGroups(const MatchState& state, const BurnHand& hand, forms::Chance& chance);

// Any card but the Period card, drawn among the places that hold one; 0 when none does.
int BurnAtRandom(const MatchState& state, const BurnHand& hand, forms::Chance& chance);

}  // namespace game
