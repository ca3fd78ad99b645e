#pragma once
// The answer tables: what the side to play may put down against the other side's card on the table, by
// that card's kind, then by the zone of the puck for the kinds whose answers depend on it.
#include <span>

#include "rules/next_options.h"

namespace game {

extern const std::span<const OptionsTableRow> AnswerTable;
extern const std::span<const OptionsTableRow> AnswerOZ;
extern const std::span<const OptionsTableRow> AnswerDZ;
extern const std::span<const OptionsTableRow> AnswerNZ;

}  // namespace game
