#include "match/turn_hub.h"

#include <initializer_list>

#include "computer/computer_players.h"
#include "match/turn_flow.h"
#include "board/carried_puck.h"
#include "board/turn_kit.h"
#include "presentation/rink_presentation.h"
#include "rules/rules_engine.h"
#include "services/side_screens.h"
#include "shared/draws.h"
#include "shared/globals.h"
#include "shared/picture_library.h"

namespace game {

void TurnHub::DispatchTurn() {
  auto& s = state;
  // A finished exercise has no turn to give; its message timer carries it to the end-of-period screen.
  if (state.PeriodOver) return;
  // Under the pause panel no turn passes nor opens: a play or a flight that ends there leaves the hub to
  // "RÉSUMER".
  if (s.PausePanelOpen) {
    s.HubWaitsForResume = true;
    return;
  }
  TidyBeforeTheTurn();
  EndSide2Turn();
  if (s.TurnSide == TurnCode::PlyrTurn) {
    s.FaceOffLoopTag = false;
    s.CompMatesPhase = false;
  }
  board.TimerPeriod.setEnabled(false);  // a message on show stays until another step hides it
  if (s.PuckNowCode == PuckNowWord::AfterGoal && IsScoringKind(s.TableKind)) AfterGoal();

  s.StageCount = 0;
  if (s.PenaltyMode != PenaltyModeWord::na) TakeThePuckOffTheRink(s, board);
  if (ServePenaltyStage()) return;
  ShowRestMarker();

  if (s.TurnSide == TurnCode::CompTurn) OpenSide2();
  else if (s.TurnSide == TurnCode::PlyrTurn) OpenSide1();
  // The goal words: nothing opens until the goal's line-up is done.
}

// The two-sided hand-over, once its timer allows it; against the computer, what a play or the computer's
// new-card slide may have left running.
void TurnHub::TidyBeforeTheTurn() {
  auto& s = state;
  auto& b = board;
  if (session().CombatMode) {
    if (s.TurnSwitchTag == TurnSwitchWord::SwitchTmTrn) {
      const bool side1Over = s.HandOverTag == HandOverWord::Human1Over1;
      const bool side2Over = s.HandOverTag == HandOverWord::Human2Over2;
      if (side1Over) s.TurnSide = TurnCode::CompTurn;
      if (side2Over) s.TurnSide = TurnCode::PlyrTurn;
      if (side1Over || side2Over) {
        s.NextOpsStep[1] = 0;
        s.CardsThisTurn = 0;
        // A question opened while the hand-over waited for its tick goes with the turn it was asked in.
        QuestionsGoWithTheTurn();
      }
      s.TurnSwitchTag = TurnSwitchWord::none;
      s.HandOverTag = HandOverWord::none;
    }
    // A hand-over or a burn still waiting for the timer's tick keeps it; stopping it then, when a play's
    // animation ends in between, would leave the turn with nobody.
    if (!HandOverWaits(s)) b.TymP1P2go.setEnabled(false);
    return;
  }
  if (b.TimerPukZoom1.enabled() && s.TableKind == kind::WA) b.TimerPukZoom1.setEnabled(false);
  if (s.TurnSide == TurnCode::CompTurn && s.TableKind == kind::PST && b.TimerPukZoom2.enabled()) {
    b.TimerPukZoom2.setEnabled(false);
    s.ZoomFrame = 0;
  }
  const bool iconShows = b.ImgComcrds.visible() || b.ImgComcrds2.visible();
  const bool slideIsStale =
      s.TurnSide == TurnCode::PlyrTurn || (s.TurnSide == TurnCode::CompTurn && s.CardsThisTurn > 0);
  if (iconShows && slideIsStale) {
    b.TimerSzeCrdA.setEnabled(false);
    for (auto* icon : {&b.ImgComcrds, &b.ImgComcrds2}) {
      icon->setVisible(false);
      icon->move(3360, 0);
    }
    s.ThirdCardTag = false;
    s.FirstCardDoneTag = false;
    s.SecondCardTag = false;
    s.NewCardsGate = false;
    s.CompCardGapTag = 0;
    s.CompCardStepTag = 0;
    s.CompGiveTag = false;
    b.ImgDscrd.refresh();
    b.ImgScrCom.refresh();
    b.PixDscrd.setVisible(true);
    b.TimerSzeCrdA.setInterval(400);
    s.CompCardsToTake = 0;
  }
}

// Side 2's turn ends after its third card or its team-mates' phase, in every mode; not on a scoring card,
// whose goal sequence hands the turn over itself. On the two-sided board the hand-over that side 2's turn
// end started is done with it: its tick, coming later, would open side 1's turn a second time, in the
// middle of it.
void TurnHub::EndSide2Turn() {
  auto& s = state;
  if (s.TurnSide != TurnCode::CompTurn) return;
  if (!(s.CompMatesPhase || s.CardsThisTurn == 3) || IsScoringKind(s.TableKind)) return;
  s.CompMatesPhase = false;
  s.TurnSide = TurnCode::PlyrTurn;
  s.CompMayPlay = false;
  s.CompDeciding = false;
  s.CompState = CompStateWord::waiting;
  s.CardsThisTurn = 0;
  s.NextOpsStep[1] = 0;
  if (s.HandOverTag == HandOverWord::Human2Over2) {
    s.HandOverTag = HandOverWord::none;
    s.TurnSwitchTag = TurnSwitchWord::none;
    board.TymP1P2go.setEnabled(false);
  }
}

// The goal's line-up is done: the side that did not score faces off at centre ice, and the exercise
// clock, stopped by the goal, runs again.
void TurnHub::AfterGoal() {
  auto& s = state;
  s.NextOpsStep[1] = 0;
  s.PoseIndex = 100;
  s.CardsThisTurn = 0;
  s.FaceOffSpot = FaceOffSpotCode::NZCtrIce;
  if (s.CardSide == TurnCode::PlyrTurn) s.TurnSide = TurnCode::CompTurn;
  else if (s.CardSide == TurnCode::CompTurn) s.TurnSide = TurnCode::PlyrTurn;
  s.PlyrTurnDone = s.CompMatesPhase = s.CompMayPlay = s.CompDeciding = false;
  s.CompState = CompStateWord::waiting;
  if (!state.PeriodOver && !screens().ExerciseClockRunning()) screens().StartExerciseClock();
}

// A penalised side loses its next two turns: each time its turn comes the stage moves on and the
// penalty steps show their message; at the third it plays.
bool TurnHub::ServePenaltyStage() {
  auto& s = state;
  const bool pyr = s.PenaltyState == PenaltyStateWord::pyrPunis;
  const bool com = s.PenaltyState == PenaltyStateWord::comPunis;
  if (!pyr && !com) return false;
  if (!s.GameFlags[flag::LineUpPending]) board.TimerRechaud.setEnabled(false);
  const bool penalisedToPlay = (pyr && s.TurnSide == TurnCode::PlyrTurn) || (com && s.TurnSide == TurnCode::CompTurn);
  if (!penalisedToPlay || s.PenaltyStage > 2) return false;
  if (pyr) s.ThirdCardTag = false;
  s.PenaltyTeamTag = pyr ? PenaltyTeamWord::PyrTeamPTY : PenaltyTeamWord::ComTeamPTY;
  s.PenaltyStage += 1;
  rules().ServePenalty();
  return true;
}

void TurnHub::ShowRestMarker() {
  auto& b = board;
  if (state.GameFlags[flag::LineUpPending] || b.ImgJoueurREF.visible()) return;
  ShowThePuckAtRest(state, b);
  if (b.ShpePuckXample2.visible()) b.ShpePuckXample2.setVisible(false);
}

void TurnHub::OpenSide2() {
  auto& s = state;
  auto& b = board;
  bool needs = false;
  for (bool slot : s.CompSlotsToFill) needs = needs || slot;
  s.CompNeedsCards = needs;
  if (!needs) s.CompCardDown = false;

  if (session().CombatMode && s.CardsThisTurn == 0) {
    s.CompMatesPhase = s.PlyrTurnDone = false;
    s.PackClickGuard = false;
    if (s.CompNeedsCards || s.NextOpsStep[1] != 0) {
      turnFlow().PromptNewCardsSide2();
    } else if (s.PossessionSide == TurnCode::CompTurn) {
      rules().NextOpsFollowUp();
    } else if (s.PossessionSide == TurnCode::PlyrTurn) {
      rules().NextOpsAnswer();
    } else {
      s.NextOptions[1] = FaceOffCode;
      s.NextOpsStep[1] = FaceOffCode;
      turnFlow().OpenTurnSide2();
    }
    return;
  }

  if (!session().CombatMode) {
    b.TimerSmPicBk1.setEnabled(false);
    b.TimerSmPicBk2.setEnabled(false);
  }
  if (s.PoseIndex != 100 && s.PoseBlinking && b.ImgJoueur.visible()) {
    s.PoseBlinking = false;
    b.ImgJoueur.setPicture(library::Pose(s.PoseIndex));
  }
  if (!session().CombatMode && s.CardsThisTurn == 0) {
    for (int n = 1; n <= 8; ++n) {
      b.ImgPCards(n).setEnabled(false);
      b.imgIPyrCard(n).setEnabled(false);
    }
    // Side 1's card can no longer be burned once the computer's turn opens.
    CloseDiscardQuestion();
  }
  if (session().CombatMode) return;  // side 2 is in the middle of its turn
  // The computer's turn is open: a face-off still staged has nothing more to hand on, or the computer
  // would start its turn a second time.
  if (s.FaceOffStaged) s.FaceOffLoopTag = true;
  if (s.CompDeciding || s.DiscardDone) return;  // the computer's decision or burn is under way
  if (s.CardsThisTurn > 0) {
    s.CompState = CompStateWord::waiting;
    computer().CompTurnStart();
    return;
  }

  b.FrameScrBoard.setVisible(false);
  SetBoardControls(b, false);
  ShowRinkBanner(14, forms::colors::Black, "JOUÉZ, " + session().ComputerTeamName, PulseBaseWord::BLACK);
  if (s.CardsToRefill > 0 && !s.NewCardsGate && !s.CompGiveTag &&
      s.PenaltyState != PenaltyStateWord::comPunis) {
    s.NewCardsFollowTag = NewCardsFollowWord::Comz1stCard;
    s.NewCardsGate = true;
    b.TimerSzeCrdA.setInterval(DrawNewCardsDelay());
    s.CompCardsToTake = s.CardsToRefill;
    turnFlow().GiveCompNewCards();
    return;
  }
  computer().CompTurnStart();
}

void TurnHub::OpenSide1() {
  auto& s = state;
  bool needs = false;
  for (bool slot : s.PlyrSlotsToFill) needs = needs || slot;
  s.PlyrNeedsCards = needs;
  if (!needs) s.CardPlayedNow = false;
  if (s.CardsThisTurn > 0) return;  // side 1 is in the middle of its turn

  s.NewCardsGate = false;
  s.GiveCardsMark = false;
  s.CompCardsWord = SlideCardsWord::none;
  s.NewCardsFollowTag = NewCardsFollowWord::none;
  s.FaceOffLoopTag = false;
  if (session().CombatMode) s.PackClickGuard = false;
  s.CompMatesPhase = false;
  s.PlyrTurnDone = false;

  if (s.PlyrNeedsCards || s.NextOpsStep[1] != 0) {
    turnFlow().PromptNewCardsSide1();
  } else if (s.PossessionSide == TurnCode::PlyrTurn) {
    rules().NextOpsFollowUp();
  } else if (s.PossessionSide == TurnCode::CompTurn) {
    rules().NextOpsAnswer();
  } else {
    s.NextOptions[1] = FaceOffCode;
    s.NextOpsStep[1] = FaceOffCode;
    turnFlow().OpenTurnSide1();
  }
}

void TurnHub::TimerRechaud_Timer() {
  auto& s = state;
  auto& b = board;
  b.TimerToutUsage.setEnabled(false);

  const bool handOver = s.PenaltyMode == PenaltyModeWord::Ptytake || s.PenaltyMode == PenaltyModeWord::Ptygive;
  if (handOver && !s.GameFlags[flag::LineUpPending] && !b.FrameDiscard.visible() && !s.DiscardDone) {
    const bool pyr = s.PenaltyState == PenaltyStateWord::pyrPunis;
    const bool com = s.PenaltyState == PenaltyStateWord::comPunis;
    if (pyr || com) {
      if (b.LblPeriodOver.visible()) b.LblPeriodOver.setVisible(false);
      s.MessageMark = MessageMarkWord::none;
      if (pyr && s.TurnSide == TurnCode::PlyrTurn) {
        s.NewCardsGate = false;
        s.GiveCardsMark = false;
        s.CompCardsWord = SlideCardsWord::none;
        s.NewCardsFollowTag = NewCardsFollowWord::none;
        s.CompState = CompStateWord::waiting;
        s.CompMayPlay = s.CompDeciding = false;
        s.TurnSide = TurnCode::CompTurn;
      }
      if (com && s.TurnSide == TurnCode::CompTurn) s.TurnSide = TurnCode::PlyrTurn;
    }
    if (s.CardsThisTurn == 0) {
      s.PenaltyTeamTag = PenaltyTeamWord::none;
      turnFlow().DispatchTurn();  // the hub stops this timer in its penalty step
      return;
    }
  }

  if (b.FrameDiscard.visible() && s.BurnSlot >= 1 && s.BurnSlot <= 8 && s.PuckNowCode != PuckNowWord::Scores) {
    const bool hidden = Draw(6) <= 4;
    forms::Image* picked = nullptr;
    if (!session().CombatMode) {
      if (s.TurnSide == TurnCode::PlyrTurn && !s.DiscardDone) picked = &b.imgIPyrCard(s.BurnSlot);
    } else if (!s.DiscardDone) {
      // The question knows whose card it asks about, even when both teams bear the same name.
      if (s.DiscardSide == TurnCode::PlyrTurn) picked = &b.Img1Human(s.BurnSlot);
      else if (s.DiscardSide == TurnCode::CompTurn) picked = &b.Img2Human(s.BurnSlot);
    }
    if (picked) picked->setVisible(!hidden);
  }

  if (s.GameFlags[flag::LineUpPending]) presentation().SkateLineUp();
}

}  // namespace game
