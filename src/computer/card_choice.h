#pragma once
// The computer's general choice of a card once the Next Options are known: its candidates (the captain's,
// else its team-mates'), the vetoes that make it hold back, the chained pair, and the pick. A function of
// the match state and the chance generator; CompChooseCard calls it and carries its end out.
#include <array>

#include "forms/chance.h"
#include "shared/match_state.h"

namespace game {

// The mode the choice runs in.
struct ChoiceContext {
  bool twoSided = false;  // CombatMode
  bool comVsCom = false;  // MatchMode "COMvsCOM"
};

struct CardChoice {
  enum class End {
    Nothing,       // not the computer's turn
    ServePenalty,  // side 2 is penalised: it serves instead of choosing
    ChainedPair,   // two or more chain candidates: CompPlayCard looks for one with its follow-up in hand
    PutDown,       // the card at `slot` goes down
    CaptainBurn,   // nothing to play on the turn's first card: the captain burns
    MatesBurn,     // ... the team-mates burn
    HandBack,      // nothing to play after a card of the turn: the turn goes back to the user
    MateTurnBurn,  // "COMvsCOM": the captain's burn owed after a face-off, through the team-mates' step
    MatesFollowUp, // "COMvsCOM": the team-mates take over
  };
  End end = End::Nothing;
  HandSlot slot = 0;
  // The state after the choice: the computer's marks, the chain marks, the mates phase and the options step.
  MatchState after;
};

CardChoice ChooseCard(const MatchState& state, forms::Chance& chance, const ChoiceContext& context = {});

// The zone of the puck seen from the computer: its attacking zone is the left end under "ODD".
bool InCompAttackingZone(const MatchState& state);
bool InCompDefendingZone(const MatchState& state);
// The code stands among Next Options 1..10 (entries 11..16 are never looked at).
bool InOptions(const MatchState& state, CardCode code);

// The slots the pick probes when a single candidate is left: the captain's, and the team-mates'.
struct ProbeOrders {
  std::array<HandSlot, 8> captain, mates;
};
inline constexpr ProbeOrders SingleProbeOrder{{10, 12, 15, 13, 16, 14, 11, 9}, {26, 28, 31, 29, 32, 30, 27, 25}};
// The pick's tries among the captain's candidates: 12 for two, 10 for three, 8 for four or more.
int PickTries(int candidates);

// The chained pair: the follow-ups looked for behind a chain candidate, five places (empty places repeat
// the first); and the examination of the candidate at ChainSlot, which gives CompNextSlot and ChainPick
// when the captain holds one of them (the last match wins), both 0 otherwise.
std::array<CardCode, 5> ChainFollowUps(CardCode candidate, CardCode prevCard);
struct ChainMatch {
  int nextSlot = 0;
  int pick = 0;
};
ChainMatch ChainCheck(const MatchState& state);

}  // namespace game
