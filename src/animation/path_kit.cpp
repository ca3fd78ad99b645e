#include "animation/path_kit.h"

#include "shared/rounding.h"

namespace game {

PathSteps StepsBetween(int fromX, int fromY, int toX, int toY) {
  PathSteps p;
  p.dirX = toX < fromX ? PathDirWord::LeftM : PathDirWord::LeftP;
  p.dirY = toY < fromY ? PathDirWord::TopM : PathDirWord::TopP;
  p.stepX = static_cast<int>(RoundHalfEven(toX < fromX ? fromX - toX : toX - fromX, 10));
  p.stepY = static_cast<int>(RoundHalfEven(toY < fromY ? fromY - toY : toY - fromY, 10));
  return p;
}

PathDirWord JoinedDir(PathDirWord x, PathDirWord y) {
  const bool right = x == PathDirWord::LeftP, down = y == PathDirWord::TopP;
  if (right) return down ? PathDirWord::LeftPTopP : PathDirWord::LeftPTopM;
  return down ? PathDirWord::LeftMTopP : PathDirWord::LeftMTopM;
}

bool IsDiagonal(PathDirWord dir) {
  return dir == PathDirWord::LeftPTopP || dir == PathDirWord::LeftPTopM || dir == PathDirWord::LeftMTopP ||
         dir == PathDirWord::LeftMTopM;
}

bool GrowsX(PathDirWord dir) {
  return dir == PathDirWord::LeftPTopP || dir == PathDirWord::LeftPTopM || dir == PathDirWord::LRght;
}

bool GrowsY(PathDirWord dir) { return dir == PathDirWord::LeftPTopP || dir == PathDirWord::LeftMTopP; }

void MoveAlong(forms::Control& c, PathDirWord dir, int stepX, int stepY, int levelStep) {
  int dx = 0, dy = 0;
  switch (dir) {
    case PathDirWord::LeftPTopP: dx = stepX, dy = stepY; break;
    case PathDirWord::LeftPTopM: dx = stepX, dy = -stepY; break;
    case PathDirWord::LeftMTopP: dx = -stepX, dy = stepY; break;
    case PathDirWord::LeftMTopM: dx = -stepX, dy = -stepY; break;
    case PathDirWord::LRght: dx = levelStep; break;
    case PathDirWord::RLeft: dx = -levelStep; break;
    default: return;
  }
  c.move(c.left() + dx, c.top() + dy);
}

}  // namespace game
