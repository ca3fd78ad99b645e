/*
 * Runs the menu decorations as step functions on small state structs: the title fade, the match
 * flash, the rim sweep, the example shot with its Pas à Pas corner, and the skin flash. A caller
 * builds a struct from its controls, calls one step, writes the fields back and rearms its timers
 * from the returned interval or flags. Draw results serve as 1-based indexes, so a draw over n
 * entries must be 1..n.
 */
#include "menu/menu_decor.h"

#include <array>

#include "shared/draws.h"

namespace game {

namespace {

constexpr int FadeQuick = 10;
constexpr int FadeRest = 3000;
constexpr int FadeTopLevel = 200;

constexpr int FlashShownMs = 300;
constexpr int FlashDarkMs = 1700;

constexpr double RimLeftEnd = 1200, RimRightEnd = 6840;
constexpr double RimTopBoards = 500, RimBottomBoards = 4040;
constexpr forms::Color RimTopColour = 15329769, RimBottomColour = 15724527;

constexpr double PuckGoneLeft = 840, PuckGoneRight = 7520;
constexpr double GoalLeftEnd = 750, GoalRightEnd = 7500;

}  // namespace

// Profiles outside 1..6, like the 0 a visit starts with, give zero steps, so the level stands
// still; profile 4 gives 15 down and 15 up.
FadeSteps FadeStepsOf(int profile) {
  static constexpr std::array<FadeSteps, 6> Profiles{{{5, 10}, {10, 10}, {15, 10}, {15, 15}, {10, 15}, {5, 15}}};
  if (profile < 1 || profile > 6) return {0, 0};
  return Profiles[static_cast<std::size_t>(profile - 1)];
}

int TitleFadeTick(TitleFade& f, int interval) {
  if (f.phase == "wait") {
    interval = FadeQuick;
    f.phase.clear();
  }
  if (f.phase.empty()) {
    const FadeSteps steps = FadeStepsOf(f.profile);
    if (f.way == "MIN") f.level -= steps.down;
    else if (f.way == "PLUS") f.level += steps.up;
    interval = FadeQuick;
  }
  // Checked before the clamp, so the tick that reaches or passes black rests 3 s. Profile 3 steps
  // 200, 185, ... 5, then -10, which rests and clamps to 0.
  if (f.level <= 0) interval = FadeRest;
  // "GO" is set only when the decorations start, so the profile is drawn once per visit; it leaves
  // a 3 s "wait" before fading begins.
  if (f.phase == "GO") {
    f.profile = Draw(6);
    interval = FadeRest;
    f.phase = "wait";
    f.way.clear();
  }
  if (f.level < 0) f.level = 0;
  if (f.level == 0) f.way = "PLUS";
  else if (f.level >= FadeTopLevel) f.way = "MIN";
  return interval;
}

forms::Color FlashColour(int n) {
  static constexpr std::array<forms::Color, 18> Colours = {33023,    349173, 16777160, 8454016, 7130602, 6908414,
                                                           10395390, 315132, 15329769, 14717196, 15329637, 16777215,
                                                           245,      65280,  6356991,  255,      65535,    16711680};
  return Colours[static_cast<std::size_t>(n - 1)];
}

int NextFlashIndex(int last, int draw) {
  if (draw != last) return draw;
  // A last of 0 lets any draw through. A repeat moves up one, but 18 moves down: last 5 with draw
  // 5 gives 6; last 18 with draw 18 gives 17.
  return last <= 17 ? draw + 1 : draw - 1;
}

int MatchFlashTick(MatchFlash& f) {
  // An empty phase shows a new colour for 300 ms; any other phase shows black for 1.7 s and
  // empties the phase, so the two alternate.
  if (f.phase.empty()) {
    const int n = NextFlashIndex(f.last, Draw(18));
    f.colour = FlashColour(n);
    f.phase = "BLACK";
    f.last = n;
    return FlashShownMs;
  }
  f.colour = forms::colors::Black;
  f.phase.clear();
  return FlashDarkMs;
}

void StartRimSweep(RimLight& rim) {
  const bool top = rim.way == "LRght";
  rim.left = top ? RimLeftEnd : RimRightEnd;
  rim.top = top ? RimTopBoards : RimBottomBoards;
  rim.colour = top ? RimTopColour : RimBottomColour;
  rim.shown = true;
}

bool StepRimSweep(RimLight& rim) {
  bool over = false;
  // The end is seen a tick late, with the light already hidden. From 1200 by 400 it reaches 7200,
  // past 6840, hides and turns to "RLeft"; the next tick finds 7200 on the top boards and reports
  // the end. The exact comparison of top holds because top only takes the two board constants.
  if ((rim.left <= RimLeftEnd && rim.top == RimBottomBoards) || (rim.left >= RimRightEnd && rim.top == RimTopBoards)) {
    rim.shown = false;
    over = true;
  }
  if (rim.shown) rim.left += rim.way == "RLeft" ? -rim.step : rim.step;
  if (rim.left > RimRightEnd) {
    rim.shown = false;
    rim.way = "RLeft";
  } else if (rim.left < RimLeftEnd) {
    rim.shown = false;
    rim.way = "LRght";
  }
  return over;
}

int XampleStepOf(int draw) {
  static constexpr std::array<int, 8> Steps = {300, 500, 380, 400, 500, 300, 400, 380};
  return Steps[static_cast<std::size_t>(draw - 1)];
}

Spot NextPasaPasCorner(const std::string& rule, int& corner) {
  constexpr Spot TopLeft{100, 360}, TopRight{8100, 360}, BottomRight{8100, 3720}, BottomLeft{100, 3720};
  if (rule == "Anyhow") {
    static constexpr std::array<Spot, 8> ByDraw = {BottomRight, BottomLeft, BottomLeft, TopRight,
                                                   TopRight,    TopLeft,    BottomRight, TopLeft};
    return ByDraw[static_cast<std::size_t>(Draw(8) - 1)];
  }
  static constexpr std::array<Spot, 4> Clockwise = {TopLeft, TopRight, BottomRight, BottomLeft};
  static constexpr std::array<Spot, 4> Counter = {TopRight, TopLeft, BottomLeft, BottomRight};
  // Corner 0 or 4 wraps to 1, so after a reset the clockwise rule starts top left; any rule other
  // than "CntrClock" turns clockwise.
  corner = corner >= 4 ? 1 : corner + 1;
  return (rule == "CntrClock" ? Counter : Clockwise)[static_cast<std::size_t>(corner - 1)];
}

void StartPuckExample(PuckExample& x) {
  if (x.siren == "OFF") x.siren.clear();
  const bool right = x.way == "LRght";
  x.skaterPose = right ? 41 : 40;
  x.skater = right ? Spot{5180, 1800} : Spot{2275, 1800};
  x.puckLeft = right ? 6020 : 2340;
  x.puckTop = 2160;
  x.net = false;
  x.exitShown = false;
  x.skaterShown = true;
  x.puckShown = true;
}

ExampleStep StepPuckExample(PuckExample& x, const ExampleSurroundings& around) {
  ExampleStep r;
  // Tested before the move, so the end comes the tick after the goal. Going right by 300 from
  // 6020, the puck passes 7500 at 7520, and the next tick's 7520 ends the example.
  if (x.puckLeft <= PuckGoneLeft || x.puckLeft >= PuckGoneRight) {
    x.puckShown = false;
    r.over = true;
  }
  if (x.skaterShown) x.puckLeft += x.way == "RLeft" ? -x.step : x.step;
  const auto greet = [&](Spot net, const char* side, Spot exit) {
    x.netAt = net;
    x.netSide = side;
    x.net = true;
    x.pasaPasShown = true;
    x.exitAt = exit;
    x.exitShown = true;
  };
  if (x.puckLeft > GoalRightEnd) {
    x.skaterShown = false;
    x.way = "RLeft";
    if (around.netGreets) greet(around.iceCustomColour ? Spot{7200, 1940} : Spot{7200, 1960}, "LeftGoal", {7240, 2130});
  } else if (x.puckLeft < GoalLeftEnd) {
    x.skaterShown = false;
    x.way = "LRght";
    Spot net{640, 1960};
    if (around.iceWater) net = {630, 1960};
    if (around.iceCustomColour) net = {640, 1940};
    if (around.netGreets) greet(net, "RightGoal", {640, 2130});
  }
  // Unless held, the first tick with the net up takes the latch from empty through "Snd" to "OFF"
  // and sounds once; "OFF" stays until an example starts.
  if (!around.sirenHeld) {
    if (x.siren.empty() && x.net) x.siren = "Snd";
    if (x.siren == "Snd" && x.net) {
      x.siren = "OFF";
      r.siren = true;
    }
  }
  return r;
}

SkinFlash NextSkin(bool flashing) { return flashing ? SkinFlash{false, 2000} : SkinFlash{true, 500}; }

}  // namespace game
