#include "presentation/comet.h"

#include <algorithm>

#include "services/side_screens.h"
#include "shared/globals.h"

namespace game {

namespace {

// The bottom boards run at one top, the top boards at another; the two ends curve.
constexpr int BottomBoardsTop = 5360, TopBoardsTop = 1820;
constexpr std::array<int, 19> BottomRightLefts{5790, 5950, 6110, 6290, 6470, 6650, 6830, 7010, 7190, 7370,
                                               7550, 7730, 7910, 8090, 8270, 8450, 8630, 8810, 8990};
constexpr std::array<TwipPoint, 25> RightEnd{{{9160, 5320}, {9310, 5250}, {9450, 5160}, {9550, 5060}, {9670, 4940},
                                              {9750, 4800}, {9820, 4640}, {9850, 4460}, {9870, 4280}, {9870, 4100},
                                              {9870, 3920}, {9870, 3740}, {9870, 3560}, {9870, 3400}, {9870, 3220},
                                              {9870, 3040}, {9870, 2860}, {9850, 2660}, {9810, 2500}, {9730, 2340},
                                              {9630, 2200}, {9520, 2080}, {9370, 1970}, {9210, 1880}, {9030, 1840}}};
constexpr std::array<int, 34> TopLefts{8830, 8650, 8470, 8290, 8110, 7910, 7750, 7550, 7390, 7230, 7050, 6870,
                                       6710, 6530, 6370, 6190, 6010, 5830, 5670, 5490, 5310, 5130, 4950, 4770,
                                       4590, 4410, 4230, 4050, 3870, 3690, 3510, 3330, 3150, 2970};
constexpr std::array<TwipPoint, 25> LeftEnd{{{2770, 1850}, {2610, 1910}, {2470, 1980}, {2360, 2070}, {2190, 2300},
                                             {2110, 2420}, {2050, 2560}, {2000, 2720}, {2000, 2900}, {1990, 3080},
                                             {1990, 3260}, {1990, 3440}, {1990, 3620}, {1990, 3800}, {1990, 3980},
                                             {1990, 4160}, {1990, 4340}, {2020, 4540}, {2080, 4720}, {2170, 4880},
                                             {2270, 5000}, {2390, 5120}, {2550, 5240}, {2710, 5300}, {2890, 5340}}};
constexpr std::array<int, 15> BottomLeftLefts{3070, 3270, 3430, 3630, 3790, 3990, 4150, 4330,
                                              4510, 4670, 4850, 5030, 5230, 5430, 5610};

constexpr std::array<TwipPoint, CometPathLength> CometPath = [] {
  std::array<TwipPoint, CometPathLength> path{};
  std::size_t n = 0;
  for (int left : BottomRightLefts) path[n++] = {left, BottomBoardsTop};
  for (TwipPoint p : RightEnd) path[n++] = p;
  for (int left : TopLefts) path[n++] = {left, TopBoardsTop};
  for (TwipPoint p : LeftEnd) path[n++] = p;
  for (int left : BottomLeftLefts) path[n++] = {left, BottomBoardsTop};
  return path;
}();
static_assert(BottomRightLefts.size() + RightEnd.size() + TopLefts.size() + LeftEnd.size() + BottomLeftLefts.size() ==
              CometPathLength);

constexpr std::array<CometLapRow, 5> CometLaps{{
    {4, true, 35, 206, 55040, 14115072, 10132122, 50886},
    {5, true, 30, 234, 63744, 16741894, 12369084, 57311},
    {5, true, 25, 987135, 4128574, 16758651, 13553358, 63993},
    {6, false, 0, 0, 0, 0, 0, 0},
    {6, false, 0, 0, 0, 0, 0, 0},
}};
constexpr int FirstLap = 3, LastLap = 7;
// A lap ends on a tick that lands near the end of the path the comet runs towards.
constexpr int LapEndUp = 112, LapEndDown = 7;

// Counting down, a step at or below its floor leaves the path.
int FloorOf(int step) { return step == 6 ? 4 : 3; }

std::optional<forms::Color> LapColour(const CometLapRow& lap, ShowStateWord word) {
  switch (word) {
    case ShowStateWord::RED: return lap.red;
    case ShowStateWord::GREEN: return lap.green;
    case ShowStateWord::BLUE: return lap.blue;
    case ShowStateWord::GREY: return lap.grey;
    case ShowStateWord::YELLOW: return lap.yellow;
    default: return std::nullopt;
  }
}

// The rim light runs the top boards rightwards from one end, the bottom boards leftwards from the other.
constexpr int RimTopLeft = 840, RimTopTop = 20, RimBottomLeft = 6700, RimBottomTop = 3560;
constexpr forms::Color RimLightColour = 15724527;
constexpr int RimTickMs = 50, RimPauseMs = 3000;

constexpr forms::Color Green = 65280, White = 16777215, Yellow = 65535;

}  // namespace

std::optional<TwipPoint> CometPoint(int position) {
  if (position < 1 || position > CometPathLength) return std::nullopt;
  return CometPath[static_cast<std::size_t>(position - 1)];
}

const CometLapRow& CometLapOf(int lap) {
  return CometLaps[static_cast<std::size_t>(std::clamp(lap, FirstLap, LastLap) - FirstLap)];
}

void ArenaComet::TimerRnkShowRim_Timer() {
  if (state.CometTag == CometTagWord::YLWrimFirst) CometStep();
  else if (state.CometTag == CometTagWord::RINKrimNow) RimStep();
}

// One tick of the comet: the lap's step along the path, the lap raised in the window near the path's end
// it runs towards, the lap's colour and pace.
void ArenaComet::CometStep() {
  auto& s = state;
  auto& b = board;
  if (b.TimerToutUsage.enabled()) b.TimerToutUsage.setEnabled(false);
  if (b.LblShuffle.enabled()) b.LblShuffle.setEnabled(false);  // no shuffle while the comet runs

  const int step = CometLapOf(s.CometLap).step;
  if (s.CometWay == CometWayWord::TopLeft) {
    s.PathStep += step;
    if (s.PathStep > CometPathLength) s.PathStep = step;
    if (s.PathStep > LapEndUp) s.CometLap += 1;
  } else if (s.CometWay == CometWayWord::TopRight) {
    s.PathStep -= step;
    if (s.PathStep <= FloorOf(step)) s.PathStep = CometPathLength + 1;
    if (s.PathStep <= LapEndDown) s.CometLap += 1;
  }

  if (s.CometLap <= LastLap) {
    const CometLapRow& lap = CometLapOf(s.CometLap);
    if (auto colour = LapColour(lap, s.ShowState); colour && lap.sets) {
      b.ShapeComet.setBorderColor(*colour);
      b.ShapeComet.setFillColor(*colour);
      b.TimerRnkShowRim.setInterval(lap.intervalMs);
    }
  } else {
    FinishComet();
    return;
  }

  if (auto at = CometPoint(s.PathStep)) b.ShapeComet.move(at->left, at->top);
  if (!b.ShapeComet.visible()) {
    b.ShapeComet.zOrder(0);
    b.ShapeComet.setVisible(true);
  }
}

// The comet's last lap is run: "Brasser" shows (the skate-in makes it usable) and the show goes on.
void ArenaComet::FinishComet() {
  auto& s = state;
  auto& b = board;
  b.ShapeComet.setVisible(false);
  b.TimerRnkShowRim.setEnabled(false);
  b.TimerRnkShowRim.setInterval(RimTickMs);
  b.LblShuffle.setVisible(true);
  b.ImgShuffle.setVisible(true);
  screens().StartButtonGlow();
  s.ShowState = ShowStateWord::Vedettes;
  s.PathStep = 0;
  s.CometLap = 0;
  b.ImgHiYlw.move(2000, 1820);
  s.CometTag = CometTagWord::RINKrimNow;
  b.TimerToutUsage.setInterval(1500);
  b.TimerToutUsage.setEnabled(true);
}

// One tick of the rim light: a run over closes, a shown light moves on, and one past its end goes dark,
// the next run set for the other boards.
void ArenaComet::RimStep() {
  auto& s = state;
  auto& b = board;
  auto& rim = b.ShapeRnkRim;
  const bool bottomDone = rim.left() <= RimTopLeft && rim.top() == RimBottomTop;
  const bool topDone = rim.left() >= RimBottomLeft && rim.top() == RimTopTop;
  if (bottomDone || topDone) {
    rim.setVisible(false);
    b.TimerRnkRimPS.setEnabled(false);
    b.TimerRnkRimPS.setInterval(RimPauseMs);
    b.TimerRnkRimPS.setEnabled(true);
    b.TimerRnkShowRim.setEnabled(false);
  }
  if (rim.visible())
    rim.setLeft(rim.left() + (s.RimLightWay == RimLightWayWord::RLeft ? -s.RimShiftTwips : s.RimShiftTwips));
  if (rim.left() > RimBottomLeft) {
    rim.setVisible(false);
    s.RimLightWay = RimLightWayWord::RLeft;
  } else if (rim.left() < RimTopLeft) {
    rim.setVisible(false);
    s.RimLightWay = RimLightWayWord::LRght;
  }
}

void ArenaComet::TimerRnkRimPS_Timer() {
  auto& s = state;
  auto& b = board;
  if (b.TimerRnkShowRim.enabled()) b.TimerRnkShowRim.setEnabled(false);
  if (session().AirHockeyOn) BlinkTableHockey();
  if (s.CometTag != CometTagWord::RINKrimNow) return;
  if (s.RimLightWay == RimLightWayWord::LRght) b.ShapeRnkRim.move(RimTopLeft, RimTopTop);
  else b.ShapeRnkRim.move(RimBottomLeft, RimBottomTop);
  b.ShapeRnkRim.setBorderColor(RimLightColour);
  b.ShapeRnkRim.setFillColor(RimLightColour);
  b.ShapeRnkRim.setVisible(true);
  b.TimerRnkShowRim.setInterval(RimTickMs);
  b.TimerRnkShowRim.setEnabled(true);
}

// Between games both table-hockey buttons cycle green, white, yellow; during a game "PAUSE" cycles green,
// yellow, white beside a white "Jouez au HOCKEY de Table".
void ArenaComet::BlinkTableHockey() {
  auto& s = state;
  auto& b = board;
  if (s.RimBlinkStep <= 100) s.RimBlinkStep += 1;
  const int k = s.RimBlinkStep;
  auto byStep = [k](forms::Color one, forms::Color two, forms::Color three) {
    return k == 1 ? std::optional(one) : k == 2 ? std::optional(two) : k == 3 ? std::optional(three) : std::nullopt;
  };
  const auto between = byStep(Green, White, Yellow);
  if (b.CmdAirHocky.visible() && b.CmdAirHocky.enabled() && between) b.CmdAirHocky.setBackColor(*between);
  if (b.CmdAirHockyEnd.visible() && between) b.CmdAirHockyEnd.setBackColor(*between);
  if (b.CmdAirHocky.visible() && !b.CmdAirHocky.enabled()) {
    b.CmdAirHocky.setBackColor(White);
    if (auto pause = byStep(Green, Yellow, White)) b.CmdAHpause.setBackColor(*pause);
  }
  if (s.RimBlinkStep > 2) s.RimBlinkStep = 0;
}

}  // namespace game
