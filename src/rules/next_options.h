#pragma once
// The Next Options: the kinds the side to play may put down next, built after every card in two stages.
// A table by the kind on the table gives the list for most kinds; then a refinement by the puck's zone,
// seen from the side to play, sets the list for the kinds whose options depend on the zone and hands the
// turn on. The follow-ups serve the side that played the card on the table, the answers the other side.
//
// The build is a function of the match state: a test calls BuildFollowUps or BuildAnswers without a form,
// and NextOps (next_ops.h) shows the result on the board and hands the turn on.
#include <array>
#include <span>

#include "shared/match_state.h"

namespace game {

// What the build reads beyond the match state: the mode, and the left edge of the play's skater picture
// (ImgJoueur), which tells how deep a dump to the circle went.
struct OptionsContext {
  bool CombatMode = false;
  double PoseLeft = 0;
};

// When a row of an option table applies. The rows of one kind are tried in table order; the first whose
// condition holds gives the list.
enum class When {
  Always,
  PrevPST,                      // the card before the table card was a penalty shot
  PrevFO,                       // ... a face-off
  PuckAtEndFromNeutral,         // the puck rests at an end ("LeftPck", "RghtPck") and came from the neutral zone
  PuckAtEnd,                    // the puck rests at an end
  PuckInNeutral,                // the puck rests in the neutral zone ("PckNZ")
  InterceptAfterCircleDump,     // the card before was a dump to the circle ("DOZciRght", "DOZciLeft")
  PassIntoZone,                 // the pass on the table went into the attacked zone, to its blue line or deeper
  PassEndsNeutral,              // ... ended in the neutral zone
  PassEndsNeutralNotAfterPass,  // ... ended in the neutral zone, and the card before it was not a pass
  PassInsideZone,               // ... stayed inside the attacked zone
  ShortDump,                    // the dump on the table went end to end ("DOZ0to10tp", ...)
  CircleDumpIcing,              // a dump to the circle thrown from the dumping side's own half: icing
  CircleDumpNoIcing,            // a dump to the circle thrown from beyond the red line
  BreakawayFoulNoPenalty,       // the penalty card answered a breakaway while no penalty runs
};

bool Holds(When condition, const MatchState& state, const OptionsContext& context);

// The play of the pass on the table. Once its show has ended the play code reads "NoPuckMove" (the turn
// steps take any other code for a play still on show), but every pass rule keeps its word in LastPlayCode:
// whatever reads the pass after its show reads it here.
PlayCodeWord PassPlay(const MatchState& state);

// A row of the options panel: the kind whose French name is its caption (or the penalty row) and the
// skater pose shown as its icon.
struct OptionsRow {
  CardCode kind = 0;
  int icon = 0;
  friend constexpr bool operator==(const OptionsRow&, const OptionsRow&) = default;
};

// One row of an option table: the options in list order (0 after the last), the panel's rows in display
// order (kind 0 after the last).
struct OptionsTableRow {
  CardCode tableKind;
  When condition;
  std::array<CardCode, 10> options;
  std::array<OptionsRow, 5> rows;
  // A save of a penalty shot also puts the puck back in the neutral zone for the next resolution.
  bool puckToNeutral = false;
};

// The first row of a table for the kind on the table whose condition holds; none when the kind has no row.
const OptionsTableRow* FindOptionsRow(std::span<const OptionsTableRow> table, const MatchState& state,
                                      const OptionsContext& context);

// The height of the options frame for the number of rows shown (1..5); 0 rows keeps the frame as it is.
int OptionsFrameHeight(int rows);
// The caption of a row: the kind's French name, or "Carte PÉNALITÉ" for the penalty row.
std::string OptionsRowCaption(const MatchState& state, CardCode kind);
// The blank icon of an empty row, whose caption is "Hide".
inline constexpr int BlankIcon = 49;

// Who is asked to choose once a refinement has run.
enum class HandOff { None, OpenTurnSide1, OpenTurnSide2, CompFollowUp };

// The refinement chosen by the puck's zone seen from the side to play: "OZ" at the end it attacks, "DZ" at
// the end it defends, "NZ" in the neutral zone; none when no refinement runs (another turn word, or the
// computer not deciding yet).
OptionsZoneWord ChooseRefinement(const MatchState& state, const OptionsContext& context);
HandOff ChooseHandOff(const MatchState& state, const OptionsContext& context);

// The tables of one builder: by the kind on the table, then by zone.
struct OptionTables {
  std::span<const OptionsTableRow> byKind;
  std::span<const OptionsTableRow> offensive;
  std::span<const OptionsTableRow> defensive;
  std::span<const OptionsTableRow> neutral;
};

struct NextOptionsBuild {
  // Side 2 serves a penalty and is to play: nothing is built, the list and the panel stay as they are.
  bool untouched = false;
  OneBased<CardCode, 16> options;
  std::array<OptionsRow, 5> rows{};
  int rowCount = 0;
  bool puckToNeutral = false;
  OptionsZoneWord refinement = OptionsZoneWord::none;  // the refinement that ran
  HandOff handOff = HandOff::None;
};

NextOptionsBuild BuildNextOptions(const OptionTables& tables, const MatchState& state, const OptionsContext& context);
// The follow-ups of the side that played the card on the table, and the answers of the other side.
NextOptionsBuild BuildFollowUps(const MatchState& state, const OptionsContext& context);
NextOptionsBuild BuildAnswers(const MatchState& state, const OptionsContext& context);

}  // namespace game
