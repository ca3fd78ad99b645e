#pragma once
// The computer's follow-ups: its captain's first look at the hand once the Next Options are built, and its
// team-mates' twin. Each applies the computer's habits of the situation in a fixed order, then its team's
// own (team_prefs.h), and puts a card down or leaves the choice to CompChooseCard. Functions of the match
// state and the chance generator; CompFollowUp and CompMateFollowUp call them and carry their end out.
#include "computer/team_prefs.h"
#include "forms/chance.h"
#include "shared/globals.h"
#include "shared/match_state.h"

namespace game {

struct FollowUpContext {
  bool twoSided = false;  // CombatMode
  bool comVsCom = false;  // MatchMode "COMvsCOM"
  TeamContext team;
  CombatCompStepWord step = CombatCompStepWord::none;  // Form2.Tmr2PGvsComp.Tag
};

struct FollowUpChoice {
  enum class End {
    MatesFollowUp,  // the captain has nothing playable: its team-mates take over
    HandBack,       // the turn goes back to the user
    KeptFollowUp,   // the follow-up the chained pair kept goes down (at `slot`)
    PutDown,        // a card of the situation or of the team's habits goes down (at `slot`)
    PeriodCard,     // the Period card ends the exercise (at `slot`)
    ChooseCard,     // nothing went down: CompChooseCard decides
    MateTurn,       // two-sided modes: side 2's team-mates' step closes the turn
  };
  End end = End::ChooseCard;
  HandSlot slot = 0;
  CombatCompStepWord step = CombatCompStepWord::none;
  // The state after the follow-up: the marks, CompNextSlot, the mates phase and the options it rewrote.
  MatchState after;
};

FollowUpChoice FollowUp(const MatchState& state, forms::Chance& chance, const FollowUpContext& context);
FollowUpChoice MateFollowUp(const MatchState& state, forms::Chance& chance, const FollowUpContext& context);

// The hand's look at the kinds the follow-ups weigh (slots first..first+7): availability among the Next
// Options 1..10 and the highest slot holding each. The penalty card counts as any of 29..34, or after a
// breakaway on the table only 31, 32 or 34; it is played from the highest slot holding such a card, whatever
// kind stands in the options.
HandLook LookAtHand(const MatchState& state, HandSlot first);

}  // namespace game
