// The defensive zone, the card side answering the other side's card (the other side holds the puck).
// Under "ODD" side 1 defends the left end and side 2 the right end; under "EVEN" the reverse.
#include "rules/zone_case.h"

namespace {

using namespace zonetest;

const Row DefZoneBRows[] = {
    {.what = "check, as in a follow-up", .kind = 13, .play = "CheckLeft", .zoneAfter = "LEFTzone",
     .puckSide = "LeftPck", .pose = 4, .checks = 1},
    {.what = "icing, as in a follow-up", .layout = "EVEN", .side = 2, .kind = 19, .draws = {{3, 4}},
     .play = "IcingLeft", .zoneAfter = "LEFTzone", .flags = "R", .spot = "FORightBtm", .pose = 14, .spotX = 666},
    {.what = "pass out, as in a follow-up", .side = 2, .kind = 27, .play = "NZPSSRght", .puckSide = "PckNZ",
     .flags = "N", .pose = 26},

    // The dumping skater starts low in the end.
    {.what = "dump from the left end", .kind = 16, .draws = {{2, 4}}, .play = "DOZ0to10tp", .zoneAfter = "LEFTzone",
     .puckSide = "LeftPck", .flags = "R", .pose = 10, .pictured = true, .joueur = {1080, 2160}, .markerEnd = 'L',
     .marker = {1560, 2380}, .lastPlayAfter = "DOZ0to10tp", .dumpSide = "PlyrTurn"},
    {.what = "dump from the right end", .layout = "EVEN", .kind = 16, .draws = {{4, 4}}, .play = "DOZBtm10to0",
     .zoneAfter = "RIGHTzone", .puckSide = "RghtPck", .flags = "L", .pose = 9, .pictured = true,
     .joueur = {6240, 2360}, .markerEnd = 'R', .marker = {6000, 2760}},

    // Face-off: the prologue's flag is not cleared first.
    {.what = "face-off after a save: the possession's end, the other end cleared", .kind = 17, .prev = "SVE",
     .draws = {{1, 4}}, .zoneAfter = "RIGHTzone", .puckSide = "RghtPck", .flags = "R", .spot = "FORightTop",
     .pose = 11, .pictured = true, .joueur = {6060, 120}, .markerEnd = 'R', .marker = {6400, 1090}},
    {.what = "face-off after a two-line pass: the end the possession attacks, at the pass's dot", .kind = 17,
     .prev = "TLP", .zone = "NEUTzone", .spotIn = "FOLeftTop", .zoneAfter = "LEFTzone", .puckSide = "LeftPck",
     .flags = "L", .spot = "FOLeftTop", .joueur = {1040, 120}, .markerEnd = 'L', .marker = {1400, 1090}},
    {.what = "face-off after out of the rink: the puck side follows the zone word, the flag stays", .kind = 17,
     .prev = "OOR", .zone = "RIGHTzone", .spotIn = "FORightTop", .zoneAfter = "RIGHTzone", .puckSide = "RghtPck",
     .flags = "L", .spot = "FORightTop", .joueur = {6060, 120}},
    {.what = "face-off after a post: the defensive end", .layout = "EVEN", .side = 2, .kind = 17, .prev = "HP",
     .draws = {{3, 4}}, .zoneAfter = "LEFTzone", .puckSide = "LeftPck", .flags = "L", .spot = "FOLeftBtm"},

    // The puck hits the post.
    {.what = "post, left end", .kind = 18, .prev = "WS", .play = "HPLft", .zoneAfter = "LEFTzone",
     .puckSide = "LeftPck", .flags = "L", .pose = 12, .pictured = true, .joueur = {600, 1200}, .markerEnd = 'L',
     .marker = {840, 2400}, .shots = 1},
    {.what = "post of a penalty shot, right end", .side = 2, .kind = 18, .prev = "PST", .play = "HPRght",
     .zoneAfter = "RIGHTzone", .puckSide = "RghtPck", .flags = "N", .pose = 13, .pictured = true,
     .joueur = {6520, 1320}, .markerEnd = 'R', .marker = {6960, 2520}, .shots = 1},

    // Interception: always at the defensive end.
    {.what = "interception of a puck from the offensive end", .kind = 20, .zoneBefore = "RIGHTzone",
     .play = "ItceptLeft", .zoneAfter = "LEFTzone", .puckSide = "LeftPck", .pose = 15},
    {.what = "interception of a dump from a defensive zone", .side = 2, .kind = 20, .prev = "DOZ",
     .lastPlay = "DOZBtm10to0", .play = "ItceptNtrlZn", .zoneAfter = "NEUTzone", .puckSide = "PckNZ", .flags = "N",
     .pose = 16},

    // A missed net is handed to a shot outcome, which counts it.
    {.what = "missed net, variant 3", .kind = 21, .draws = {{3, 3}}, .pose = 100, .used = 0, .ticks = 0,
     .handOns = {"ShotOutcomeA"}},
    {.what = "missed net, variant 1", .kind = 21, .draws = {{1, 3}}, .used = 0, .ticks = 0,
     .handOns = {"ShotOutcomeB"}},

    // Misdirected pass, by the pass that went astray.
    {.what = "stray of a pass to the right end, by the draw", .layout = "EVEN", .kind = 22, .lastPlay = "PASSRght",
     .draws = {{2, 3}}, .play = "MPRghtBtm", .zoneAfter = "RIGHTzone", .puckSide = "RghtPck", .flags = "R",
     .pose = 17, .pictured = true, .joueur = {6240, 1920}, .markerEnd = 'R', .marker = {5440, 3360}},
    {.what = "stray of a neutral-zone pass, by the permutation", .kind = 22, .lastPlay = "NZPSSLft",
     .perm = {3, 1, 4, 2}, .draws = {{4, 4}}, .play = "MPNZBtm", .zoneAfter = "NEUTzone", .puckSide = "LeftPck",
     .joueur = {3240, 2040}, .markerEnd = 'M', .marker = {2760, 3240}},
    {.what = "stray of a pass to the left end, by halves", .kind = 22, .lastPlay = "PASSLft", .perm = {3, 4, 1, 2},
     .draws = {{1, 2}}, .play = "MPLftCtr", .zoneAfter = "LEFTzone", .puckSide = "LeftPck", .joueur = {960, 1680},
     .markerEnd = 'L', .marker = {1440, 3120}},
    {.what = "stray of a blue-line pass to the right end", .side = 2, .kind = 22, .lastPlay = "NzPSSBluRght",
     .draws = {{3, 3}}, .play = "MPRghtTp", .joueur = {5400, 240}, .markerEnd = 'R', .marker = {5160, 1440}},
    {.what = "stray of an offensive-zone pass to the left end", .layout = "EVEN", .side = 2, .kind = 22,
     .lastPlay = "OZPSSLeft", .draws = {{2, 2}}, .play = "MPLftTp", .joueur = {960, 40}, .markerEnd = 'L',
     .marker = {120, 1200}},
    // After no pass the stray is the defensive end's first way.
    {.what = "stray after no pass, left end", .kind = 22, .lastPlay = "DOZciLeft", .draws = {{1, 1}},
     .play = "MPLftTp", .zoneAfter = "LEFTzone", .puckSide = "LeftPck", .pose = 17, .joueur = {960, 40},
     .markerEnd = 'L', .marker = {120, 1200}},
    {.what = "stray after no pass, right end", .layout = "EVEN", .kind = 22, .lastPlay = "", .draws = {{1, 1}},
     .play = "MPRghtCtr", .zoneAfter = "RIGHTzone", .puckSide = "RghtPck", .joueur = {5740, 1420},
     .markerEnd = 'R', .marker = {7060, 3360}},

    // Rebound.
    {.what = "rebound, left end", .kind = 36, .play = "RbndLft", .zoneAfter = "LEFTzone", .puckSide = "LeftPck",
     .flags = "L", .pose = 35, .pictured = true, .joueur = {600, 1200}, .markerEnd = 'L', .marker = {1280, 1680},
     .shots = 1},
    {.what = "rebound, right end", .layout = "EVEN", .kind = 36, .play = "RbndRght", .zoneAfter = "RIGHTzone",
     .puckSide = "RghtPck", .flags = "R", .pose = 34, .pictured = true, .joueur = {6500, 1200}, .markerEnd = 'R',
     .marker = {6600, 1680}, .shots = 1},

    // Two-line pass: both end flags, the dot at the offensive end with the right end's halves reversed.
    {.what = "two-line pass towards the right end", .kind = 41, .draws = {{1, 4}}, .play = "TwoLPRght",
     .zoneAfter = "NEUTzone", .puckSide = "PckNZ", .flags = "LR", .spot = "FORightBtm", .pose = 42},
    {.what = "two-line pass towards the right end, second half", .layout = "EVEN", .side = 2, .kind = 41,
     .draws = {{4, 4}}, .play = "TwoLPRght", .flags = "LR", .spot = "FORightTop"},
    {.what = "two-line pass towards the left end", .side = 2, .kind = 41, .draws = {{3, 4}}, .play = "TwoLPLeft",
     .zoneAfter = "NEUTzone", .puckSide = "PckNZ", .flags = "LR", .spot = "FOLeftTop", .pose = 43},
    {.what = "two-line pass towards the left end, first half", .layout = "EVEN", .kind = 41, .draws = {{2, 4}},
     .play = "TwoLPLeft", .spot = "FOLeftBtm"},

    // Out of the rink after the other side's dump from the neutral zone: the dumping side is kept, so
    // that the next card brings the puck back at the end it attacks.
    {.what = "out of a dump from the neutral zone", .kind = 26, .prev = "DOZ", .lastPlay = "DOZciLeft",
     .dumpSideIn = "CompTurn", .draws = {{3, 4}, {1, 1200}, {1, 2040}}, .play = "OORLft", .zoneAfter = "LEFTzone",
     .puckSide = "OutRink", .spot = "FOLeftBtm", .pose = 23, .outFrom = "DOZ", .dumpSide = "CompTurn",
     .zoneBeforeAfter = "NEUTzone"},
    {.what = "out of a rebound: the dump is forgotten", .layout = "EVEN", .kind = 26, .prev = "RBD",
     .dumpSideIn = "CompTurn", .draws = {{1, 4}, {1, 1200}, {1, 2040}}, .play = "OORRbdRght",
     .zoneAfter = "RIGHTzone", .spot = "FORightTop", .outFrom = "RBD", .dumpSide = "Finis"},

    {.what = "penalty card", .kind = 34, .used = 0, .ticks = 0, .handOns = {"CallPenalty"}},
    {.what = "penalty shot", .side = 2, .kind = 28, .penaltyRunning = true, .zoneAfter = "NEUTzone", .flags = "L",
     .pose = 31, .shots = 1},
};

using DefZoneBTable = ZoneTable;

TEST_F(DefZoneBTable, EachRuleWritesItsPlay) {
  for (const Row& row : DefZoneBRows) Run(Handler::DefZoneB, row);
}

// A missed net goes to outcome B on the three-way draw's first two variants (43 in 72), to A on its
// third (29 in 72).
TEST_F(DefZoneBTable, AMissedNetFavoursOutcomeB) {
  const Row missed{.what = "missed net", .kind = 21};
  const auto counts = Tally(Handler::DefZoneB, missed, 3, {}, [&] { return Outcome(); });
  const std::map<std::string, int> expected{{"ShotOutcomeA", 29}, {"ShotOutcomeB", 43}};
  EXPECT_EQ(counts, expected);
}

// A stray pass takes each way of its family with equal chance: two after a pass to the left end, three
// after one to the right end, four after one across the neutral zone.
TEST_F(DefZoneBTable, AStrayPassTakesEachWayOfItsFamilyEqually) {
  const Row left{.what = "left", .kind = 22, .lastPlay = "PASSLft"};
  EXPECT_EQ(Tally(Handler::DefZoneB, left, 2, {}, [&] { return Outcome(); }),
            (std::map<std::string, int>{{"MPLftCtr", 24}, {"MPLftTp", 24}}));
  const Row right{.what = "right", .layout = "EVEN", .kind = 22, .lastPlay = "PASSRght"};
  EXPECT_EQ(Tally(Handler::DefZoneB, right, 3, {}, [&] { return Outcome(); }),
            (std::map<std::string, int>{{"MPRghtBtm", 24}, {"MPRghtCtr", 24}, {"MPRghtTp", 24}}));
  const Row across{.what = "across", .kind = 22, .lastPlay = "NZPSSLft"};
  EXPECT_EQ(Tally(Handler::DefZoneB, across, 4, {}, [&] { return Outcome(); }),
            (std::map<std::string, int>{{"MPNZBtm", 24}, {"MPNZCtrLft", 24}, {"MPNZCtrRght", 24}, {"MPNZTpLft", 24}}));
}

}  // namespace
