// The exit screen's small player: every 1200 ms it jumps to a spot on the edge with a new pose, or it
// skates a whole edge in fifteen steps of 200 twips, 100 ms apart, keeping the pose of its first step.
#include <array>
#include <string_view>

#include "services/exit_screen.h"
#include "shared/draws.h"
#include "shared/picture_library.h"

namespace game {

namespace {

struct Run {
  std::string_view name;
  double startLeft, startTop;
  double stepLeft, stepTop;
  // The run ends once the moving coordinate reaches this value (from either side, by the step's sign).
  double end;
};

// By the draw 1..8.
constexpr std::array<Run, 8> Runs{{
    {"RIGHTUP", 2520, -200, 0, 200, 2800},
    {"LEFTUP", 0, -200, 0, 200, 2800},
    {"BTTMEAST", -200, 2480, 200, 0, 2800},
    {"TOPEAST", -200, 40, 200, 0, 2800},
    {"LEFTDWN", 0, 2800, 0, -200, -200},
    {"BTTMWEST", 2800, 2480, -200, 0, -200},
    {"RIGHTDWN", 2520, 2800, 0, -200, -200},
    {"TOPWEST", 2800, 40, -200, 0, -200},
}};

const Run* findRun(std::string_view name) {
  for (const Run& r : Runs)
    if (r.name == name) return &r;
  return nullptr;
}

struct Spot {
  double left, top;
};

// By the draw 1..28: the right edge from the bottom up, the left edge likewise, the bottom row, the top row.
constexpr std::array<Spot, 28> WalkSpots{{
    {2520, 2480}, {2520, 2160}, {2520, 1800}, {2520, 1440}, {2520, 1080}, {2520, 720}, {2520, 360},
    {0, 2480},    {0, 2160},    {0, 1800},    {0, 1440},    {0, 1080},    {0, 720},    {0, 360},
    {2160, 2480}, {1800, 2480}, {1440, 2480}, {1080, 2480}, {720, 2480},  {360, 2480},
    {0, 40},      {360, 40},    {720, 40},    {1080, 40},   {1440, 40},   {1800, 40},  {2160, 40}, {2520, 40},
}};

bool bottomSpot(int draw) { return draw == 1 || draw == 8 || (draw >= 15 && draw <= 20); }

}  // namespace

void FormSortie::TimerUniform_Timer() {
  if (FrameSortieYN.tag().empty()) {
    const int d = Draw(6);
    const bool walk = d == 1 || d == 4 || d == 5;
    ImgShwOff.setTag(walk ? "WALK" : "SKATE1");
    TimerUniform.setInterval(walk ? 1200 : 100);
  }
  if (ImgShwOff.tag() == "SKATE1") {
    const Run& run = Runs[static_cast<std::size_t>(Draw(8) - 1)];
    FrameSortieYN.setTag(std::string(run.name));
    // The slogan keeps to the edge the figure does not skate along.
    if (run.name == "BTTMEAST" || run.name == "BTTMWEST") LblKids.move(200, 40);
    if (run.name == "TOPEAST" || run.name == "TOPWEST") LblKids.move(200, 2440);
  }
  MoveFigure();
  if (ImgShwOff.tag() == "WALK") WalkStep();
  if (ImgShwOff.tag() == "WALK" || ImgShwOff.tag() == "SKATE2") NewPose();
  ImgShwOff.setVisible(true);
}

void FormSortie::MoveFigure() {
  const Run* run = findRun(FrameSortieYN.tag());
  if (!run) return;
  if (ImgShwOff.tag() == "SKATE1") {
    ImgShwOff.move(run->startLeft, run->startTop);
    ImgShwOff.setTag("SKATE2");
  }
  ImgShwOff.move(ImgShwOff.left() + run->stepLeft, ImgShwOff.top() + run->stepTop);
  const double at = run->stepLeft != 0 ? ImgShwOff.left() : ImgShwOff.top();
  const bool forward = run->stepLeft + run->stepTop > 0;
  if (forward ? at >= run->end : at <= run->end) {
    ImgShwOff.setTag("");
    FrameSortieYN.setTag("");
  }
}

void FormSortie::WalkStep() {
  const int d = Draw(28);
  const Spot& spot = WalkSpots[static_cast<std::size_t>(d - 1)];
  ImgShwOff.move(spot.left, spot.top);
  if (bottomSpot(d)) LblKids.move(200, 40);
  if (d >= 21) LblKids.move(200, 2440);
  FrameSortieYN.setTag("");
}

void FormSortie::NewPose() {
  ImgShwOff.setVisible(false);
  const int d = Draw(47);
  DrawnFigurePicture = d;
  ExitFigurePicture = ExitFigurePose(d, PreviousFigurePicture);
  ImgShwOff.setPicture(library::Pose(ExitFigurePicture));
  PreviousFigurePicture = ExitFigurePicture;
  ImgShwOff.setTag("");
}

}  // namespace game
