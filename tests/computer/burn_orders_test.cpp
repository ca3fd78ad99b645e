// The common burn steps: the scan order with its caps, the kind groups, the group draws with their failure
// counters and the last resort, typed from the game's tables.
#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "computer/burn_orders.h"
#include "computer/comp_state.h"
#include "shared/card_table.h"

namespace {

using namespace game;

// Cards of a burn hand by index, by key.
void Put(MatchState& s, const BurnHand& hand, const std::vector<std::pair<int, const char*>>& cards) {
  for (const auto& [index, key] : cards) {
    s.HandKeys[hand.slot(index)] = key;
    s.HandCodes[hand.slot(index)] = CardCodeOfKey(key);
  }
}

// Every capped kind under its cap of 1, nothing used yet.
MatchState OpenCaps() {
  MatchState s = comptest::CompState();
  DiscardCaps& c = s.Caps;
  for (int* cap : {&c.DiscardCapFO, &c.DiscardCapPSS, &c.DiscardCapCHK, &c.DiscardCapRCVR, &c.DiscardCapITCP,
                   &c.DiscardCapDS, &c.DiscardCapOOR, &c.DiscardCapMP, &c.DiscardCapBS, &c.DiscardCapOZ,
                   &c.DiscardCapWS, &c.DiscardCapSLP, &c.DiscardCapSCRS, &c.DiscardCapICG, &c.DiscardCapOS,
                   &c.DiscardCapNZ, &c.DiscardCapBRK, &c.DiscardCapDNZ})
    *cap = 1;
  return s;
}

struct KeyRow {
  int order;
  const char* key;
  CardCode code;
  int UsedKinds::*used;  // nullptr: no counter is read
  int DiscardCaps::*cap;  // nullptr: no cap, burnable while nothing of the kind is used
};
const KeyRow KeyRows[] = {
    {1, "FO", 17, &UsedKinds::UsedFO, &DiscardCaps::DiscardCapFO},
    {2, "PSS", 27, &UsedKinds::UsedPSS, &DiscardCaps::DiscardCapPSS},
    {3, "BS", 11, &UsedKinds::UsedBS, &DiscardCaps::DiscardCapBS},
    {4, "CHK", 13, &UsedKinds::UsedCHK, &DiscardCaps::DiscardCapCHK},
    {5, "RCVR", 37, &UsedKinds::UsedRCVR, &DiscardCaps::DiscardCapRCVR},
    {6, "ITCP", 20, &UsedKinds::UsedITCP, &DiscardCaps::DiscardCapITCP},
    {7, "WS", 43, &UsedKinds::UsedWS, &DiscardCaps::DiscardCapWS},
    {8, "OZ", 24, &UsedKinds::UsedOZ, &DiscardCaps::DiscardCapOZ},
    {9, "TLP", 41, nullptr, nullptr},
    {10, "DS", 14, &UsedKinds::UsedDS, &DiscardCaps::DiscardCapDS},
    {11, "MP", 22, &UsedKinds::UsedMP, &DiscardCaps::DiscardCapMP},
    {12, "ICG", 19, &UsedKinds::UsedICG, &DiscardCaps::DiscardCapICG},
    {13, "OS", 25, &UsedKinds::UsedOS, &DiscardCaps::DiscardCapOS},
    {14, "SLP", 40, &UsedKinds::UsedSLP, &DiscardCaps::DiscardCapSLP},
    {15, "OOR", 26, &UsedKinds::UsedOOR, &DiscardCaps::DiscardCapOOR},
    {16, "BRK", 12, &UsedKinds::UsedBRK, &DiscardCaps::DiscardCapBRK},
    {17, "NZ", 23, &UsedKinds::UsedNZ, &DiscardCaps::DiscardCapNZ},
    {18, "DNZ", 15, &UsedKinds::UsedDNZ, &DiscardCaps::DiscardCapDNZ},
    {19, "DOZ", 16, &UsedKinds::UsedDOZ, nullptr},
    {20, "SCRS", 39, &UsedKinds::UsedSCRS, &DiscardCaps::DiscardCapSCRS},
};

TEST(BurnOrders, KeyOrderAndCaps) {
  ASSERT_EQ(std::size(KeyRows), BurnKeyOrder.size());
  for (const KeyRow& row : KeyRows) {
    SCOPED_TRACE(row.key);
    EXPECT_EQ(std::string(BurnKeyOrder[static_cast<std::size_t>(row.order - 1)]), row.key);
    EXPECT_EQ(CardCodeOfKey(row.key), row.code);
    MatchState s = OpenCaps();
    if (row.cap) {
      s.Caps.*row.cap = 3;
      s.Used.*row.used = 2;
      EXPECT_TRUE(KindBurnable(s, row.key));
      s.Used.*row.used = 3;
      EXPECT_FALSE(KindBurnable(s, row.key)) << "at its cap";
    } else if (row.used) {
      s.Used.*row.used = 0;
      EXPECT_TRUE(KindBurnable(s, row.key));
      s.Used.*row.used = 1;
      EXPECT_FALSE(KindBurnable(s, row.key)) << "one used";
    } else {
      s.Caps = DiscardCaps{};
      s.Used.UsedTLP = 50;
      EXPECT_TRUE(KindBurnable(s, row.key));
    }
  }
  for (const char* key : {"HP", "MN", "PST", "PRD", "RBD", "SVE", "WA", "PTYCC", "PTYTRP"})
    EXPECT_FALSE(KindBurnable(OpenCaps(), key)) << key;
}

// Each kind of the order put behind the next one in the hand still goes first.
TEST(BurnOrders, ByKindFollowsTheOrderByIndexWithinAKind) {
  const BurnHand hand{.first = 25};
  for (std::size_t n = 0; n + 1 < BurnKeyOrder.size(); ++n) {
    MatchState s = OpenCaps();
    Put(s, hand, {{1, BurnKeyOrder[n + 1]}, {8, BurnKeyOrder[n]}});
    EXPECT_EQ(BurnByKind(s, hand), 8) << BurnKeyOrder[n];
    EXPECT_EQ(BurnBySlot(s, hand), 1) << BurnKeyOrder[n];
  }
  MatchState s = OpenCaps();
  Put(s, hand, {{6, "FO"}, {3, "FO"}});
  EXPECT_EQ(BurnByKind(s, hand), 3);
}

TEST(BurnOrders, ScansPassOverCapsExcludedKeyAndKeptCards) {
  BurnHand hand{.first = 9};
  MatchState s = OpenCaps();
  // PSS at 5 and FO at 7: the slot scan takes the lower index, the kind scan FO.
  Put(s, hand, {{5, "PSS"}, {7, "FO"}});
  EXPECT_EQ(BurnBySlot(s, hand), 5);
  EXPECT_EQ(BurnByKind(s, hand), 7);
  // FO at its cap goes by.
  s.Used.UsedFO = s.Caps.DiscardCapFO;
  EXPECT_EQ(BurnByKind(s, hand), 5);
  // The excluded key goes by, and so does a kept card.
  hand.excludedKey = "PSS";
  EXPECT_EQ(BurnByKind(s, hand), 0);
  EXPECT_EQ(BurnBySlot(s, hand), 0);
  hand.excludedKey = "na";
  hand.shielded[5] = true;
  EXPECT_EQ(BurnBySlot(s, hand), 0);

  // Two cards of the excluded key and nothing else the scans take.
  MatchState t = OpenCaps();
  const BurnHand mates{.first = 17, .excludedKey = "CHK"};
  Put(t, mates, {{2, "CHK"}, {4, "CHK"}, {6, "HP"}, {8, "PRD"}});
  EXPECT_EQ(BurnByKind(t, mates), 0);
  EXPECT_EQ(BurnBySlot(t, mates), 0);

  // DOZ only while none is used; TLP always; the Period card and penalty cards never.
  MatchState u = OpenCaps();
  u.Caps = DiscardCaps{};
  Put(u, hand, {{1, "PRD"}, {2, "PTYCC"}, {3, "DOZ"}, {4, "TLP"}});
  EXPECT_EQ(BurnBySlot(u, hand), 3);
  u.Used.UsedDOZ = 1;
  EXPECT_EQ(BurnBySlot(u, hand), 4);
  EXPECT_EQ(BurnByKind(u, hand), 4);
}

TEST(BurnOrders, KindGroups) {
  const std::pair<CardCode, char> rows[] = {
      {11, 0},   {12, 'B'}, {13, 'A'}, {14, 'C'}, {15, 'B'}, {16, 'B'}, {17, 'A'}, {18, 'B'}, {19, 'B'},
      {20, 'A'}, {21, 'B'}, {22, 'B'}, {23, 'B'}, {24, 0},   {25, 'B'}, {26, 0},   {27, 'A'}, {28, 'B'},
      {29, 0},   {30, 0},   {31, 0},   {32, 0},   {33, 0},   {34, 0},   {35, 'B'}, {36, 'B'}, {37, 'A'},
      {38, 'B'}, {39, 'C'}, {40, 0},   {41, 'B'}, {42, 'B'}, {43, 0},   {66, 0},
  };
  for (const auto& [code, group] : rows) EXPECT_EQ(DiscardKindGroup(code), group) << code;
}

// Runs of scripted draws: (how many, value).
std::vector<int> Draws(std::initializer_list<std::pair<int, int>> runs) {
  std::vector<int> draws;
  for (const auto& [count, value] : runs) draws.insert(draws.end(), static_cast<std::size_t>(count), value);
  return draws;
}

// The draws of each group: a hit ends the burn, 30 misses hand on to the next group.
TEST(BurnOrders, GroupDrawsAndTheirFailures) {
  struct Row {
    const char* name;
    std::vector<std::pair<int, const char*>> cards;
    std::vector<int> draws;  // scripted draws 1..8
    int index;
    std::array<int, 3> failures;
  };
  const Row rows[] = {
      {"group A on its first draw", {{1, "BS"}, {4, "RCVR"}, {6, "NZ"}}, Draws({{1, 4}}), 4, {0, 0, 0}},
      {"group A after misses", {{1, "BS"}, {4, "CHK"}, {6, "NZ"}}, Draws({{1, 6}, {1, 1}, {1, 8}, {1, 4}}), 4,
       {3, 0, 0}},
      {"group B once A has failed 30 times", {{3, "WA"}, {5, "WS"}}, Draws({{30, 1}, {1, 5}, {1, 2}, {1, 3}}), 3,
       {30, 2, 0}},
      {"the Period card is never drawn by group B", {{2, "PRD"}, {6, "SCRS"}}, Draws({{30, 1}, {30, 2}, {1, 6}}),
       6, {30, 30, 0}},
      {"every group fails", {{1, "BS"}, {2, "OZ"}, {3, "PTYCC"}, {4, "PRD"}}, Draws({{30, 1}, {30, 4}, {30, 2}}),
       0, {30, 30, 30}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    MatchState s = OpenCaps();
    const BurnHand hand{.first = 17};
    Put(s, hand, row.cards);
    forms::ScriptedChance chance;
    for (int d : row.draws) chance.push(d, 8);
    const GroupBurn burn = BurnByGroups(s, hand, chance);
    EXPECT_EQ(burn.index, row.index);
    EXPECT_EQ(burn.failures, row.failures);
    EXPECT_TRUE(chance.mismatches().empty());
    EXPECT_FALSE(chance.pending());
  }
}

// The groups and the last resort do not look at the caps, the excluded key or the kept cards.
TEST(BurnOrders, GroupsAndLastResortTakeWhatTheScansLeave) {
  MatchState s = OpenCaps();
  BurnHand hand{.first = 9, .excludedKey = "FO"};
  hand.shielded[2] = true;
  Put(s, hand, {{2, "FO"}});
  s.Used.UsedFO = s.Caps.DiscardCapFO;
  EXPECT_EQ(BurnBySlot(s, hand), 0);
  forms::ScriptedChance chance;
  chance.push(2, 8);
  EXPECT_EQ(BurnByGroups(s, hand, chance).index, 2);
  chance.push(1, 1);
  EXPECT_EQ(BurnAtRandom(s, hand, chance), 2);
}

// Any card but the Period card, never an empty place; with none, nothing is burned.
TEST(BurnOrders, LastResortDrawsAmongHeldCards) {
  MatchState s = OpenCaps();
  const BurnHand hand{.first = 25};
  Put(s, hand, {{2, "PTYCC"}, {5, "PRD"}, {7, "WS"}});
  for (auto [draw, index] : {std::pair{1, 2}, std::pair{2, 7}}) {
    forms::ScriptedChance chance;
    chance.push(draw, 2);
    EXPECT_EQ(BurnAtRandom(s, hand, chance), index);
    EXPECT_TRUE(chance.mismatches().empty());
  }
  MatchState t = OpenCaps();
  Put(t, hand, {{5, "PRD"}});
  forms::ScriptedChance chance;
  EXPECT_EQ(BurnAtRandom(t, hand, chance), 0);
  EXPECT_TRUE(chance.log().empty());
}

}  // namespace
