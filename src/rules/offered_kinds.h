#pragma once
// Which kinds the side to play is offered, and in which situation its card will be resolved: the data by
// which each zone handler's rules can be checked against the Next Options.
#include <vector>

#include "rules/next_options.h"

namespace game {

// The kinds the side to play may put down next, as the turn hub builds them (follow-ups when that side
// played the card on the table, answers otherwise): the kinds of the first ten entries of the list, each
// once, in list order. With side 2 serving its penalty on its own turn, the list as it stands.
std::vector<CardCode> OfferedKinds(const MatchState& state, const OptionsContext& context);

struct OfferedCase {
  SituationCode situation;  // where the offered kinds will be resolved
  SideLayoutWord layout;
  TurnCode side;            // the side to play
  CardCode tableKind;       // the card on the table
  const OptionsTableRow* row;  // the table row the case reaches; none when the kind has no row
  std::vector<CardCode> offered;
};

// Every case the option tables can produce: for each of the six situations, both layouts, both sides to
// play and every kind on the table, one case per row of that kind in the builder's table and in the
// refinement of the situation's zone (a state is made to meet the row's condition).
std::vector<OfferedCase> WalkOfferedKinds();

}  // namespace game
