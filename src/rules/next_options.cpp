/*
 * Builds the Next Options as a function of the match state and the context alone. BuildNextOptions
 * takes the first matching row of the by-kind table, then, when ChooseRefinement names a zone, the
 * first matching row of that zone's table, which writes over the list from its first slot. A
 * hand-off is chosen only once a refinement has run. BuildFollowUps and BuildAnswers differ only
 * in the four tables they pass.
 */
#include "rules/next_options.h"

#include <algorithm>
#include <initializer_list>

#include "rules/answer_tables.h"
#include "rules/follow_up_tables.h"

namespace game {

namespace {

bool OneOf(PlayCodeWord code, std::initializer_list<PlayCodeWord> words) {
  return std::find(words.begin(), words.end(), code) != words.end();
}

using P = PlayCodeWord;

bool PassIntoZone(P code) { return OneOf(code, {P::PASSLft, P::PASSRght, P::NzPSSBluLeft, P::NzPSSBluRght}); }
bool PassEndsNeutral(P code) { return OneOf(code, {P::NZLftPssNZRght, P::NZRghtPssNZLft, P::NZPSSLft, P::NZPSSRght}); }
bool PassInsideZone(P code) { return OneOf(code, {P::LeftPSSLeft, P::RghtPSSRght, P::OZPSSLeft, P::OZPSSRight}); }

bool PuckAtEnd(PuckSideWord side) { return side == PuckSideWord::LeftPck || side == PuckSideWord::RghtPck; }

// Where the dumping skater stood, by the left edge of the play's skater picture: a dump to the right circle
// from at most 3100 twips, or to the left circle from at least 3900, came from the dumping side's own half
// and may be called icing.
constexpr double RightCircleIcingFrom = 3100;
constexpr double LeftCircleIcingFrom = 3900;

// Options frame heights for 1..5 rows.
constexpr std::array<int, 5> FrameHeights{680, 1000, 1280, 1575, 1935};

// Every empty slot from 2 to 16 takes the first option. For example, a list 14, 39, 0, … becomes
// 14, 39, 14, 14, … up to slot 16. With an empty first slot, nothing changes.
void FillAfterFirst(OneBased<CardCode, 16>& options) {
  for (int n = 2; n <= 16; ++n)
    if (options[n] == 0) options[n] = options[1];
}

// Nonzero options are packed from slot 1, so slots past this row's count keep what an earlier row
// wrote. The panel rows are replaced whole, and rowCount counts the nonzero kinds. The puck flag
// is only ever set here, never cleared.
void TakeRow(const OptionsTableRow& row, NextOptionsBuild& build) {
  int n = 1;
  for (CardCode option : row.options)
    if (option != 0) build.options[n++] = option;
  build.rows = row.rows;
  build.rowCount = static_cast<int>(std::count_if(row.rows.begin(), row.rows.end(), [](const OptionsRow& r) { return r.kind != 0; }));
  if (row.puckToNeutral) build.puckToNeutral = true;
}

}  // namespace

P PassPlay(const MatchState& s) { return s.PlayCode == P::NoPuckMove ? s.LastPlayCode : s.PlayCode; }

bool Holds(When condition, const MatchState& s, const OptionsContext& c) {
  switch (condition) {
    case When::Always: return true;
    case When::PrevPST: return s.PrevCardCode == kind::PST;
    case When::PrevFO: return s.PrevCardCode == kind::FO;
    case When::PuckAtEndFromNeutral: return PuckAtEnd(s.PuckSide) && s.ZoneBefore == PuckZoneWord::NEUTzone;
    case When::PuckAtEnd: return PuckAtEnd(s.PuckSide);
    case When::PuckInNeutral: return s.PuckSide == PuckSideWord::PckNZ;
    case When::InterceptAfterCircleDump:
      return s.PrevCardCode == kind::DOZ && OneOf(s.LastPlayCode, {P::DOZciRght, P::DOZciLeft});
    case When::PassIntoZone: return PassIntoZone(PassPlay(s));
    case When::PassEndsNeutral: return PassEndsNeutral(PassPlay(s));
    case When::PassEndsNeutralNotAfterPass: return PassEndsNeutral(PassPlay(s)) && s.PrevCardCode != kind::PSS;
    case When::PassInsideZone: return PassInsideZone(PassPlay(s));
    case When::ShortDump: return OneOf(s.LastPlayCode, {P::DOZ0to10tp, P::DOZ0to10Btm, P::DOZBtm10to0, P::DOZTop10to0});
    case When::CircleDumpIcing:
      // With a dump to the right circle, a pose at 3100 is icing and one at 3101 is not; the left
      // circle's limit works the same way from 3900 upward.
      return (s.LastPlayCode == P::DOZciRght && c.PoseLeft <= RightCircleIcingFrom) ||
             (s.LastPlayCode == P::DOZciLeft && c.PoseLeft >= LeftCircleIcingFrom);
    case When::CircleDumpNoIcing:
      return (s.LastPlayCode == P::DOZciRght && c.PoseLeft > RightCircleIcingFrom) ||
             (s.LastPlayCode == P::DOZciLeft && c.PoseLeft < LeftCircleIcingFrom);
    case When::BreakawayFoulNoPenalty: return s.PrevCardCode == kind::BRK && s.PenaltyStage == 0;
  }
  // Reached only by a value outside the enumerators, which holds as false.
  return false;
}

const OptionsTableRow* FindOptionsRow(std::span<const OptionsTableRow> table, const MatchState& state,
                                      const OptionsContext& context) {
  // Rows are tried in table order, so a kind's conditioned rows must come before its unconditioned
  // one.
  for (const OptionsTableRow& row : table)
    if (row.tableKind == state.TableKind && Holds(row.condition, state, context)) return &row;
  return nullptr;
}

// Out of the range 1..5 the height is 0, which ShowRows never applies.
int OptionsFrameHeight(int rows) { return rows >= 1 && rows <= 5 ? FrameHeights[static_cast<std::size_t>(rows - 1)] : 0; }

std::string OptionsRowCaption(const MatchState& state, CardCode kind) {
  if (kind == kind::PenaltyRow) return "Carte PÉNALITÉ";
  return state.CardNames[kind];
}

OptionsZoneWord ChooseRefinement(const MatchState& s, const OptionsContext& c) {
  // The neutral zone gets its refinement whatever the turn word, so the hand-off may still come
  // out as None.
  if (s.ZoneNow == PuckZoneWord::NEUTzone) return OptionsZoneWord::NZ;
  const bool odd = s.SideLayout == SideLayoutWord::ODD;
  const bool left = s.ZoneNow == PuckZoneWord::LEFTzone;
  const bool right = s.ZoneNow == PuckZoneWord::RIGHTzone;
  if (!left && !right) return OptionsZoneWord::none;
  // Side 1 attacks the right end under "ODD", side 2 the left end.
  bool attacked = false;
  // For example, under "ODD" with the puck in the right zone, side 1 attacks it and gets "OZ",
  // while the computer defends it and gets "DZ". The computer is refined only in combat mode, or
  // while it is waiting and deciding.
  if (s.TurnSide == TurnCode::PlyrTurn) attacked = odd ? right : left;
  else if (s.TurnSide == TurnCode::CompTurn &&
           (c.CombatMode || (s.CompState == CompStateWord::waiting && s.CompDeciding)))
    attacked = odd ? left : right;
  else
    return OptionsZoneWord::none;
  return attacked ? OptionsZoneWord::OZ : OptionsZoneWord::DZ;
}

// Side 1 is checked first. In combat mode the computer's turn opens side 2 even while it is
// deciding.
HandOff ChooseHandOff(const MatchState& s, const OptionsContext& c) {
  if (s.TurnSide == TurnCode::PlyrTurn) return HandOff::OpenTurnSide1;
  if (s.TurnSide == TurnCode::CompTurn && c.CombatMode) return HandOff::OpenTurnSide2;
  if (s.TurnSide == TurnCode::CompTurn && s.CompDeciding) return HandOff::CompFollowUp;
  return HandOff::None;
}

NextOptionsBuild BuildNextOptions(const OptionTables& tables, const MatchState& s, const OptionsContext& c) {
  NextOptionsBuild build;
  // While the computer's side serves a penalty and is to play, the build is marked untouched and
  // nothing else is filled.
  if (s.PenaltyState == PenaltyStateWord::comPunis && s.TurnSide == TurnCode::CompTurn) {
    build.untouched = true;
    return build;
  }
  if (const OptionsTableRow* row = FindOptionsRow(tables.byKind, s, c)) TakeRow(*row, build);
  if (build.options[1] != 0) FillAfterFirst(build.options);

  build.refinement = ChooseRefinement(s, c);
  // Without a refinement, the by-kind list stands and no one is asked to choose.
  if (build.refinement == OptionsZoneWord::none) return build;
  const std::span<const OptionsTableRow> zoneTable = build.refinement == OptionsZoneWord::OZ   ? tables.offensive
                                                     : build.refinement == OptionsZoneWord::DZ ? tables.defensive
                                                                                              : tables.neutral;
  if (const OptionsTableRow* row = FindOptionsRow(zoneTable, s, c)) TakeRow(*row, build);
  FillAfterFirst(build.options);
  build.handOff = ChooseHandOff(s, c);
  return build;
}

NextOptionsBuild BuildFollowUps(const MatchState& state, const OptionsContext& context) {
  return BuildNextOptions({FollowUpTable, FollowUpOZ, FollowUpDZ, FollowUpNZ}, state, context);
}

NextOptionsBuild BuildAnswers(const MatchState& state, const OptionsContext& context) {
  return BuildNextOptions({AnswerTable, AnswerOZ, AnswerDZ, AnswerNZ}, state, context);
}

}  // namespace game
