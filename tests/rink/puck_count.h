#pragma once
// The pucks a player sees, counted from drawn pixels: what a player reads as a puck, a near-black round spot
// of a puck's size in any ink of no colour (the markers' fill, the skaters' carried puck, the older
// pictures' puck seen from the side, the end-zone trail's black disc, their black-and-white twins), with or
// without a rim, whole, partly under a skate, another puck or the rink's edge, or touching a stick; two
// overlapping discs are two.
//
// It is read as the eye reads it. From the middle of each near-black mark, looks go out every 15 degrees to
// where the mark meets lighter ground; those edges must follow one circle at least half the way round, the
// ways off it making one run (what lies over the puck, or the rink's edge past which nothing is read) and
// two strays at the most (a stick it touches). The circle is then read from its own middle: its ink solid
// inside, near black beside the picture's white (a skater's gloves, pants and skates are a shade lighter;
// in a black-and-white picture, where they all turn as black, the puck is the blackest black), no darker at
// its edge (the skaters' parts wear a dark outline), its own ink not going on past the edge (trousers, legs),
// and anything light lying over it thin, its ink showing on past it (a blade's steel, another puck's rim:
// not a boot's sole or a face under a helmet).
//
// Sizes: from the older pictures' side-view puck (5 px by 3 at the rink's scale) and the markers' smallest
// zoom frames to half again the rink's puck (about 21 px across, its dark without the rim). Under 6 px a puck
// reads only whole and alone on the open ice, light all round it, as a blade's end, a skate's heel, a
// helmet's crown or a referee's whistle are as big; under 8 px whole, or touching a stick, its edge meeting
// the ice's light or a rim's all round where it shows (a boot meets its sock and its blade's holder, a
// glove its sleeve); from 8 px it may also lie partly covered. Its middle is ink.
#include <set>
#include <vector>

#include "forms/picture.h"
#include "forms/types.h"

namespace rinktest {

// The plays whose pictures carry the puck: at the stick, in flight, off the post, in the goalie's glove or
// where the play sends it, by pose number. The checks, the stray pass, the penalties, the goal, the scorers
// and the checkers show none.
inline const std::set<int> PlaysWithThePuck = {0,  1,  2,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16, 18,
                                               19, 20, 21, 22, 23, 24, 25, 26, 27, 31, 32, 33, 34, 35, 36, 37,
                                               40, 41, 42, 43, 44, 45, 46, 47, 50, 51, 56, 57, 58, 61, 62};

// A puck's middle, in the picture's pixels.
struct Spot {
  int x = 0, y = 0;
};

// The pucks a player reads in the area of a picture (premultiplied 0xAARRGGBB pixels), where the rink's
// puck is `across` pixels wide: their middles.
std::vector<Spot> PucksIn(const forms::Bitmap& picture, const forms::RectF& area, double across);
// The same, reading nothing under `covers` (in the picture's pixels): a card shown over the rink is no ice.
std::vector<Spot> PucksIn(const forms::Bitmap& picture, const forms::RectF& area, double across,
                          const std::vector<forms::RectF>& covers);

// The smallest marker read as a puck (in twips), the markers' smallest zoom frame (the backhand's lift, the
// post): the save's last frames shrink the puck to a speck of 60 and 75 twips in the goalie's glove, as
// small as a whistle.
inline constexpr double SmallestMarker = 80;
// The largest read as a puck (in twips), half again the rink's puck: from the face-off trail's third disc
// (360) on, its discs read as a big disc, no puck.
inline constexpr double LargestMarker = 315;

// The marks of a trail standing alone in a picture on a see-through ground, drawn at `scale`: specks a few
// pixels long holding the trail's ink (its dark blue-greys, or the greys of a black-and-white twin),
// touching nothing else drawn. A trail that leads to its puck is no lone dash: its halo joins its dashes to
// the puck; a piece of it cut off by the picture's edge is one.
int LoneDashes(const forms::Bitmap& picture, int scale = 1);

// A picture's pixels as drawn at `scale` device pixels to each of its own, each way.
forms::Bitmap PixelsOf(const forms::Picture& picture, int scale = 1);

}  // namespace rinktest
