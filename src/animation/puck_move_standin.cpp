#include "animation/puck_move_standin.h"

#include <array>

#include "match/turn_flow.h"
#include "services/side_screens.h"
#include "shared/draws.h"
#include "shared/globals.h"
#include "shared/picture_library.h"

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

}  // namespace

void PuckMove::LancePuckMove() {
  const bool slow = settings().NoviceSpeed;
  board.TymP1P2go.setInterval(DrawOneOf(HandOverPaces));
  screens().SetRelayInterval(DrawOneOf(RelayPaces));
  board.TimerRechaud.setInterval(DrawOneOf(WorkerPaces));
  state.PlayVariant = DrawOneOf(Variants);
  state.QuickDelay = DrawOneOf(QuickDelays);
  state.ZoomTickMs = slow ? DrawOneOf(FrameTicksSlow) : DrawOneOf(FrameTicks);
  state.ZoomTickAltMs = slow ? DrawOneOf(LongFrameTicksSlow) : DrawOneOf(LongFrameTicks);
  // With no play, nothing is armed, so no pause tick will end a show.
  if (state.PlayCode == PlayCodeWord::NoPuckMove) {
    state.GameFlags[flag::FirstFrame] = false;
    return;
  }
  playing_ = true;
  const auto markers = RestMarkers();
  // The visibility is saved before hiding; EndOfShow restores only markers that showed here.
  for (std::size_t i = 0; i < markers.size(); ++i) {
    markersShown_[i] = markers[i]->visible();
    markers[i]->setVisible(false);
  }
  // The pause reuses the hand-over interval drawn at the top, so this step must follow that draw.
  board.TimerPukZoom1.setInterval(board.TymP1P2go.interval());
  board.TimerPukZoom1.setEnabled(true);
}

void PuckMove::TimerPukZoom1_Timer() {
  auto& s = state;
  board.TimerPukZoom1.setEnabled(false);
  if (playing_) {
    EndOfShow();
  } else if (s.TableKind == kind::WA) {
    Sonne("PokWA");
    s.CompDeciding = false;
    s.CompState = CompStateWord::waiting;
    turnFlow().DispatchTurn();
  }
}

std::array<forms::Shape*, 3> PuckMove::RestMarkers() const {
  return {&board.ShpePuckLeft, &board.ShpePuckMid, &board.ShpePuckRight};
}

void PuckMove::EndOfShow() {
  playing_ = false;
  const auto markers = RestMarkers();
  for (std::size_t i = 0; i < markers.size(); ++i)
    if (markersShown_[i]) markers[i]->setVisible(true);
  EndOfPlay();
}

void PuckMove::TimerGdPck_Timer() {
  auto& b = board;
  if (!b.LblIceAdv.caption().empty()) b.LblIceAdv.setVisible(false);
  const bool scoring = state.TableKind == kind::DS || state.TableKind == kind::SCRS;
  // Runs only for DS or SCRS plays with the goal light up; otherwise the timer stops itself.
  if (!scoring || !b.ImgGoalLight(0).visible()) {
    b.TimerGdPck.setEnabled(false);  // no path to run yet
    return;
  }
  // Cycles 1 to 6 and back: 0 gives 1, 6 gives 6 % 6 + 1 = 1. Slot 0 shows a copy of that frame.
  goalLightFrame_ = goalLightFrame_ % 6 + 1;
  b.ImgGoalLight(0).setPicture(b.ImgGoalLight(goalLightFrame_).picture());
}

// The computer's penalty shot: its picture blinks in colour and in black and white, with the shot's sound
// at every frame, and the eleventh frame hands the turn back.
void PuckMove::TimerPukZoom2_Timer() {
  auto& s = state;
  auto& b = board;
  if (s.TableKind != kind::PST) return;
  s.ZoomFrame += 1;
  // Ticks 1 to 11 blink: odd frames in colour, even ones in black and white.
  if (s.ZoomFrame <= 11) {
    b.ImgHiYlw.setPicture(s.ZoomFrame % 2 ? library::Pose(31) : library::PoseBW(31));
    Sonne("PokPSTxxx");
  }
  if (s.ZoomFrame <= 10) return;
  b.TimerPukZoom2.setEnabled(false);
  // 30 takes the count past the blink range.
  s.ZoomFrame = 30;
  s.CompDeciding = false;
  s.CompState = CompStateWord::waiting;
  turnFlow().DispatchTurn();
}

void PuckMove::TimerREFLRpx_Timer() {
  if (!state.RefereeOff) return;
  state.RefereeOff = false;
  board.TimerREFLRpx.setEnabled(false);
}

}  // namespace game
