/*
 * Opens the pause panel and steps its stripes. The click starts TimerAirHcky at 70 ms and shows
 * the panel on top. It also disables the rink form, the hand, the piles and the pause columns,
 * stops the exercise clock and hides a zoomed card. Each later tick goes through StepStripes,
 * which gives the form back and moves the five stripe pictures one step.
 */
#include "presentation/pause_panel_standin.h"

#include <initializer_list>

#include "services/side_screens.h"
#include "shared/globals.h"
#include "shared/picture_library.h"

namespace game {

void PausePanelStandin::ImgMenuezX2_Click(int) {
  auto& b = board;
  b.LblRsumez2.setCaption(" MATCH CANCEL");
  b.TimerAirHcky.setInterval(70);
  b.TimerAirHcky.setEnabled(true);
  b.FrameRsumes.move(5180, 2980);
  b.FrameRsumes.setVisible(true);
  b.FrameRsumes.zOrder(0);
  state.PausePanelOpen = true;
  // Disabled only until the first tick, because StepStripes enables the form again on every tick
  // while the panel shows.
  b.rinkForm.setEnabled(false);
  if (screens().ExerciseClockRunning()) screens().StopExerciseClock();
  if (b.ImgScrZoom(1).visible() || b.ImgScrZoom(2).visible()) {
    b.ImgScrZoom(1).setVisible(false);
    b.ImgScrZoom(2).setVisible(false);
  }
  for (int i = 1; i <= 8; ++i) {
    b.ImgPCards(i).setEnabled(false);
    b.imgIPyrCard(i).setEnabled(false);
    // On the two-sided board, only the hand of the side to play is disabled here; the other side's
    // hand is left as it is.
    if (session().CombatMode && state.TurnSide == TurnCode::PlyrTurn) b.Img1Human(i).setEnabled(false);
    if (session().CombatMode && state.TurnSide == TurnCode::CompTurn) b.Img2Human(i).setEnabled(false);
  }
  for (forms::Control* c : std::initializer_list<forms::Control*>{
           &b.Rondelix, &b.ImgDscrd, &b.PixDscrd, &b.ImgScrCom, &b.ImgScrPlyr, &b.PixScrCom, &b.PixScrPlyr, &b.imgPack,
           &b.ImgMenuezX2(0), &b.ImgMenuezX2(1)})
    c->setEnabled(false);
  if (b.LblEndTurn.visible()) b.LblEndTurn.setEnabled(false);
  if (b.LblNewCards.visible()) b.LblNewCards.setEnabled(false);
  // The card lights go out with their flag, or the next card played would leave them standing.
  for (int i = 1; i <= 8; ++i) b.ImgValide(i).setVisible(false);
  state.CardLightsOn = false;
  // PausePanelDown is not reset here. If it still points down, 23 shows once, drops to 22, and the
  // next tick clamps it back to 23 going up.
  state.PausePanelFrame = 23;
}

// The stripes run 23 up to 28 and back, each end picture shown on two ticks in a row.
bool PausePanelStandin::StepStripes() {
  auto& b = board;
  auto& s = state;
  if (!b.FrameRsumes.visible()) return false;
  b.rinkForm.setEnabled(true);
  if (s.PausePanelFrame < 23) {
    s.PausePanelFrame = 23;
    s.PausePanelDown = false;
  }
  // Worked example: frame 28 shows and becomes 29. On the next tick 29 is clamped back to 28 and
  // shown again, and the run turns down to 27.
  if (s.PausePanelFrame > 28) {
    s.PausePanelFrame = 28;
    s.PausePanelDown = true;
  }
  for (int i = 0; i <= 4; ++i) b.ImgRsume(i).setPicture(library::Button(s.PausePanelFrame));
  s.PausePanelFrame += s.PausePanelDown ? -1 : 1;
  return true;
}

}  // namespace game
