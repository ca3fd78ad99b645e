/*
 * Turns a start and a target into per-axis steps and direction words stored in MatchState,
 * rescales those steps by factors given in hundredths, and moves a control one tick along a
 * direction word. SetPath builds on StepsBetween and JoinedDir, ScaleSteps and QuickenFlight then
 * adjust the steps it wrote, and MoveAlong later applies them.
 */
#include "animation/path_kit.h"

#include "shared/draws.h"
#include "shared/rounding.h"

namespace game {

PathSteps StepsBetween(int fromX, int fromY, int toX, int toY) {
  PathSteps p;
  p.dirX = toX < fromX ? PathDirWord::LeftM : PathDirWord::LeftP;
  p.dirY = toY < fromY ? PathDirWord::TopM : PathDirWord::TopP;
  // A tenth of the absolute offset, rounded half to even: an offset of 25 gives 2 and 35 gives 4.
  // Equal coordinates give step 0 with LeftP or TopP.
  p.stepX = static_cast<int>(RoundHalfEven(toX < fromX ? fromX - toX : toX - fromX, 10));
  p.stepY = static_cast<int>(RoundHalfEven(toY < fromY ? fromY - toY : toY - fromY, 10));
  return p;
}

void SetPath(MatchState& s, int fromX, int fromY, int toX, int toY, PathDirWord levelX) {
  const PathSteps p = StepsBetween(fromX, fromY, toX, toY);
  s.StepX = p.stepX;
  s.StepY = p.stepY;
  // Only a level x axis takes levelX; a level y axis keeps TopP.
  s.DirX = toX == fromX ? levelX : p.dirX;
  s.DirY = p.dirY;
  s.PathDir = JoinedDir(s.DirX, s.DirY);
}

// Widened to 64 bits before multiplying. Step 5 at factor 85 is 425/100, which rounds to 4.
int Scaled(int step, int hundredths) { return static_cast<int>(RoundHalfEven(std::int64_t{step} * hundredths, 100)); }

void ScaleSteps(MatchState& s, int hundredths) {
  s.StepX = Scaled(s.StepX, hundredths);
  s.StepY = Scaled(s.StepY, hundredths);
}

int DrawIndex(int n) { return Draw(n) - 1; }

FlightBand FlightBandOf(int dx, int dy) {
  // 800 across and 600 down is Short. Equal offsets pass neither test, so 500/500 falls to Long,
  // as does 1900 down with 100 across.
  if (std::max(dx, dy) <= 1000 && dx != dy) return FlightBand::Short;
  if ((dy > dx && dy >= 1001 && dy <= 1800) || (dx > dy && dx >= 1001 && dx <= 2000)) return FlightBand::Middle;
  return FlightBand::Long;
}

void QuickenFlight(MatchState& s, int dx, int dy, int shortFactor) {
  constexpr std::array<int, 3> MiddleBoosts{30, 50, 70};
  switch (FlightBandOf(dx, dy)) {
    case FlightBand::Short: ScaleSteps(s, shortFactor); break;
    case FlightBand::Middle: {
      const int boost = DrawAmong(MiddleBoosts);
      // Adds boost hundredths of each step, so a step of 50 with boost 30 becomes 65.
      s.StepX += Scaled(s.StepX, boost);
      s.StepY += Scaled(s.StepY, boost);
      break;
    }
    case FlightBand::Long: break;
  }
}

void ClearPathScratch(MatchState& s) {
  s.DirX = s.DirY = PathDirWord::na;
  s.TmpPickA = s.TmpPickB = 0;
  s.SpeedFactor = 0;
}

PathDirWord JoinedDir(PathDirWord x, PathDirWord y) {
  // Any word but LeftP counts as the minus side in x, and any but TopP as the minus side in y, so
  // na joined with na yields LeftMTopM.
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
