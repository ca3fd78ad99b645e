#include "presentation/sequencer.h"

#include "board/turn_kit.h"
#include "presentation/rink_presentation.h"
#include "shared/globals.h"

namespace game {

void Sequencer::TimerToutUsage_Timer() {
  auto& s = state;
  auto& b = board;
  if (IsScoringKind(s.TableKind)) {
    b.TimerSmPicBk1.setEnabled(false);
    s.StageCount = 0;
  }
  if (s.ShowState == ShowStateWord::DanseButFini) {
    HandBack();
    return;
  }
  if (s.ShowState == ShowStateWord::LanceCompte) HideHandsForGoal();
  else if (s.ShowState == ShowStateWord::Patinez || s.ShowState == ShowStateWord::Vedettes) HideHandsForSkateIn();

  if (s.CometTag == CometTagWord::YLWrimFirst) {
    s.CometLap = 3;
    s.PathStep = 0;
    b.TimerRnkShowRim.setInterval(500);
    b.TimerRnkShowRim.setEnabled(true);
    b.TimerToutUsage.setEnabled(false);
    return;
  }
  if (s.ShowState == ShowStateWord::Vedettes) s.ShowState = ShowStateWord::Patinez;
  if (s.ShowState == ShowStateWord::Patinez) {
    s.LoopCount = s.CycleCount = s.ShowRound = 0;
    b.TimerBoardz2.setEnabled(false);
    presentation().NextShowRound();
  } else if (s.ShowState == ShowStateWord::LanceCompte) {
    s.MarqueePic = 53;
    s.ShowRound = 0;
    b.TimerBoardz2.setEnabled(false);
    b.PicBxPUCK.setVisible(false);  // the spot-lit rink takes its place
    presentation().NextShowRound();
  } else {
    // Nothing to move on to (a colour word once the comet is over, or no show at all): the sequencer
    // rests instead of ticking on for nothing.
    b.TimerToutUsage.setEnabled(false);
  }
}

// After a goal: the hands and the rink come back, and the line-up, due on the worker timer, gives the turn
// back.
void Sequencer::HandBack() {
  auto& s = state;
  auto& b = board;
  const bool twoSided = session().CombatMode;
  const bool plain = settings().PlainCardFronts;
  b.TimerBoardz2.setEnabled(false);
  s.PlayCode = PlayCodeWord::NoPuckMove;
  s.GameFlags[flag::FirstFrame] = false;
  if (twoSided) {
    b.Frame1Human.setVisible(true);
    b.Frame2Human.setVisible(true);
  }
  for (int i = 1; i <= 8; ++i) {
    b.ImgPCards(i).setVisible(true);
    if (!twoSided) b.imgIPyrCard(i).setVisible(true);
    if (plain) b.LblPyrCard(i).setVisible(true);
    if (s.PlyrSlotsToFill[i]) {
      b.imgIPyrCard(i).setVisible(false);
      if (plain) b.LblPyrCard(i).setVisible(false);
    }
  }
  b.PicBxPUCK.setVisible(true);
  s.StageCount = 0;
  s.GameFlags[flag::LineUpPending] = true;
  b.ImgSpotzRink.setVisible(false);
  b.ImgHiYlw.setVisible(false);
  s.ShowRound = 0;
  if (!b.TimerRechaud.enabled()) b.TimerRechaud.setEnabled(true);
  b.TimerToutUsage.setEnabled(false);
}

// While the goal is celebrated the piles, the pack and the pause columns rest, and the hands are away.
void Sequencer::HideHandsForGoal() {
  auto& s = state;
  auto& b = board;
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &b.ImgScrCom, &b.ImgScrPlyr, &b.imgPack, &b.ImgMenuezX2(0), &b.ImgMenuezX2(1), &b.PixScrCom,
           &b.PixScrPlyr, &b.ImgDscrd, &b.PixDscrd})
    c->setEnabled(false);
  if (session().CombatMode) {
    b.Frame1Human.setVisible(false);
    b.Frame2Human.setVisible(false);
  }
  for (int i = 1; i <= 8; ++i) {
    b.ImgPCards(i).setVisible(false);
    b.imgIPyrCard(i).setVisible(false);
    if (settings().PlainCardFronts) b.LblPyrCard(i).setVisible(false);
  }
  if (b.LblNewCards.visible()) b.LblNewCards.setVisible(false);
  s.ShowRound = 0;
}

void Sequencer::HideHandsForSkateIn() {
  auto& b = board;
  for (int i = 1; i <= 8; ++i) {
    b.ImgPCards(i).setVisible(false);
    b.imgIPyrCard(i).setVisible(false);
  }
  if (session().CombatMode) {
    b.Frame1Human.setVisible(false);
    b.Frame2Human.setVisible(false);
  }
  state.ShowRound = 0;
}

}  // namespace game
