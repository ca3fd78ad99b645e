#pragma once
// The arithmetic of the straight paths: a path takes a tenth of each offset as its step a tick (halves to
// the even neighbour), in a direction word per axis joined into PathDir, and one tick moves a control by
// the steps of its direction word.
#include "forms/forms.h"
#include "shared/match_words.h"

namespace game {

struct PathSteps {
  int stepX = 0, stepY = 0;
  PathDirWord dirX = PathDirWord::LeftP, dirY = PathDirWord::TopP;
};

// From a start to a target; a level axis gets step 0 with "LeftP" or "TopP".
PathSteps StepsBetween(int fromX, int fromY, int toX, int toY);

// "LeftP" joined with "TopM" gives "LeftPTopM".
PathDirWord JoinedDir(PathDirWord x, PathDirWord y);

// The four diagonal words, the only ones that move a skater.
bool IsDiagonal(PathDirWord dir);
// Whether the word makes x or y grow.
bool GrowsX(PathDirWord dir);
bool GrowsY(PathDirWord dir);

// One tick: x and y by the steps of the word; "LRght" / "RLeft" by levelStep in x alone; other words
// nothing.
void MoveAlong(forms::Control& c, PathDirWord dir, int stepX, int stepY, int levelStep);

}  // namespace game
