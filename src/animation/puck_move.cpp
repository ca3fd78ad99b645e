#include "animation/puck_move.h"

#include <array>

#include "animation/dispatch_tables.h"
#include "animation/play_routines.h"
#include "board/carried_puck.h"
#include "board/turn_kit.h"
#include "match/turn_flow.h"
#include "presentation/rink_presentation.h"
#include "services/side_screens.h"
#include "shared/draws.h"
#include "shared/globals.h"

namespace game {

namespace {

constexpr std::array<int, 5> HandOverPaces{1200, 1400, 1600, 1800, 2000};
constexpr std::array<int, 9> RelayPaces{1900, 2000, 2100, 2300, 2500, 2700, 2900, 3100, 3300};
constexpr std::array<int, 5> WorkerPaces{300, 400, 500, 600, 700};
constexpr std::array<int, 2> Variants{1, 2};
constexpr std::array<int, 4> QuickDelays{100, 140, 160, 200};
constexpr std::array<int, 3> FrameTicks{50, 60, 70};
constexpr std::array<int, 4> FrameTicksSlow{50, 60, 70, 80};
constexpr std::array<int, 2> LongFrameTicks{90, 110};
constexpr std::array<int, 4> LongFrameTicksSlow{90, 110, 130, 150};
constexpr std::array<int, 5> StoppageLimits{3, 4, 5, 6, 7};

// Icing, offside, out of rink and the two-zone pass: the plays that stop the game for a face-off.
bool IsStoppageKind(CardCode kind) {
  return kind == kind::ICG || kind == kind::OS || kind == kind::OOR || kind == kind::TLP;
}

}  // namespace

void PuckMove::LancePuckMove() {
  auto& s = state;
  const bool slow = settings().NoviceSpeed;
  board.TymP1P2go.setInterval(DrawOneOf(HandOverPaces));
  screens().SetRelayInterval(DrawOneOf(RelayPaces));
  board.TimerRechaud.setInterval(DrawOneOf(WorkerPaces));
  s.PlayVariant = DrawOneOf(Variants);
  s.QuickDelay = DrawOneOf(QuickDelays);
  s.ZoomTickMs = slow ? DrawOneOf(FrameTicksSlow) : DrawOneOf(FrameTicks);
  s.ZoomTickAltMs = slow ? DrawOneOf(LongFrameTicksSlow) : DrawOneOf(LongFrameTicks);
  // A play shown from its start has the puck at its skater's stick; a goal's is in the net.
  PlaceThePuck(s, board, !IsGoalCode(s.PlayCode));
  if (s.PlayCode == PlayCodeWord::NoPuckMove) {
    s.GameFlags[flag::FirstFrame] = false;
    return;
  }
  AnimePuckMove();
}

void PuckMove::AnimePuckMove() {
  auto& s = state;
  auto& b = board;
  b.TimerPukZoom1.setEnabled(false);
  b.TimerPukZoom2.setEnabled(false);
  b.TimerBoardz2.setEnabled(false);
  // Nothing is on show: the step that put the play code back carries the turn on.
  if (s.PlayCode == PlayCodeWord::NoPuckMove) return;
  s.PlayStagesShown += 1;

  if (StoppageRunBreaks()) {
    CancelForFaceOff();
    return;
  }

  const bool combat = session().CombatMode;
  if (!combat && s.TurnSide == TurnCode::CompTurn && !IsScoringKind(s.TableKind)) s.StageCount += 1;
  // A computer turn that opens by showing again the play it last saw hands it back unshown.
  if (!combat && s.CardsThisTurn == 0 && s.TurnSide == TurnCode::CompTurn && s.PlayCode == s.LastAnimCode &&
      s.PuckPaceTag == PuckPaceWord::OldCard)
    s.StageCount = 2;
  s.LastAnimCode = s.PlayCode;

  const PlayRoutine first = RoutineIn(FirstDispatchTable(), s.PlayCode);
  const PlayRoutine second = RoutineIn(SecondDispatchTable(), s.PlayCode);
  const bool goal = IsGoalCode(s.PlayCode);
  // A word no table knows has nothing to show: the play ends at once rather than hold the turn.
  if (first == PlayRoutine::None && second == PlayRoutine::None && !goal) {
    if (!combat) EndComputerPlay();
    return;
  }

  // A code missing from a table goes on to the next step, so that the plays shown once and the goals are
  // shown under either pacing word.
  const PuckPaceWord pace = s.PuckPaceTag;
  if (first != PlayRoutine::None && ((pace == PuckPaceWord::NewCard && s.StageCount < 3) ||
                                     (pace == PuckPaceWord::OldCard && s.StageCount < 2))) {
    RunRoutine(stage_, first);
    return;
  }
  const bool oldCard = pace == PuckPaceWord::OldCard;
  if (second != PlayRoutine::None && s.StageCount < 2) {
    if (s.PlayCode == PlayCodeWord::IcingLeft || s.PlayCode == PlayCodeWord::IcingRight) s.SpotX = 666;
    RunRoutine(stage_, second);
    return;
  }

  if (goal && s.StageCount <= 0) {
    for (forms::Control* c : std::initializer_list<forms::Control*>{&b.ShpePuckRight, &b.ShpePuckLeft,
                                                                     &b.ShpePuckXample2, &b.Line4Puck})
      c->setVisible(false);
    s.StageCount += 1;
    RunRoutine(stage_, PlayRoutine::AnimScores);
    return;
  }
  if (goal) {
    HandOverToCelebration();
    return;
  }

  if (combat) return;
  if (s.StageCount > 2) s.PuckPaceTag = PuckPaceWord::OldCard;
  if ((s.StageCount == 2 && (second != PlayRoutine::None || oldCard)) || s.StageCount > 2) EndComputerPlay();
}

// Counts the dispatches of a stoppage play replayed on the two-sided board while a face-off is due, and
// tells whether the run has reached its drawn limit.
bool PuckMove::StoppageRunBreaks() {
  auto& s = state;
  const bool faceOffDue = s.NextOptions[1] == FaceOffCode && s.FaceOffCue == FaceOffCueWord::FaceOff;
  const bool stoppage = faceOffDue && IsStoppageKind(s.TableKind);
  if (session().CombatMode && stoppage && !s.GameFlags[flag::LineUpPending] && s.FaceOffSearch != FaceOffSearchWord::FindFO) {
    s.StoppageRun = s.StoppageRun >= 7 ? StoppageVariety : s.StoppageRun + 1;
    if (s.StoppageRun == s.StoppageLimit) s.StoppageRun = StoppageVariety;
  }
  if (s.StoppageRun == StoppageVariety) return true;
  if (!stoppage) s.StoppageRun = 0;
  return false;
}

// The stoppage play gives way: every puck marker goes and the skaters line up for the face-off.
void PuckMove::CancelForFaceOff() {
  auto& s = state;
  auto& b = board;
  s.PlayCode = PlayCodeWord::NoPuckMove;
  s.PuckPaceTag = PuckPaceWord::NA;
  s.GameFlags[flag::FirstFrame] = false;
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &b.ShpePuckXample2, &b.Line4Puck, &b.ImgJoueur, &b.ImgJoueurREF, &b.LblPtyWhat, &b.ShapePty,
           &b.ShpePuckMid, &b.ShpePuckRight, &b.ShpePuckLeft})
    c->setVisible(false);
  s.StageCount = 0;
  s.PoseIndex = 100;
  s.PoseBlinking = false;
  s.StoppageLimit = DrawOneOf(StoppageLimits);
  s.FaceOffSearch = FaceOffSearchWord::FindFO;
  s.GameFlags[flag::LineUpPending] = true;
  b.TimerRechaud.setEnabled(true);
  s.StoppageRun = 0;
}

// After the goal's stage the light show celebrates it and hands the turn back itself. On the two-people
// board too: nothing else would give the centre face-off after a goal there.
void PuckMove::HandOverToCelebration() {
  auto& s = state;
  auto& b = board;
  b.TimerToutUsage.setInterval(1000);
  s.ShowState = ShowStateWord::LanceCompte;
  s.PlayCode = PlayCodeWord::NoPuckMove;
  s.GameFlags[flag::FirstFrame] = false;
  b.PicBxPUCK.setToolTipText("");
  if (s.TableKind == kind::DS) b.ImgJoueurREF.setVisible(false);
  if (s.CardSide == TurnCode::CompTurn) s.CompMayPlay = false;
  b.ImgNETvrai.setVisible(false);
  b.ImgJoueur.setVisible(false);
  b.ImgSBLftB.setVisible(false);
  b.ImgSBLftB.setPicture({});
  presentation().CelebrateGoal();
}

// The computer's play has been shown enough: the turn goes back to the turn hub. A burn under way hands the
// turn over with its own clock tick: a play still on show when the computer burns (the user's card, shown
// while the computer thinks) ends without a second hand-over.
void PuckMove::EndComputerPlay() {
  auto& s = state;
  auto& b = board;
  s.GameFlags[flag::FirstFrame] = false;
  b.Line4Puck.setVisible(false);
  b.ShpePuckXample2.setVisible(false);
  if (s.TableKind == kind::OOR) {
    b.ImgJoueurREF.setVisible(false);
    b.LblPtyWhat.setVisible(false);
    b.ShapePty.setVisible(false);
  }
  b.ImgJoueur.setVisible(true);
  s.PlayCode = PlayCodeWord::NoPuckMove;
  if (s.DiscardDone) return;
  s.CompDeciding = false;
  s.CompState = CompStateWord::waiting;
  turnFlow().DispatchTurn();
}

}  // namespace game
