// The defensive zone, the card side following up its own play. Under "ODD" side 1 defends the left end
// and side 2 the right end; under "EVEN" the reverse. With the permutation 1 2 3 4 a half draw of 1 or 2
// is the first half and the three-way draw gives its own value as the variant.
#include "rules/zone_case.h"

namespace {

using namespace zonetest;

// Each row is one case for the DefZoneC handler. The row sets the card kind and the layout, the
// side, the previous play and the draws, then the play, zone, puck side, flags, spot, pose and
// counters it expects. The draws pairs fix the random draws in order. For example, with an ODD
// side 1 row the draw {1, 3} picks variant 1 at the left end, DNZLftBtm, and {3, 3} picks
// DNZLftTop. At the right end the order flips: {1, 3} gives DNZRghtTop and {3, 3} gives
// DNZRghtBtm. For a face-off the half draw splits the same way: {2, 4} after a save lands on
// FOLeftTop, while {4, 4} after a pass lands on FOLeftBtm.
const Row DefZoneCRows[] = {
    // Body check, counted for the checker's team.
    {.what = "check, side 1, ODD", .kind = 13, .play = "CheckLeft", .zoneAfter = "LEFTzone", .puckSide = "LeftPck",
     .flags = "L", .pose = 4, .checks = 1},
    {.what = "check, side 1, EVEN", .layout = "EVEN", .kind = 13, .play = "CheckRght", .zoneAfter = "RIGHTzone",
     .puckSide = "RghtPck", .flags = "R", .pose = 3, .checks = 1},
    {.what = "check, side 2, ODD: the visitors'", .side = 2, .kind = 13, .play = "CheckRght", .zoneAfter = "RIGHTzone",
     .checks = 1},

    // Dump into the neutral zone: three variants at each end.
    {.what = "dump out, left end, variant 1", .kind = 15, .draws = {{1, 3}}, .play = "DNZLftBtm",
     .zoneAfter = "NEUTzone", .puckSide = "LeftPck", .flags = "N", .pose = 7, .pictured = true, .joueur = {1080, 2280},
     .markerEnd = 'L', .marker = {1800, 2760}, .lastPlayAfter = ""},
    {.what = "dump out, left end, variant 3", .layout = "EVEN", .side = 2, .kind = 15, .draws = {{3, 3}},
     .play = "DNZLftTop", .joueur = {960, 480}, .markerEnd = 'L', .marker = {1680, 960}},
    {.what = "dump out, right end, the draw on e4 folded to variant 2", .side = 2, .kind = 15, .perm = {3, 1, 4, 2},
     .draws = {{2, 3}}, .play = "DNZRghtMid", .puckSide = "RghtPck", .pose = 8, .pictured = true,
     .joueur = {6240, 1200}, .markerEnd = 'R', .marker = {6120, 1680}},
    {.what = "dump out, right end, variant 1", .layout = "EVEN", .kind = 15, .draws = {{1, 3}}, .play = "DNZRghtTop",
     .joueur = {6240, 240}, .markerEnd = 'R', .marker = {6120, 720}},
    {.what = "dump out, right end, variant 3", .side = 2, .kind = 15, .draws = {{3, 3}}, .play = "DNZRghtBtm",
     .joueur = {6480, 2160}, .markerEnd = 'R', .marker = {6360, 2640}},

    // Dump into the offensive zone.
    {.what = "dump in from the neutral zone, side 1", .kind = 16, .zone = "NEUTzone", .play = "DOZciRght",
     .zoneAfter = "LEFTzone", .puckSide = "PckNZ", .flags = "R", .pose = 10, .lastPlayAfter = "DOZciRght",
     .dumpSide = "PlyrTurn"},
    {.what = "dump in from the neutral zone, side 2", .side = 2, .kind = 16, .zone = "NEUTzone", .play = "DOZciLeft",
     .zoneAfter = "RIGHTzone", .puckSide = "PckNZ", .flags = "L", .pose = 9, .dumpSide = "CompTurn"},
    {.what = "dump from the left end, first half", .kind = 16, .draws = {{1, 4}}, .play = "DOZ0to10tp",
     .zoneAfter = "LEFTzone", .puckSide = "LeftPck", .flags = "R", .pose = 10, .pictured = true,
     .joueur = {1080, 360}, .markerEnd = 'L', .marker = {1560, 480}, .lastPlayAfter = "DOZ0to10tp"},
    {.what = "dump from the left end, second half", .layout = "EVEN", .side = 2, .kind = 16, .draws = {{3, 4}},
     .play = "DOZ0to10Btm", .zoneAfter = "LEFTzone"},
    {.what = "dump from the right end, first half", .layout = "EVEN", .kind = 16, .draws = {{2, 4}},
     .play = "DOZTop10to0", .zoneAfter = "RIGHTzone", .puckSide = "RghtPck", .flags = "L", .pose = 9,
     .pictured = true, .joueur = {6140, 480}, .markerEnd = 'R', .marker = {6240, 720}},
    {.what = "dump from the far end's word: no skater placed, the zone word of the defensive end", .kind = 16,
     .zone = "RIGHTzone", .draws = {{4, 4}}, .play = "DOZBtm10to0", .zoneAfter = "LEFTzone", .puckSide = "RghtPck",
     .flags = "L", .pose = 9, .markerEnd = 'R', .marker = {6500, 1500}},

    // Face-off.
    {.what = "face-off after a save: the end the possession defends", .kind = 17, .prev = "SVE", .draws = {{2, 4}},
     .play = "NoPuckMove", .zoneAfter = "LEFTzone", .puckSide = "LeftPck", .flags = "L", .spot = "FOLeftTop",
     .pose = 11, .pictured = true, .joueur = {1040, 120}, .markerEnd = 'L', .marker = {1400, 1090}},
    {.what = "face-off after out of the rink: the dot chosen, the end the zone word names", .kind = 17,
     .prev = "OOR", .zone = "RIGHTzone", .spotIn = "FORightBtm", .zoneAfter = "RIGHTzone", .puckSide = "RghtPck",
     .flags = "R", .spot = "FORightBtm", .joueur = {6060, 2040}, .markerEnd = 'R', .marker = {6360, 2880}},
    {.what = "face-off after out of the rink with no dot: nothing placed", .kind = 17, .prev = "OOR",
     .zone = "NEUTzone", .zoneAfter = "NEUTzone", .puckSide = "PckNZ", .flags = "", .spot = "NonApp"},
    {.what = "face-off after a two-line pass with a stalling penalty: the left end's dot replaces the pass's",
     .kind = 17, .prev = "TLP", .zone = "NEUTzone", .spotIn = "FORightTop", .stall = true, .draws = {{3, 4}},
     .zoneAfter = "LEFTzone", .puckSide = "LeftPck", .flags = "LR", .spot = "FOLeftBtm", .joueur = {1040, 2040},
     .markerEnd = 'L', .marker = {1440, 3000}},
    {.what = "face-off after a pass: the defensive end, second half", .layout = "EVEN", .side = 2, .kind = 17,
     .draws = {{4, 4}}, .zoneAfter = "LEFTzone", .puckSide = "LeftPck", .flags = "L", .spot = "FOLeftBtm"},
    {.what = "face-off after a check: the right end, first half", .layout = "EVEN", .kind = 17, .prev = "CHK",
     .draws = {{1, 4}}, .zoneAfter = "RIGHTzone", .puckSide = "RghtPck", .flags = "R", .spot = "FORightTop",
     .joueur = {6060, 120}, .markerEnd = 'R', .marker = {6400, 1090}},

    // Icing: the code names the end it is shot from, the flag the far end.
    {.what = "icing, side 1, ODD", .kind = 19, .draws = {{1, 4}}, .play = "IcingLeft", .zoneAfter = "LEFTzone",
     .puckSide = "LeftPck", .flags = "R", .spot = "FORightTop", .pose = 14, .spotX = 666},
    {.what = "icing, side 2, ODD", .side = 2, .kind = 19, .draws = {{4, 4}}, .play = "IcingRight",
     .zoneAfter = "RIGHTzone", .puckSide = "RghtPck", .flags = "L", .spot = "FOLeftBtm", .pose = 58, .spotX = 666},

    // Interception.
    {.what = "interception", .kind = 20, .play = "ItceptLeft", .zoneAfter = "LEFTzone", .puckSide = "LeftPck",
     .pose = 15},
    {.what = "interception of a puck from the offensive end: no play", .kind = 20, .zoneBefore = "RIGHTzone",
     .play = "NoPuckMove", .zoneAfter = "LEFTzone", .pose = 100},
    {.what = "interception, side 2, EVEN", .layout = "EVEN", .side = 2, .kind = 20, .zoneBefore = "LEFTzone",
     .play = "ItceptLeft", .pose = 15},
    {.what = "interception of a dump from a defensive zone", .side = 2, .kind = 20, .prev = "DOZ",
     .lastPlay = "DOZ0to10tp", .play = "ItceptNtrlZn", .zoneAfter = "NEUTzone", .puckSide = "PckNZ", .flags = "N",
     .pose = 16},

    // A misdirected pass is answered in full: two prologues, two permutations.
    {.what = "misdirected pass", .kind = 22, .lastPlay = "PASSLft", .draws = {{4, 4}, {3, 4}, {2, 4}, {1, 4}, {2, 2}},
     .play = "MPLftCtr", .zoneAfter = "LEFTzone", .puckSide = "LeftPck", .flags = "L", .pose = 17, .pictured = true,
     .joueur = {960, 1680}, .markerEnd = 'L', .marker = {1440, 3120}, .zoneCount = 2, .handOns = {"PlayDefZoneB"}},

    // Skate out into the neutral zone.
    {.what = "skate out, left end", .kind = 23, .play = "NeutZfrLeft", .zoneAfter = "NEUTzone", .puckSide = "LeftPck",
     .flags = "N", .pose = 20},
    {.what = "skate out, right end", .layout = "EVEN", .kind = 23, .play = "NeutZfrRght", .puckSide = "RghtPck",
     .pose = 21},

    // Offside.
    {.what = "offside, left end", .kind = 25, .draws = {{1, 4}}, .play = "OffSideLeft", .zoneAfter = "LEFTzone",
     .puckSide = "LeftPck", .flags = "N", .spot = "NZTL", .pose = 22},
    {.what = "offside, right end", .side = 2, .kind = 25, .draws = {{3, 4}}, .play = "OffSideRght",
     .zoneAfter = "RIGHTzone", .puckSide = "RghtPck", .spot = "NZBR", .pose = 22},

    // Out of the rink.
    {.what = "out of a dump from the left end", .kind = 26, .prev = "DOZ", .lastPlay = "DOZ0to10tp",
     .draws = {{1, 4}, {1, 4}, {100, 1200}, {200, 2040}}, .play = "OORLftFrDZ", .zoneAfter = "NEUTzone",
     .puckSide = "OutRink", .flags = "N", .spot = "NZBL", .pose = 23, .pictured = true, .joueur = {940, 320},
     .outFrom = "DOZ", .dumpSide = "Finis", .zoneBeforeAfter = "LEFTzone", .spotX = 940, .spotY = 320},
    {.what = "out of a dump from the right end", .layout = "EVEN", .kind = 26, .prev = "DOZ",
     .lastPlay = "DOZTop10to0", .draws = {{3, 4}, {1, 4}, {1, 1200}, {1, 2040}}, .play = "OORRghtFrDZ",
     .zoneAfter = "NEUTzone", .spot = "NZTR", .pose = 56, .outFrom = "DOZ", .zoneBeforeAfter = "RIGHTzone",
     .spotX = 5281, .spotY = 121},
    {.what = "out of a dump from the neutral zone", .side = 2, .kind = 26, .prev = "DOZ", .lastPlay = "DOZciRght",
     .draws = {{2, 4}, {1200, 1200}, {2040, 2040}}, .play = "OORRght", .zoneAfter = "RIGHTzone",
     .puckSide = "OutRink", .spot = "FORightTop", .pose = 56, .joueur = {6480, 2160}, .outFrom = "DOZ",
     .zoneBeforeAfter = "NEUTzone"},
    {.what = "out of a slap shot: the puck rests against the boards", .kind = 26, .prev = "SLP",
     .draws = {{3, 4}, {40, 840}, {10, 1200}, {10, 2040}}, .play = "OORSlapLft", .zoneAfter = "LEFTzone",
     .spot = "FOLeftBtm", .markerEnd = 'L', .marker = {1800, 1360}, .outFrom = "SLP", .stepY = 1360,
     .deflectedAfter = 0},
    {.what = "out of a deflected slap shot: no rest point", .layout = "EVEN", .kind = 26, .prev = "SLP",
     .deflected = true, .draws = {{1, 4}, {10, 1200}, {10, 2040}}, .play = "OORSlapRght", .zoneAfter = "RIGHTzone",
     .spot = "FORightTop", .markerEnd = 'R', .marker = {6500, 1500}, .outFrom = "SLP", .deflectedAfter = 1},
    {.what = "out of a rebound", .side = 2, .kind = 26, .prev = "RBD", .draws = {{1, 4}, {10, 1200}, {10, 2040}},
     .play = "OORRbdRght", .zoneAfter = "RIGHTzone", .puckSide = "OutRink", .spot = "FORightTop", .outFrom = "RBD"},
    // No loose puck named: the face-off is taken where the play stood.
    {.what = "out of the rink after a check, puck high: the top dot", .kind = 26, .prev = "CHK", .puckTop = 300,
     .draws = {{1, 4}, {10, 1200}, {10, 2040}}, .play = "NoPuckMove", .zoneAfter = "LEFTzone", .puckSide = "LeftPck",
     .flags = "L", .spot = "FOLeftTop", .outFrom = "Finis", .dumpSide = "Finis"},
    {.what = "out of the rink after a check, puck low: the bottom dot", .side = 2, .kind = 26, .prev = "CHK",
     .puckTop = 2800, .draws = {{1, 4}, {10, 1200}, {10, 2040}}, .zoneAfter = "RIGHTzone", .puckSide = "RghtPck",
     .flags = "R", .spot = "FORightBtm", .outFrom = "Finis"},
    {.what = "out of the rink with the zone word in the neutral zone: centre ice", .kind = 26, .prev = "PSS",
     .zone = "NEUTzone", .draws = {{1, 4}, {10, 1200}, {10, 2040}}, .zoneAfter = "NEUTzone", .puckSide = "PckNZ",
     .flags = "N", .spot = "NZCtrIce"},

    // Pass into the neutral zone.
    {.what = "pass out, left end", .kind = 27, .play = "NZPSSLft", .zoneAfter = "NEUTzone", .puckSide = "PckNZ",
     .flags = "N", .pose = 27, .lastPlayAfter = "NZPSSLft"},
    {.what = "pass out, right end", .layout = "EVEN", .kind = 27, .play = "NZPSSRght", .pose = 26,
     .lastPlayAfter = "NZPSSRght"},

    // Penalty shot: the offensive end's flag, the puck side kept, the running penalty ended.
    {.what = "penalty shot", .kind = 28, .penaltyRunning = true, .zoneAfter = "NEUTzone", .puckSide = "LeftPck",
     .flags = "R", .pose = 31, .shots = 1},

    {.what = "penalty card", .kind = 31, .pose = 100, .used = 0, .ticks = 0, .handOns = {"CallPenalty"}},

    // Regain.
    {.what = "regain, left end", .kind = 37, .play = "RcverZoneLft", .zoneAfter = "LEFTzone", .puckSide = "LeftPck",
     .pose = 32},
    {.what = "regain, right end", .side = 2, .kind = 37, .play = "RcverZoneRght", .zoneAfter = "RIGHTzone",
     .puckSide = "RghtPck", .pose = 33},

    // Save.
    {.what = "save, left end", .kind = 38, .prev = "WS", .play = "SaveLft", .zoneAfter = "LEFTzone",
     .puckSide = "LeftPck", .flags = "L", .pose = 36, .pictured = true, .joueur = {600, 1320}, .markerEnd = 'L',
     .marker = {1320, 1500}, .shots = 1},
    {.what = "save of a penalty shot, right end", .layout = "EVEN", .kind = 38, .prev = "PST", .play = "SaveRght",
     .zoneAfter = "RIGHTzone", .puckSide = "RghtPck", .flags = "N", .pose = 37, .pictured = true,
     .joueur = {6480, 1320}, .markerEnd = 'R', .marker = {6480, 1500}, .shots = 1},
};

using DefZoneCTable = ZoneTable;

// This uses the same ZoneTable fixture and Run helper as the DefZoneB table, but points at
// Handler::DefZoneC. So a row only checks the follow-up handler. Where a card passes control on,
// such as the misdirected pass row with handOns PlayDefZoneB, the row records that hand-on and
// does not check what DefZoneB then does. A new rule case should be added as a row in
// DefZoneCRows, not as a new test, so that this loop picks it up.
TEST_F(DefZoneCTable, EachRuleWritesItsPlay) {
  // The rows run one after another in array order, and each is checked against its own
  // expectations. The grouping by card kind is only for reading. Moving rows around changes the
  // order they run in, but not what any single row expects.
  for (const Row& row : DefZoneCRows) Run(Handler::DefZoneC, row);
}

// The dump into the neutral zone comes out of the three-way draw: 20, 23 and 29 chances in 72.
TEST_F(DefZoneCTable, TheThreeWayDrawFavoursTheThirdVariant) {
  // The row gives only the card kind, so it takes the defaults the file's header names: ODD
  // layout, side 1, defending the left end, with the permutation 1 2 3 4. It sets no draws, so
  // Tally is free to sweep the three-way draw instead of fixing it as the table rows do.
  const Row dump{.what = "dump out", .kind = 15};
  // The 3 asks for the three-way draw to be tallied. The empty braces add no fixed draws. The
  // lambda returns the play written on each pass, and the counts are keyed by that play. The three
  // expected counts add up to 72 (20 + 23 + 29), the same total as the missed-net tally in the
  // DefZoneB test.
  const auto counts = Tally(Handler::DefZoneC, dump, 3, {}, [&] { return Outcome(); });
  // The keys follow the left end's order from the table rows: variant 1 is DNZLftBtm, 2 is
  // DNZLftMid and 3 is DNZLftTop. So the third variant, the top of the end, comes out most often,
  // with 29 of 72. If the defaulted row defended the right end instead, the keys would become the
  // DNZRght plays and this map would no longer match.
  const std::map<std::string, int> expected{{"DNZLftBtm", 20}, {"DNZLftMid", 23}, {"DNZLftTop", 29}};
  // The whole map is compared at once. A play name that shows up but is not expected fails the
  // test, and so does an expected name that never shows up, even when all the other counts are
  // right.
  EXPECT_EQ(counts, expected);
}

}  // namespace
