// The menu's typing streak and its running decorations as steps on their own states: the letters typed
// at each place of the swing, the title fade's profiles, the flash colours, the rim light's sweeps, the
// example puck's shots and goals, the corners of "Pas à Pas" and the skins' rhythm.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu/menu_decor.h"
#include "menu/menu_typing.h"
#include "support/harness.h"

namespace {

using namespace game;

TEST(MenuStreak, SwingsBetweenItsTurnsFiftySixStepsEachWay) {
  int pos = 0;
  std::string way = StreakRising;
  // StepStreak moves the streak 20 per tick: 50 steps take it from 0 to 1000, where the way turns
  // to falling.
  for (int i = 0; i < 50; ++i) StepStreak(pos, way);
  EXPECT_EQ(pos, 1000);
  EXPECT_EQ(way, StreakFalling);
  // From 1000 down to -120 is 1120, which at 20 per tick is 56 steps. The way turns again at the
  // bottom.
  for (int i = 0; i < 56; ++i) StepStreak(pos, way);
  EXPECT_EQ(pos, -120);
  EXPECT_EQ(way, StreakRising);
  for (int i = 0; i < 56; ++i) StepStreak(pos, way);
  EXPECT_EQ(pos, 1000);
  EXPECT_EQ(way, StreakFalling);
}

// Every letter typed over one whole swing (from the bottom turn back to it), by the hovered entry.
TEST(MenuStreak, TypesEachEntryLetterByLetterAtItsPlaces) {
  // Each row holds an entry's caption, the entry TypeAt should report, and the one way (as a
  // string compared against StepStreak's way) in which letters are recorded. It also holds the
  // streak places of the first letter and of the whole caption, and every prefix in order.
  struct Row {
    const char* item;
    RowEntry entry;
    const char* way;
    int first, whole;
    std::vector<std::string> prefixes;
  };
  const std::vector<std::string> nom = {"N",        "NO",        "NOM",        "NOM É",      "NOM ÉQ",
                                        "NOM ÉQU", "NOM ÉQUI", "NOM ÉQUIP", "NOM ÉQUIPE", "NOM ÉQUIPES"};
  // The prefix counts match the spans. For example, "NOM ÉQUIPES" runs from 60 to 600: that is 540
  // / 60 = 9 gaps, so 10 prefixes. "Patinoire Choix" runs from 780 to 0: 13 gaps, so 14 prefixes.
  const Row rows[] = {
      {"NOM ÉQUIPES", RowEntry::PyrName, "GoDOWN", 60, 600, nom},
      {"NOM ÉQUIPES", RowEntry::PyrName, "GoUPnow", 600, 60, nom},
      {"Dos de Cartes", RowEntry::BckofCrdz, "GoUPnow", 660, 60,
       {"D", "Do", "Dos", "Dos d", "Dos de", "Dos de C", "Dos de Ca", "Dos de Car", "Dos de Cart", "Dos de Carte",
        "Dos de Cartes"}},
      {"Instructions", RowEntry::JeuInstr, "GoDOWN", 0, 660,
       {"I", "In", "Ins", "Inst", "Instr", "Instru", "Instruc", "Instruct", "Instructi", "Instructio", "Instruction",
        "Instructions"}},
      {"Patinoire Choix", RowEntry::IceChooze, "GoUPnow", 780, 0,
       {"P", "Pa", "Pat", "Pati", "Patin", "Patino", "Patinoi", "Patinoir", "Patinoire", "Patinoire C",
        "Patinoire Ch", "Patinoire Cho", "Patinoire Choi", "Patinoire Choix"}},
      {"Liste de Cartes", RowEntry::CardTbl, "GoDOWN", 0, 720,
       {"L", "Li", "Lis", "List", "Liste", "Liste d", "Liste de", "Liste de C", "Liste de Ca", "Liste de Car",
        "Liste de Cart", "Liste de Carte", "Liste de Cartes"}},
  };
  // Each row starts at the bottom turn, -120 rising. The 112 ticks are 56 each way, one whole
  // swing back to that turn.
  for (const Row& r : rows) {
    int pos = -120;
    std::string way = StreakRising;
    std::vector<std::string> typed;
    std::vector<int> places;
    int typedOtherWay = 0;
    for (int tick = 0; tick < 112; ++tick) {
      StepStreak(pos, way);
      const auto t = TypeAt(r.item, way, pos);
      // TypeAt gives nothing at places where no letter falls, so those ticks are skipped.
      if (!t) continue;
      EXPECT_EQ(t->entry, r.entry) << r.item;
      // Letters typed while the streak runs the other way are counted but not recorded, so only
      // the expected way's sequence is compared.
      if (way != r.way) {
        ++typedOtherWay;
        continue;
      }
      typed.push_back(t->caption);
      places.push_back(pos);
    }
    const std::string at = std::string(r.item) + " " + r.way;
    EXPECT_EQ(typed, r.prefixes) << at;
    ASSERT_FALSE(places.empty()) << at;
    EXPECT_EQ(places.front(), r.first) << at;
    EXPECT_EQ(places.back(), r.whole) << at;
    // Successive letters are 60 apart in either direction, which is every third step of 20.
    for (std::size_t k = 1; k < places.size(); ++k) EXPECT_EQ(std::abs(places[k] - places[k - 1]), 60) << at;
    // Only "NOM ÉQUIPES" is typed both ways.
    EXPECT_EQ(typedOtherWay, std::string(r.item) == "NOM ÉQUIPES" ? 10 : 0) << at;
  }
}

// In each row, up is the step of every rise. Down is the drop from the peak to the first falling
// level.
TEST(MenuTitleFade, EachProfileBrightensToGreyAndFallsBackToBlack) {
  struct Row {
    int profile, down, up;
  };
  const Row rows[] = {{1, 5, 10}, {2, 10, 10}, {3, 15, 10}, {4, 15, 15}, {5, 10, 15}, {6, 5, 15}};
  for (const Row& r : rows) {
    harness::Harness h;
    h.scriptDraw(r.profile, 6);
    TitleFade f{"GO", "", 0, 0};
    // The first tick (3200 ms after the load) draws the profile and waits 3000 ms more, still black.
    EXPECT_EQ(TitleFadeTick(f, 3200), 3000) << r.profile;
    EXPECT_EQ(f.profile, r.profile);
    EXPECT_EQ(f.phase, "wait");
    EXPECT_EQ(f.level, 0);
    // Each tick is handed the interval the previous tick returned, the way a timer would run it.
    int interval = 3000;
    // Two cycles check that a second fade follows the same steps after the 3000 ms black rest.
    for (int cycle = 0; cycle < 2; ++cycle) {
      std::vector<int> rising, falling;
      // The rise lasts while the way reads "PLUS". Every rising tick asks for 10 ms.
      do {
        interval = TitleFadeTick(f, interval);
        rising.push_back(f.level);
        EXPECT_EQ(interval, 10);
      } while (f.way == "PLUS");
      do {
        interval = TitleFadeTick(f, interval);
        falling.push_back(f.level);
      } while (f.way == "MIN");
      EXPECT_EQ(rising.front(), r.up) << r.profile;
      // The peak lands between 200 and 210, so the last rise may overshoot 200 by less than one
      // step.
      EXPECT_GE(rising.back(), 200) << r.profile;
      EXPECT_LE(rising.back(), 210) << r.profile;
      EXPECT_EQ(rising.back() - rising[rising.size() - 2], r.up) << r.profile;
      // For example, profile 3 rises by 10 and first falls by 15, so rising.back() minus
      // falling.front() is 15.
      EXPECT_EQ(rising.back() - falling.front(), r.down) << r.profile;
      EXPECT_EQ(falling.back(), 0) << r.profile;
      EXPECT_EQ(interval, 3000) << "black rests 3 s, profile " << r.profile;
    }
    EXPECT_TRUE(h.chance().mismatches().empty());
  }
}

TEST(MenuMatchFlash, ShowsEachColourThenBlackAndNeverTheSameTwice) {
  // The expected colour for draw n sits at index n - 1.
  const forms::Color colours[18] = {33023,    349173,   16777160, 8454016, 7130602,  6908414,
                                    10395390, 315132,   15329769, 14717196, 15329637, 16777215,
                                    245,      65280,    6356991,  255,      65535,    16711680};
  harness::Harness h;
  for (int n = 1; n <= 18; ++n) {
    // A fresh flash each round means the last shown index starts clear and cannot turn the
    // scripted draw aside.
    MatchFlash f{"", 0};
    h.scriptDraw(n, 18);
    // The colour stays for 300 ms in phase "BLACK". The next tick blacks it out for 1700 ms and
    // clears the phase.
    EXPECT_EQ(MatchFlashTick(f), 300);
    EXPECT_EQ(f.colour, colours[n - 1]) << n;
    EXPECT_EQ(f.last, n);
    EXPECT_EQ(f.phase, "BLACK");
    EXPECT_EQ(MatchFlashTick(f), 1700);
    EXPECT_EQ(f.colour, forms::colors::Black);
    EXPECT_EQ(f.phase, "");
  }
  struct Repeat {
    int last, draw, shown;
  };
  // A draw equal to the last shown moves on: 5 becomes 6, 1 becomes 2, 17 becomes 18, and 18
  // becomes 17. A different draw is kept, so 3 then 9 shows 9.
  for (const Repeat& r : {Repeat{18, 18, 17}, Repeat{5, 5, 6}, Repeat{17, 17, 18}, Repeat{1, 1, 2}, Repeat{3, 9, 9}})
    EXPECT_EQ(NextFlashIndex(r.last, r.draw), r.shown) << r.last << " " << r.draw;
}

// Each sweep shows 15 places from its first place, 400 apart. Left to right, that is 1200 up to
// 1200 + 400 × 14 = 6800. Right to left, it is 6840 down to 1240.
TEST(MenuRimLight, SweepsTheTopBoardsThenTheBottomOnes) {
  struct Sweep {
    const char* way;
    double top;
    forms::Color colour;
    double first, step;
    const char* next;
  };
  RimLight rim;
  for (const Sweep& s : {Sweep{"LRght", 500, 15329769, 1200, 400, "RLeft"},
                         Sweep{"RLeft", 4040, 15724527, 6840, -400, "LRght"}}) {
    ASSERT_EQ(rim.way, s.way);
    StartRimSweep(rim);
    EXPECT_EQ(rim.top, s.top);
    EXPECT_EQ(rim.colour, s.colour);
    std::vector<double> places;
    int ticks = 0;
    // The cap of 40 ticks stops a sweep that never ends from hanging the test.
    for (bool over = false; !over && ticks < 40; ++ticks) {
      // The place is read before the step, and only while the light is shown.
      if (rim.shown) places.push_back(rim.left);
      over = StepRimSweep(rim);
    }
    ASSERT_EQ(places.size(), 15u) << s.way;
    for (std::size_t k = 0; k < places.size(); ++k) EXPECT_EQ(places[k], s.first + s.step * k) << s.way;
    EXPECT_EQ(ticks, 16) << "the light leaves the boards, and the next tick ends the sweep";
    EXPECT_FALSE(rim.shown);
    EXPECT_EQ(rim.way, s.next);
  }
}

TEST(MenuPuckExample, StepsByTheDraw) {
  // The steps the example puck takes for draws 1 to 8, in draw order.
  const int steps[8] = {300, 500, 380, 400, 500, 300, 400, 380};
  for (int d = 1; d <= 8; ++d) EXPECT_EQ(XampleStepOf(d), steps[d - 1]) << d;
}

TEST(MenuPuckExample, ShootsScoresAndGreetsTheGoal) {
  struct Row {
    const char* way;
    int step;
    // A netGreets of false expects no net, no exit and no siren. A true netGreets with the second
    // flag set keeps the net but silences the siren.
    ExampleSurroundings around;
    std::vector<double> puck;  // after each tick
    int goalTick, overTick;    // 1-based
    Spot net;
    const char* side;
    Spot exit;
    bool siren;
  };
  const ExampleSurroundings greets{true, false, false, false};
  // For example, going right to left at 400 from 1940 gives 1940, 1540, 1140 and 740. The skater
  // hides at tick 4, and tick 5 leaves the puck at 740 and reports over. At a step of 300 the goal
  // and the end both fall on tick 6.
  const Row rows[] = {
      {"RLeft", 400, greets, {1940, 1540, 1140, 740, 740}, 4, 5, {640, 1960}, "RightGoal", {640, 2130}, true},
      {"RLeft", 300, greets, {2040, 1740, 1440, 1140, 840, 540}, 6, 6, {640, 1960}, "RightGoal", {640, 2130}, true},
      {"LRght", 400, greets, {6420, 6820, 7220, 7620, 7620}, 4, 5, {7200, 1960}, "LeftGoal", {7240, 2130}, true},
      {"LRght", 500, {true, false, false, true}, {6520, 7020, 7520, 7520}, 3, 4, {7200, 1940}, "LeftGoal", {7240, 2130}, true},
      {"LRght", 380, greets, {6400, 6780, 7160, 7540, 7540}, 4, 5, {7200, 1960}, "LeftGoal", {7240, 2130}, true},
      {"RLeft", 500, {true, false, true, false}, {1840, 1340, 840, 340}, 4, 4, {630, 1960}, "RightGoal", {640, 2130}, true},
      {"RLeft", 400, {true, false, true, true}, {1940, 1540, 1140, 740, 740}, 4, 5, {640, 1940}, "RightGoal", {640, 2130}, true},
      // The pointer on a menu button: no net, no exit, no siren.
      {"LRght", 400, {false, false, false, false}, {6420, 6820, 7220, 7620, 7620}, 4, 5, {0, 0}, "", {0, 0}, false},
      // " Nouveau MATCH" pointed at since the rink was crossed: the net, but silent.
      {"LRght", 400, {true, true, false, false}, {6420, 6820, 7220, 7620, 7620}, 4, 5, {7200, 1960}, "LeftGoal", {7240, 2130}, false},
  };
  for (const Row& r : rows) {
    PuckExample x;
    x.way = r.way;
    x.step = r.step;
    x.pasaPasShown = false;
    StartPuckExample(x);
    // The skater takes pose 41 going left to right and 40 going right to left.
    EXPECT_EQ(x.skaterPose, std::string(r.way) == "LRght" ? 41 : 40);
    const std::string at = std::string(r.way) + " step " + std::to_string(r.step);
    int sirens = 0, goal = 0, over = 0;
    for (int tick = 1; tick <= static_cast<int>(r.puck.size()); ++tick) {
      const ExampleStep s = StepPuckExample(x, r.around);
      EXPECT_EQ(x.puckLeft, r.puck[static_cast<std::size_t>(tick - 1)]) << at << " tick " << tick;
      // The goal tick is the first tick on which the skater is no longer shown.
      if (!x.skaterShown && !goal) goal = tick;
      if (s.over && !over) over = tick;
      sirens += s.siren ? 1 : 0;
    }
    EXPECT_EQ(goal, r.goalTick) << at;
    EXPECT_EQ(over, r.overTick) << at;
    EXPECT_FALSE(x.puckShown) << at;
    // Every example ends with its way reversed, ready for the next shot from the other side.
    EXPECT_EQ(x.way, std::string(r.way) == "LRght" ? "RLeft" : "LRght") << at;
    EXPECT_EQ(x.net, r.around.netGreets) << at;
    EXPECT_EQ(x.exitShown, r.around.netGreets) << at;
    EXPECT_EQ(x.pasaPasShown, r.around.netGreets) << at;
    if (r.around.netGreets) {
      EXPECT_EQ(x.netAt.left, r.net.left) << at;
      EXPECT_EQ(x.netAt.top, r.net.top) << at;
      EXPECT_EQ(x.netSide, r.side) << at;
      EXPECT_EQ(x.exitAt.left, r.exit.left) << at;
      EXPECT_EQ(x.exitAt.top, r.exit.top) << at;
    }
    // Where the siren is expected, it sounds exactly once over the whole example, not on each tick
    // after the goal.
    EXPECT_EQ(sirens, r.siren ? 1 : 0) << at;
    // The next example clears the latch the siren left, and the siren sounds again at its goal.
    StartPuckExample(x);
    EXPECT_EQ(x.siren, "") << at;
  }
}

TEST(MenuPasaPas, HopsByItsCornerRule) {
  const Spot TL{100, 360}, TR{8100, 360}, BR{8100, 3720}, BL{100, 3720};
  struct Row {
    const char* rule;
    std::vector<Spot> corners;
  };
  // The call advances the corner it is given. Fed the same variable, ClockW goes TL, TR, BR, BL
  // and wraps to TL, and CntrClock goes TR, TL, BL, BR, TR.
  for (const Row& r : {Row{"ClockW", {TL, TR, BR, BL, TL}}, Row{"CntrClock", {TR, TL, BL, BR, TR}}}) {
    int corner = 0;
    for (const Spot& s : r.corners) {
      const Spot got = NextPasaPasCorner(r.rule, corner);
      EXPECT_EQ(got.left, s.left) << r.rule << " " << corner;
      EXPECT_EQ(got.top, s.top) << r.rule << " " << corner;
    }
  }
  harness::Harness h;
  // Under any other rule the corner comes from a draw out of 8, here scripted 1 to 8, with the
  // corner reset to 0 each time.
  const Spot byDraw[8] = {BR, BL, BL, TR, TR, TL, BR, TL};
  for (int d = 1; d <= 8; ++d) {
    int corner = 0;
    h.scriptDraw(d, 8);
    const Spot got = NextPasaPasCorner("Anyhow", corner);
    EXPECT_EQ(got.left, byDraw[d - 1].left) << d;
    EXPECT_EQ(got.top, byDraw[d - 1].top) << d;
  }
  EXPECT_TRUE(h.chance().mismatches().empty());
}

TEST(MenuSkins, RestTwoSecondsAndFlashHalfASecond) {
  // The argument is whether the skin flashes now. A resting skin flashes next for 500 ms, and a
  // flashing one rests for 2000 ms.
  EXPECT_TRUE(NextSkin(false).flashing);
  EXPECT_EQ(NextSkin(false).interval, 500);
  EXPECT_FALSE(NextSkin(true).flashing);
  EXPECT_EQ(NextSkin(true).interval, 2000);
}

}  // namespace
