#pragma once
// Option cases typed as the tables are read: the kind on the table as "18 HP", the options in list order
// as "13, 15, 16, 37", the panel's rows in display order as "CHK:4, DNZ:8" ("penalty row:29" for the one
// row standing for the six penalty cards).
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "rules/next_options.h"
#include "shared/card_table.h"

namespace optionstest {

using Setter = std::function<void(game::MatchState&, game::OptionsContext&)>;

struct OptionsCase {
  const char* table;      // "18 HP"
  const char* condition;  // as the table words it, for messages
  Setter meet;            // makes the state meet the condition
  const char* options;    // "13, 15, 16, 37"; "" for none
  const char* rows;       // "CHK:4, DNZ:8, DOZ:9, RCVR:32"; "" for none
};

inline game::CardCode KindOf(const std::string& key) {
  if (key == "penalty row") return game::kind::PenaltyRow;
  for (const game::CardKind& k : game::CardTable)
    if (key == k.key) return k.code();
  ADD_FAILURE() << "no kind " << key;
  return 0;
}

inline std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts;
  std::stringstream in(text);
  std::string part;
  while (std::getline(in, part, ',')) {
    while (!part.empty() && part.front() == ' ') part.erase(part.begin());
    if (!part.empty()) parts.push_back(part);
  }
  return parts;
}

// The sixteen entries: the options from entry 1 on, every entry after the last repeating entry 1; all 0
// when there is none.
inline game::OneBased<game::CardCode, 16> ExpectedList(const char* options) {
  game::OneBased<game::CardCode, 16> list;
  int n = 1;
  for (const std::string& o : Split(options)) list[n++] = std::atoi(o.c_str());
  for (; n <= 16; ++n) list[n] = list[1];
  return list;
}

inline std::vector<game::OptionsRow> ExpectedRows(const char* rows) {
  std::vector<game::OptionsRow> out;
  for (const std::string& r : Split(rows)) {
    const auto colon = r.find(':');
    out.push_back({KindOf(r.substr(0, colon)), std::atoi(r.substr(colon + 1).c_str())});
  }
  return out;
}

inline game::CardCode TableKindOf(const char* table) { return std::atoi(table); }

inline std::string Describe(const OptionsCase& c) { return std::string(c.table) + " / " + c.condition; }

inline void ExpectBuild(const game::NextOptionsBuild& build, const OptionsCase& c) {
  EXPECT_EQ(build.options, ExpectedList(c.options)) << Describe(c);
  const std::vector<game::OptionsRow> rows(build.rows.begin(), build.rows.begin() + build.rowCount);
  EXPECT_EQ(rows, ExpectedRows(c.rows)) << Describe(c);
}

inline const Setter Plain = [](game::MatchState&, game::OptionsContext&) {};

inline Setter Prev(const char* key) {
  return [key](game::MatchState& s, game::OptionsContext&) { s.PrevCardCode = game::CardCodeOfKey(key); };
}

// Each case on a copy of the base state, built by the given builder (the follow-ups or the answers).
using Builder = game::NextOptionsBuild (*)(const game::MatchState&, const game::OptionsContext&);
inline void RunCases(Builder build, const game::MatchState& base, const std::vector<OptionsCase>& cases,
                     game::OptionsZoneWord zone) {
  for (const OptionsCase& c : cases) {
    game::MatchState s = base;
    s.TableKind = TableKindOf(c.table);
    game::OptionsContext context;
    c.meet(s, context);
    const game::NextOptionsBuild built = build(s, context);
    ExpectBuild(built, c);
    EXPECT_EQ(built.refinement, zone) << Describe(c);
  }
}

}  // namespace optionstest

namespace game {
inline std::ostream& operator<<(std::ostream& out, const OptionsRow& r) { return out << r.kind << ":" << r.icon; }
template <class T, int N>
std::ostream& operator<<(std::ostream& out, const OneBased<T, N>& list) {
  for (int n = 1; n <= N; ++n) out << (n > 1 ? "," : "") << list[n];
  return out;
}
}  // namespace game
