#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "rules/offered_kinds.h"
#include "rules/options_cases.h"
#include "support/harness.h"

namespace {

using namespace game;

std::set<CardCode> Kinds(std::initializer_list<CardCode> kinds) { return kinds; }

// Every kind the option tables offer in each situation, over every kind on the table and every row:
// what each zone handler must have a rule for.
TEST(OfferedKinds, EveryKindOfferedPerSituation) {
  const std::vector<OfferedCase> cases = WalkOfferedKinds();
  std::map<SituationCode, std::set<CardCode>> offered;
  std::ostringstream listing;
  for (const OfferedCase& c : cases) {
    // Each case reached the row it was made for.
    std::vector<CardCode> rowKinds;
    if (c.row)
      for (CardCode o : c.row->options)
        if (o != 0 && std::find(rowKinds.begin(), rowKinds.end(), o) == rowKinds.end()) rowKinds.push_back(o);
    EXPECT_EQ(c.offered, rowKinds) << word(c.situation) << " " << word(c.layout) << " " << word(c.side) << " "
                                   << c.tableKind;
    offered[c.situation].insert(c.offered.begin(), c.offered.end());
    listing << word(c.situation) << ' ' << word(c.layout) << ' ' << word(c.side) << ' ' << c.tableKind << ':';
    for (CardCode k : c.offered) listing << ' ' << k;
    listing << '\n';
  }
  std::ofstream(harness::Harness::reviewDir() / "offered_kinds.txt") << listing.str();

  // Six situations x two layouts x two sides x 33 kinds, with more than one case for the kinds whose
  // rows have conditions.
  EXPECT_GT(cases.size(), 6u * 2 * 2 * 33);
  const std::set<CardCode> penalties{29, 30, 31, 32, 33, 34};
  auto with = [](std::set<CardCode> a, const std::set<CardCode>& b) {
    a.insert(b.begin(), b.end());
    return a;
  };
  EXPECT_EQ(offered[SituationCode::OffZoneC], Kinds({11, 13, 14, 15, 16, 17, 24, 26, 27, 37, 39, 40, 42, 43}));
  EXPECT_EQ(offered[SituationCode::DefZoneC],
            Kinds({11, 12, 13, 14, 15, 16, 17, 19, 23, 24, 25, 26, 27, 37, 39, 40, 43}));
  EXPECT_EQ(offered[SituationCode::NtrZoneC], Kinds({11, 12, 13, 14, 15, 16, 17, 23, 24, 26, 27, 37, 39, 40, 43}));
  EXPECT_EQ(offered[SituationCode::OffZoneB],
            with(Kinds({13, 17, 18, 19, 20, 21, 22, 25, 26, 27, 28, 36, 37, 38, 42}), penalties));
  EXPECT_EQ(offered[SituationCode::DefZoneB],
            with(Kinds({13, 15, 16, 17, 18, 19, 20, 21, 22, 25, 26, 27, 28, 36, 37, 38, 41, 42}), penalties));
  EXPECT_EQ(offered[SituationCode::NtrZoneB],
            with(Kinds({13, 16, 17, 18, 19, 20, 21, 22, 25, 26, 27, 28, 36, 37, 38, 41, 42}), penalties));
}

TEST(OfferedKinds, TheListOfTheSideToPlayEachKindOnce) {
  MatchState s;
  s.TurnSide = TurnCode::PlyrTurn;
  s.PossessionSide = TurnCode::CompTurn;
  s.ZoneNow = PuckZoneWord::NEUTzone;
  s.TableKind = kind::RCVR;  // answering a recovery: a check or a penalty card
  EXPECT_EQ(OfferedKinds(s, {}), (std::vector<CardCode>{13, 29, 30, 31, 32, 33, 34}));
  s.PossessionSide = TurnCode::PlyrTurn;  // following it up
  EXPECT_EQ(OfferedKinds(s, {}), (std::vector<CardCode>{16, 24, 27}));
  s.TableKind = kind::ICG;
  EXPECT_EQ(OfferedKinds(s, {}), (std::vector<CardCode>{17}));
  // Side 2 serving its penalty on its turn: the list as it stands.
  s.TurnSide = s.PossessionSide = TurnCode::CompTurn;
  s.PenaltyState = PenaltyStateWord::comPunis;
  s.NextOptions.fill(22);
  s.NextOptions[1] = 37;
  EXPECT_EQ(OfferedKinds(s, {}), (std::vector<CardCode>{37, 22}));
}

}  // namespace
