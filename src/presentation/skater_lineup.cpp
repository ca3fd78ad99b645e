/*
 * Poses the six skater pictures on each tick of the worker timer TimerRechaud. SkateLineUp runs
 * the steps in a fixed order: StandAll puts every skater back in its team's standing picture,
 * SearchFaceOff moves the two centres to a pending face-off dot, DrawMode draws a mode and may
 * change the tick length, and Pose gives skating poses by that mode. The mode is kept in
 * LineUpLastMode for the next tick's no-repeat rule, and for scoring table kinds PaceAfterGoal
 * then counts the ticks after a goal and has the turn hub give the restart.
 */
#include "presentation/skater_lineup.h"

#include "board/turn_kit.h"
#include "match/turn_flow.h"
#include "shared/draws.h"
#include "shared/globals.h"
#include "shared/picture_library.h"

namespace game {
namespace {

using F = FaceOffSpotCode;

// One row per face-off spot: the x of the left and the right centre and the top they share.
struct CentresAt {
  F spot;
  int leftCentre, rightCentre, top;
};
constexpr std::array<CentresAt, 8> FaceOffCentres{{
    {F::FOLeftBtm, 880, 1560, 2260},
    {F::FOLeftTop, 880, 1560, 480},
    {F::FORightBtm, 5940, 6620, 2260},
    {F::FORightTop, 5940, 6620, 480},
    {F::NZTL, 2560, 3240, 240},
    {F::NZBL, 2560, 3240, 2520},
    {F::NZBR, 4240, 4920, 2520},
    {F::NZTR, 4240, 4920, 240},
}};

// The skating poses of the picture library: the visitors' and the home team's two each.
constexpr int VisitorPoseA = 52, VisitorPoseB = 53, HomePoseA = 54, HomePoseB = 55;

// Two picks of a team never name the same skater: the second moves on (the centre back to the bottom
// winger).
int NextPick(int pick) { return pick == 3 ? 2 : pick + 1; }
// Example: Apart(2, 2) gives 3, Apart(3, 3) gives 2, Apart(1, 2) keeps 1.
int Apart(int pick, int other) { return pick == other ? NextPick(pick) : pick; }
// The one of 1..3 that is neither a nor b: ThirdOf(1, 2) gives 3, ThirdOf(3, 2) gives 1.
int ThirdOf(int a, int b) {
  for (int k = 3; k >= 1; --k)
    if (k != a && k != b) return k;
  return 1;
}

}  // namespace

// Only draws 2, 5, 9, 13 and 14 change the interval; any other draw keeps the last one set, so the
// pace changes only at those draws.
int SkaterLineUp::TickLengthOf(int draw) {
  switch (draw) {
    case 2: return 700;
    case 5: return 600;
    case 9: return 500;
    case 13: return 400;
    case 14: return 300;
    default: return 0;
  }
}

// A repeat moves up by one, so 14 after 14 becomes 15, while a repeated 15 takes the redraw.
// Example: last 7, draw 7 gives 8; last 15, draw 15 gives redraw.
int SkaterLineUp::NoRepeat(int draw, int last, int redraw) {
  if (draw != last) return draw;
  return draw <= 14 ? draw + 1 : redraw;
}

// The timer is stopped while the pictures change and started again at the end, after DrawMode may
// have given it a new interval.
void SkaterLineUp::SkateLineUp() {
  auto& s = state;
  board.TimerRechaud.setEnabled(false);
  StandAll();
  SearchFaceOff();
  int mode = 0;
  // Poses are drawn only while the left centre is shown; otherwise mode 0 leaves all six standing.
  if (board.ImgSBCIL.visible()) mode = DrawMode();
  Pose(mode);
  s.LineUpLastMode = mode;
  board.TimerRechaud.setEnabled(true);
  if (IsScoringKind(s.TableKind)) PaceAfterGoal();
}

// Every skater back in the standing picture of its team, by the end the home team plays on.
void SkaterLineUp::StandAll() {
  auto& s = state;
  switch (s.PeriodPicTag) {
    case PeriodPicWord::PyrLeft:
    case PeriodPicWord::CmpLeft: s.LineUpHomeEnd = LineUpEndWord::Left; break;
    case PeriodPicWord::PyrRight:
    case PeriodPicWord::CmpRight: s.LineUpHomeEnd = LineUpEndWord::Right; break;
    case PeriodPicWord::none: break;
  }
  if (s.LineUpHomeEnd == LineUpEndWord::none) return;
  const bool homeLeft = HomeOnLeft();
  const forms::Picture left = library::TeamBack(homeLeft ? 3 : 1);
  const forms::Picture right = library::TeamBack(homeLeft ? 2 : 4);
  for (auto* skater : {&board.ImgSBLftT, &board.ImgSBLftB, &board.ImgSBCIL}) skater->setPicture(left);
  for (auto* skater : {&board.ImgSBRghtT, &board.ImgSBRghtB, &board.ImgSBCIR}) skater->setPicture(right);
}

void SkaterLineUp::SearchFaceOff() {
  auto& s = state;
  if (s.FaceOffSearch != FaceOffSearchWord::FindFO) return;
  for (const CentresAt& at : FaceOffCentres) {
    if (at.spot != s.FaceOffSpot) continue;
    board.ImgSBCIL.move(at.leftCentre, at.top);
    board.ImgSBCIR.move(at.rightCentre, at.top);
    board.ImgSBCIL.setVisible(true);
    board.ImgSBCIR.setVisible(true);
    s.FaceOffSearch = FaceOffSearchWord::Alive;
    return;
  }
  // With no row for the spot the search ends, and DrawMode draws from all 15 modes again.
  s.FaceOffSearch = FaceOffSearchWord::none;
}

// The draw sets the tick length before the no-repeat rule moves it on.
int SkaterLineUp::DrawMode() {
  // While the search is not none the draw is limited to modes 1 to 3 (the no-repeat rule can still
  // lift a 3 to 4); otherwise all 15 are open.
  const int range = state.FaceOffSearch != FaceOffSearchWord::none ? 3 : 15;
  const int draw = Draw(range);
  if (const int ms = TickLengthOf(draw)) board.TimerRechaud.setInterval(ms);
  if (draw == 13) Sonne("PokFO2Crwd");
  const int last = state.LineUpLastMode;
  return NoRepeat(draw, last, draw == last && draw == 15 ? Draw(14) : 0);
}

SkaterLineUp::Line SkaterLineUp::HomeLine() {
  if (HomeOnLeft()) return {nullptr, &board.ImgSBLftT, &board.ImgSBLftB, &board.ImgSBCIL};
  return {nullptr, &board.ImgSBRghtT, &board.ImgSBRghtB, &board.ImgSBCIR};
}

SkaterLineUp::Line SkaterLineUp::VisitorLine() {
  if (HomeOnLeft()) return {nullptr, &board.ImgSBRghtT, &board.ImgSBRghtB, &board.ImgSBCIR};
  return {nullptr, &board.ImgSBLftT, &board.ImgSBLftB, &board.ImgSBCIL};
}

void SkaterLineUp::Pose(int mode) {
  if (mode == 0) return;
  const int visitorPick = Draw(3);
  const int homePick = Apart(Draw(3), visitorPick);
  // The first visitor posed uses this draw; every further visitor draws afresh, as poseDraw is
  // cleared after its first use.
  int poseDraw = Draw(4);
  const Line visitors = VisitorLine();
  const Line home = HomeLine();
  auto visitor = [&](int pick) {
    const int pose = poseDraw ? poseDraw : Draw(4);
    poseDraw = 0;
    // A pose draw of 3 or 4 gives the visitors' pose A and 1 or 2 pose B; for the home team the
    // mapping is the other way round.
    visitors[static_cast<std::size_t>(pick)]->setPicture(library::PoseBW(pose >= 3 ? VisitorPoseA : VisitorPoseB));
  };
  auto homeSkater = [&](int pick) {
    const int pose = Draw(4);
    home[static_cast<std::size_t>(pick)]->setPicture(library::PoseBW(pose >= 3 ? HomePoseB : HomePoseA));
  };
  auto wholeLine = [](const Line& line, int picture) {
    for (std::size_t k = 1; k <= 3; ++k) line[k]->setPicture(library::PoseBW(picture));
  };
  auto secondVisitor = [&] { return Apart(Draw(3), visitorPick); };
  auto secondHome = [&] { return Apart(Draw(3), homePick); };
  switch (mode) {
    case 1: visitor(visitorPick); break;
    case 2: homeSkater(homePick); break;
    case 3:
      visitor(visitorPick);
      homeSkater(homePick);
      break;
    case 4:
      visitor(visitorPick);
      visitor(secondVisitor());
      break;
    case 5:
      homeSkater(homePick);
      homeSkater(secondHome());
      break;
    case 6:
      visitor(visitorPick);
      homeSkater(homePick);
      visitor(secondVisitor());
      break;
    case 7:
      visitor(visitorPick);
      homeSkater(homePick);
      homeSkater(secondHome());
      break;
    case 8: {
      // The three picks all differ: the second is kept apart from the first and ThirdOf takes the
      // one left, so each skater of the line gets its own pose draw.
      const int second = secondVisitor();
      visitor(visitorPick);
      visitor(second);
      visitor(ThirdOf(visitorPick, second));
      break;
    }
    case 9: {
      const int second = secondHome();
      homeSkater(homePick);
      homeSkater(second);
      homeSkater(ThirdOf(homePick, second));
      break;
    }
    case 10: wholeLine(visitors, VisitorPoseA); break;
    case 11: wholeLine(visitors, VisitorPoseB); break;
    case 12: wholeLine(visitors, HomeOnLeft() ? VisitorPoseB : VisitorPoseA); break;
    case 13: wholeLine(home, HomePoseA); break;
    case 14: wholeLine(home, HomePoseB); break;
    default: wholeLine(home, HomeOnLeft() ? HomePoseB : HomePoseA); break;
  }
}

// After a goal: side 1's net-end cards come back, the crowd cheers the home team or boos the visitors,
// and at the seventh tick the turn hub gives the centre face-off; the skaters skate on until the next card.
void SkaterLineUp::PaceAfterGoal() {
  auto& s = state;
  auto& b = board;
  const GoalSlotsWord held = s.GoalSlotsTag;
  // On the two-sided board both slots' hand pictures show again whatever GoalSlotsTag says;
  // otherwise only the slots it names get their card and, with plain fronts, its label back.
  for (int slot : {1, 8}) {
    const bool holds = held == GoalSlotsWord::Both || held == (slot == 1 ? GoalSlotsWord::One : GoalSlotsWord::Eight);
    if (session().CombatMode) {
      if (!b.ImgPCards(slot).visible()) b.ImgPCards(slot).setVisible(true);
    } else if (holds) {
      b.imgIPyrCard(slot).setVisible(true);
      if (settings().PlainCardFronts) b.LblPyrCard(slot).setVisible(true);
    }
  }
  s.GoalSlotsTag = GoalSlotsWord::none;
  b.ImgGoalLight(0).setVisible(false);
  // StageCount climbs only while the puck is marked as having scored; the sequencer's hand-back
  // sets it to 0.
  if (s.PuckNowCode == PuckNowWord::Scores) ++s.StageCount;
  // At the seventh counted tick the puck is marked AfterGoal before DispatchTurn, so the count
  // stops climbing.
  if (s.StageCount == 7) {
    s.PuckNowCode = PuckNowWord::AfterGoal;
    turnFlow().DispatchTurn();
    return;
  }
  // The scorer is the side that played the card, and it scored for the home team when its team
  // name is the home team's.
  const bool homeScored = (s.CardSide == TurnCode::PlyrTurn && session().PlayerTeamName == session().HomeTeamName) ||
                          (s.CardSide == TurnCode::CompTurn && session().ComputerTeamName == session().HomeTeamName);
  if (s.StageCount == 1) Sonne(homeScored ? "PokSCheer2" : "Pokboo2mn");
  if (s.StageCount == 6 && !homeScored) Sonne("Pokboo2mn");
}

}  // namespace game
