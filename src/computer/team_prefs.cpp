/*
 * Picks a computer team's card from fixed tables. A team is looked up by its exact name. TeamStep
 * then decides whether the team plays its Period card, using match counts and the match style. If
 * not, it takes the first card kind in the team's preference row for the style and hand that the
 * hand holds.
 */
#include "computer/team_prefs.h"

#include <vector>

namespace game {

namespace {

struct TeamName {
  std::string_view name;
  ComputerTeam team;
};
// Names must match exactly; any other text, including a different accent or case, gives
// ComputerTeam::None.
constexpr std::array<TeamName, 4> TeamNames{{{"Étourdis Infâme", ComputerTeam::EtourdisInfame},
                                             {"Vorqs Jouteurs", ComputerTeam::VorqsJouteurs},
                                             {"Railleurs Rusé", ComputerTeam::RailleursRuse},
                                             {"Essoreurs", ComputerTeam::Essoreurs}}};

constexpr CardCode P = PenaltyPick;
using namespace kind;

struct PrefRow {
  ComputerTeam team;
  PrefHand hand;
  int style;
  // The five places are scanned only up to the first 0, so a row lists at most five kinds.
  std::array<CardCode, 5> kinds;  // 0 after the last
};
constexpr std::array<PrefRow, 16> PrefRows{{
    {ComputerTeam::EtourdisInfame, PrefHand::Captain, 1, {CHK, ITCP, DNZ, DOZ, RCVR}},
    {ComputerTeam::EtourdisInfame, PrefHand::Captain, 2, {DNZ, DOZ, OOR, P, RCVR}},
    {ComputerTeam::EtourdisInfame, PrefHand::Mates, 1, {CHK, ITCP, DOZ, DNZ, RCVR}},
    {ComputerTeam::EtourdisInfame, PrefHand::Mates, 2, {DOZ, DNZ, OOR, P, RCVR}},
    {ComputerTeam::VorqsJouteurs, PrefHand::Captain, 1, {CHK, OOR, ITCP, RCVR}},
    {ComputerTeam::VorqsJouteurs, PrefHand::Captain, 2, {OOR, P, RCVR}},
    {ComputerTeam::VorqsJouteurs, PrefHand::Mates, 1, {CHK, OOR, ITCP, RCVR}},
    {ComputerTeam::VorqsJouteurs, PrefHand::Mates, 2, {OOR, P, RCVR}},
    {ComputerTeam::RailleursRuse, PrefHand::Captain, 1, {P, OOR, RCVR}},
    {ComputerTeam::RailleursRuse, PrefHand::Captain, 2, {DNZ, DOZ, ITCP, CHK, RCVR}},
    {ComputerTeam::RailleursRuse, PrefHand::Mates, 1, {P, OOR, RCVR}},
    {ComputerTeam::RailleursRuse, PrefHand::Mates, 2, {DOZ, DNZ, ITCP, CHK, RCVR}},
    {ComputerTeam::Essoreurs, PrefHand::Captain, 1, {DOZ, DNZ, P, RCVR}},
    {ComputerTeam::Essoreurs, PrefHand::Captain, 2, {OOR, RCVR}},
    {ComputerTeam::Essoreurs, PrefHand::Mates, 1, {DNZ, DOZ, P, RCVR}},
    {ComputerTeam::Essoreurs, PrefHand::Mates, 2, {OOR, RCVR}},
}};

}  // namespace

ComputerTeam TeamOfName(std::string_view name) {
  for (const TeamName& t : TeamNames)
    if (t.name == name) return t.team;
  return ComputerTeam::None;
}

// Style 1 compares the side-2 discard count with a threshold. Any other style compares draws or
// scores. For example, VorqsJouteurs in style 1 at home needs compDiscards above 17, so 18 passes
// and 17 does not.
bool PeriodCardRule(ComputerTeam team, int matchStyle, const PeriodRuleInputs& in) {
  const bool first = matchStyle == 1;
  switch (team) {
    case ComputerTeam::EtourdisInfame:
      return first ? in.compDiscards > 10 : in.cardsDrawn > (in.home ? 69 : 46);
    case ComputerTeam::VorqsJouteurs:
      return first ? in.compDiscards > (in.home ? 17 : 12) : in.compScore > in.plyrScore;
    case ComputerTeam::RailleursRuse:
      return first ? in.compDiscards > (in.home ? 19 : 11) : in.cardsDrawn > (in.home ? 54 : 46);
    case ComputerTeam::Essoreurs:
      return first ? in.compDiscards > 14 : in.compScore >= in.plyrScore && in.cardsDrawn > 46;
    case ComputerTeam::None: return false;
  }
  return false;
}

std::span<const CardCode> TeamPrefOrder(ComputerTeam team, int matchStyle, PrefHand hand) {
  for (const PrefRow& row : PrefRows) {
    if (row.team != team || row.hand != hand || row.style != matchStyle) continue;
    // The span's length is the number of kinds before the first 0. VorqsJouteurs, Captain, style 2
    // holds {OOR, P, RCVR, 0, 0}, so it yields 3 kinds that point into the static table.
    std::size_t n = 0;
    while (n < row.kinds.size() && row.kinds[n] != 0) ++n;
    return {row.kinds.data(), n};
  }
  // An unknown team, style or hand gives an empty order, and TeamStep then returns its default
  // choice.
  return {};
}

TeamChoice TeamStep(const MatchState& s, const TeamContext& context, PrefHand hand, const HandLook& look) {
  TeamChoice choice;
  if (context.team == ComputerTeam::None) return choice;
  // A periodIndex of 0 means no Period card is held. The card also stays back under a pyrPunis
  // penalty or while the options zone is OZ.
  const bool periodMayCome = look.periodIndex != 0 && s.PenaltyState != PenaltyStateWord::pyrPunis &&
                             s.OptionsZone != OptionsZoneWord::OZ;
  const PeriodRuleInputs inputs{context.home, s.CompDiscards, s.CardsDrawn, s.PlyrScore, s.CompScore};
  if (periodMayCome && PeriodCardRule(context.team, s.MatchStyle, inputs)) {
    choice.periodCard = true;
    choice.index = look.periodIndex;
    return choice;
  }
  // The preference order is tried only when the Period rule did not end the step; the first listed
  // kind the hand holds wins.
  for (CardCode kind : TeamPrefOrder(context.team, s.MatchStyle, hand)) {
    if (!look.has(kind)) continue;
    choice.index = look.at(kind);
    return choice;
  }
  return choice;
}

}  // namespace game
