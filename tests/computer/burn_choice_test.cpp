// Which card the computer-played hands burn: the computer's captain and team-mates by their own rules
// (penalty cards, cards held three times, the teams' duplicates, the zone) and side 1's team-mates (the
// cards they could use kept back, duplicates, the scan drawn), before the common steps.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "computer/burn_choice.h"
#include "computer/comp_state.h"
#include "shared/card_table.h"

namespace {

using namespace game;

const BurnHand Captain{.first = 9};
const BurnHand Mates2{.first = 25};
const BurnHand Mates1{.first = 17};

void Put(MatchState& s, const BurnHand& hand, const std::vector<std::pair<int, const char*>>& cards) {
  for (const auto& [index, key] : cards) {
    s.HandKeys[hand.slot(index)] = key;
    s.HandCodes[hand.slot(index)] = CardCodeOfKey(key);
  }
}

MatchState Burner(int style = 1) {
  MatchState s = comptest::CompState();
  s.MatchStyle = style;
  s.SideLayout = style == 1 ? SideLayoutWord::ODD : SideLayoutWord::EVEN;
  s.CompLastDiscard = "na";
  s.Caps.DiscardCapFO = s.Caps.DiscardCapPSS = s.Caps.DiscardCapBS = s.Caps.DiscardCapCHK = 2;
  s.Caps.DiscardCapWS = s.Caps.DiscardCapITCP = 2;
  return s;
}

TEST(CompBurnChoice, PenaltyCards) {
  struct Row {
    const char* team;
    int style;
    std::vector<std::pair<int, const char*>> cards;
    int index;
  };
  const Row rows[] = {
      {"Essoreurs", 1, {{3, "PTYTRP"}, {6, "PTYCC"}, {8, "BS"}}, 8},
      {"Essoreurs", 2, {{3, "PTYTRP"}, {6, "PTYCC"}, {8, "BS"}}, 3},
      {"Railleurs Rusé", 2, {{3, "PTYCC"}, {6, "PTYTRP"}, {8, "BS"}}, 6},
      {"Railleurs Rusé", 1, {{3, "PTYCC"}, {6, "PTYTRP"}, {8, "BS"}}, 8},
      {"Étourdis Infâme", 1, {{3, "PTYCC"}, {6, "PTYTRP"}, {8, "BS"}}, 6},
      {"Vorqs Jouteurs", 1, {{3, "PTYCC"}, {6, "PTYHK"}, {8, "BS"}}, 6},
      {"Vorqs Jouteurs", 2, {{3, "PTYCC"}, {6, "PTYHK"}, {8, "BS"}}, 8},
      {"ÉQUIPE DEUX", 1, {{1, "PTYELB"}, {4, "PTYRGH"}, {7, "PTYINT"}}, 4},
      {"Essoreurs", 1, {{1, "PTYELB"}, {4, "PTYCC"}, {7, "PTYINT"}, {8, "FO"}, {2, "FO"}, {5, "FO"}}, 7},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.team) + " " + std::to_string(row.style));
    MatchState s = Burner(row.style);
    s.PuckZone = PuckZoneWord::NEUTzone;
    s.TeamBurnStyle = BurnStyle::ONEway;
    Put(s, Captain, row.cards);
    forms::ScriptedChance chance;
    chance.push(2, 8);  // the zone rule stays unarmed
    EXPECT_EQ(ChooseCompBurn(s, row.team, {}, chance).index, row.index);
  }
}

TEST(CompBurnChoice, TriplesAndDuplicates) {
  // Three FO at 2, 4 and 7 go at once, whatever the caps and the last burned key.
  MatchState s = Burner();
  s.CompLastDiscard = "FO";
  s.Used.UsedFO = s.Caps.DiscardCapFO;
  Put(s, Captain, {{1, "BS"}, {2, "FO"}, {3, "CHK"}, {4, "FO"}, {7, "FO"}});
  forms::ScriptedChance chance;
  CompBurn burn = ChooseCompBurn(s, "Essoreurs", {}, chance);
  EXPECT_EQ(burn.index, 2);
  EXPECT_EQ(burn.lastDiscard, "FO");
  EXPECT_TRUE(chance.log().empty());

  // CHK pair at 1 and 3, PSS pair at 2 and 6: "Railleurs Rusé" gives up CHK under "ODD" only.
  for (auto [style, index] : {std::pair{1, 1}, std::pair{2, 2}}) {
    MatchState t = Burner(style);
    Put(t, Captain, {{1, "CHK"}, {2, "PSS"}, {3, "CHK"}, {6, "PSS"}});
    const CompBurn b = ChooseCompBurn(t, "Railleurs Rusé", {}, chance);
    EXPECT_EQ(b.index, index) << style;
    EXPECT_EQ(b.lastDiscard, "na");
  }

  // A FO pair of the last burned key and a RCVR pair are left to the later steps: here the slot scan.
  MatchState u = Burner();
  u.CompLastDiscard = "FO";
  u.PuckZone = PuckZoneWord::NEUTzone;
  u.TeamBurnStyle = BurnStyle::ONEway;
  Put(u, Captain, {{1, "FO"}, {2, "RCVR"}, {3, "BS"}, {5, "FO"}, {6, "RCVR"}});
  chance.push(2, 8);
  EXPECT_EQ(ChooseCompBurn(u, "Essoreurs", {}, chance).index, 3);
}

// The captain's zone rule: armed on 1, 4, 6, 8; it burns the first drawn card its zone does not keep.
TEST(CompBurnChoice, ZoneRule) {
  struct Row {
    const char* name;
    PuckZoneWord zone;
    std::vector<int> draws;
    int index;
  };
  const Row rows[] = {
      {"attacking zone keeps BS and CHK", comptest::Attacking, {1, 1, 3, 2}, 2},
      {"defending zone keeps CHK", comptest::Defending, {4, 3, 2}, 2},
      {"unarmed: group A decides", comptest::Attacking, {2, 1, 3}, 3},
      {"neutral zone: group A decides", PuckZoneWord::NEUTzone, {6, 1, 3}, 3},
      {"an empty place is a miss, the Period card is burned", comptest::Attacking, {8, 6, 5}, 5},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    MatchState s = Burner();
    s.Caps = DiscardCaps{};
    s.PuckZone = row.zone;
    Put(s, Captain, {{1, "BS"}, {2, "FO"}, {3, "CHK"}, {5, "PRD"}});
    forms::ScriptedChance chance;
    for (int d : row.draws) chance.push(d, 8);
    EXPECT_EQ(ChooseCompBurn(s, "Essoreurs", {}, chance).index, row.index);
    EXPECT_FALSE(chance.pending());
    EXPECT_TRUE(chance.mismatches().empty());
  }
  // Every card kept: the rule draws nothing more.
  MatchState s = Burner();
  s.PuckZone = comptest::Attacking;
  Put(s, Captain, {{1, "BS"}, {2, "CHK"}, {3, "DS"}, {4, "PSS"}, {5, "RCVR"}, {6, "SCRS"}, {7, "SLP"}, {8, "WS"}});
  s.TeamBurnStyle = BurnStyle::ONEway;
  forms::ScriptedChance chance;
  chance.push(1, 8);
  EXPECT_EQ(ChooseCompBurn(s, "Essoreurs", {}, chance).index, 1);
  EXPECT_EQ(chance.log().size(), 1u);
}

TEST(CompBurnChoice, BurnStyleAndScans) {
  for (auto [draw, style] : {std::pair{1, BurnStyle::TWOways}, std::pair{2, BurnStyle::TWOways},
                             std::pair{3, BurnStyle::ONEway}, std::pair{4, BurnStyle::ONEway},
                             std::pair{5, BurnStyle::TWOways}, std::pair{6, BurnStyle::ONEway},
                             std::pair{7, BurnStyle::ONEway}, std::pair{8, BurnStyle::TWOways}}) {
    MatchState s = Burner();
    s.DiscardStyle = BurnStyle::AlterWays;
    s.TurnSide = TurnCode::PlyrTurn;
    Put(s, Captain, {{1, "FO"}});
    forms::ScriptedChance chance;
    chance.push(draw, 8);
    const CompBurn burn = ChooseCompBurn(s, "Essoreurs", {}, chance);
    EXPECT_EQ(burn.teamStyle, style) << draw;
    EXPECT_EQ(burn.index, 0) << "nothing burned in the user's turn";
  }
  struct Row {
    int style;
    BurnStyle burnStyle;
    int index;
  };
  for (const Row& row : {Row{1, BurnStyle::TWOways, 7}, Row{2, BurnStyle::TWOways, 5}, Row{1, BurnStyle::ONEway, 5},
                         Row{2, BurnStyle::ONEway, 5}}) {
    MatchState s = Burner(row.style);
    s.TeamBurnStyle = row.burnStyle;
    Put(s, Mates2, {{5, "PSS"}, {7, "FO"}});
    forms::ScriptedChance chance;
    EXPECT_EQ(ChooseCompBurn(s, "Essoreurs", {.mates = true}, chance).index, row.index);
    EXPECT_TRUE(chance.log().empty()) << "the team-mates have no zone rule";
  }
}

TEST(CompBurnChoice, UnplayableDrawAndLastResort) {
  MatchState s = Burner();
  s.Caps = DiscardCaps{};
  s.PuckZone = PuckZoneWord::NEUTzone;
  comptest::Offer(s, {11});
  Put(s, Mates2, {{1, "BS"}, {3, "PRD"}, {6, "OZ"}});
  forms::ScriptedChance chance;
  chance.push({2, 1, 6});  // empty, on offer, then a card that cannot be played
  EXPECT_EQ(ChooseCompBurn(s, "Essoreurs", {.mates = true, .unplayableStep = true}, chance).index, 6);
  forms::ScriptedChance period;
  period.push({8, 3});  // empty, then the Period card, which cannot be played either
  EXPECT_EQ(ChooseCompBurn(s, "Essoreurs", {.mates = true, .unplayableStep = true}, period).index, 3);
  EXPECT_FALSE(period.pending());

  // BS and OZ in no group, the Period card never: 90 group draws, then any held card but the Period card.
  forms::ScriptedChance groups;
  for (int n = 0; n < 90; ++n) groups.push(3, 8);
  groups.push(2, 2);
  const CompBurn last = ChooseCompBurn(s, "Essoreurs", {.mates = true}, groups);
  EXPECT_EQ(last.index, 6);
  EXPECT_TRUE(last.lastResort);
  EXPECT_TRUE(groups.mismatches().empty());
}

TEST(CompBurnChoice, ShowDelayAgainstTheUser) {
  const int novice[] = {1500, 1000, 2000, 1500, 1000, 2000, 1500, 1000, 2000};
  const int brisk[] = {1000, 700, 1200, 1000, 700, 1200, 1000, 700, 1200};
  for (int d = 1; d <= 9; ++d) {
    forms::ScriptedChance chance;
    chance.push({d, d});
    EXPECT_EQ(BurnShowDelay(true, chance), novice[d - 1]) << d;
    EXPECT_EQ(BurnShowDelay(false, chance), brisk[d - 1]) << d;
  }
}

// A random order of 1..4, then a draw: on its first two values the scan goes slot by slot.
void ScanDraw(forms::ScriptedChance& chance, bool bySlot) { chance.push({2, 4, 1, 3, bySlot ? 4 : 1}); }

TEST(MateBurnChoice, KeptCardsTriplesAndDuplicates) {
  // Everything on offer while standing down: one card drawn loses its protection and the scan takes it.
  MatchState s = Burner();
  Put(s, Mates1, {{1, "FO"}, {2, "PSS"}, {3, "BS"}, {4, "CHK"}, {5, "RCVR"}, {6, "ITCP"}, {7, "WS"}, {8, "OZ"}});
  comptest::Offer(s, {17, 27, 11, 13, 37, 20, 43, 24});
  s.Caps.DiscardCapRCVR = s.Caps.DiscardCapOZ = 1;
  forms::ScriptedChance chance;
  chance.push(5, 8);
  ScanDraw(chance, true);
  MateBurn burn = ChooseMateBurn(s, {.takeItEasy = true}, chance);
  EXPECT_EQ(burn.slot, 21);
  EXPECT_EQ(burn.scan, BurnScanWord::FirstWays);

  // Three PSS at 18, 20, 23: 18 goes at once, though PSS was burned last and is at its cap.
  MatchState t = Burner();
  t.MateLastDiscard = "PSS";
  t.Used.UsedPSS = t.Caps.DiscardCapPSS;
  Put(t, Mates1, {{2, "PSS"}, {4, "PSS"}, {7, "PSS"}});
  burn = ChooseMateBurn(t, {}, chance);
  EXPECT_EQ(burn.slot, 18);
  EXPECT_EQ(burn.lastDiscard, "PSS");

  // FO pair at 17 and 21 kept back, CHK pair at 19 and 22: 19 goes.
  MatchState u = Burner();
  Put(u, Mates1, {{1, "FO"}, {3, "CHK"}, {5, "FO"}, {6, "CHK"}});
  comptest::Offer(u, {17});
  burn = ChooseMateBurn(u, {.takeItEasy = true}, chance);
  EXPECT_EQ(burn.slot, 19);
  EXPECT_EQ(burn.lastDiscard, "CHK");
}

// Kept as the game has it: a duplicate kept back still counts in group A's draw, whatever its kind.
TEST(MateBurnChoice, KeptDuplicateFallsToGroupA) {
  MatchState s = Burner();
  Put(s, Mates1, {{1, "DS"}, {5, "DS"}});
  comptest::Offer(s, {14});
  s.Caps.DiscardCapDS = 3;
  forms::ScriptedChance chance;
  ScanDraw(chance, false);
  chance.push(1, 8);
  const MateBurn burn = ChooseMateBurn(s, {.twoSided = true}, chance);
  EXPECT_EQ(burn.slot, 17);
  EXPECT_EQ(burn.scan, BurnScanWord::CardWays);
  EXPECT_TRUE(chance.mismatches().empty());
}

}  // namespace
