#include "animation/puck_move_standin.h"

#include <array>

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

}  // namespace

void PuckMove::LancePuckMove() {
  const bool slow = g().NoviceSpeed;
  board.TymP1P2go.setInterval(DrawOneOf(HandOverPaces));
  screens().SetRelayInterval(DrawOneOf(RelayPaces));
  board.TimerRechaud.setInterval(DrawOneOf(WorkerPaces));
  state.PlayVariant = DrawOneOf(Variants);
  state.QuickDelay = DrawOneOf(QuickDelays);
  state.ZoomTickMs = slow ? DrawOneOf(FrameTicksSlow) : DrawOneOf(FrameTicks);
  state.ZoomTickAltMs = slow ? DrawOneOf(LongFrameTicksSlow) : DrawOneOf(LongFrameTicks);
  if (state.PlayCode == PlayCodeWord::NoPuckMove) state.GameFlags[32] = false;
}

void PuckMove::TimerGdPck_Timer() {
  if (!board.LblIceAdv.caption().empty()) board.LblIceAdv.setVisible(false);
  board.TimerGdPck.setEnabled(false);  // no path to run yet
}

}  // namespace game
