#pragma once
// Writing the option tables: one line per row, options in list order and panel rows in display order, as
// the tables are read.
#include <initializer_list>

#include "rules/next_options.h"

namespace game::option_rows {

struct R {
  CardCode kind;
  int icon;
};

constexpr OptionsTableRow Row(CardCode tableKind, When condition, std::initializer_list<CardCode> options,
                              std::initializer_list<R> rows, bool puckToNeutral = false) {
  OptionsTableRow row{tableKind, condition, {}, {}, puckToNeutral};
  std::size_t n = 0;
  for (CardCode option : options) row.options[n++] = option;
  n = 0;
  for (R r : rows) row.rows[n++] = {r.kind, r.icon};
  return row;
}

constexpr OptionsTableRow Row(CardCode tableKind, std::initializer_list<CardCode> options, std::initializer_list<R> rows) {
  return Row(tableKind, When::Always, options, rows);
}

}  // namespace game::option_rows
