#pragma once
// The séries panel's border: four coloured bars fly in around the panel one after another, in pairs or all
// together, rest as a frame, fly off over a second frame of a new colour, rest, and fly in again. The bars,
// their ways and their colours are tables; one tick of the border is a function of its state and the
// chance, and the menu copies the eight bars onto its labels. Places are twips in the panel.
#include <array>
#include <string_view>

#include "forms/chance.h"
#include "forms/types.h"
#include "shared/words.h"

namespace game {

enum class FlyWay { Clockwise, UnClockwise };
template <>
struct Spelling<FlyWay> {
  static constexpr std::array<std::string_view, 2> words{"Clockwise", "UnClockwise"};
};

// One bar after another, the two edges of a pair together, or all four at once.
enum class FlyMode { FRAME, TwoFRAME, FourFRAME };
template <>
struct Spelling<FlyMode> {
  static constexpr std::array<std::string_view, 3> words{"FRAME", "2FRAME", "4FRAME"};
};

// The bars assemble while "Visible" and fly off while "inVisible".
enum class FlyPhase { Visible, inVisible };
template <>
struct Spelling<FlyPhase> {
  static constexpr std::array<std::string_view, 2> words{"Visible", "inVisible"};
};

enum class FlyStep { setupCK1, ShowOne, setupCK2, HideOne, UnClock1, UnClock2, wait };
template <>
struct Spelling<FlyStep> {
  static constexpr std::array<std::string_view, 7> words{"setupCK1", "ShowOne",  "setupCK2", "HideOne",
                                                         "UnClock1", "UnClock2", "wait"};
};

// Which bars move now, by their direction of travel.
enum class FlyLeg { Right, Left, Down, Up, DownUp };
template <>
struct Spelling<FlyLeg> {
  static constexpr std::array<std::string_view, 5> words{"Right", "Left", "Down", "Up", "DownUp"};
};

// The four edges, in the order of the primary bars LblFlyHORTop, LblFLYVert2, LblFlyHORBot, LblFLYVert1
// (and of their secondary copies LblFlyTop2, LblFLYRght2, LblFlyBot2, LblFLYLeft2).
enum class Edge { Top, Right, Bottom, Left };
inline constexpr int Edges = 4;

struct BarPlace {
  double left = 0, top = 0, width = 0, height = 0;
  bool visible = false;
};

struct SeriesBorder {
  FlyWay way = FlyWay::Clockwise;
  FlyMode mode = FlyMode::FRAME;
  int speed = 150;  // twips a tick
  FlyPhase phase = FlyPhase::Visible;
  FlyStep step = FlyStep::setupCK1;
  FlyLeg leg = FlyLeg::Right;
  int lastColour = 0;  // LastFlyColour: the index in the cycle table last drawn, kept while the menu lives
  std::array<BarPlace, Edges> primaries{};
  std::array<BarPlace, Edges> secondaries{};
  forms::Color primaryColour = 0;
  forms::Color secondaryColour = 0;
};

// What the border's timer does after a tick: its interval, and whether it goes on.
struct FlyTimer {
  int interval = 0;  // 0: left as it was
  bool stop = false;
};

// The opening of the panel: way, primary colour, mode and speed drawn in that order; the step and leg of
// the way. The bars and LastFlyColour are left as they are.
void OpenSeriesBorder(SeriesBorder& border, forms::Chance& chance);

// One tick of TimerFly: set-up, fly-off start, motion, the new colours under a finished frame, the rest,
// and the stop once the panel is no longer shown.
FlyTimer TimerFlyTick(SeriesBorder& border, bool panelShown, forms::Chance& chance);

// The stop: every bar hidden.
void HideSeriesBorder(SeriesBorder& border);

// The colour tables: the opening draw 1..24 and the cycle 1..22.
forms::Color OpeningFlyColour(int draw);
forms::Color CycleFlyColour(int n);

// The primary bar's place as assembled into the frame.
BarPlace AssembledBar(Edge edge);

// The step that starts an assembly in this way ("setupCK1" or "UnClock1").
FlyStep AssemblyStart(FlyWay way);

// The row highlight LblYlwPO under the pointer: a standings row lights from the panel's left, a finals or
// semi-finals row from the play-off half; the highlight takes the row's Top.
enum class SeriesRow { Standings, PlayOffs };
BarPlace RowHighlight(SeriesRow row, double rowTop);

}  // namespace game
