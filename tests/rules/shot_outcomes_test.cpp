#include <algorithm>
#include <map>

#include "board/carried_puck.h"
#include "rules/shot_outcomes.h"
#include "rules/zone_play_fixture.h"

namespace {

using namespace zoneplay;

constexpr std::array<int, 4> P1234{1, 2, 3, 4};

// The shot outcomes run inside the calling rule, after its prologue: the flag of the end the rule stands
// at is already set (the defended end for a shot wide of the net, the attacked end for the others).
struct ShotOutcomesTest : ZoneFixture {
  void Prepare(const Given& given) {
    ZoneFixture::Prepare(given, false);
    MatchState& s = rink.state;
    const bool attacksRight = (s.SideLayout == SideLayoutWord::ODD) == (s.CardSide == TurnCode::PlyrTurn);
    const bool right = given.kind == 21 ? !attacksRight : attacksRight;
    (right ? s.PuckAtRight : s.PuckAtLeft) = true;
    s.BurnSlot = 3;  // the calling rule's scratch draw
  }
  void Shoot(char outcome) {
    if (outcome == 'A') rink.zones.ShotOutcomeA();
    else rink.zones.ShotOutcomeB();
  }
};

struct ShotRow {
  char outcome;
  Case c;
  int stepX = 0, stepY = 0;
  const char* pathDir = "na";
};

// Each handled kind through each outcome, at either end ("ODD": side 1 attacks the right end and
// defends the left one). Draws: the outcome's own permutation, then the rule's draws in order.
TEST_F(ShotOutcomesTest, TheOutcomesOfEachKind) {
  const ShotRow rows[] = {
      {'A', {"backhand from the top, right, slower pair", {"ODD", "PlyrTurn", 11, "BRK", "na", "RIGHTzone", "NEUTzone", "NonApp"},
             P1234, {{3, 5}, {4, 7}, {2, 4}},
             {"BSRght", "RIGHTzone", "R", "RghtPck", "NonApp", 57, {"ImgJoueur", 6000, 360}, {"ShpePuckRight", 6000, 1440},
              "HomeShots"}},
       120, 36, "LeftPTopP"},
      {'A', {"backhand from the top, left, faster pair", {"ODD", "CompTurn", 11, "BRK", "na", "LEFTzone", "NEUTzone", "NonApp"},
             P1234, {{1, 5}, {1, 7}, {4, 4}},
             {"BSLft", "LEFTzone", "L", "LeftPck", "NonApp", 0, {"ImgJoueur", 600, 120}, {"ShpePuckLeft", 1320, 1200},
              "VisitorShots"}},
       106, 100, "LeftMTopP"},
      {'A', {"backhand from the top, right, far column", {"ODD", "PlyrTurn", 11, "BRK", "na", "RIGHTzone", "NEUTzone", "NonApp"},
             P1234, {{5, 5}, {7, 7}, {3, 4}},
             {"BSRght", "RIGHTzone", "R", "RghtPck", "NonApp", 57, {"ImgJoueur", 6300, 600}, {"ShpePuckRight", 6300, 1680},
              "HomeShots"}},
       150, 20, "LeftPTopP"},
      {'A', {"wide of the net, left", {"ODD", "PlyrTurn", 21, "SLP", "na", "LEFTzone", "NEUTzone", "NonApp"}, P1234, {},
             {"MNLftA", "LEFTzone", "L", "LeftPck", "NonApp", 18, {"ImgJoueur", 600, 1200}, {"ShpePuckLeft", 165, 2160}}}},
      {'A', {"wide of the net, right", {"ODD", "CompTurn", 21, "SLP", "na", "RIGHTzone", "NEUTzone", "NonApp"}, P1234, {},
             {"MNRghtB", "RIGHTzone", "R", "RghtPck", "NonApp", 19, {"ImgJoueur", 6480, 1200}, {"ShpePuckRight", 7660, 2280}}}},
      {'A', {"goal, right", {"ODD", "PlyrTurn", 39, "WS", "na", "RIGHTzone", "NEUTzone", "NonApp"}, P1234, {},
             {"ScresRght", "RIGHTzone", "N", "PckNZ", "NonApp", 38, {"ImgJoueur", 6000, 960}}}},
      {'A', {"goal, left", {"EVEN", "PlyrTurn", 139, "WS", "na", "LEFTzone", "NEUTzone", "NonApp"}, P1234, {},
             {"ScresLft", "LEFTzone", "N", "PckNZ", "NonApp", 39, {"ImgJoueur", 1080, 960}}}},
      {'A', {"wrist shot from the top, right", {"ODD", "PlyrTurn", 43, "BRK", "na", "RIGHTzone", "NEUTzone", "NonApp"}, P1234,
             {{1, 460}},
             {"WSRghtTop", "RIGHTzone", "R", "RghtPck", "NonApp", 46, {"ImgJoueur", 5400, 381}, {"ShpePuckRight", 6000, 1506},
              "HomeShots"}},
       0, 1506},
      {'A', {"wrist shot from the top, left", {"ODD", "CompTurn", 43, "BRK", "na", "LEFTzone", "NEUTzone", "NonApp"}, P1234,
             {{460, 460}},
             {"WSLftTop", "LEFTzone", "L", "LeftPck", "NonApp", 47, {"ImgJoueur", 1560, 840}, {"ShpePuckLeft", 1560, 1965},
              "VisitorShots"}},
       0, 1965},
      {'B', {"low backhand near the goal, right, fast", {"ODD", "PlyrTurn", 11, "BRK", "na", "RIGHTzone", "NEUTzone", "NonApp"},
             P1234, {{1, 9}, {4, 6}, {2, 3}},
             {"BSdoRght", "RIGHTzone", "R", "RghtPck", "NonApp", 57, {"ImgJoueur", 6040, 720}, {"ShpePuckRight", 6040, 1800},
              "HomeShots"}},
       160, 7, "LeftPTopM"},
      {'B', {"low backhand far from the goal, left, slow", {"ODD", "CompTurn", 11, "BRK", "na", "LEFTzone", "NEUTzone", "NonApp"},
             P1234, {{9, 9}, {6, 6}, {4, 4}},
             {"BSdoLftdo", "LEFTzone", "L", "LeftPck", "NonApp", 0, {"ImgJoueur", 1340, 1680}, {"ShpePuckLeft", 2060, 2760},
              "VisitorShots"}},
       125, 85, "LeftMTopM"},
      // The three-way choice folds a draw on e4 (3) onto e3 (1): the fastest speed.
      {'B', {"low backhand near the goal, left, folded", {"ODD", "CompTurn", 11, "BRK", "na", "LEFTzone", "NEUTzone", "NonApp"},
             {2, 4, 1, 3}, {{5, 9}, {1, 6}, {3, 3}},
             {"BSdoLftdo", "LEFTzone", "L", "LeftPck", "NonApp", 0, {"ImgJoueur", 840, 1200}, {"ShpePuckLeft", 1560, 2280},
              "VisitorShots"}},
       166, 90, "LeftMTopM"},
      {'B', {"low backhand far from the goal, right, base", {"EVEN", "CompTurn", 11, "BRK", "na", "RIGHTzone", "NEUTzone", "NonApp"},
             {2, 4, 1, 3}, {{2, 9}, {1, 6}, {2, 4}},
             {"BSdoRght", "RIGHTzone", "R", "RghtPck", "NonApp", 57, {"ImgJoueur", 5740, 840}, {"ShpePuckRight", 5740, 1920},
              "VisitorShots"}},
       158, 18, "LeftPTopM"},
      {'B', {"wide of the net into the top corner", {"ODD", "PlyrTurn", 21, "SLP", "na", "LEFTzone", "NEUTzone", "NonApp"}, P1234,
             {{2, 4}},
             {"MNLftA", "LEFTzone", "L", "LeftPck", "NonApp", 18, {"ImgJoueur", 600, 1200}, {"ShpePuckLeft", 160, 1160}}}},
      {'B', {"wide of the net into the bottom corner", {"ODD", "PlyrTurn", 21, "SLP", "na", "LEFTzone", "NEUTzone", "NonApp"},
             P1234, {{3, 4}},
             {"MNLftA", "LEFTzone", "L", "LeftPck", "NonApp", 18, {"ImgJoueur", 600, 1200}, {"ShpePuckLeft", 120, 2040}}}},
      {'B', {"wide of the net at the right end, top", {"ODD", "CompTurn", 21, "SLP", "na", "RIGHTzone", "NEUTzone", "NonApp"},
             P1234, {{1, 4}},
             {"MNRghtB", "RIGHTzone", "R", "RghtPck", "NonApp", 19, {"ImgJoueur", 6480, 1200}, {"ShpePuckRight", 7640, 1160}}}},
      {'B', {"wide of the net at the right end, bottom", {"ODD", "CompTurn", 21, "SLP", "na", "RIGHTzone", "NEUTzone", "NonApp"},
             P1234, {{4, 4}},
             {"MNRghtB", "RIGHTzone", "R", "RghtPck", "NonApp", 19, {"ImgJoueur", 6480, 1200}, {"ShpePuckRight", 7680, 2040}}}},
      {'B', {"goal, right", {"ODD", "PlyrTurn", 39, "WS", "na", "RIGHTzone", "NEUTzone", "NonApp"}, P1234, {},
             {"ScresRght", "RIGHTzone", "N", "PckNZ", "NonApp", 38, {"ImgJoueur", 5940, 900}}}},
      {'B', {"goal, left", {"ODD", "CompTurn", 39, "WS", "na", "LEFTzone", "NEUTzone", "NonApp"}, P1234, {},
             {"ScresLft", "LEFTzone", "N", "PckNZ", "NonApp", 39, {"ImgJoueur", 1160, 900}}}},
      {'B', {"slap shot, right", {"ODD", "PlyrTurn", 40, "BRK", "na", "RIGHTzone", "NEUTzone", "NonApp"}, P1234, {},
             {"SlpRghtZone", "RIGHTzone", "R", "RghtPck", "NonApp", 61, {}, {}, "HomeShots"}}},
      {'B', {"slap shot, left", {"ODD", "CompTurn", 40, "BRK", "na", "LEFTzone", "NEUTzone", "NonApp"}, P1234, {},
             {"SlpLftZone", "LEFTzone", "L", "LeftPck", "NonApp", 62, {}, {}, "VisitorShots"}}},
      {'B', {"wrist shot into the zone, right", {"ODD", "PlyrTurn", 43, "BRK", "na", "RIGHTzone", "NEUTzone", "NonApp"}, P1234, {},
             {"WSRghtZone", "RIGHTzone", "R", "RghtPck", "NonApp", 51, {}, {}, "HomeShots"}}},
      {'B', {"wrist shot into the zone, left", {"EVEN", "PlyrTurn", 43, "BRK", "na", "LEFTzone", "NEUTzone", "NonApp"}, P1234, {},
             {"WSLftZone", "LEFTzone", "L", "LeftPck", "NonApp", 50, {}, {}, "HomeShots"}}},
  };
  for (const ShotRow& r : rows) {
    Prepare(r.c.given);
    rink.TimerPukZoom1.setEnabled(true);
    ScriptPerm(r.c.perm);
    Script(r.c.draws);
    Shoot(r.outcome);
    Check(r.c);
    const MatchState& s = rink.state;
    EXPECT_EQ(s.BurnSlot, 0) << r.c.what;
    if (r.stepX) {
      EXPECT_EQ(s.StepX, r.stepX) << r.c.what;
    }
    if (r.stepY) {
      EXPECT_EQ(s.StepY, r.stepY) << r.c.what;
    }
    EXPECT_EQ(word(s.PathDir), r.pathDir) << r.c.what;
    if (r.stepX) {  // the backhand's puck spot is where its path starts
      EXPECT_EQ(s.SpotX, r.c.expect.marker.left) << r.c.what;
      EXPECT_EQ(s.SpotY, r.c.expect.marker.top) << r.c.what;
    }
    const bool goal = s.PlayCode == PlayCodeWord::ScresLft || s.PlayCode == PlayCodeWord::ScresRght;
    EXPECT_EQ(s.PuckNowCode == PuckNowWord::Scores, goal) << r.c.what;
    if (goal) {
      const bool right = s.PlayCode == PlayCodeWord::ScresRght;
      EXPECT_EQ(rink.ImgNETvrai.picture(), right ? library::RightNet() : library::LeftNet()) << r.c.what;
      EXPECT_FALSE((right ? rink.ShpePuckRight : rink.ShpePuckLeft).visible()) << r.c.what;
      game::ShowThePuck(s, rink, right ? rink.ShpePuckRight : rink.ShpePuckLeft);
    }
    const bool fromTopWrist = s.PlayCode == PlayCodeWord::WSLftTop || s.PlayCode == PlayCodeWord::WSRghtTop;
    EXPECT_EQ(rink.TimerPukZoom1.enabled(), !fromTopWrist) << r.c.what << ": the wrist shot from the top stops the pause";
  }
}

// Over every permutation and every speed draw, outcome A's backhand takes the faster pair three times in
// four, not one in two.
TEST_F(ShotOutcomesTest, TheBackhandFromTheTopIsFastThreeTimesInFour) {
  std::array<int, 4> perm{1, 2, 3, 4};
  int fast = 0, all = 0;
  do {
    for (int pick = 1; pick <= 4; ++pick) {
      Prepare({"ODD", "PlyrTurn", 11, "BRK", "na", "RIGHTzone", "NEUTzone", "NonApp"});
      ScriptPerm(perm);
      Script({{1, 5}, {1, 7}, {pick, 4}});
      rink.zones.ShotOutcomeA();
      ASSERT_TRUE(rink.state.StepY == 60 || rink.state.StepY == 100);
      fast += rink.state.StepY == 100;
      ++all;
    }
  } while (std::next_permutation(perm.begin(), perm.end()));
  EXPECT_EQ(all, 96);
  EXPECT_EQ(fast, 72);
  ExpectScriptSpent();
}

// Outcome B's backhand speeds over every permutation and draw: from the three columns nearest the goal
// line the three-way choice gives base, fast and fastest 20, 23 and 29 times in 72 and never slow; from
// the other columns each speed comes a quarter of the time. StepY of row 720: base 6, slow 5, fast 7,
// fastest 10.
TEST_F(ShotOutcomesTest, TheLowBackhandsSpeeds) {
  struct Column {
    const char* side;
    int column;
    int range;
    std::map<int, int> bySpeed;
  };
  const Column columns[] = {
      {"CompTurn", 1, 3, {{6, 20}, {7, 23}, {10, 29}}},              // left end, 840
      {"CompTurn", 3, 3, {{6, 20}, {7, 23}, {10, 29}}},              // left end, 1040
      {"PlyrTurn", 4, 3, {{6, 20}, {7, 23}, {10, 29}}},              // right end, 6040
      {"CompTurn", 4, 4, {{5, 24}, {6, 24}, {7, 24}, {10, 24}}},     // left end, 1140
      {"PlyrTurn", 3, 4, {{5, 24}, {6, 24}, {7, 24}, {10, 24}}},     // right end, 5940
  };
  for (const Column& c : columns) {
    std::map<int, int> seen;
    std::array<int, 4> perm{1, 2, 3, 4};
    do {
      for (int v = 1; v <= c.range; ++v) {
        Prepare({"ODD", c.side, 11, "BRK", "na", "RIGHTzone", "NEUTzone", "NonApp"});
        ScriptPerm(perm);
        Script({{1, 9}, {c.column, 6}, {v, c.range}});
        rink.zones.ShotOutcomeB();
        ++seen[rink.state.StepY];
      }
    } while (std::next_permutation(perm.begin(), perm.end()));
    EXPECT_EQ(seen, c.bySpeed) << c.side << " column " << c.column;
  }
  ExpectScriptSpent();
}

// A kind an outcome has no rule for: the outcome draws its permutation, frees the calling rule's scratch
// draw and moves nothing, but the clock still ticks so the turn goes on.
TEST_F(ShotOutcomesTest, AKindWithoutARuleTicksTheClock) {
  struct Row {
    char outcome;
    std::vector<CardCode> kinds;
  };
  const Row rows[] = {
      {'A', {12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 23, 24, 25, 26, 27, 28, 29, 34, 35, 36, 37, 38, 40, 41, 42, 114}},
      {'B', {12, 13, 14, 15, 16, 17, 18, 19, 20, 22, 23, 24, 25, 26, 27, 28, 29, 34, 35, 36, 37, 38, 41, 42, 114}},
  };
  for (const Row& r : rows) {
    for (CardCode kind : r.kinds) {
      SCOPED_TRACE(std::string(1, r.outcome) + " " + std::to_string(kind));
      Prepare({"ODD", "PlyrTurn", kind, "BRK", "na", "RIGHTzone", "NEUTzone", "NonApp"});
      MatchState expected = rink.state;
      expected.BurnSlot = 0;
      ScriptPerm(P1234);
      Shoot(r.outcome);
      EXPECT_EQ(rink.state, expected);
      EXPECT_EQ(flow.ticks, 1);
      ExpectScriptSpent();
    }
  }
}

// The backhand's step tables whole, as the game gives them: by the shooter's place, StepY by his top and
// StepX by his left at each end. Outcome A: the slower pair, then the faster one.
struct TopSteps {
  int spot, slow, fast;
};
const TopSteps TopStepY[] = {{120, 60, 100}, {240, 48, 80}, {360, 36, 60}, {480, 24, 40}, {600, 12, 20}};
const TopSteps TopStepX[] = {{600, 64, 106},   {700, 74, 125},   {800, 84, 140},   {900, 94, 155},
                             {1000, 104, 172}, {1100, 114, 190}, {1200, 124, 206}, {6300, 90, 150},
                             {6200, 100, 165}, {6100, 110, 185}, {6000, 120, 200}, {5900, 130, 210},
                             {5800, 140, 230}, {5700, 150, 250}};
// Outcome B, by the permutation entry of the speed: entry 1 (base), entry 4 (slow), entry 2 (fast),
// entry 3 (fastest).
struct LowSteps {
  int spot, e1, e4, e2, e3;
  int byEntry(int entry) const { return entry == 1 ? e1 : entry == 2 ? e2 : entry == 3 ? e3 : e4; }
};
const LowSteps LowStepY[] = {{720, 6, 5, 7, 10},      {840, 18, 15, 22, 30},   {960, 30, 25, 37, 50},
                             {1080, 42, 35, 52, 70},  {1200, 54, 45, 67, 90},  {1320, 66, 55, 82, 110},
                             {1440, 78, 65, 97, 130}, {1560, 90, 75, 112, 150}, {1680, 102, 85, 127, 170}};
const LowSteps LowStepX[] = {{840, 100, 83, 125, 166},  {940, 110, 91, 137, 183},  {1040, 120, 100, 150, 200},
                             {1140, 130, 108, 162, 216}, {1240, 140, 116, 175, 233}, {1340, 150, 125, 187, 250},
                             {5740, 158, 131, 197, 263}, {5840, 148, 123, 185, 246}, {5940, 138, 115, 172, 230},
                             {6040, 128, 106, 160, 213}, {6140, 118, 98, 147, 196},  {6240, 108, 90, 135, 180}};

template <typename Row, std::size_t N>
const Row& RowAt(const Row (&rows)[N], int spot) {
  for (const Row& r : rows)
    if (r.spot == spot) return r;
  ADD_FAILURE() << "no row for the shooter's place " << spot;
  return rows[0];
}

// Every cell of both tables, including outcome B's slow speed at the three columns nearest the goal line,
// which its speed pick never reaches.
TEST(ShotSteps, EveryCellOfBothBackhandTables) {
  for (const TopSteps& x : TopStepX)
    for (const TopSteps& y : TopStepY) {
      SCOPED_TRACE(std::to_string(x.spot) + ", " + std::to_string(y.spot));
      EXPECT_EQ(StepsFromTop(x.spot, y.spot, 1).x, x.slow);
      EXPECT_EQ(StepsFromTop(x.spot, y.spot, 2).x, x.fast);
      EXPECT_EQ(StepsFromTop(x.spot, y.spot, 1).y, y.slow);
      EXPECT_EQ(StepsFromTop(x.spot, y.spot, 2).y, y.fast);
    }
  for (const LowSteps& x : LowStepX)
    for (const LowSteps& y : LowStepY)
      for (int entry = 1; entry <= 4; ++entry) {
        SCOPED_TRACE(std::to_string(x.spot) + ", " + std::to_string(y.spot) + " entry " + std::to_string(entry));
        EXPECT_EQ(StepsFromLow(x.spot, y.spot, entry).x, x.byEntry(entry));
        EXPECT_EQ(StepsFromLow(x.spot, y.spot, entry).y, y.byEntry(entry));
      }
}

// Every shooter's place each outcome can draw, at both ends and with every speed pick, takes its steps
// from the tables above (with the permutation 1 2 3 4 a pick is its own entry).
TEST_F(ShotOutcomesTest, EveryBackhandDrawTakesItsStepsFromTheTables) {
  for (const char* side : {"PlyrTurn", "CompTurn"})
    for (int row = 1; row <= 5; ++row)
      for (int column = 1; column <= 7; ++column)
        for (int pick = 1; pick <= 4; ++pick) {
          Prepare({"ODD", side, 11, "BRK", "na", "RIGHTzone", "NEUTzone", "NonApp"});
          ScriptPerm(P1234);
          Script({{row, 5}, {column, 7}, {pick, 4}});
          rink.zones.ShotOutcomeA();
          const int left = static_cast<int>(rink.ImgJoueur.left()), top = static_cast<int>(rink.ImgJoueur.top());
          SCOPED_TRACE(std::string("A ") + side + " at " + std::to_string(left) + ", " + std::to_string(top));
          EXPECT_EQ(rink.state.StepX, pick <= 2 ? RowAt(TopStepX, left).slow : RowAt(TopStepX, left).fast);
          EXPECT_EQ(rink.state.StepY, pick <= 2 ? RowAt(TopStepY, top).slow : RowAt(TopStepY, top).fast);
        }
  for (const char* side : {"PlyrTurn", "CompTurn"})
    for (int row = 1; row <= 9; ++row)
      for (int column = 1; column <= 6; ++column) {
        const bool attacksRight = std::string(side) == "PlyrTurn";
        const bool nearGoal = attacksRight ? column >= 4 : column <= 3;
        for (int pick = 1; pick <= (nearGoal ? 3 : 4); ++pick) {
          Prepare({"ODD", side, 11, "BRK", "na", "RIGHTzone", "NEUTzone", "NonApp"});
          ScriptPerm(P1234);
          Script({{row, 9}, {column, 6}, {pick, nearGoal ? 3 : 4}});
          rink.zones.ShotOutcomeB();
          const int left = static_cast<int>(rink.ImgJoueur.left()), top = static_cast<int>(rink.ImgJoueur.top());
          SCOPED_TRACE(std::string("B ") + side + " at " + std::to_string(left) + ", " + std::to_string(top));
          EXPECT_EQ(rink.state.StepX, RowAt(LowStepX, left).byEntry(pick));
          EXPECT_EQ(rink.state.StepY, RowAt(LowStepY, top).byEntry(pick));
        }
      }
  ExpectScriptSpent();
}

}  // namespace
