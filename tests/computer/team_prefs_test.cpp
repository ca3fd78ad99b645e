// The four computer teams' habits: the Period card's thresholds and the preference orders, typed from the
// teams' tables.
#include <gtest/gtest.h>

#include <vector>

#include "computer/comp_state.h"
#include "computer/team_prefs.h"

namespace {

using namespace game;
using Team = ComputerTeam;

TEST(TeamPrefs, TeamsAreKnownByTheirExactNames) {
  EXPECT_EQ(TeamOfName("Étourdis Infâme"), Team::EtourdisInfame);
  EXPECT_EQ(TeamOfName("Vorqs Jouteurs"), Team::VorqsJouteurs);
  EXPECT_EQ(TeamOfName("Railleurs Rusé"), Team::RailleursRuse);
  EXPECT_EQ(TeamOfName("Essoreurs"), Team::Essoreurs);
  EXPECT_EQ(TeamOfName("Essoreurs "), Team::None);
  EXPECT_EQ(TeamOfName("ÉQUIPE DEUX"), Team::None);
}

// Each row: the last value that does not trigger and the first that does, for the measure the rule reads.
TEST(TeamPrefs, PeriodCardThresholds) {
  enum Measure { Discards, Drawn };
  struct Row {
    Team team;
    int style;
    bool home;
    Measure measure;
    int above;  // the rule holds above this
  };
  const Row rows[] = {
      {Team::EtourdisInfame, 1, true, Discards, 10},  {Team::EtourdisInfame, 1, false, Discards, 10},
      {Team::EtourdisInfame, 2, true, Drawn, 69},     {Team::EtourdisInfame, 2, false, Drawn, 46},
      {Team::VorqsJouteurs, 1, true, Discards, 17},   {Team::VorqsJouteurs, 1, false, Discards, 12},
      {Team::RailleursRuse, 1, true, Discards, 19},   {Team::RailleursRuse, 1, false, Discards, 11},
      {Team::RailleursRuse, 2, true, Drawn, 54},      {Team::RailleursRuse, 2, false, Drawn, 46},
      {Team::Essoreurs, 1, true, Discards, 14},       {Team::Essoreurs, 1, false, Discards, 14},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(r.team) << " style " << r.style << " home " << r.home);
    for (int value : {r.above, r.above + 1}) {
      PeriodRuleInputs in{r.home, 0, 0, 3, 0};  // far behind: the score never matters here
      (r.measure == Discards ? in.compDiscards : in.cardsDrawn) = value;
      EXPECT_EQ(PeriodCardRule(r.team, r.style, in), value > r.above) << value;
    }
  }
}

TEST(TeamPrefs, PeriodCardOnTheScore) {
  // "Vorqs Jouteurs" under "EVEN": only a lead; "Essoreurs" under "EVEN": level or ahead with 47 cards drawn.
  EXPECT_TRUE(PeriodCardRule(Team::VorqsJouteurs, 2, {false, 99, 144, 1, 2}));
  EXPECT_FALSE(PeriodCardRule(Team::VorqsJouteurs, 2, {false, 99, 144, 2, 2}));
  EXPECT_TRUE(PeriodCardRule(Team::Essoreurs, 2, {true, 0, 47, 2, 2}));
  EXPECT_FALSE(PeriodCardRule(Team::Essoreurs, 2, {true, 0, 46, 2, 2}));
  EXPECT_FALSE(PeriodCardRule(Team::Essoreurs, 2, {true, 0, 144, 3, 2}));
  EXPECT_FALSE(PeriodCardRule(Team::None, 1, {true, 99, 144, 0, 5}));
}

TEST(TeamPrefs, PreferenceOrders) {
  constexpr CardCode P = PenaltyPick;
  struct Row {
    Team team;
    PrefHand hand;
    std::vector<CardCode> style1, style2;
  };
  const Row rows[] = {
      {Team::EtourdisInfame, PrefHand::Captain, {13, 20, 15, 16, 37}, {15, 16, 26, P, 37}},
      {Team::EtourdisInfame, PrefHand::Mates, {13, 20, 16, 15, 37}, {16, 15, 26, P, 37}},
      {Team::VorqsJouteurs, PrefHand::Captain, {13, 26, 20, 37}, {26, P, 37}},
      {Team::VorqsJouteurs, PrefHand::Mates, {13, 26, 20, 37}, {26, P, 37}},
      {Team::RailleursRuse, PrefHand::Captain, {P, 26, 37}, {15, 16, 20, 13, 37}},
      {Team::RailleursRuse, PrefHand::Mates, {P, 26, 37}, {16, 15, 20, 13, 37}},
      {Team::Essoreurs, PrefHand::Captain, {16, 15, P, 37}, {26, 37}},
      {Team::Essoreurs, PrefHand::Mates, {15, 16, P, 37}, {26, 37}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(r.team) << (r.hand == PrefHand::Mates ? " mates" : " captain"));
    const auto one = TeamPrefOrder(r.team, 1, r.hand), two = TeamPrefOrder(r.team, 2, r.hand);
    EXPECT_EQ(std::vector<CardCode>(one.begin(), one.end()), r.style1);
    EXPECT_EQ(std::vector<CardCode>(two.begin(), two.end()), r.style2);
  }
  EXPECT_TRUE(TeamPrefOrder(Team::None, 1, PrefHand::Captain).empty());
}

// The team step walks the order over what is available; the Period card comes first when its rule holds,
// unless side 1 is penalised or the options were built for the computer's offensive zone.
TEST(TeamPrefs, TeamStepTakesThePeriodCardOrTheFirstAvailableKind) {
  MatchState s = comptest::CompState();
  s.CompDiscards = 11;
  HandLook look;
  look.periodIndex = 3;
  look.available[kind::ITCP] = true;
  look.index[kind::ITCP] = 6;
  look.available[kind::RCVR] = true;
  look.index[kind::RCVR] = 2;
  const TeamContext etourdis{Team::EtourdisInfame, true};
  EXPECT_TRUE(TeamStep(s, etourdis, PrefHand::Captain, look).periodCard);
  EXPECT_EQ(TeamStep(s, etourdis, PrefHand::Captain, look).index, 3);
  for (auto change : {+[](MatchState& m) { m.PenaltyState = PenaltyStateWord::pyrPunis; },
                      +[](MatchState& m) { m.OptionsZone = OptionsZoneWord::OZ; },
                      +[](MatchState& m) { m.CompDiscards = 10; }}) {
    MatchState other = s;
    change(other);
    const TeamChoice choice = TeamStep(other, etourdis, PrefHand::Captain, look);
    EXPECT_FALSE(choice.periodCard);
    EXPECT_EQ(choice.index, 6) << "the interception comes before the recover";
  }
  // "Essoreurs" under "EVEN" leave everything but out of rink and recover to the general choice.
  s.MatchStyle = 2;
  s.CompScore = 0;
  s.PlyrScore = 1;
  EXPECT_EQ(TeamStep(s, {Team::Essoreurs, false}, PrefHand::Captain, look).index, 2);
  look.drop(kind::RCVR);
  EXPECT_EQ(TeamStep(s, {Team::Essoreurs, false}, PrefHand::Captain, look).index, 0);
  // A typed name: no step at all, not even the Period card.
  s.MatchStyle = 1;
  EXPECT_EQ(TeamStep(s, {Team::None, false}, PrefHand::Captain, look).index, 0);
  EXPECT_FALSE(TeamStep(s, {Team::None, false}, PrefHand::Captain, look).periodCard);
}

}  // namespace
