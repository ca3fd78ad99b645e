#pragma once
// Which card a computer-played hand burns: side 1's team-mates when the user hands them a turn they do not
// play, and the computer's captain or team-mates when they have nothing to play. Each keeps its own rules
// (cards the team-mates could use, cards held three times, duplicates, the team's habits, the zone) before
// the common scans, kind groups and last resort. Functions of the match state and the chance generator;
// the burners carry the burn out.
#include <string>

#include "computer/burn_orders.h"
#include "forms/chance.h"
#include "shared/match_state.h"

namespace game {

struct MateBurn {
  HandSlot slot = 0;             // 17..24, 0 when the team-mates hold nothing to burn
  std::string lastDiscard;       // MateLastDiscard after the choice (a duplicate's key is kept at once)
  BurnScanWord scan = BurnScanWord::none;  // the scan drawn, kept for the next burn
};

struct MateBurnContext {
  bool twoSided = false;    // CombatMode
  bool takeItEasy = false;  // the team-mates chose to stand down this time
};

MateBurn ChooseMateBurn(const MatchState& state, const MateBurnContext& context, forms::Chance& chance);

}  // namespace game

namespace game {

struct CompBurn {
  int index = 0;                 // 1..8 of the burn hand, 0 when it holds nothing to burn
  std::string lastDiscard;       // CompLastDiscard after the choice (a card held three times is kept at once)
  BurnStyle teamStyle = BurnStyle::none;  // the style of this burn (redrawn under "AlterWays")
  bool lastResort = false;       // burned by the last resort, which leaves the decision flag alone
};

struct CompBurnContext {
  bool mates = false;           // the team-mates' hand (25..32) rather than the captain's (9..16)
  bool unplayableStep = false;  // "COMvsCOM" with the step word asking for a card that cannot be played
};

CompBurn ChooseCompBurn(const MatchState& state, const std::string& teamName, const CompBurnContext& context,
                        forms::Chance& chance);

}  // namespace game

namespace game {

// How long the computer's burn waits before it lands on the discard pile against the user (ms).
int BurnShowDelay(bool noviceSpeed, forms::Chance& chance);

}  // namespace game
