/*
 * Checks BuildAnswers, which turns a match state into the list of cards the side to play may
 * answer with, against tables of cases for each table-card kind and each options zone. Each test
 * starts from a state built by Answering, and RunCases applies each case's Setter to that state
 * and its OptionsContext before comparing the produced codes and rows. The first test turns the
 * computer's refinement off and passes OptionsZoneWord::none, so the table's list is seen alone.
 * The zone tests pass OZ, DZ or NZ, so CHK and PSS, which the zone decides, get their lists.
 */
#include <gtest/gtest.h>

#include "shared/card_table.h"
#include "rules/next_options.h"
#include "rules/options_cases.h"

namespace {

using namespace game;
using namespace optionstest;

// The answers of the side to play to the other side's card, with nothing else on the board.
MatchState Answering(TurnCode side, SideLayoutWord layout, PuckZoneWord zone) {
  MatchState s;
  s.TurnSide = side;
  // The card on the table and possession belong to the side not in turn: for PlyrTurn both become
  // CompTurn, and for CompTurn both become PlyrTurn.
  s.PossessionSide = s.CardSide = side == TurnCode::PlyrTurn ? TurnCode::CompTurn : TurnCode::PlyrTurn;
  s.SideLayout = layout;
  s.ZoneNow = s.PuckZone = zone;
  // The base has no previous card and PlayCode NoPuckMove; cases that depend on a previous card or
  // a pass set them through their Setter.
  s.PrevCardCode = 0;
  s.PlayCode = PlayCodeWord::NoPuckMove;
  s.LastPlayCode = PlayCodeWord::na;
  s.PuckSide = PuckSideWord::none;
  s.CompDeciding = true;  // the computer's options are refined once its decision has started
  return s;
}

// Setter for the DOZ rows, which sets the dump's LastPlayCode and the PoseLeft context value. In
// the table, DOZciRght keeps ICG only up to 3100 (3100 and 120 keep it, 3101 drops it). DOZciLeft
// keeps it only from 3900 up (3900 and 6140 keep it, 3899 drops it). The circle dumps never list
// ITCP, the end-to-end dumps always do, and any other play code gives an empty list.
Setter Dump(PlayCodeWord last, double poseLeft) {
  // Captures by value because RunCases runs the lambda after this function has returned, when its
  // parameters no longer exist.
  return [last, poseLeft](MatchState& s, OptionsContext& c) {
    s.LastPlayCode = last;
    c.PoseLeft = poseLeft;
  };
}
// Setter for the penalty rows: looks up the previous card by key and sets PenaltyStage. PTYHK,
// PTYINT and PTYTRP after BRK at stage 0 list PST (28) ahead of FO. At stage 1 or 2, or after CHK,
// only FO remains.
Setter Foul(const char* prev, int stage) {
  return [prev, stage](MatchState& s, OptionsContext&) {
    s.PrevCardCode = CardCodeOfKey(prev);
    s.PenaltyStage = stage;
  };
}
// prev defaults to the key "na", which the rows use when no particular previous card matters;
// "PSS" or "FO" are passed where the zone's pass rule depends on it.
Setter Pass(PlayCodeWord code, const char* prev = "na") {
  return [code, prev](MatchState& s, OptionsContext&) {
    s.PlayCode = code;
    s.PrevCardCode = CardCodeOfKey(prev);
  };
}

using P = PlayCodeWord;

// The pass's play has been shown: its animation put the play code back to "NoPuckMove", and the pass rule
// kept its word in LastPlayCode.
Setter PassShown(PlayCodeWord code) {
  return [code](MatchState& s, OptionsContext&) {
    // Only the two play fields change; PrevCardCode keeps whatever Answering or an earlier setter
    // gave it.
    s.PlayCode = P::NoPuckMove;
    s.LastPlayCode = code;
  };
}

// Every table kind under OptionsZoneWord::none. Side 2 is in turn under EVEN with the puck in the
// right zone, and the zone tag plays no part here.
TEST(AnswerTable, TheListByTheKindOnTheTable) {
  MatchState base = Answering(TurnCode::CompTurn, SideLayoutWord::EVEN, PuckZoneWord::RIGHTzone);
  base.CompDeciding = false;  // no refinement: the table alone speaks
  // Shared by NZ and RCVR: CHK followed by the six penalty kinds 29 to 34. OZ is the same list
  // with OS (25) inserted after CHK.
  const char* penalty = "13, 29, 30, 31, 32, 33, 34";
  // Each row gives the kind label, a note on the variant, the setter, the expected codes in order,
  // and the expected rows as written. Two empty strings mean no list, as for CHK and PSS, which
  // wait for a zone, and for PRD.
  RunCases(BuildAnswers, base,
           {
               {"11 BS", "", Plain, "18, 20, 21, 36, 38", "SVE:36, HP:13, RBD:35, ITCP:16, MN:19"},
               {"12 BRK", "", Plain, "25, 31, 32, 34", "OS:22, PTYTRP:29, PTYHK:29, PTYINT:29"},
               {"14 DS", "", Plain, "17", "FO:11"},
               {"15 DNZ", "", Plain, "26, 37, 20", "ITCP:16, OOR:23, RCVR:32"},
               {"16 DOZ", "DOZ0to10tp", Dump(P::DOZ0to10tp, 0), "19, 26, 37, 20", "ICG:14, ITCP:16, OOR:23, RCVR:32"},
               {"16 DOZ", "DOZ0to10Btm", Dump(P::DOZ0to10Btm, 0), "19, 26, 37, 20", "ICG:14, ITCP:16, OOR:23, RCVR:32"},
               {"16 DOZ", "DOZBtm10to0", Dump(P::DOZBtm10to0, 0), "19, 26, 37, 20", "ICG:14, ITCP:16, OOR:23, RCVR:32"},
               {"16 DOZ", "DOZTop10to0", Dump(P::DOZTop10to0, 0), "19, 26, 37, 20", "ICG:14, ITCP:16, OOR:23, RCVR:32"},
               {"16 DOZ", "DOZciRght from 3100", Dump(P::DOZciRght, 3100), "19, 26, 37", "ICG:14, OOR:23, RCVR:32"},
               {"16 DOZ", "DOZciRght from 120", Dump(P::DOZciRght, 120), "19, 26, 37", "ICG:14, OOR:23, RCVR:32"},
               {"16 DOZ", "DOZciLeft from 3900", Dump(P::DOZciLeft, 3900), "19, 26, 37", "ICG:14, OOR:23, RCVR:32"},
               {"16 DOZ", "DOZciLeft from 6140", Dump(P::DOZciLeft, 6140), "19, 26, 37", "ICG:14, OOR:23, RCVR:32"},
               {"16 DOZ", "DOZciRght from 3101", Dump(P::DOZciRght, 3101), "26, 37", "OOR:23, RCVR:32"},
               {"16 DOZ", "DOZciLeft from 3899", Dump(P::DOZciLeft, 3899), "26, 37", "OOR:23, RCVR:32"},
               {"16 DOZ", "any other LastPlayCode", Dump(P::PASSLft, 3100), "", ""},
               {"17 FO", "", Plain, "13, 37", "CHK:4, RCVR:32"},
               {"18 HP", "PrevCardCode PST", Prev("PST"), "17", "FO:11"},
               {"18 HP", "otherwise", Prev("SLP"), "13, 37, 42", "CHK:4, RCVR:32, WA:44"},
               {"19 ICG", "", Plain, "17", "FO:11"},
               {"20 ITCP", "", Plain, "13, 37", "CHK:4, RCVR:32"},
               {"21 MN", "", Plain, "27, 37", "PSS:26, RCVR:32"},
               {"22 MP", "", Plain, "37", "RCVR:32"},
               {"23 NZ", "", Plain, penalty, "CHK:4, penalty row:29"},
               {"24 OZ", "", Plain, "13, 25, 29, 30, 31, 32, 33, 34", "CHK:4, OS:22, penalty row:29"},
               {"25 OS", "", Plain, "17", "FO:11"},
               {"26 OOR", "", Plain, "17", "FO:11"},
               {"28 PST", "", Plain, "18, 38", "SVE:36, HP:13"},
               {"29 PTYCC", "after BRK", Foul("BRK", 0), "17", "FO:11"},
               {"30 PTYELB", "after BRK", Foul("BRK", 0), "17", "FO:11"},
               {"33 PTYRGH", "after BRK", Foul("BRK", 0), "17", "FO:11"},
               {"31 PTYHK", "after BRK, PenaltyStage 0", Foul("BRK", 0), "28, 17", "FO:11, PST:31"},
               {"32 PTYINT", "after BRK, PenaltyStage 0", Foul("BRK", 0), "28, 17", "FO:11, PST:31"},
               {"34 PTYTRP", "after BRK, PenaltyStage 0", Foul("BRK", 0), "28, 17", "FO:11, PST:31"},
               {"31 PTYHK", "after BRK, PenaltyStage 1", Foul("BRK", 1), "17", "FO:11"},
               {"32 PTYINT", "after BRK, PenaltyStage 2", Foul("BRK", 2), "17", "FO:11"},
               {"34 PTYTRP", "after CHK, PenaltyStage 0", Foul("CHK", 0), "17", "FO:11"},
               {"36 RBD", "", Plain, "13, 37, 42", "CHK:4, RCVR:32, WA:44"},
               {"37 RCVR", "", Plain, penalty, "CHK:4, penalty row:29"},
               {"38 SVE", "PrevCardCode PST", Prev("PST"), "17", "FO:11"},
               {"38 SVE", "otherwise", Prev("WS"), "17", "FO:11"},
               {"39 SCRS", "", Plain, "17", "FO:11"},
               {"40 SLP", "", Plain, "18, 21, 26, 36, 38", "SVE:36, RBD:35, HP:13, OOR:23, MN:19"},
               {"41 TLP", "", Plain, "17", "FO:11"},
               {"42 WA", "", Plain, "18, 36, 38", "SVE:36, RBD:35, HP:13"},
               {"43 WS", "", Plain, "18, 20, 21, 36, 38", "SVE:36, RBD:35, ITCP:16, HP:13, MN:19"},
               {"13 CHK", "the zone sets it", Plain, "", ""},
               {"27 PSS", "the zone sets it", Pass(P::PASSLft), "", ""},
               {"35 PRD", "", Plain, "", ""},
           },
           OptionsZoneWord::none);

  // SVE gives FO whatever the previous card, so the puckToNeutral flag is the only thing that
  // tells a penalty shot's save apart: it is true after PST and false after BS.
  MatchState s = base;
  s.TableKind = kind::SVE;
  s.PrevCardCode = kind::PST;
  EXPECT_TRUE(BuildAnswers(s, {}).puckToNeutral) << "the save of a penalty shot";
  s.PrevCardCode = kind::BS;
  EXPECT_FALSE(BuildAnswers(s, {}).puckToNeutral);
}

// With the OZ tag, CHK gains RCVR and the penalty row. PSS gives ITCP and MP whether or not a play
// code is set. FO, which the zone does not decide, keeps its table list.
TEST(AnswerTable, OffensiveZone) {
  // Side 2 under "EVEN" attacks the right end.
  const MatchState base = Answering(TurnCode::CompTurn, SideLayoutWord::EVEN, PuckZoneWord::RIGHTzone);
  RunCases(BuildAnswers, base,
           {
               {"13 CHK", "", Plain, "13, 37, 29, 30, 31, 32, 33, 34", "CHK:4, RCVR:32, penalty row:29"},
               {"27 PSS", "a pass inside the zone", Pass(P::OZPSSLeft), "20, 22", "ITCP:16, MP:17"},
               {"27 PSS", "any play code", Pass(P::NoPuckMove), "20, 22", "ITCP:16, MP:17"},
               {"17 FO", "keeps the table's list", Plain, "13, 37", "CHK:4, RCVR:32"},
           },
           OptionsZoneWord::OZ);
}

// Side 1 in turn under EVEN with the puck at the right end. Passes that cross a line into the zone
// add OS (25), and neutral-zone passes add TLP (41). Passes within an end give ITCP and MP alone,
// and any other play code gives an empty list. The last row finds the pass in LastPlayCode after
// PassShown reset PlayCode, and gets the same list as the unshown pass.
TEST(AnswerTable, DefensiveZone) {
  const MatchState base = Answering(TurnCode::PlyrTurn, SideLayoutWord::EVEN, PuckZoneWord::RIGHTzone);
  const char* into = "20, 22, 25";
  const char* intoRows = "OS:22, ITCP:16, MP:17";
  const char* neutral = "20, 22, 41";
  const char* neutralRows = "ITCP:16, MP:17, TLP:42";
  RunCases(BuildAnswers, base,
           {
               {"13 CHK", "", Plain, "13, 15, 16, 37, 29, 30, 31, 32, 33, 34",
                "CHK:4, RCVR:32, DNZ:8, DOZ:9, penalty row:29"},
               {"27 PSS", "PASSLft", Pass(P::PASSLft), into, intoRows},
               {"27 PSS", "PASSRght", Pass(P::PASSRght), into, intoRows},
               {"27 PSS", "NzPSSBluLeft", Pass(P::NzPSSBluLeft), into, intoRows},
               {"27 PSS", "NzPSSBluRght", Pass(P::NzPSSBluRght), into, intoRows},
               {"27 PSS", "NZLftPssNZRght", Pass(P::NZLftPssNZRght), neutral, neutralRows},
               {"27 PSS", "NZRghtPssNZLft", Pass(P::NZRghtPssNZLft), neutral, neutralRows},
               {"27 PSS", "NZPSSLft", Pass(P::NZPSSLft), neutral, neutralRows},
               {"27 PSS", "NZPSSRght after a pass", Pass(P::NZPSSRght, "PSS"), neutral, neutralRows},
               {"27 PSS", "LeftPSSLeft", Pass(P::LeftPSSLeft), "20, 22", "ITCP:16, MP:17"},
               {"27 PSS", "RghtPSSRght", Pass(P::RghtPSSRght), "20, 22", "ITCP:16, MP:17"},
               {"27 PSS", "OZPSSLeft", Pass(P::OZPSSLeft), "20, 22", "ITCP:16, MP:17"},
               {"27 PSS", "OZPSSRight", Pass(P::OZPSSRight), "20, 22", "ITCP:16, MP:17"},
               {"27 PSS", "any other play code", Pass(P::NoPuckMove), "", ""},
               {"27 PSS", "any other play code", Pass(P::DOZciLeft), "", ""},
               {"27 PSS", "NZPSSLft, its play shown", PassShown(P::NZPSSLft), neutral, neutralRows},
           },
           OptionsZoneWord::DZ);
}

// Under ODD with the puck in the neutral zone, CHK adds DOZ (16) but not DNZ (15). A neutral-zone
// pass keeps TLP after FO or with no previous card, but drops it after a pass, whereas the
// defensive-zone test keeps TLP for NZPSSRght after a pass. PASSRght still adds OS after a pass.
TEST(AnswerTable, NeutralZone) {
  const MatchState base = Answering(TurnCode::PlyrTurn, SideLayoutWord::ODD, PuckZoneWord::NEUTzone);
  const char* into = "20, 22, 25";
  const char* intoRows = "OS:22, ITCP:16, MP:17";
  RunCases(BuildAnswers, base,
           {
               {"13 CHK", "", Plain, "13, 16, 37, 29, 30, 31, 32, 33, 34", "CHK:4, RCVR:32, DOZ:9, penalty row:29"},
               {"27 PSS", "PASSLft", Pass(P::PASSLft), into, intoRows},
               {"27 PSS", "PASSRght after a pass", Pass(P::PASSRght, "PSS"), into, intoRows},
               {"27 PSS", "NzPSSBluLeft", Pass(P::NzPSSBluLeft), into, intoRows},
               {"27 PSS", "NzPSSBluRght", Pass(P::NzPSSBluRght), into, intoRows},
               {"27 PSS", "NZPSSLft after FO", Pass(P::NZPSSLft, "FO"), "20, 22, 41", "ITCP:16, MP:17, TLP:42"},
               {"27 PSS", "NZLftPssNZRght", Pass(P::NZLftPssNZRght), "20, 22, 41", "ITCP:16, MP:17, TLP:42"},
               {"27 PSS", "NZPSSLft after a pass", Pass(P::NZPSSLft, "PSS"), "20, 22", "ITCP:16, MP:17"},
               {"27 PSS", "NZRghtPssNZLft after a pass", Pass(P::NZRghtPssNZLft, "PSS"), "20, 22", "ITCP:16, MP:17"},
               {"27 PSS", "LeftPSSLeft", Pass(P::LeftPSSLeft), "20, 22", "ITCP:16, MP:17"},
               {"27 PSS", "OZPSSRight", Pass(P::OZPSSRight), "20, 22", "ITCP:16, MP:17"},
               {"27 PSS", "any other play code", Pass(P::ItceptNtrlZn), "", ""},
               {"43 WS", "keeps the table's list", Plain, "18, 20, 21, 36, 38", "SVE:36, RBD:35, ITCP:16, HP:13, MN:19"},
           },
           OptionsZoneWord::NZ);
}

}  // namespace
