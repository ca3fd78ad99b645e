#pragma once
// A match state for the computer's choices: every hand place empty, the computer's turn against the user
// with its decision under way, the puck in the neutral zone, and hands and options set row by row.
#include <initializer_list>
#include <utility>

#include "shared/match_state.h"

namespace comptest {

inline game::MatchState CompState() {
  using namespace game;
  MatchState s;
  s.HandCodes.fill(EmptySlotMark);
  s.NextOptions.fill(0);
  s.TurnSide = TurnCode::CompTurn;
  s.CompState = CompStateWord::Cplay;
  s.CompDeciding = true;
  s.CompMayPlay = true;
  s.NextOpsStep[1] = 1;
  s.SideLayout = SideLayoutWord::ODD;
  s.PuckZone = PuckZoneWord::NEUTzone;
  s.MatchStyle = 1;
  return s;
}

// Cards by hand slot.
inline void Hold(game::MatchState& s, std::initializer_list<std::pair<game::HandSlot, game::CardCode>> cards) {
  for (const auto& [slot, code] : cards) s.HandCodes[slot] = code;
}

// The Next Options: the listed kinds, the rest repeating the first.
inline void Offer(game::MatchState& s, std::initializer_list<game::CardCode> kinds) {
  int n = 1;
  for (game::CardCode k : kinds) s.NextOptions[n++] = k;
  for (; n <= 16; ++n) s.NextOptions[n] = *kinds.begin();
}

// The computer's attacking and defending zones under "ODD".
inline constexpr game::PuckZoneWord Attacking = game::PuckZoneWord::LEFTzone;
inline constexpr game::PuckZoneWord Defending = game::PuckZoneWord::RIGHTzone;

}  // namespace comptest
