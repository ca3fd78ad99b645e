// The offensive zone, the card side following up its own play. Under "ODD" side 1 attacks the right end
// and side 2 the left end; under "EVEN" the reverse.
#include "rules/zone_case.h"

namespace {

using namespace zonetest;

// Each row is passed to Run with Handler::OffZoneC by the first test below. Fields a row leaves
// out take the Row defaults from zone_case.h. Rows for the left end use side 2 under "ODD" or side
// 1 under "EVEN", since both send the card side to the left end.
const Row OffZoneCRows[] = {
    // The poses follow the direction of play.
    {.what = "check at the right end", .kind = 13, .play = "CheckRght", .zoneAfter = "RIGHTzone",
     .puckSide = "RghtPck", .flags = "R", .pose = 4, .checks = 1},
    {.what = "check at the left end, the visitors'", .side = 2, .kind = 13, .play = "CheckLeft",
     .zoneAfter = "LEFTzone", .puckSide = "LeftPck", .flags = "L", .pose = 3, .checks = 1},

    // Face-off at the offensive end unless a stoppage placed it.
    {.what = "face-off after a pass: the offensive end", .kind = 17, .draws = {{1, 4}}, .zoneAfter = "RIGHTzone",
     .puckSide = "RghtPck", .flags = "R", .spot = "FORightTop", .pose = 11, .pictured = true, .joueur = {6060, 120},
     .markerEnd = 'R', .marker = {6400, 1090}},
    {.what = "face-off after a save: the end the possession defends", .kind = 17, .prev = "SVE", .draws = {{4, 4}},
     .zoneAfter = "LEFTzone", .puckSide = "LeftPck", .flags = "L", .spot = "FOLeftBtm", .joueur = {1040, 2040},
     .markerEnd = 'L', .marker = {1440, 3000}},
    {.what = "face-off after out of the rink with a stalling penalty: drawn again at the offensive end",
     .side = 2, .kind = 17, .prev = "OOR", .zone = "LEFTzone", .spotIn = "FOLeftTop", .stall = true,
     .draws = {{3, 4}}, .zoneAfter = "LEFTzone", .puckSide = "LeftPck", .flags = "L", .spot = "FOLeftBtm"},

    // Interception.
    {.what = "interception at the right end", .kind = 20, .play = "ItceptRight", .zoneAfter = "RIGHTzone",
     .puckSide = "RghtPck", .pose = 15},
    {.what = "interception at the left end", .layout = "EVEN", .kind = 20, .play = "ItceptLeft",
     .zoneAfter = "LEFTzone", .puckSide = "LeftPck", .pose = 16},
    {.what = "interception of a dump from this end", .kind = 20, .prev = "DOZ", .lastPlay = "DOZ0to10tp",
     .zoneBefore = "RIGHTzone", .play = "ItceptNtrlZn", .zoneAfter = "NEUTzone", .puckSide = "PckNZ", .flags = "N",
     .pose = 15},
    {.what = "interception of a dump from elsewhere: the end-zone play stays", .kind = 20, .prev = "DOZ",
     .lastPlay = "DOZ0to10tp", .zoneBefore = "LEFTzone", .play = "ItceptRight", .zoneAfter = "RIGHTzone",
     .puckSide = "PckNZ", .flags = "N", .pose = 15},

    // A misdirected pass is answered in full by the offensive zone's answer, which counts the zone again.
    {.what = "misdirected pass", .kind = 22, .zoneCount = 2, .used = -1, .handOns = {"PlayOffZoneB"}},

    // Out of the rink: only a rebound, whose code names the card side's defensive end.
    {.what = "rebound out of the rink, side 1, ODD", .kind = 26, .prev = "RBD",
     .draws = {{2, 4}, {60, 1200}, {80, 2040}}, .play = "OORRbdLft", .zoneAfter = "LEFTzone", .puckSide = "OutRink",
     .spot = "FOLeftTop", .pose = 23, .pictured = true, .joueur = {900, 200}, .outFrom = "RBD", .dumpSide = "Finis",
     .spotX = 900, .spotY = 200},
    {.what = "rebound out of the rink, side 1, EVEN", .layout = "EVEN", .kind = 26, .prev = "RBD",
     .draws = {{4, 4}, {1, 1200}, {1, 2040}}, .play = "OORRbdRght", .zoneAfter = "RIGHTzone", .spot = "FORightBtm",
     .pose = 56, .spotX = 5281, .spotY = 121},
    {.what = "out of the rink after a wrist shot, puck low: the bottom dot where it stood", .kind = 26,
     .prev = "WS", .puckTop = 2500, .draws = {{1, 4}, {1, 1200}, {1, 2040}}, .play = "NoPuckMove",
     .zoneAfter = "RIGHTzone", .puckSide = "RghtPck", .flags = "R", .spot = "FORightBtm", .pose = 100,
     .outFrom = "Finis"},

    // Pass.
    {.what = "pass after a pass", .kind = 27, .play = "OZPSSRight", .zoneAfter = "RIGHTzone", .puckSide = "RghtPck",
     .flags = "R", .pose = 27, .lastPlayAfter = "OZPSSRight"},
    {.what = "pass after a face-off at this end", .side = 2, .kind = 27, .prev = "FO", .play = "LeftPSSLeft",
     .zoneAfter = "LEFTzone", .puckSide = "LeftPck", .flags = "L", .pose = 26, .lastPlayAfter = "LeftPSSLeft"},
    {.what = "pass after a check", .layout = "EVEN", .kind = 27, .prev = "CHK", .play = "OZPSSLeft",
     .zoneAfter = "LEFTzone", .flags = "L", .pose = 26},
    {.what = "pass after a face-off at centre: taken again at centre ice", .kind = 27, .prev = "FO",
     .zone = "NEUTzone", .play = "NoPuckMove", .zoneAfter = "NEUTzone", .puckSide = "PckNZ", .flags = "N",
     .spot = "NZCtrIce", .pose = 100, .lastPlayAfter = "NoPuckMove"},
    {.what = "pass after a face-off at the other end, puck high: its top dot", .kind = 27, .prev = "FO",
     .zone = "LEFTzone", .puckTop = 200, .play = "NoPuckMove", .zoneAfter = "LEFTzone", .puckSide = "LeftPck",
     .flags = "L", .spot = "FOLeftTop"},

    {.what = "penalty shot", .layout = "EVEN", .side = 2, .kind = 28, .penaltyRunning = true,
     .zoneAfter = "NEUTzone", .flags = "R", .pose = 31, .shots = 1},
    {.what = "penalty card", .kind = 29, .used = 0, .ticks = 0, .handOns = {"CallPenalty"}},

    // Regain.
    {.what = "regain at the right end", .kind = 37, .play = "RcverZoneRght", .zoneAfter = "RIGHTzone",
     .puckSide = "RghtPck", .pose = 32},
    {.what = "regain at the left end", .side = 2, .kind = 37, .play = "RcverZoneLft", .zoneAfter = "LEFTzone",
     .puckSide = "LeftPck", .pose = 33},

    // Shots handed to an outcome count nothing here.
    {.what = "backhand, first half", .kind = 11, .draws = {{2, 4}}, .pose = 100, .used = 0, .ticks = 0,
     .handOns = {"ShotOutcomeB"}},
    {.what = "backhand, second half", .kind = 11, .draws = {{3, 4}}, .used = 0, .ticks = 0,
     .handOns = {"ShotOutcomeA"}},
    {.what = "goal card, first half", .kind = 39, .draws = {{1, 4}}, .used = 0, .ticks = 0,
     .handOns = {"ShotOutcomeB"}},
    {.what = "slap shot to outcome B", .kind = 40, .draws = {{2, 5}}, .deflectedAfter = 0, .shots = 0, .used = 0,
     .ticks = 0, .handOns = {"ShotOutcomeB"}},
    {.what = "wrist shot to outcome B", .kind = 43, .draws = {{6, 7}}, .shots = 0, .used = 0, .ticks = 0,
     .handOns = {"ShotOutcomeB"}},
    {.what = "wrist shot to outcome A", .kind = 43, .draws = {{5, 7}}, .used = 0, .ticks = 0,
     .handOns = {"ShotOutcomeA"}},

    // Deflection goal: no shot counted.
    {.what = "deflection goal at the right end", .kind = 14, .play = "ScresRght", .zoneAfter = "RIGHTzone",
     .puckSide = "RghtPck", .flags = "N", .pose = 5, .pictured = true, .joueur = {6480, 1320}, .markerEnd = 'R',
     .marker = {7060, 1460}, .shots = 0},
    {.what = "deflection goal at the left end", .side = 2, .kind = 14, .play = "ScresLft", .zoneAfter = "LEFTzone",
     .puckSide = "LeftPck", .flags = "N", .pose = 6, .pictured = true, .joueur = {600, 1320}, .markerEnd = 'L',
     .marker = {720, 1460}},

    // Wrap-around: no play code; the computer's holds the stage against the user.
    {.what = "wrap-around at the right end", .kind = 42, .play = "NoPuckMove", .zoneAfter = "RIGHTzone",
     .puckSide = "RghtPck", .pose = 44, .pictured = true, .joueur = {6840, 1440}, .markerEnd = 'R',
     .marker = {7000, 2120}, .zoom1 = 0, .shots = 1},
    {.what = "wrap-around by the computer at the left end", .side = 2, .kind = 42, .zoneAfter = "LEFTzone",
     .puckSide = "LeftPck", .pose = 45, .pictured = true, .joueur = {120, 1440}, .markerEnd = 'L',
     .marker = {840, 2120}, .zoom1 = 1, .shots = 1},
};

using OffZoneCTable = ZoneTable;

// Runs every row in table order through the offensive-zone handler. Run reports a failure under
// the row's what text, so one test covers the whole table.
TEST_F(OffZoneCTable, EachRuleWritesItsPlay) {
  // The row is taken by const reference, so no row's expectations can change before a later row
  // runs.
  for (const Row& row : OffZoneCRows) Run(Handler::OffZoneC, row);
}

// A check by side 1 under "ODD" is "CheckRght" with pose 4 here and "CheckLeft" with pose 4 in its
// defensive zone.
TEST_F(OffZoneCTable, TheCheckPoseFollowsThePlayNotTheEnd) {
  // Same card kind and same pose 4 in both handlers; only the play word differs with the end the
  // rule sends it to.
  Run(Handler::DefZoneC, {.what = "defensive", .kind = 13, .play = "CheckLeft", .pose = 4, .checks = 1});
  // Side 1 under the default layout, so the offensive end is the right one and the play word is
  // "CheckRght".
  Run(Handler::OffZoneC, {.what = "offensive", .kind = 13, .play = "CheckRght", .pose = 4, .checks = 1});
}

// The deflection goal shows the deflector beside the scorer, each facing the net.
TEST_F(OffZoneCTable, ADeflectionGoalShowsTheDeflector) {
  // The right end for side 1 under the default layout; the Run expectations cover play and pose
  // before the extra checks below.
  Run(Handler::OffZoneC, {.what = "right", .kind = 14, .play = "ScresRght", .pose = 5});
  // After the scorer pose 5 is set, the referee image holds pose 38, the deflector, for the right
  // end.
  EXPECT_EQ(rink->ImgJoueurREF.picture()->name, library::Pose(38)->name);
  // The current puck code reads "Scores" once the deflection goal has been staged.
  EXPECT_EQ(word(rink->state.PuckNowCode), "Scores");
  // Side 1 under "EVEN" shoots at the left end, so this row gets the left play word and pose 6
  // without changing side.
  Run(Handler::OffZoneC, {.what = "left", .layout = "EVEN", .kind = 14, .play = "ScresLft", .pose = 6});
  // The left end shows the deflector as pose 39, the partner of 38 at the right end.
  EXPECT_EQ(rink->ImgJoueurREF.picture()->name, library::Pose(39)->name);
}

// The wrap-around holds the stage only for the computer's card against the user.
TEST_F(OffZoneCTable, OnTheTwoSidedBoardTheWrapAroundHoldsNothing) {
  // The two-sided board flag is set only around this run and cleared at the end of the test.
  session().CombatMode = true;
  // This is the same side 2 wrap-around card as the table's last row, where zoom1 is 1. On the
  // two-sided board zoom1 is 0, so nothing holds the stage.
  Run(Handler::OffZoneC, {.what = "two-sided", .side = 2, .kind = 42, .pose = 45, .zoom1 = 0, .shots = 1});
  // The flag is cleared after the run.
  session().CombatMode = false;
}

// Each Tally total equals the size of the last draw times 24: 4×24 = 96, 5×24 = 120 and 7×24 =
// 168. The expected counts give the odds. For example, 48 of 96 is one half, and 72 of 120 is
// three in five.
TEST_F(OffZoneCTable, TheShotsTakeTheirOutcomesAtTheirOdds) {
  // Backhand and goal card: half and half.
  for (int kind : {11, 39}) {
    // Both kinds share one 1..4 draw, so the same 48/48 split is expected for each.
    const Row shot{.what = "backhand or goal", .kind = kind};
    // Only the two outcome words may appear. A third key, or counts other than 48 each, fails the
    // map comparison.
    EXPECT_EQ(Tally(Handler::OffZoneC, shot, 4, {}, [&] { return Outcome(); }),
              (std::map<std::string, int>{{"ShotOutcomeA", 48}, {"ShotOutcomeB", 48}}));
  }
  // Slap shot: outcome B 2 in 5, deflected 3 in 5, never outcome A.
  const Row slap{.what = "slap", .kind = 40};
  // The spot draw is fixed at 1 of 10 and the speed draw at 1 of 3, so each deflected run ends on
  // the same play word, "SlapDivRt".
  EXPECT_EQ(Tally(Handler::OffZoneC, slap, 5, {{1, 10}, {1, 3}}, [&] { return Outcome(); }),
            (std::map<std::string, int>{{"ShotOutcomeB", 48}, {"SlapDivRt", 72}}));
  // Wrist shot: outcome B 3 in 7, A 2 in 7, deflected 2 in 7.
  const Row wrist{.what = "wrist", .kind = 43};
  // Spot and half draws are fixed as for the slap. The 168 runs split 48, 72 and 48: two, three
  // and two in seven.
  EXPECT_EQ(Tally(Handler::OffZoneC, wrist, 7, {{1, 10}, {1, 4}}, [&] { return Outcome(); }),
            (std::map<std::string, int>{{"ShotOutcomeA", 48}, {"ShotOutcomeB", 72}, {"WSDivRgt", 48}}));
  // A deflected slap takes its three speeds at 20, 23 and 29 in 72.
  std::map<int, int> speeds;
  // The 24 orderings of 1..4 are walked with std::next_permutation. It needs the array to start
  // sorted to visit them all before returning false.
  std::array<int, 4> perm{1, 2, 3, 4};
  // 24 permutations times three values of d give 72 runs, and the three expected counts add up to
  // 72 (20 + 23 + 29).
  do {
    for (int d = 1; d <= 3; ++d) {
      // Arrange prepares a slap card for the handler. The run itself is triggered by the direct
      // PlayOffZoneC call below.
      Arrange(Handler::OffZoneC, slap);
      // ScriptPerm queues the permutation's draws first. The shot, spot and speed draws then
      // follow in that order.
      ScriptPerm(perm);
      // The value passed as the 1..5 draw is perm[2], so it ranges over 1..4 across the
      // permutations.
      h.scriptDraw(perm[2], 5);  // e3: deflected
      // Spot 1 of 10, whose SlapRightRows x steps are 44, 63 and 82, the three keys expected
      // below.
      h.scriptDraw(1, 10);
      // The scripted speed draw d runs 1..3. The expected counts are not 24 each, so the resulting
      // step does not follow d alone.
      h.scriptDraw(d, 3);
      rink->zones.PlayOffZoneC();
      // The step is counted by its x value only, since spot 1's three speeds have distinct x
      // steps.
      ++speeds[rink->state.StepX];
    }
  } while (std::next_permutation(perm.begin(), perm.end()));
  // Only the three x steps of spot 1 may appear, each with its expected frequency.
  EXPECT_EQ(speeds, (std::map<int, int>{{44, 20}, {63, 23}, {82, 29}}));
}

// The deflected shots, one table per end and shot, typed as the game draws them: the spot by a draw
// 1..10, the speed by the three-way draw (slap) or the half draw (wrist).
struct Step {
  // Expected StepX and StepY for one speed.
  int x, y;
};
// Speeds is 3 for the slap tables, which use a three-way draw, and 2 for the wrist tables, which
// use a half draw.
template <int Speeds>
struct SpotRow {
  // The value scripted for the 1..10 spot draw, and the label in the trace.
  int spot;
  // Expected positions of the player image and of the end marker after the deflection.
  At joueur, marker;
  // Expected PathDir word for the spot.
  const char* pathDir;
  // One expected step per speed, indexed from speed 1.
  std::array<Step, Speeds> steps;
};

// Spot 6 has a y step of 0 at every speed, and spot 4 has equal x and y steps at each speed.
const SpotRow<3> SlapRightRows[] = {
    {1, {5760, 2520}, {6840, 2760}, "LeftPTopM", {{{44, 118}, {63, 168}, {82, 218}}}},
    {2, {5160, 2160}, {6240, 2520}, "LeftPTopM", {{{118, 88}, {168, 126}, {218, 164}}}},
    {3, {5160, 1920}, {6240, 2280}, "LeftPTopM", {{{118, 59}, {168, 84}, {218, 109}}}},
    {4, {5520, 1920}, {6720, 2280}, "LeftPTopM", {{{64, 64}, {84, 84}, {109, 109}}}},
    {5, {5400, 1680}, {6480, 2040}, "LeftPTopM", {{{96, 44}, {137, 63}, {178, 82}}}},
    {6, {5040, 1440}, {6120, 1800}, "LeftPTopP", {{{132, 0}, {189, 0}, {246, 0}}}},
    {7, {5520, 960}, {6600, 1320}, "LeftPTopP", {{{105, 63}, {116, 70}, {137, 82}}}},
    {8, {4920, 840}, {6000, 1200}, "LeftPTopP", {{{179, 71}, {210, 84}, {242, 97}}}},
    {9, {4920, 240}, {6000, 600}, "LeftPTopP", {{{178, 160}, {210, 189}, {241, 217}}}},
    {10, {5520, 240}, {6600, 600}, "LeftPTopP", {{{89, 161}, {105, 189}, {121, 217}}}},
};
// Spot 7's second speed (126 after 130) and spot 8's "LeftMTopP" among the lower spots are the game's.
const SpotRow<3> SlapLeftRows[] = {
    {1, {1000, 120}, {1080, 480}, "LeftMTopP", {{{55, 161}, {70, 189}, {80, 217}}}},
    {2, {1040, 480}, {1080, 840}, "LeftMTopP", {{{60, 115}, {75, 126}, {95, 151}}}},
    {3, {1800, 120}, {1800, 480}, "LeftMTopP", {{{161, 161}, {189, 189}, {203, 203}}}},
    {4, {1680, 840}, {1680, 1200}, "LeftMTopP", {{{158, 63}, {190, 76}, {228, 91}}}},
    {5, {900, 2460}, {960, 2760}, "LeftMTopM", {{{40, 143}, {50, 168}, {65, 202}}}},
    {6, {1020, 2060}, {1080, 2400}, "LeftMTopM", {{{80, 90}, {90, 105}, {101, 126}}}},
    {7, {1320, 1680}, {1320, 2040}, "LeftMTopM", {{{130, 54}, {126, 63}, {160, 76}}}},
    {8, {1680, 1440}, {1800, 1800}, "LeftMTopP", {{{190, 0}, {250, 0}, {300, 0}}}},
    {9, {1680, 2520}, {1800, 2880}, "LeftMTopM", {{{170, 161}, {200, 189}, {230, 217}}}},
    {10, {1680, 2040}, {1800, 2400}, "LeftMTopM", {{{165, 90}, {200, 105}, {230, 118}}}},
};
// Each spot has two speeds, one for each half of the 1..4 speed draw.
const SpotRow<2> WristRightRows[] = {
    {1, {5560, 2260}, {6360, 3120}, "LeftPTopM", {{{120, 186}, {148, 232}}}},
    {2, {6000, 2260}, {6840, 3120}, "LeftPTopM", {{{40, 186}, {52, 232}}}},
    {3, {6000, 1900}, {6840, 2760}, "LeftPTopM", {{{40, 120}, {52, 160}}}},
    {4, {5740, 1680}, {6600, 2520}, "LeftPTopM", {{{85, 95}, {100, 112}}}},
    {5, {5400, 1680}, {6240, 2520}, "LeftPTopM", {{{146, 95}, {172, 112}}}},
    {6, {5400, 1320}, {6240, 2160}, "LeftPTopM", {{{146, 34}, {172, 40}}}},
    {7, {5640, 120}, {6480, 1020}, "LeftPTopP", {{{102, 92}, {120, 108}}}},
    {8, {5400, 120}, {6240, 1080}, "LeftPTopP", {{{143, 83}, {168, 96}}}},
    {9, {5220, 340}, {6000, 1320}, "LeftPTopP", {{{153, 60}, {180, 60}}}},
    {10, {5340, 220}, {6000, 1320}, "LeftPTopP", {{{187, 83}, {216, 96}}}},
};
// Spots 1–3 expect "LeftMTopP" and spots 4–10 expect "LeftMTopM". This split matches the pose
// choice in the left wrist test.
const SpotRow<2> WristLeftRows[] = {
    {1, {1920, 120}, {1920, 1320}, "LeftMTopP", {{{204, 40}, {240, 48}}}},
    {2, {960, 120}, {1080, 1200}, "LeftMTopP", {{{72, 111}, {82, 130}}}},
    {3, {1560, 120}, {1680, 1200}, "LeftMTopP", {{{168, 84}, {192, 96}}}},
    {4, {1800, 1060}, {1800, 2040}, "LeftMTopM", {{{184, 40}, {216, 48}}}},
    {5, {1800, 1300}, {1800, 2160}, "LeftMTopM", {{{184, 61}, {216, 72}}}},
    {6, {1440, 1320}, {1440, 2160}, "LeftMTopM", {{{122, 61}, {144, 72}}}},
    {7, {1920, 2040}, {1920, 2880}, "LeftMTopM", {{{200, 160}, {240, 216}}}},
    {8, {1440, 2400}, {1440, 3240}, "LeftMTopM", {{{122, 224}, {144, 264}}}},
    {9, {1080, 2040}, {1080, 2880}, "LeftMTopM", {{{60, 163}, {72, 192}}}},
    {10, {1320, 1440}, {1320, 2280}, "LeftMTopM", {{{110, 70}, {140, 90}}}},
};

// The fixture adds RunSpot to ZoneTable so that the four tests share one run-and-check path over
// the spot tables.
struct DeflectedShots : ZoneTable {
  // One spot at one speed: the shot deflected by its draw, the spot, then the speed.
  template <int Speeds>
  void RunSpot(const SpotRow<Speeds>& row, int speed, int kind, int side, Scripted deflect, Scripted speedDraw,
               const char* play, int pose) {
    // Each spot and speed pair gets its own trace, so a failure inside the double loops names the
    // spot and speed.
    SCOPED_TRACE("spot " + std::to_string(row.spot) + ", speed " + std::to_string(speed));
    const bool right = side == 1;  // under "ODD" side 1 shoots at the right end
    // The three draws are scripted in the order the handler takes them: deflection, spot, then
    // speed. The zone, puck side, flags and marker end follow from the side alone, and each
    // deflected shot counts one shot.
    Run(Handler::OffZoneC, {.what = play, .side = side, .kind = kind, .draws = {deflect, {row.spot, 10}, speedDraw},
                            .play = play, .zoneAfter = right ? "RIGHTzone" : "LEFTzone",
                            .puckSide = right ? "RghtPck" : "LeftPck", .flags = right ? "R" : "L", .pose = pose,
                            .pictured = true, .joueur = row.joueur, .markerEnd = right ? 'R' : 'L',
                            .marker = row.marker, .shots = 1});
    // Read after Run returns, so the path and step fields hold the values the handler left.
    const MatchState& s = rink->state;
    EXPECT_EQ(word(s.PathDir), row.pathDir);
    // Speed is 1-based, so speed 1 reads steps[0].
    EXPECT_EQ(s.StepX, row.steps[static_cast<std::size_t>(speed - 1)].x);
    EXPECT_EQ(s.StepY, row.steps[static_cast<std::size_t>(speed - 1)].y);
  }
};

// Ten spots times three speeds give thirty runs, each with the deflecting draw 3 of 5 and pose 61.
TEST_F(DeflectedShots, SlapAtTheRightEnd) {
  for (const auto& row : SlapRightRows)
    for (int v = 1; v <= 3; ++v) {
      // The speed draw is scripted as v of 3, so speed v should reach steps[v-1].
      RunSpot(row, v, 40, 1, {3, 5}, {v, 3}, "SlapDivRt", 61);
      // Checked after every run, not only once, so each spot and speed must set the flag.
      EXPECT_TRUE(rink->state.GameFlags[flag::DeflectedSlap]) << "the deflected slap is marked for the out-of-rink play";
    }
}

// The left end uses side 2, with the deflecting draw 5 of 5 and pose 62.
TEST_F(DeflectedShots, SlapAtTheLeftEnd) {
  for (const auto& row : SlapLeftRows)
    for (int v = 1; v <= 3; ++v) RunSpot(row, v, 40, 2, {5, 5}, {v, 3}, "SlapLftDiv", 62);
}

// Wrist shots at the right end take 7 of 7 as the deflecting draw.
TEST_F(DeflectedShots, WristShotAtTheRightEnd) {
  // Speed draws 2 and 4 of 4 stand for the two halves. The test expects 2 to give speed 1 and 4 to
  // give speed 2.
  for (const auto& row : WristRightRows)
    for (int half = 1; half <= 2; ++half)
      RunSpot(row, half, 43, 1, {7, 7}, {half == 1 ? 2 : 4, 4}, "WSDivRgt", row.spot == 10 ? 46 : 51);
}

// At the left end the deflecting draw is 3 of 7, and the halves are scripted as 1 and 3 of 4.
TEST_F(DeflectedShots, WristShotAtTheLeftEnd) {
  // Spots 1–3 expect pose 47 and the rest pose 50, in line with the split in their expected path
  // directions.
  for (const auto& row : WristLeftRows)
    for (int half = 1; half <= 2; ++half)
      RunSpot(row, half, 43, 2, {3, 7}, {half == 1 ? 1 : 3, 4}, "WSDivLeft", row.spot <= 3 ? 47 : 50);
}

}  // namespace
