/*
 * Checks BuildFollowUps, which turns the kind on the table into the list of card codes the side
 * that played may follow with, and says whether the puck goes back to the neutral zone. Each test
 * builds one state with FollowingUp and hands RunCases a list of cases along with the refinement
 * word to expect. Each case gives the kind, a label for its condition, a setup (Plain, Prev or a
 * lambda), the expected codes and the expected name:number pairs. The first test runs with the
 * refinement word none, so the table alone decides; the others use OZ, DZ and NZ, where six kinds
 * get their list from the zone and every other kind keeps the table's list.
 */
#include <gtest/gtest.h>

#include "shared/card_table.h"
#include "rules/next_options.h"
#include "rules/options_cases.h"

namespace {

using namespace game;
using namespace optionstest;

// The follow-ups of a side that played the card on the table, with nothing else on the board: no pass or
// dump word, no card before it, the puck at no rest marker.
MatchState FollowingUp(TurnCode side, SideLayoutWord layout, PuckZoneWord zone) {
  MatchState s;
  // One side holds the turn, the possession and the card, so every list below is built for the
  // side that played.
  s.TurnSide = s.PossessionSide = s.CardSide = side;
  s.SideLayout = layout;
  s.ZoneNow = s.PuckZone = zone;
  s.PrevCardCode = 0;
  s.PlayCode = PlayCodeWord::NoPuckMove;
  s.LastPlayCode = PlayCodeWord::na;
  s.PuckSide = PuckSideWord::none;
  // ZoneBefore is set to the neutral zone so that the rules keyed on where the puck came from
  // start from a known value.
  s.ZoneBefore = PuckZoneWord::NEUTzone;
  return s;
}

TEST(FollowUpTable, TheListByTheKindOnTheTable) {
  // The computer to play before its decision has started: no zone refinement runs, the table alone speaks.
  MatchState base = FollowingUp(TurnCode::CompTurn, SideLayoutWord::ODD, PuckZoneWord::LEFTzone);
  // Every row below with the label "the zone sets it" gets an empty list, because no refinement
  // runs in this state.
  base.CompDeciding = false;
  // Only HP and SVE appear twice, because they are the only kinds whose list here depends on
  // PrevCardCode: after a penalty shot both give only the face-off (17). PRD (35) gives an empty
  // list in every test in this file.
  const std::vector<OptionsCase> cases{
      {"11 BS", "", Plain, "14, 39", "SCRS:53, DS:5"},
      {"12 BRK", "", Plain, "11, 40, 43", "SLP:62, WS:47, BS:0"},
      {"14 DS", "", Plain, "17", "FO:11"},
      {"15 DNZ", "", Plain, "37", "RCVR:32"},
      {"16 DOZ", "", Plain, "37", "RCVR:33"},
      {"18 HP", "PrevCardCode PST", Prev("PST"), "17", "FO:11"},
      {"18 HP", "otherwise", Prev("SVE"), "13, 15, 16, 37", "CHK:4, DNZ:8, DOZ:9, RCVR:32"},
      {"19 ICG", "", Plain, "17", "FO:11"},
      {"21 MN", "", Plain, "13, 15, 16, 37", "CHK:4, DNZ:8, DOZ:9, RCVR:32"},
      {"23 NZ", "", Plain, "16, 24, 27", "PSS:26, OZ:24, DOZ:9"},
      {"24 OZ", "", Plain, "11, 27, 40, 43", "PSS:26, SLP:62, WS:47, BS:0"},
      {"25 OS", "", Plain, "17", "FO:11"},
      {"26 OOR", "", Plain, "17", "FO:11"},
      {"28 PST", "", Plain, "39", "SCRS:53"},
      {"29 PTYCC", "", Plain, "17", "FO:11"},
      {"30 PTYELB", "", Plain, "17", "FO:11"},
      {"31 PTYHK", "", Plain, "17", "FO:11"},
      {"32 PTYINT", "", Plain, "17", "FO:11"},
      {"33 PTYRGH", "", Plain, "17", "FO:11"},
      {"34 PTYTRP", "", Plain, "17", "FO:11"},
      {"36 RBD", "", Plain, "13, 15, 16, 26, 37", "CHK:4, OOR:23, RCVR:32, DNZ:8, DOZ:9"},
      {"38 SVE", "PrevCardCode PST", Prev("PST"), "17", "FO:11"},
      {"38 SVE", "otherwise", Prev("WS"), "15, 16, 17, 27", "PSS:26, FO:11, DNZ:8, DOZ:9"},
      {"39 SCRS", "", Plain, "17", "FO:11"},
      {"40 SLP", "", Plain, "14, 39", "SCRS:53, DS:5"},
      {"41 TLP", "", Plain, "17", "FO:11"},
      {"42 WA", "", Plain, "39", "SCRS:53"},
      {"43 WS", "", Plain, "14, 39", "SCRS:53, DS:5"},
      {"13 CHK", "the zone sets it", Plain, "", ""},
      {"17 FO", "the zone sets it", Plain, "", ""},
      {"20 ITCP", "the zone sets it", Plain, "", ""},
      {"22 MP", "the zone sets it", Plain, "", ""},
      {"27 PSS", "the zone sets it", Plain, "", ""},
      {"37 RCVR", "the zone sets it", Plain, "", ""},
      {"35 PRD", "", Plain, "", ""},
  };
  // Passing OptionsZoneWord::none means these cases expect no zone refinement at all.
  RunCases(BuildFollowUps, base, cases, OptionsZoneWord::none);

  // Only the save of a penalty shot brings the puck back to the neutral zone.
  MatchState s = base;
  s.TableKind = kind::SVE;
  s.PrevCardCode = kind::PST;
  // SVE after PST is the one combination that sets puckToNeutral. SVE after SLP does not set it,
  // and neither does HP after PST, even though that pair also leaves only the face-off.
  EXPECT_TRUE(BuildFollowUps(s, {}).puckToNeutral);
  s.PrevCardCode = kind::SLP;
  EXPECT_FALSE(BuildFollowUps(s, {}).puckToNeutral);
  s.TableKind = kind::HP;
  s.PrevCardCode = kind::PST;
  EXPECT_FALSE(BuildFollowUps(s, {}).puckToNeutral);
}

// PlyrTurn under ODD in the right zone is the OZ refinement. Among the six zone kinds, only RCVR
// adds WA (42), which sets it apart from the PSS list.
TEST(FollowUpTable, OffensiveZone) {
  // Side 1 under "ODD" attacks the right end.
  const MatchState base = FollowingUp(TurnCode::PlyrTurn, SideLayoutWord::ODD, PuckZoneWord::RIGHTzone);
  RunCases(BuildFollowUps, base,
           {
               {"13 CHK", "", Plain, "27, 37", "PSS:26, RCVR:33"},
               {"17 FO", "", Plain, "27", "PSS:26"},
               {"20 ITCP", "", Plain, "11, 40, 43", "SLP:62, WS:47, BS:0"},
               {"22 MP", "", Plain, "37", "RCVR:33"},
               {"27 PSS", "", Plain, "11, 27, 40, 43", "PSS:26, SLP:62, WS:47, BS:0"},
               {"37 RCVR", "", Plain, "11, 27, 40, 42, 43", "PSS:26, SLP:62, WS:47, WA:44, BS:0"},
               {"11 BS", "keeps the table's list", Plain, "14, 39", "SCRS:53, DS:5"},
               {"35 PRD", "keeps the table's list", Plain, "", ""},
           },
           OptionsZoneWord::OZ);
}

TEST(FollowUpTable, DefensiveZone) {
  // PlyrTurn under ODD in the left zone gives the DZ refinement, the end that side defends.
  const MatchState base = FollowingUp(TurnCode::PlyrTurn, SideLayoutWord::ODD, PuckZoneWord::LEFTzone);
  // The setup records which side the puck went off and the zone it came from; only the MP and PSS
  // rows depend on these.
  auto puck = [](PuckSideWord side, PuckZoneWord before) {
    return [side, before](MatchState& s, OptionsContext&) {
      s.PuckSide = side;
      s.ZoneBefore = before;
    };
  };
  using S = PuckSideWord;
  using Z = PuckZoneWord;
  // MP depends on where the puck went astray. Off the left or right side from the neutral zone, it
  // allows icing, offside or recovery. Off a side when it came from the opposite end, it allows
  // only recovery. PckNZ or OutRink gives no option. PSS with the puck in the neutral zone (PckNZ)
  // adds the breakaway and the attacking-zone dump.
  RunCases(BuildFollowUps, base,
           {
               {"13 CHK", "", Plain, "15, 16, 27, 37", "PSS:26, DNZ:8, DOZ:9, RCVR:32"},
               {"17 FO", "", Plain, "15, 16, 23, 27", "PSS:26, NZ:20, DNZ:8, DOZ:9"},
               {"20 ITCP", "", Plain, "15, 16, 23, 27", "PSS:26, NZ:20, DNZ:8, DOZ:9"},
               {"37 RCVR", "", Plain, "15, 16, 23, 27", "PSS:26, NZ:20, DNZ:8, DOZ:9"},
               {"22 MP", "LeftPck, from NEUTzone", puck(S::LeftPck, Z::NEUTzone), "19, 25, 37", "ICG:14, OS:22, RCVR:32"},
               {"22 MP", "RghtPck, from NEUTzone", puck(S::RghtPck, Z::NEUTzone), "19, 25, 37", "ICG:14, OS:22, RCVR:32"},
               {"22 MP", "LeftPck, from RIGHTzone", puck(S::LeftPck, Z::RIGHTzone), "37", "RCVR:32"},
               {"22 MP", "RghtPck, from LEFTzone", puck(S::RghtPck, Z::LEFTzone), "37", "RCVR:32"},
               {"22 MP", "PckNZ", puck(S::PckNZ, Z::NEUTzone), "", ""},
               {"22 MP", "OutRink", puck(S::OutRink, Z::NEUTzone), "", ""},
               {"27 PSS", "PckNZ", puck(S::PckNZ, Z::NEUTzone), "12, 16, 24, 27", "PSS:26, BRK:2, OZ:24, DOZ:9"},
               {"27 PSS", "otherwise", puck(S::LeftPck, Z::NEUTzone), "15, 16, 23, 27", "PSS:26, NZ:20, DNZ:8, DOZ:9"},
               {"21 MN", "keeps the table's list", Plain, "13, 15, 16, 37", "CHK:4, DNZ:8, DOZ:9, RCVR:32"},
           },
           OptionsZoneWord::DZ);
}

TEST(FollowUpTable, NeutralZone) {
  // PlyrTurn under EVEN with the puck in the neutral zone gives the NZ refinement.
  const MatchState base = FollowingUp(TurnCode::PlyrTurn, SideLayoutWord::EVEN, PuckZoneWord::NEUTzone);
  // The ITCP rows need both the previous card and the last play code, so this setup sets the two
  // together.
  auto after = [](const char* prev, PlayCodeWord last) {
    return [prev, last](MatchState& s, OptionsContext&) {
      s.PrevCardCode = CardCodeOfKey(prev);
      s.LastPlayCode = last;
    };
  };
  // The PSS rows depend on the pass just made and the card before it.
  auto pass = [](PlayCodeWord code, const char* prev) {
    return [code, prev](MatchState& s, OptionsContext&) {
      s.PlayCode = code;
      s.PrevCardCode = CardCodeOfKey(prev);
    };
  };
  using P = PlayCodeWord;
  // ITCP after a DOZ with DOZciRght or DOZciLeft gives the neutral-zone list. After DOZ0to10tp, or
  // after a PSS, it gives the list with BRK. For PSS, the four pass words PASSLft, PASSRght,
  // NzPSSBluRght and NzPSSBluLeft lead to the shot list. Any other pass word gives the list with
  // BRK, or the same list without BRK when the card before was FO.
  RunCases(BuildFollowUps, base,
           {
               {"13 CHK", "", Plain, "16, 27, 37", "PSS:26, RCVR:33, DOZ:9"},
               {"17 FO", "", Plain, "16, 24, 27", "PSS:26, OZ:24, DOZ:9"},
               {"20 ITCP", "after DOZ, DOZciRght", after("DOZ", P::DOZciRght), "15, 16, 23, 27", "PSS:26, NZ:20, DNZ:8, DOZ:9"},
               {"20 ITCP", "after DOZ, DOZciLeft", after("DOZ", P::DOZciLeft), "15, 16, 23, 27", "PSS:26, NZ:20, DNZ:8, DOZ:9"},
               {"20 ITCP", "after DOZ, DOZ0to10tp", after("DOZ", P::DOZ0to10tp), "12, 16, 24, 27", "PSS:26, BRK:2, OZ:24, DOZ:9"},
               {"20 ITCP", "after PSS, DOZciRght", after("PSS", P::DOZciRght), "12, 16, 24, 27", "PSS:26, BRK:2, OZ:24, DOZ:9"},
               {"22 MP", "", Plain, "37", "RCVR:32"},
               {"27 PSS", "PASSLft", pass(P::PASSLft, "na"), "11, 27, 40, 43", "PSS:26, SLP:62, WS:47, BS:0"},
               {"27 PSS", "PASSRght", pass(P::PASSRght, "na"), "11, 27, 40, 43", "PSS:26, SLP:62, WS:47, BS:0"},
               {"27 PSS", "NzPSSBluRght", pass(P::NzPSSBluRght, "na"), "11, 27, 40, 43", "PSS:26, SLP:62, WS:47, BS:0"},
               {"27 PSS", "NzPSSBluLeft after FO", pass(P::NzPSSBluLeft, "FO"), "11, 27, 40, 43", "PSS:26, SLP:62, WS:47, BS:0"},
               {"27 PSS", "otherwise, after FO", pass(P::NZPSSLft, "FO"), "16, 24, 27", "PSS:26, OZ:24, DOZ:9"},
               {"27 PSS", "otherwise", pass(P::NZPSSLft, "PSS"), "12, 16, 24, 27", "PSS:26, BRK:2, OZ:24, DOZ:9"},
               {"27 PSS", "otherwise, inside the zone", pass(P::OZPSSLeft, "RCVR"), "12, 16, 24, 27", "PSS:26, BRK:2, OZ:24, DOZ:9"},
               {"37 RCVR", "", Plain, "16, 24, 27", "PSS:26, OZ:24, DOZ:9"},
               {"23 NZ", "keeps the table's list", Plain, "16, 24, 27", "PSS:26, OZ:24, DOZ:9"},
           },
           OptionsZoneWord::NZ);
}

}  // namespace
