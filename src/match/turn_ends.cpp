#include "match/turn_ends.h"

#include "cards/cards_dealing.h"
#include "computer/computer_players.h"
#include "match/turn_flow.h"
#include "presentation/rink_presentation.h"
#include "board/turn_kit.h"
#include "services/side_screens.h"
#include "shared/draws.h"
#include "shared/globals.h"

namespace game {

void TurnEnds::EndOfTurnSound() {
  const int cards = state.CardsThisTurn;
  if (cards == 1) Sonne("PokEndT1");
  else if (cards >= 2) Sonne(Draw(4) <= 2 ? "PokEndT2" : "PokEndT3oh");
}

void TurnEnds::EndPlyrTurn() {
  auto& s = state;
  auto& b = board;
  b.FrameScrBoard.setVisible(false);
  if (s.TurnSide == TurnCode::PlyrTurn && s.CardsThisTurn == 0) return;
  if (session().CombatMode) s.PlyrTurnDone = true;
  EndOfTurnSound();
  if (!session().CombatMode) s.NextOpsStep[1] = 0;
  for (int n = 1; n <= 8; ++n) b.ImgPCards(n).setEnabled(false);
  // The lights or the flash of the cards the side could have played go with its turn.
  HandOutOfPlay(s, b, TurnCode::PlyrTurn);
  SetBoardControls(b, false);
  if (!session().CombatMode) {
    s.CardsThisTurn = 0;
    s.TurnSide = TurnCode::CompTurn;
  }
  if (s.PlayCode == PlayCodeWord::NoPuckMove && !s.FaceOffStaged) s.GameFlags[flag::FirstFrame] = false;
  b.ImgDscrd.refresh();
  b.ImgScrCom.refresh();
  if (session().CombatMode) {
    s.TurnSwitchTag = TurnSwitchWord::NxtTmTrn;
    s.HandOverTag = HandOverWord::Human1Over1;
    b.TymP1P2go.setEnabled(true);
    return;
  }
  if (s.PenaltyState == PenaltyStateWord::finiPuni) {
    ShowRinkBanner(14, forms::colors::Black, "JOUÉZ, " + session().ComputerTeamName, PulseBaseWord::BLACK);
    if (s.CardsToRefill != 0 && s.CardsThisTurn == 0 && !s.NewCardsGate && !s.CompGiveTag) {
      s.NewCardsFollowTag = NewCardsFollowWord::PyrMATE;
      s.NewCardsGate = true;
      b.TimerSzeCrdA.setInterval(DrawNewCardsDelay());
      s.CompCardsToTake = s.CardsToRefill;
      turnFlow().GiveCompNewCards();
      return;
    }
  }
  // A play still on show calls the hub when it ends, and so does a face-off whose staging still runs; a
  // face-off whose staging has already ended or handed over would hand nothing on, and the computer would
  // never play.
  if (s.PlayCode == PlayCodeWord::NoPuckMove && !presentation().FaceOffHandsOn()) turnFlow().DispatchTurn();
}

void TurnEnds::EndHuman2Turn() {
  auto& s = state;
  auto& b = board;
  b.FrameScrBoard.setVisible(false);
  if (s.TurnSide == TurnCode::CompTurn && s.CardsThisTurn == 0) return;
  EndOfTurnSound();
  for (int n = 1; n <= 8; ++n) b.ImgPCards(n).setEnabled(false);
  HandOutOfPlay(s, b, TurnCode::CompTurn);
  SetBoardControls(b, false);
  b.TimerBoardz.setEnabled(false);
  b.TimerBoardz2.setEnabled(false);
  if (s.PlayCode == PlayCodeWord::NoPuckMove && !s.FaceOffStaged) s.GameFlags[flag::FirstFrame] = false;
  s.TurnSwitchTag = TurnSwitchWord::NxtTmTrn;
  s.HandOverTag = HandOverWord::Human2Over2;
  b.TymP1P2go.setEnabled(true);
}

// The slide's step and the gap between its cards are drawn against one permutation of 1..6: a third of
// the draws each for the three steps, half for each gap.
void TurnEnds::GiveCompNewCards() {
  auto& s = state;
  const Permutation P = DrawPermutation(6);
  if (session().CombatMode || s.NewCardsFollowTag == NewCardsFollowWord::none) return;
  if (!s.GiveCardsMark) {
    const int d = Draw(6);
    if (d == P(1) || d == P(2)) s.CompCardStepTag = s.CompCardsToTake == 1 ? 450 : 700;
    else if (d == P(3) || d == P(4)) s.CompCardStepTag = 500;
    else s.CompCardStepTag = 600;
    if (s.CompCardsToTake > 1) {
      const int e = Draw(6);
      s.CompCardGapTag = e == P(1) || e == P(2) || e == P(3) ? 500 : 0;
    }
    if (s.NewCardsGate && !s.CompGiveTag) {
      s.GivingCardsMark = true;
      board.TimerSzeCrdA.setEnabled(true);
    }
    s.GiveCardsMark = true;
  }
  // A slide under way carries the step that waits for it; with none to carry it, that step runs now.
  if (!board.TimerSzeCrdA.enabled()) cards().FinishCompNewCards();
}

void TurnEnds::TymP1P2go_Timer() {
  auto& s = state;
  auto& timer = board.TymP1P2go;
  const HandOverWord tag = s.HandOverTag;
  const bool over = tag == HandOverWord::Human1Over1 || tag == HandOverWord::Human2Over2;
  const bool burn = tag == HandOverWord::Human1DISCARD || tag == HandOverWord::Human2DISCARD;
  if (!over && !burn) {
    s.HandOverTag = HandOverWord::none;
    timer.setEnabled(false);
  } else if (over && s.TurnSwitchTag == TurnSwitchWord::NxtTmTrn) {
    // A goal still on show hands back to the hub through its celebration: the hand-over waits for it, so
    // that the other side's turn opens once, however late either timer ticks. Any other play goes on being
    // shown on the two-sided board until the next dispatch.
    if (s.PlayCode == PlayCodeWord::ScresLft || s.PlayCode == PlayCodeWord::ScresRght) return;
    // Stopped before the hub runs, so that a hand-over the hub's steps arrange keeps its tick.
    s.TurnSwitchTag = TurnSwitchWord::SwitchTmTrn;
    timer.setEnabled(false);
    turnFlow().DispatchTurn();
  } else if (burn && s.DiscardDone) {
    s.HandOverTag = HandOverWord::none;
    timer.setEnabled(false);
    turnFlow().TickClockDiscard();
  }
}

void TurnEnds::Jeu2PGvsComp() {
  auto& s = state;
  auto& b = board;
  // Under the pause panel side 2's computer waits: its step comes again a relay later, or after "RÉSUMER".
  if (s.PausePanelOpen) return screens().StartRelay();
  screens().StopRelay();
  if (session().MatchMode != MatchModeWord::COMvsCOM || state.PeriodOver) return;
  const CombatCompStepWord step = session().CombatCompStep;
  if (step == CombatCompStepWord::P2BonOoPas || step == CombatCompStepWord::ComNextCardNow) {
    b.Rondelix.setPicture(b.ImgRondx.picture());
    if (b.LblPeriodOver.visible()) b.LblPeriodOver.setVisible(false);
    if (b.Label2Human.visible()) b.Label2Human.setVisible(false);
    for (int n = 1; n <= 8; ++n) b.Img2Human(n).setEnabled(false);
    b.FrameScrBoard.setVisible(true);
    session().CombatCompStep = CombatCompStepWord::none;
    computer().CompFollowUp();
  } else if (step == CombatCompStepWord::GetNewCards) {
    s.TurnSide = TurnCode::CompTurn;
    s.CompState = CompStateWord::waiting;
    s.CardsThisTurn = 0;
    s.NextOpsStep[1] = 0;
    s.CompMatesPhase = s.CompDeciding = s.CompMayPlay = false;
    session().CombatCompStep = CombatCompStepWord::GoGetEmNow;
    cards().TakeNewCards();
  }
}

}  // namespace game
