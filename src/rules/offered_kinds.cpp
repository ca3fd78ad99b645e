/*
 * Builds a made-up match state for every situation, side layout, side to play and table kind, and
 * records which kinds the option builders offer in each one. StateOf lays down the base state of a
 * situation, and WalkOfferedKinds then sets the table kind. MeetCondition changes only the fields
 * a row's condition tests, and OfferedKinds runs the follow-up or answer builder and reduces its
 * list to distinct kinds. Each case starts from a fresh state and context, so one row's condition
 * never carries into the next.
 */
#include "rules/offered_kinds.h"

#include <algorithm>
#include <array>

#include "rules/answer_tables.h"
#include "rules/follow_up_tables.h"

namespace game {

namespace {

// A state meeting a row's condition, and failing the conditions of the rows tried before it.
void MeetCondition(When condition, MatchState& s, OptionsContext& c) {
  using P = PlayCodeWord;
  // Each case writes only the fields its condition reads; everything else keeps the value StateOf
  // gave it, and When::Always changes nothing.
  switch (condition) {
    case When::Always: break;
    case When::PrevPST: s.PrevCardCode = kind::PST; break;
    case When::PrevFO: s.PrevCardCode = kind::FO; break;
    case When::PuckAtEndFromNeutral: s.PuckSide = PuckSideWord::LeftPck; break;
    case When::PuckAtEnd:
      s.PuckSide = PuckSideWord::RghtPck;
      s.ZoneBefore = PuckZoneWord::LEFTzone;
      break;
    case When::PuckInNeutral: s.PuckSide = PuckSideWord::PckNZ; break;
    case When::InterceptAfterCircleDump:
      s.PrevCardCode = kind::DOZ;
      s.LastPlayCode = P::DOZciLeft;
      break;
    case When::PassIntoZone: s.PlayCode = P::NzPSSBluLeft; break;
    case When::PassEndsNeutral:
      s.PlayCode = P::NZPSSLft;
      s.PrevCardCode = kind::PSS;
      break;
    case When::PassEndsNeutralNotAfterPass: s.PlayCode = P::NZRghtPssNZLft; break;
    case When::PassInsideZone: s.PlayCode = P::RghtPSSRght; break;
    case When::ShortDump: s.LastPlayCode = P::DOZTop10to0; break;
    case When::CircleDumpIcing:
      s.LastPlayCode = P::DOZciRght;
      c.PoseLeft = 3100;
      break;
    case When::CircleDumpNoIcing:
      s.LastPlayCode = P::DOZciLeft;
      c.PoseLeft = 3899;
      break;
    case When::BreakawayFoulNoPenalty: s.PrevCardCode = kind::BRK; break;
  }
}

// followsUp chooses the follow-up tables and makes the side to play hold the puck; zone chooses
// the refinement table and the puck's end.
struct SituationShape {
  SituationCode code;
  bool followsUp;
  OptionsZoneWord zone;
};
constexpr std::array<SituationShape, 6> Situations{{
    {SituationCode::DefZoneC, true, OptionsZoneWord::DZ},
    {SituationCode::OffZoneC, true, OptionsZoneWord::OZ},
    {SituationCode::NtrZoneC, true, OptionsZoneWord::NZ},
    {SituationCode::DefZoneB, false, OptionsZoneWord::DZ},
    {SituationCode::OffZoneB, false, OptionsZoneWord::OZ},
    {SituationCode::NtrZoneB, false, OptionsZoneWord::NZ},
}};

// The side to play, the puck and the possession of a situation; nothing else of the card on the table yet.
MatchState StateOf(const SituationShape& shape, SideLayoutWord layout, TurnCode side) {
  MatchState s;
  s.SideLayout = layout;
  s.TurnSide = side;
  // Possession goes to the side to play only for follow-ups. OfferedKinds compares TurnSide with
  // PossessionSide, so this line decides which builder runs.
  const TurnCode other = side == TurnCode::PlyrTurn ? TurnCode::CompTurn : TurnCode::PlyrTurn;
  s.PossessionSide = shape.followsUp ? side : other;
  s.CompDeciding = true;
  s.CompState = CompStateWord::waiting;
  s.PrevCardCode = 0;
  s.LastPlayCode = PlayCodeWord::na;
  s.PuckSide = PuckSideWord::none;
  s.ZoneBefore = PuckZoneWord::NEUTzone;
  // Side 1 attacks the right end under "ODD", side 2 under "EVEN".
  const bool attacksRight = (side == TurnCode::PlyrTurn) == (layout == SideLayoutWord::ODD);
  PuckZoneWord zone = PuckZoneWord::NEUTzone;
  // The offensive zone is the end the side attacks and the defensive zone the other end, so side 2
  // under ODD in OZ gets LEFTzone. NZ keeps NEUTzone.
  if (shape.zone == OptionsZoneWord::OZ) zone = attacksRight ? PuckZoneWord::RIGHTzone : PuckZoneWord::LEFTzone;
  if (shape.zone == OptionsZoneWord::DZ) zone = attacksRight ? PuckZoneWord::LEFTzone : PuckZoneWord::RIGHTzone;
  s.PuckZone = s.ZoneNow = zone;
  // The three flags are derived from the same zone word so they always agree with PuckZone and
  // ZoneNow.
  s.PuckAtLeft = zone == PuckZoneWord::LEFTzone;
  s.PuckAtRight = zone == PuckZoneWord::RIGHTzone;
  s.PuckInNZ = zone == PuckZoneWord::NEUTzone;
  return s;
}

}  // namespace

std::vector<CardCode> OfferedKinds(const MatchState& state, const OptionsContext& context) {
  const bool followsUp = state.TurnSide == state.PossessionSide;
  const NextOptionsBuild build = followsUp ? BuildFollowUps(state, context) : BuildAnswers(state, context);
  // When the builder reports it left the list untouched, the state's own NextOptions is read
  // instead of the built options.
  const OneBased<CardCode, 16>& list = build.untouched ? state.NextOptions : build.options;
  std::vector<CardCode> kinds;
  // Only list positions 1 to 10 count. Zeros are skipped and repeats keep their first place, so
  // 23, 0, 24, 23 gives {23, 24}.
  for (int n = 1; n <= 10; ++n)
    if (list[n] != 0 && std::find(kinds.begin(), kinds.end(), list[n]) == kinds.end()) kinds.push_back(list[n]);
  return kinds;
}

std::vector<OfferedCase> WalkOfferedKinds() {
  std::vector<OfferedCase> cases;
  for (const SituationShape& shape : Situations) {
    const OptionTables tables = shape.followsUp ? OptionTables{FollowUpTable, FollowUpOZ, FollowUpDZ, FollowUpNZ}
                                                : OptionTables{AnswerTable, AnswerOZ, AnswerDZ, AnswerNZ};
    const std::span<const OptionsTableRow> zoneTable = shape.zone == OptionsZoneWord::OZ   ? tables.offensive
                                                       : shape.zone == OptionsZoneWord::DZ ? tables.defensive
                                                                                          : tables.neutral;
    for (SideLayoutWord layout : {SideLayoutWord::ODD, SideLayoutWord::EVEN})
      for (TurnCode side : {TurnCode::PlyrTurn, TurnCode::CompTurn})
        for (CardCode tableKind = 11; tableKind <= 43; ++tableKind) {
          std::vector<const OptionsTableRow*> rows;
          // Rows are taken from the kind table first, then from the zone table, each in table
          // order.
          for (std::span<const OptionsTableRow> table : {tables.byKind, zoneTable})
            for (const OptionsTableRow& row : table)
              if (row.tableKind == tableKind) rows.push_back(&row);
          // A null row still yields one case for the kind, built from StateOf alone.
          if (rows.empty()) rows.push_back(nullptr);
          for (const OptionsTableRow* row : rows) {
            MatchState s = StateOf(shape, layout, side);
            s.TableKind = tableKind;
            OptionsContext c;
            if (row) MeetCondition(row->condition, s, c);
            cases.push_back({shape.code, layout, side, tableKind, row, OfferedKinds(s, c)});
          }
        }
  }
  return cases;
}

}  // namespace game
