#pragma once
// The pucks a player sees, counted from drawn pixels: discs in the ink of the rink's puck as wide as the
// puck, found also where a dark stick touches one. A skater's skates and stick are too thin to hold such a
// disc, and a dark patch wider than a puck is none.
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

// The pucks about `across` pixels wide, their rims included, whose middles lie in the area of the picture
// (premultiplied 0xAARRGGBB pixels).
std::vector<Spot> PucksIn(const forms::Bitmap& picture, const forms::RectF& area, double across);

// The marks of a trail standing alone in a picture on a see-through ground, drawn at `scale`: specks a few
// pixels long holding the trail's ink (its dark blue-greys, or the greys of a black-and-white twin),
// touching nothing else drawn. A trail that leads to its puck is no lone dash: its halo joins its dashes to
// the puck; a piece of it cut off by the picture's edge is one.
int LoneDashes(const forms::Bitmap& picture, int scale = 1);

// A picture's pixels as drawn at `scale` device pixels to each of its own, each way.
forms::Bitmap PixelsOf(const forms::Picture& picture, int scale = 1);

}  // namespace rinktest
