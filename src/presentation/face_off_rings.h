#pragma once
// The face-off staging's shows as data: where the puck drops at each neutral-zone dot, the rings the
// circling light runs on, its two colour ramps, the end-zone trail's discs and the goal ring's steps.
// Positions are twips inside the rink picture (the goal ring's on the board).
#include <array>
#include <optional>

#include "forms/types.h"
#include "shared/match_words.h"

namespace game {

struct TwipPoint {
  int left = 0;
  int top = 0;
};

// The drop at a neutral-zone dot (or the centre): the highlight changes on the tick the puck is at or above
// the blink line; the drop ends once the puck passes the end line; a new drop starts at the re-drop line.
struct DropLines {
  FaceOffSpotCode spot;
  int blinkAtOrAbove;
  int endLine;
  bool endStrictlyBelow;  // the centre ends past its line, the other dots at it
  int redropTop;
};
const DropLines* DropLinesOf(FaceOffSpotCode spot);
inline constexpr int DropStep = 120;

// The light's point for a step on its dot's ring, or nothing when the ring does not list that step (or
// the dot has no ring). Counter-clockwise starts on the same first point and runs the ring backwards.
std::optional<TwipPoint> FOLightPoint(FaceOffSpotCode spot, CircleWayWord way, int step, bool customIce);

// The ramps' colours for shades 1..8.
forms::Color EndZoneShade(int shade);
forms::Color CentreShade(int shade);

// The trail's disc n (1..13): its size, border width and place at the dot.
inline constexpr int TrailDiscs = 13;
int TrailDiscSize(int disc);
int TrailDiscBorder(int disc);
TwipPoint TrailDiscPlace(FaceOffSpotCode spot, int disc);

// The goal ring's place by its width, over the scorer's score on the left or the right of the board.
inline constexpr int GoalRingWidth = 1815;
inline constexpr int GoalRingStep = 240;
std::optional<TwipPoint> GoalRingPlace(int width, bool leftScore);

}  // namespace game
