// The shots of a side following up its own play in its offensive zone: a backhand or a goal card goes to
// one of the two shot outcomes; a slap or wrist shot goes to an outcome or is deflected, which is set up
// here from the shooter's spot (the skater, the puck's rest point and the path of the puck); a deflection
// goal and a wrap-around are set up here.
#include <array>

#include "match/turn_flow.h"
#include "rules/off_zone_c.h"
#include "rules/zone_rules.h"
#include "shared/draws.h"
#include "shared/globals.h"
#include "shared/picture_library.h"

namespace game {

namespace {

struct Step {
  int x, y;
};

// A spot of a deflected shot: the shooter, the puck's rest point, the path's direction and the puck's
// step per tick (StepX, StepY) for each speed.
template <int Speeds>
struct Spot {
  double poseLeft, poseTop;
  double markerLeft, markerTop;
  PathDirWord pathDir;
  std::array<Step, Speeds> steps;
};

// A deflected slap: ten spots at each end, three speeds by the three-way draw.
constexpr std::array<Spot<3>, 10> SlapRight{{
    {5760, 2520, 6840, 2760, PathDirWord::LeftPTopM, {{{44, 118}, {63, 168}, {82, 218}}}},
    {5160, 2160, 6240, 2520, PathDirWord::LeftPTopM, {{{118, 88}, {168, 126}, {218, 164}}}},
    {5160, 1920, 6240, 2280, PathDirWord::LeftPTopM, {{{118, 59}, {168, 84}, {218, 109}}}},
    {5520, 1920, 6720, 2280, PathDirWord::LeftPTopM, {{{64, 64}, {84, 84}, {109, 109}}}},
    {5400, 1680, 6480, 2040, PathDirWord::LeftPTopM, {{{96, 44}, {137, 63}, {178, 82}}}},
    {5040, 1440, 6120, 1800, PathDirWord::LeftPTopP, {{{132, 0}, {189, 0}, {246, 0}}}},
    {5520, 960, 6600, 1320, PathDirWord::LeftPTopP, {{{105, 63}, {116, 70}, {137, 82}}}},
    {4920, 840, 6000, 1200, PathDirWord::LeftPTopP, {{{179, 71}, {210, 84}, {242, 97}}}},
    {4920, 240, 6000, 600, PathDirWord::LeftPTopP, {{{178, 160}, {210, 189}, {241, 217}}}},
    {5520, 240, 6600, 600, PathDirWord::LeftPTopP, {{{89, 161}, {105, 189}, {121, 217}}}},
}};
// Spot 7 slows down in its second speed and spot 8 rises to the net from below the others: the game's
// paths as they were drawn.
constexpr std::array<Spot<3>, 10> SlapLeft{{
    {1000, 120, 1080, 480, PathDirWord::LeftMTopP, {{{55, 161}, {70, 189}, {80, 217}}}},
    {1040, 480, 1080, 840, PathDirWord::LeftMTopP, {{{60, 115}, {75, 126}, {95, 151}}}},
    {1800, 120, 1800, 480, PathDirWord::LeftMTopP, {{{161, 161}, {189, 189}, {203, 203}}}},
    {1680, 840, 1680, 1200, PathDirWord::LeftMTopP, {{{158, 63}, {190, 76}, {228, 91}}}},
    {900, 2460, 960, 2760, PathDirWord::LeftMTopM, {{{40, 143}, {50, 168}, {65, 202}}}},
    {1020, 2060, 1080, 2400, PathDirWord::LeftMTopM, {{{80, 90}, {90, 105}, {101, 126}}}},
    {1320, 1680, 1320, 2040, PathDirWord::LeftMTopM, {{{130, 54}, {126, 63}, {160, 76}}}},
    {1680, 1440, 1800, 1800, PathDirWord::LeftMTopP, {{{190, 0}, {250, 0}, {300, 0}}}},
    {1680, 2520, 1800, 2880, PathDirWord::LeftMTopM, {{{170, 161}, {200, 189}, {230, 217}}}},
    {1680, 2040, 1800, 2400, PathDirWord::LeftMTopM, {{{165, 90}, {200, 105}, {230, 118}}}},
}};

// A deflected wrist shot: ten spots at each end, two speeds by the half draw.
constexpr std::array<Spot<2>, 10> WristRight{{
    {5560, 2260, 6360, 3120, PathDirWord::LeftPTopM, {{{120, 186}, {148, 232}}}},
    {6000, 2260, 6840, 3120, PathDirWord::LeftPTopM, {{{40, 186}, {52, 232}}}},
    {6000, 1900, 6840, 2760, PathDirWord::LeftPTopM, {{{40, 120}, {52, 160}}}},
    {5740, 1680, 6600, 2520, PathDirWord::LeftPTopM, {{{85, 95}, {100, 112}}}},
    {5400, 1680, 6240, 2520, PathDirWord::LeftPTopM, {{{146, 95}, {172, 112}}}},
    {5400, 1320, 6240, 2160, PathDirWord::LeftPTopM, {{{146, 34}, {172, 40}}}},
    {5640, 120, 6480, 1020, PathDirWord::LeftPTopP, {{{102, 92}, {120, 108}}}},
    {5400, 120, 6240, 1080, PathDirWord::LeftPTopP, {{{143, 83}, {168, 96}}}},
    {5220, 340, 6000, 1320, PathDirWord::LeftPTopP, {{{153, 60}, {180, 60}}}},
    {5340, 220, 6000, 1320, PathDirWord::LeftPTopP, {{{187, 83}, {216, 96}}}},
}};
constexpr std::array<Spot<2>, 10> WristLeft{{
    {1920, 120, 1920, 1320, PathDirWord::LeftMTopP, {{{204, 40}, {240, 48}}}},
    {960, 120, 1080, 1200, PathDirWord::LeftMTopP, {{{72, 111}, {82, 130}}}},
    {1560, 120, 1680, 1200, PathDirWord::LeftMTopP, {{{168, 84}, {192, 96}}}},
    {1800, 1060, 1800, 2040, PathDirWord::LeftMTopM, {{{184, 40}, {216, 48}}}},
    {1800, 1300, 1800, 2160, PathDirWord::LeftMTopM, {{{184, 61}, {216, 72}}}},
    {1440, 1320, 1440, 2160, PathDirWord::LeftMTopM, {{{122, 61}, {144, 72}}}},
    {1920, 2040, 1920, 2880, PathDirWord::LeftMTopM, {{{200, 160}, {240, 216}}}},
    {1440, 2400, 1440, 3240, PathDirWord::LeftMTopM, {{{122, 224}, {144, 264}}}},
    {1080, 2040, 1080, 2880, PathDirWord::LeftMTopM, {{{60, 163}, {72, 192}}}},
    {1320, 1440, 1320, 2280, PathDirWord::LeftMTopM, {{{110, 70}, {140, 90}}}},
}};

// The wrist shot's three ways: outcome B, outcome A, or deflected.
enum class WristWay { OutcomeB, OutcomeA, Deflected };
const std::array<CaseGroup<WristWay>, 3> WristWays{{
    {{Perm(1), Perm(4), Val(6)}, WristWay::OutcomeB},
    {{Perm(2), Val(5)}, WristWay::OutcomeA},
    {{Perm(3), Val(7)}, WristWay::Deflected},
}};

}  // namespace

void OffZoneC::CountShot() {
  state.ShotsTaken += 1;
  kit_.AddShot(state.CardSide);
}

void OffZoneC::BackhandOrGoal() {
  if (kit_.FirstHalf()) zones().ShotOutcomeB();
  else zones().ShotOutcomeA();
}

void OffZoneC::DeflectionGoal() {
  kit_.CountUsed(kind::DS);
  kit_.OnlyNeutralFlag();
  if (auto off = OffEnd()) {
    const bool right = *off == End::Right;
    state.PlayCode = right ? PlayCodeWord::ScresRght : PlayCodeWord::ScresLft;
    board.ImgJoueurREF.setPicture(library::Pose(right ? 38 : 39));
    state.PuckSide = PuckSideOf(*off);
    if (right) {
      kit_.ShowPoseAt(5, 6480, 1320);
      PlaceMarker(End::Right, 7060, 1460);
    } else {
      kit_.ShowPoseAt(6, 600, 1320);
      PlaceMarker(End::Left, 720, 1460);
    }
  }
  state.PuckNowCode = PuckNowWord::Scores;
  if (state.PlayCode == PlayCodeWord::ScresLft) state.PuckZone = PuckZoneWord::LEFTzone;
  if (state.PlayCode == PlayCodeWord::ScresRght) state.PuckZone = PuckZoneWord::RIGHTzone;
  turnFlow().TickClockPlay();
}

void OffZoneC::SlapShot() {
  const int way = Draw(5);
  if (way == kit_.e(1) || way == kit_.e(2)) return zones().ShotOutcomeB();

  // Deflected: the out-of-rink play that may follow reads the mark.
  state.GameFlags[flag::DeflectedSlap] = true;
  kit_.CountUsed(kind::SLP);
  CountShot();
  const std::optional<End> off = OffEnd();
  if (off) {
    state.PoseIndex = *off == End::Right ? 61 : 62;
    state.PlayCode = *off == End::Right ? PlayCodeWord::SlapDivRt : PlayCodeWord::SlapLftDiv;
    PuckAt(*off);
    state.PuckZone = ZoneWordOf(*off);
  }
  const auto spot = static_cast<std::size_t>(Draw(10) - 1);
  const auto speed = static_cast<std::size_t>(kit_.ThreeWay() - 1);
  if (off) {
    const Spot<3>& at = *off == End::Right ? SlapRight[spot] : SlapLeft[spot];
    kit_.ShowPoseAt(state.PoseIndex, at.poseLeft, at.poseTop);
    PlaceMarker(*off, at.markerLeft, at.markerTop);
    state.PathDir = at.pathDir;
    state.StepX = at.steps[speed].x;
    state.StepY = at.steps[speed].y;
  }
  turnFlow().TickClockPlay();
}

void OffZoneC::WrapAround() {
  kit_.CountUsed(kind::WA);
  CountShot();
  if (auto off = OffEnd()) {
    state.PuckSide = PuckSideOf(*off);
    if (*off == End::Right) {
      kit_.ShowPoseAt(44, 6840, 1440);
      PlaceMarker(End::Right, 7000, 2120);
    } else {
      kit_.ShowPoseAt(45, 120, 1440);
      PlaceMarker(End::Left, 840, 2120);
    }
  }
  // Against the user the computer's wrap-around holds the stage before it is shown.
  if (!session().CombatMode && state.CardSide == TurnCode::CompTurn) board.TimerPukZoom1.setEnabled(true);
  if (state.PoseIndex == 45) state.PuckZone = PuckZoneWord::LEFTzone;
  if (state.PoseIndex == 44) state.PuckZone = PuckZoneWord::RIGHTzone;
  turnFlow().TickClockPlay();
}

void OffZoneC::WristShot() {
  const Permutation perm({kit_.e(1), kit_.e(2), kit_.e(3), kit_.e(4)});
  switch (DrawCase(7, WristWays, perm)) {
    case WristWay::OutcomeB: return zones().ShotOutcomeB();
    case WristWay::OutcomeA: return zones().ShotOutcomeA();
    case WristWay::Deflected: break;
  }
  kit_.CountUsed(kind::WS);
  CountShot();
  const std::optional<End> off = OffEnd();
  if (off) {
    state.PlayCode = *off == End::Right ? PlayCodeWord::WSDivRgt : PlayCodeWord::WSDivLeft;
    PuckAt(*off);
    state.PuckZone = ZoneWordOf(*off);
  }
  const int spot = Draw(10);
  const auto speed = static_cast<std::size_t>(kit_.FirstHalf() ? 0 : 1);
  if (off) {
    const bool right = *off == End::Right;
    const Spot<2>& at = (right ? WristRight : WristLeft)[static_cast<std::size_t>(spot - 1)];
    const int pose = right ? (spot == 10 ? 46 : 51) : (spot <= 3 ? 47 : 50);
    kit_.ShowPoseAt(pose, at.poseLeft, at.poseTop);
    PlaceMarker(*off, at.markerLeft, at.markerTop);
    state.PathDir = at.pathDir;
    state.StepX = at.steps[speed].x;
    state.StepY = at.steps[speed].y;
  }
  turnFlow().TickClockPlay();
}

}  // namespace game
