#pragma once
// The follow-up tables: what the side that played the card on the table may put down next, by that
// card's kind, then by the zone of the puck for the kinds whose follow-ups depend on it.
#include <span>

#include "rules/next_options.h"

namespace game {

extern const std::span<const OptionsTableRow> FollowUpTable;
extern const std::span<const OptionsTableRow> FollowUpOZ;
extern const std::span<const OptionsTableRow> FollowUpDZ;
extern const std::span<const OptionsTableRow> FollowUpNZ;

}  // namespace game
