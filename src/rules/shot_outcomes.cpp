#include "rules/shot_outcomes.h"

#include "board/turn_kit.h"
#include "match/turn_flow.h"
#include "rules/next_options.h"
#include "shared/picture_library.h"

namespace game {

namespace {

using P = PlayCodeWord;
using S = PuckSideWord;
using Z = PuckZoneWord;

using namespace kind;

// Outcome A's backhand: the shooter's row (SpotY 120..600) and column give the steps of the path to the
// net, the slower pair (variant 1) or the faster (variant 2).
constexpr std::array<std::array<int, 2>, 5> StepYFromTop{{{60, 100}, {48, 80}, {36, 60}, {24, 40}, {12, 20}}};
// By column 1..7: left end SpotX 600..1200, right end SpotX 5700..6300.
constexpr std::array<std::array<int, 2>, 7> StepXFromTopLeft{
    {{64, 106}, {74, 125}, {84, 140}, {94, 155}, {104, 172}, {114, 190}, {124, 206}}};
constexpr std::array<std::array<int, 2>, 7> StepXFromTopRight{
    {{150, 250}, {140, 230}, {130, 210}, {120, 200}, {110, 185}, {100, 165}, {90, 150}}};

// Outcome B's backhand, by the shooter's row (SpotY 720..1680) and column, in four speeds: base, slow,
// fast, fastest.
constexpr std::array<std::array<int, 4>, 9> StepYFromLow{{{6, 5, 7, 10},
                                                           {18, 15, 22, 30},
                                                           {30, 25, 37, 50},
                                                           {42, 35, 52, 70},
                                                           {54, 45, 67, 90},
                                                           {66, 55, 82, 110},
                                                           {78, 65, 97, 130},
                                                           {90, 75, 112, 150},
                                                           {102, 85, 127, 170}}};
// By column 1..6: left end SpotX 840..1340, right end SpotX 5740..6240.
constexpr std::array<std::array<int, 4>, 6> StepXFromLowLeft{{{100, 83, 125, 166},
                                                               {110, 91, 137, 183},
                                                               {120, 100, 150, 200},
                                                               {130, 108, 162, 216},
                                                               {140, 116, 175, 233},
                                                               {150, 125, 187, 250}}};
constexpr std::array<std::array<int, 4>, 6> StepXFromLowRight{{{158, 131, 197, 263},
                                                                {148, 123, 185, 246},
                                                                {138, 115, 172, 230},
                                                                {128, 106, 160, 213},
                                                                {118, 98, 147, 196},
                                                                {108, 90, 135, 180}}};
// The speed column of each permutation entry: entry 1 base, entry 2 fast, entry 3 fastest, entry 4 slow.
constexpr std::array<std::size_t, 4> SpeedOfEntry{0, 2, 3, 1};

// Where a shot wide of the net leaves the puck, at the left end and at the right end.
constexpr ShotOutcomes::Rest BehindTheNet{165, 2160, 7660, 2280};
constexpr ShotOutcomes::Rest TopCorner{160, 1160, 7640, 1160};
constexpr ShotOutcomes::Rest BottomCorner{120, 2040, 7680, 2040};

std::size_t At(int oneBased) { return static_cast<std::size_t>(oneBased - 1); }

int EntryOf(int value, const Permutation& perm) {
  for (int k = 1; k <= 4; ++k)
    if (perm(k) == value) return k;
  return 4;
}

// The shooter's place is left of centre ice at the left end.
constexpr int CentreIce = 4000;

}  // namespace

ShotSteps StepsFromTop(int spotX, int spotY, int variant) {
  const std::size_t row = static_cast<std::size_t>(spotY / 120 - 1);
  const bool right = spotX > CentreIce;
  const std::size_t column = static_cast<std::size_t>((right ? spotX - 5600 : spotX - 500) / 100 - 1);
  const std::size_t v = At(variant);
  return {(right ? StepXFromTopRight : StepXFromTopLeft)[column][v], StepYFromTop[row][v]};
}

ShotSteps StepsFromLow(int spotX, int spotY, int entry) {
  const std::size_t row = static_cast<std::size_t>((spotY - 600) / 120 - 1);
  const bool right = spotX > CentreIce;
  const std::size_t column = static_cast<std::size_t>((right ? spotX - 5640 : spotX - 740) / 100 - 1);
  const std::size_t speed = SpeedOfEntry[At(entry)];
  return {(right ? StepXFromLowRight : StepXFromLowLeft)[column][speed], StepYFromLow[row][speed]};
}

End ShotOutcomes::Attacked() const { return kit_.AttackingEnd(state.WhosCard); }
End ShotOutcomes::Defended() const { return kit_.DefendingEnd(state.WhosCard); }

void ShotOutcomes::CountShot(CardCode kind) {
  kit_.CountUsed(kind);
  state.ShotsTaken += 1;
  kit_.AddShot(state.CardSide);
}

void ShotOutcomes::ShotOutcomeA() {
  const Permutation perm = DrawPermutation(4);
  const CardCode kind = KindOf(state.TableKind);
  state.BurnSlot = 0;
  switch (kind) {
    case BS: Backhand(perm, true); break;
    case MN: MissedNet(BehindTheNet, true); break;
    case SCRS: Scores(6000, 1080, 960); break;
    case WS: {
      CountShot(WS);
      const bool right = Attacked() == End::Right;
      state.PoseIndex = right ? 46 : 47;
      state.PlayCode = right ? P::WSRghtTop : P::WSLftTop;
      kit_.SetFlag(right ? End::Right : End::Left);
      state.PuckSide = right ? S::RghtPck : S::LeftPck;
      state.PuckZone = right ? Z::RIGHTzone : Z::LEFTzone;
      // The shot from the top travels level across the ice, at the height of the puck's marker.
      state.SpotY = 380 + Draw(460);
      board.TimerPukZoom1.setEnabled(false);
      forms::Shape& marker = right ? board.ShpePuckRight : board.ShpePuckLeft;
      kit_.ShowPoseAt(state.PoseIndex, right ? 5400 : 1560, state.SpotY);
      MoveRestMarker(marker, right ? 6000 : 1560, state.SpotY + 1125, state, board);
      state.StepY = static_cast<int>(marker.top());
      break;
    }
    default: return kit_.NoRule();
  }
  turnFlow().TickClockPlay();
}

void ShotOutcomes::ShotOutcomeB() {
  const Permutation perm = DrawPermutation(4);
  const CardCode kind = KindOf(state.TableKind);
  state.BurnSlot = 0;
  switch (kind) {
    case BS: Backhand(perm, false); break;
    case MN: {
      const int corner = Draw(4);
      MissedNet(corner == perm(1) || corner == perm(2) ? TopCorner : BottomCorner, false);
      break;
    }
    case SCRS: Scores(5940, 1160, 900); break;
    case SLP: {
      // The slap-shot play places its own pictures.
      CountShot(SLP);
      const bool right = Attacked() == End::Right;
      kit_.ShowPose(right ? 61 : 62);
      state.PlayCode = right ? P::SlpRghtZone : P::SlpLftZone;
      kit_.SetFlag(right ? End::Right : End::Left);
      state.PuckSide = right ? S::RghtPck : S::LeftPck;
      state.PuckZone = right ? Z::RIGHTzone : Z::LEFTzone;
      break;
    }
    case WS: {
      CountShot(WS);
      const bool right = Attacked() == End::Right;
      state.PoseIndex = right ? 51 : 50;
      kit_.SetFlag(right ? End::Right : End::Left);
      state.PlayCode = right ? P::WSRghtZone : P::WSLftZone;
      state.PuckSide = right ? S::RghtPck : S::LeftPck;
      state.PuckZone = right ? Z::RIGHTzone : Z::LEFTzone;
      break;
    }
    default: return kit_.NoRule();
  }
  turnFlow().TickClockPlay();
}

// The backhand: the shooter is drawn a row and a column at the attacked end, the puck rests at his stick
// and the path to the net takes its steps from the shooter's place and a speed. From the top band (A)
// the faster pair comes three times in four; from the low band (B) the three columns nearest the goal
// line never take the slow speed.
void ShotOutcomes::Backhand(const Permutation& perm, bool fromTop) {
  CountShot(BS);
  const bool right = Attacked() == End::Right;
  if (fromTop) state.PlayCode = right ? P::BSRght : P::BSLft;
  else state.PlayCode = right ? P::BSdoRght : P::BSdoLftdo;
  state.PuckSide = right ? S::RghtPck : S::LeftPck;
  state.PuckZone = right ? Z::RIGHTzone : Z::LEFTzone;

  if (fromTop) {
    const int row = Draw(5);
    const int column = Draw(7);
    state.SpotY = 120 * row;
    state.SpotX = right ? 5600 + 100 * column : 500 + 100 * column;
    int pick = Draw(4);
    if (pick == perm(1) || pick == perm(2)) pick = 1;
    if (pick == perm(3) || pick == perm(4)) pick = 2;
    const ShotSteps steps = StepsFromTop(state.SpotX, state.SpotY, pick);
    state.StepX = steps.x;
    state.StepY = steps.y;
  } else {
    const int row = Draw(9);
    const int column = Draw(6);
    state.SpotY = 600 + 120 * row;
    state.SpotX = right ? 5640 + 100 * column : 740 + 100 * column;
    const bool nearGoal = state.SpotX <= 1100 || state.SpotX >= 6000;
    const int entry = nearGoal ? ThreeWayEntry(Draw(3), perm) : EntryOf(Draw(4), perm);
    const ShotSteps steps = StepsFromLow(state.SpotX, state.SpotY, entry);
    state.StepX = steps.x;
    state.StepY = steps.y;
  }

  kit_.ShowPoseAt(right ? 57 : 0, state.SpotX, state.SpotY);
  if (!right) state.SpotX += 720;
  state.SpotY += 1080;
  MoveRestMarker(right ? board.ShpePuckRight : board.ShpePuckLeft, state.SpotX, state.SpotY, state, board);
  if (fromTop) state.PathDir = right ? PathDirWord::LeftPTopP : PathDirWord::LeftMTopP;
  else state.PathDir = right ? PathDirWord::LeftPTopM : PathDirWord::LeftMTopM;
  board.ShpePuckXample2.zOrder(0);
}

// The shot wide of the net is the defending side's card, played at the end it defends, the puck resting
// behind the net. Outcome A sets the flag of that end itself; outcome B keeps the flags the calling rule
// set.
void ShotOutcomes::MissedNet(const Rest& rest, bool setsFlag) {
  kit_.CountUsed(MN);
  const bool left = Defended() == End::Left;
  if (setsFlag) {
    state.PuckAtLeft = left;
    state.PuckAtRight = !left;
  }
  kit_.ShowPoseAt(left ? 18 : 19, left ? 600 : 6480, 1200);
  state.PlayCode = left ? P::MNLftA : P::MNRghtB;
  state.PuckSide = left ? S::LeftPck : S::RghtPck;
  state.PuckZone = left ? Z::LEFTzone : Z::RIGHTzone;
  if (left) MoveRestMarker(board.ShpePuckLeft, rest.leftX, rest.leftY, state, board);
  else MoveRestMarker(board.ShpePuckRight, rest.rightX, rest.rightY, state, board);
}

// The goal: the scorer by the net, the end's rest marker hidden, the net shown scored, and the puck back
// to centre ice for the face-off that follows.
void ShotOutcomes::Scores(double scorerRight, double scorerLeft, double scorerTop) {
  kit_.CountUsed(SCRS);
  state.PuckAtLeft = state.PuckAtRight = false;
  state.PuckInNZ = true;
  const bool right = Attacked() == End::Right;
  kit_.ShowPoseAt(right ? 38 : 39, right ? scorerRight : scorerLeft, scorerTop);
  state.PlayCode = right ? P::ScresRght : P::ScresLft;
  (right ? board.ShpePuckRight : board.ShpePuckLeft).setVisible(false);
  state.PuckNowCode = PuckNowWord::Scores;
  state.PuckZone = right ? Z::RIGHTzone : Z::LEFTzone;
  board.ImgNETvrai.setPicture(right ? library::RightNet() : library::LeftNet());
}

}  // namespace game
