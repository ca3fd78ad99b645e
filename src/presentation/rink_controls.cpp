#include "presentation/rink_controls.h"

#include <string>

#include "board/turn_kit.h"
#include "presentation/rink_hints.h"
#include "services/side_screens.h"
#include "shared/draws.h"
#include "shared/globals.h"
#include "shared/picture_library.h"

namespace game {

namespace {

constexpr int ZoomMs = 2500;
constexpr int TipMs = 3500;
constexpr int PanelStripeMs = 70;
// The rink half of the zoomed card starts this far above the rink's top edge.
constexpr double ZoomAboveRink = -1820;
constexpr double TipFontSize = 10;
constexpr forms::Color TipInk = forms::rgb(167, 151, 109);
constexpr int FirstStripe = 23;
constexpr int LastStripe = 28;

}  // namespace

// The card stands whole across the rink's top edge, over the logo and the statistics board.
void RinkControls::ZoomCard(const forms::Image& source) {
  auto& b = board;
  b.FrameScrBoard.setVisible(false);
  b.ImgScrZoom(1).setPicture(source.picture());
  b.ImgScrZoom(2).setPicture(b.ImgScrZoom(1).picture());
  Sonne("PokZoomCrd");
  b.ImgScrZoom(1).setVisible(true);
  b.ImgScrZoom(2).setVisible(true);
  b.ImgScrZoom(2).zOrder(0);
  b.ImgScrZoom(1).setTop(ZoomAboveRink);
  b.ImgScrZoom(1).zOrder(0);
  b.TimerAirHcky.setInterval(ZoomMs);
  b.TimerAirHcky.setEnabled(true);
}

// Either half takes both away at once; the statistics board the zoom covered comes back with them.
void RinkControls::ImgScrZoom_Click(int) {
  board.ImgScrZoom(1).setVisible(false);
  board.ImgScrZoom(2).setVisible(false);
  board.FrameScrBoard.setVisible(true);
}

void RinkControls::FrameScrBoard_Click() { board.FrameScrBoard.setVisible(false); }

void RinkControls::Rondelix_Click() {
  auto& b = board;
  auto& s = state;
  b.TimerPeriod.setEnabled(false);
  s.LastTip = TipAfter(Draw(TipCount), s.LastTip);
  auto& label = b.LblPeriodOver;
  label.setFontSize(TipFontSize);
  label.setTransparent(false);
  label.setBackColor(settings().RinkColour);
  label.setForeColor(TipInk);
  label.setCaption(std::string(TipText(s.LastTip, session().CombatMode, s.PlayVariant)));
  CentreInRink(label);
  // The message pulse leaves the tip's colours alone.
  s.MessageMark = MessageMarkWord::noFade;
  label.setVisible(true);
  b.TimerPeriod.setInterval(TipMs);
  b.TimerPeriod.setEnabled(true);
}

// The hint stands in the button's tooltip, and after the first deal also in the hint line of the side to
// play (the one line against the computer).
void RinkControls::LblPrdOT_Click() {
  auto& b = board;
  auto& s = state;
  const bool twoSided = session().CombatMode;
  const bool beforeDeal = !b.PicBxPUCK.visible() && s.PeriodNotBegun;
  s.HintIndex = NextHintIndex(s.HintIndex, beforeDeal, twoSided);
  if (beforeDeal) {
    b.LblPrdOT.setToolTipText(std::string(ShuffleHint(s.HintIndex)));
    return;
  }
  const std::string_view hint = GameHintText(s.HintOrder[s.HintIndex], twoSided, s.PlayVariant);
  if (!hint.empty()) b.LblPrdOT.setToolTipText(std::string(hint));
  const std::string shown = b.LblPrdOT.toolTipText();
  if (!twoSided) {
    b.LabelHintsP3.setCaption(shown);
    b.LabelHintsP3.setVisible(true);
    b.LabelHintsP3.zOrder(0);
    return;
  }
  b.LabelHintsP1.setCaption(shown);
  b.LabelHintsP2.setCaption(shown);
  if (s.TurnSide == TurnCode::PlyrTurn) b.LabelHintsP1.setVisible(true);
  if (s.TurnSide == TurnCode::CompTurn) b.LabelHintsP2.setVisible(true);
}

void RinkControls::ImgMenuezX2_Click(int) {
  auto& b = board;
  b.LblRsumez2.setCaption(" MATCH CANCEL");
  b.TimerAirHcky.setInterval(PanelStripeMs);
  b.TimerAirHcky.setEnabled(true);
  b.FrameRsumes.move(5180, 2980);
  b.FrameRsumes.setVisible(true);
  b.FrameRsumes.zOrder(0);
  state.PausePanelOpen = true;
  state.PausePanelsOpened += 1;
  // The panel's first stripe step gives the form back, its answers then taking clicks.
  b.rinkForm.setEnabled(false);
  if (screens().ExerciseClockRunning()) screens().StopExerciseClock();
  if (b.ImgScrZoom(1).visible() || b.ImgScrZoom(2).visible()) {
    b.ImgScrZoom(1).setVisible(false);
    b.ImgScrZoom(2).setVisible(false);
  }
  HoldTheTurnUnderThePanel(state, b);
  state.PausePanelFrame = FirstStripe;
}

// The backdrop is drawn anew only where it shows around the rink, on a large screen.
void RinkControls::Form_Click() {
  if (session().IsLargeScreen && session().FormLoadedFlags.Form3Loaded) screens().RedrawBackdrop();
}

bool RinkControls::TimerAirHckyShare() {
  if (StepPanelStripes()) return true;
  auto& b = board;
  if (b.LblTMquoi.visible() || b.Label1TM.visible() || b.Label2TM.visible()) return false;
  if (!b.ImgScrZoom(1).visible() && !b.ImgScrZoom(2).visible()) return false;
  b.ImgScrZoom(1).setVisible(false);
  b.ImgScrZoom(2).setVisible(false);
  b.FrameScrBoard.setVisible(true);
  b.TimerAirHcky.setEnabled(false);
  return true;
}

// The stripes run 23 up to 28 and back, each end picture shown on two ticks in a row.
bool RinkControls::StepPanelStripes() {
  auto& b = board;
  auto& s = state;
  if (!b.FrameRsumes.visible()) return false;
  b.rinkForm.setEnabled(true);
  if (s.PausePanelFrame < FirstStripe) {
    s.PausePanelFrame = FirstStripe;
    s.PausePanelDown = false;
  }
  if (s.PausePanelFrame > LastStripe) {
    s.PausePanelFrame = LastStripe;
    s.PausePanelDown = true;
  }
  for (int i = 0; i <= 4; ++i) b.ImgRsume(i).setPicture(library::Button(s.PausePanelFrame));
  s.PausePanelFrame += s.PausePanelDown ? -1 : 1;
  return true;
}

}  // namespace game
