#include "computer/burn_orders.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

namespace game {

// DOZ has no cap (burnable until one is used) and TLP no counter at all.
bool KindBurnable(const MatchState& state, const CardKey& key) {
  const UsedKinds& u = state.Used;
  const DiscardCaps& c = state.Caps;
  if (key == "FO") return u.UsedFO < c.DiscardCapFO;
  if (key == "PSS") return u.UsedPSS < c.DiscardCapPSS;
  if (key == "BS") return u.UsedBS < c.DiscardCapBS;
  if (key == "CHK") return u.UsedCHK < c.DiscardCapCHK;
  if (key == "RCVR") return u.UsedRCVR < c.DiscardCapRCVR;
  if (key == "ITCP") return u.UsedITCP < c.DiscardCapITCP;
  if (key == "WS") return u.UsedWS < c.DiscardCapWS;
  if (key == "OZ") return u.UsedOZ < c.DiscardCapOZ;
  if (key == "TLP") return true;
  if (key == "DS") return u.UsedDS < c.DiscardCapDS;
  if (key == "MP") return u.UsedMP < c.DiscardCapMP;
  if (key == "ICG") return u.UsedICG < c.DiscardCapICG;
  if (key == "OS") return u.UsedOS < c.DiscardCapOS;
  if (key == "SLP") return u.UsedSLP < c.DiscardCapSLP;
  if (key == "OOR") return u.UsedOOR < c.DiscardCapOOR;
  if (key == "BRK") return u.UsedBRK < c.DiscardCapBRK;
  if (key == "NZ") return u.UsedNZ < c.DiscardCapNZ;
  if (key == "DNZ") return u.UsedDNZ < c.DiscardCapDNZ;
  if (key == "DOZ") return u.UsedDOZ == 0;
  if (key == "SCRS") return u.UsedSCRS < c.DiscardCapSCRS;
  return false;
}

namespace {

// A card the scans may take at this index: a burnable kind, not the excluded key, not kept back.
bool ScanMayTake(const MatchState& state, const BurnHand& hand, int index) {
  const HandSlot slot = hand.slot(index);
  if (state.HandCodes[slot] == EmptySlotMark || hand.shielded[static_cast<std::size_t>(index)]) return false;
  const CardKey& key = state.HandKeys[slot];
  return key != hand.excludedKey && KindBurnable(state, key);
}

// The kind groups the burns draw from, by card code; a Period card is marked in group B but never drawn.
using namespace kind;
constexpr std::array<CardCode, 5> GroupA{CHK, FO, ITCP, PSS, RCVR};
constexpr std::array<CardCode, 15> GroupB{BRK, DNZ, DOZ, HP, ICG, MN, MP, NZ, OS, PST, PRD, RBD, SVE, TLP, WA};
constexpr std::array<CardCode, 2> GroupC{DS, SCRS};
struct KindGroup {
  char group;
  std::span<const CardCode> codes;
};
constexpr std::array<KindGroup, 3> DiscardKindGroups{{{'A', GroupA}, {'B', GroupB}, {'C', GroupC}}};

}  // namespace

char DiscardKindGroup(CardCode code) {
  for (const KindGroup& g : DiscardKindGroups)
    if (std::find(g.codes.begin(), g.codes.end(), code) != g.codes.end()) return g.group;
  return 0;
}

int BurnByKind(const MatchState& state, const BurnHand& hand) {
  for (const char* key : BurnKeyOrder)
    for (int index = 1; index <= 8; ++index)
      if (state.HandKeys[hand.slot(index)] == key && ScanMayTake(state, hand, index)) return index;
  return 0;
}

int BurnBySlot(const MatchState& state, const BurnHand& hand) {
  for (int index = 1; index <= 8; ++index)
    if (ScanMayTake(state, hand, index)) return index;
  return 0;
}

// Each group draws an index until it hits one of its own, 30 misses at most; the Period card is marked in
// group B but never burned by it.
GroupBurn BurnByGroups(const MatchState& state, const BurnHand& hand, forms::Chance& chance) {
  GroupBurn result;
  constexpr std::array<char, 3> groups{'A', 'B', 'C'};
  for (std::size_t g = 0; g < groups.size(); ++g) {
    while (result.failures[g] < GroupDraws) {
      const int index = chance.uniform(8);
      const CardCode code = state.HandCodes[hand.slot(index)];
      const bool marked = DiscardKindGroup(code) == groups[g] ||
                          (groups[g] == 'A' && hand.alsoGroupA[static_cast<std::size_t>(index)]);
      if (marked && code != PeriodCardCode) {
        result.index = index;
        return result;
      }
      ++result.failures[g];
    }
  }
  return result;
}

int BurnAtRandom(const MatchState& state, const BurnHand& hand, forms::Chance& chance) {
  std::vector<int> held;
  for (int index = 1; index <= 8; ++index) {
    const CardCode code = state.HandCodes[hand.slot(index)];
    if (code != EmptySlotMark && code != PeriodCardCode) held.push_back(index);
  }
  if (held.empty()) return 0;
  return held[static_cast<std::size_t>(chance.uniform(static_cast<int>(held.size())) - 1)];
}

}  // namespace game
