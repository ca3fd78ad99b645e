#include <algorithm>

#include "rules/zone_play_fixture.h"

namespace {

using namespace zoneplay;

constexpr std::array<int, 4> P1234{1, 2, 3, 4};
constexpr std::array<int, 4> P2413{2, 4, 1, 3};  // e1 = 2, e2 = 4, e3 = 1, e4 = 3

struct NtrZoneBTest : ZoneFixture {
  void Run(const Case& c) {
    Prepare(c.given, true);
    ScriptPerm(c.perm);
    Script(c.draws);
    rink.zones.PlayNtrZoneB();
    Check(c);
    EXPECT_EQ(ZonePlays(Zone::Neutral), 1) << c.what;
  }
};

// Every rule of an answer in the neutral zone, both variants (under "ODD" side 1 attacks the right end),
// and the kinds it hands on.
TEST_F(NtrZoneBTest, TheRulesOfEachKind) {
  const Case cases[] = {
      {"breakaway, right", {"ODD", "PlyrTurn", 12, "PSS", "na", "NEUTzone", "NEUTzone", "NonApp"}, P1234, {},
       {"BAwayRght", "RIGHTzone", "R", "RghtPck", "NonApp", 2}},
      {"breakaway, left", {"EVEN", "PlyrTurn", 12, "PSS", "na", "NEUTzone", "NEUTzone", "NonApp"}, P1234, {},
       {"BAwayLeft", "LEFTzone", "L", "LeftPck", "NonApp", 1}},
      {"check, right", {"ODD", "PlyrTurn", 13, "PSS", "na", "NEUTzone", "NEUTzone", "NonApp"}, P1234, {},
       {"CheckNZ", "NEUTzone", "N", "PckNZ", "NonApp", 4, {"ImgJoueur", 3360, 1200}, {"ShpePuckMid", 3600, 2520},
        "HomeChecks"}},
      {"check, left", {"ODD", "CompTurn", 13, "PSS", "na", "NEUTzone", "NEUTzone", "NonApp"}, P1234, {},
       {"CheckNZ", "NEUTzone", "N", "PckNZ", "NonApp", 3, {"ImgJoueur", 3840, 240}, {"ShpePuckMid", 4200, 1560},
        "VisitorChecks"}},
      {"dump from the neutral zone", {"ODD", "PlyrTurn", 16, "PSS", "na", "NEUTzone", "NEUTzone", "NonApp"}, P1234, {},
       {"DOZciRght", "NEUTzone", "R", "PckNZ", "NonApp", 10, {}, {}, "", "TickClockPlay", "DOZciRght"}},
      {"dump from the left end", {"ODD", "PlyrTurn", 16, "PSS", "na", "LEFTzone", "NEUTzone", "NonApp"}, P1234, {{1, 4}},
       {"DOZ0to10tp", "NEUTzone", "R", "LeftPck", "NonApp", 10, {"ImgJoueur", 1080, 2160}, {"ShpePuckLeft", 1560, 2380},
        "", "TickClockPlay", "DOZ0to10tp"}},
      {"dump from the right end", {"ODD", "CompTurn", 16, "PSS", "na", "RIGHTzone", "NEUTzone", "NonApp"}, P1234, {{3, 4}},
       {"DOZBtm10to0", "NEUTzone", "L", "RghtPck", "NonApp", 9, {"ImgJoueur", 6240, 2360}, {"ShpePuckRight", 6000, 2760},
        "", "TickClockPlay", "DOZBtm10to0"}},
      // The answer's face-off draws on the half the other side attacks: the card side's defensive half.
      {"face-off, side 1 answering", {"ODD", "PlyrTurn", 17, "PSS", "na", "NEUTzone", "NEUTzone", "NonApp"}, P1234, {{1, 4}},
       {"NoPuckMove", "NEUTzone", "N", "PckNZ", "NZTL", 11, {"ImgJoueur", 2880, 120}, {"ShpePuckMid", 3240, 1200}}},
      {"face-off, side 2 answering", {"ODD", "CompTurn", 17, "PSS", "na", "NEUTzone", "NEUTzone", "NonApp"}, P1234, {{4, 4}},
       {"NoPuckMove", "NEUTzone", "N", "PckNZ", "NZBR", 11, {"ImgJoueur", 4200, 2040}, {"ShpePuckMid", 4560, 3120}}},
      {"intercept, right", {"ODD", "PlyrTurn", 20, "PSS", "na", "NEUTzone", "NEUTzone", "NonApp"}, P1234, {},
       {"ItceptNtrlZn", "NEUTzone", "N", "LeftPck", "NonApp", 15}},
      {"intercept, left", {"ODD", "CompTurn", 20, "PSS", "na", "NEUTzone", "NEUTzone", "NonApp"}, P1234, {},
       {"ItceptNtrlZn", "NEUTzone", "N", "LeftPck", "NonApp", 16}},
      // The answer's out-of-rink dot comes bottom first.
      {"out of rink after a defensive dump, right", {"ODD", "PlyrTurn", 26, "DNZ", "na", "NEUTzone", "RIGHTzone", "NonApp"},
       P1234, {{2, 4}}, {"OORNZfrRght", "NEUTzone", "N", "OutRink", "NZBR", 23, {"ImgJoueur", 3000, 2040}}},
      {"out of rink after a defensive dump, left", {"ODD", "CompTurn", 26, "DNZ", "na", "NEUTzone", "LEFTzone", "NonApp"},
       P1234, {{3, 4}}, {"OORNZfrLft", "NEUTzone", "N", "OutRink", "NZTL", 23, {"ImgJoueur", 4440, 180}}},
      {"out of rink after a dump-in, right", {"ODD", "PlyrTurn", 26, "DOZ", "DOZciLeft", "NEUTzone", "NEUTzone", "NonApp"},
       P1234, {{4, 4}}, {"OORNZfrRght2", "NEUTzone", "N", "OutRink", "NZTR", 23, {"ImgJoueur", 2900, 240}}},
      {"out of rink after a dump-in, left", {"ODD", "CompTurn", 26, "DOZ", "DOZciRght", "NEUTzone", "NEUTzone", "NonApp"},
       P1234, {{1, 4}}, {"OORNZfrLft2", "NEUTzone", "N", "OutRink", "NZBL", 23, {"ImgJoueur", 4440, 2160}}},
      {"out of rink after any other card", {"ODD", "CompTurn", 26, "RCVR", "na", "NEUTzone", "NEUTzone", "NonApp"},
       P1234, {{3, 4}},
       {"NoPuckMove", "NEUTzone", "N", "PckNZ", "NZCtrIce", 23, {"ImgJoueur", 3540, 1200}, {"ShpePuckMid", 3900, 1800}}},
      {"penalty shot", {"ODD", "PlyrTurn", 28, "PSS", "na", "NEUTzone", "NEUTzone", "NonApp"}, P1234, {},
       {"NoPuckMove", "NEUTzone", "R", "PckNZ", "NonApp", 31, {}, {}, "HomeShots"}},
      {"penalty card", {"ODD", "CompTurn", 31, "NZ", "na", "NEUTzone", "NEUTzone", "NonApp"}, P1234, {},
       {"NoPuckMove", "NEUTzone", "", "PckNZ", "NonApp", 100, {}, {}, "-", "CallPenalty"}},
      {"recovery, right", {"EVEN", "CompTurn", 37, "PSS", "na", "NEUTzone", "NEUTzone", "NonApp"}, P1234, {},
       {"RcverNtrlZne", "NEUTzone", "N", "LeftPck", "NonApp", 32}},
      {"recovery, left", {"EVEN", "PlyrTurn", 37, "PSS", "na", "NEUTzone", "NEUTzone", "NonApp"}, P1234, {},
       {"RcverNtrlZne", "NEUTzone", "N", "LeftPck", "NonApp", 33}},
      {"two-line pass, right", {"ODD", "PlyrTurn", 41, "PSS", "na", "NEUTzone", "NEUTzone", "NonApp"}, P2413, {{1, 4}},
       {"TwoLPRght", "NEUTzone", "R", "PckNZ", "FORightTop", 42}},
      {"two-line pass, left", {"ODD", "CompTurn", 41, "PSS", "na", "NEUTzone", "NEUTzone", "NonApp"}, P2413, {{4, 4}},
       {"TwoLPLeft", "NEUTzone", "L", "PckNZ", "FOLeftBtm", 43}},
  };
  for (const Case& c : cases) Run(c);
}

// Unlike the side's own breakaway, an answering breakaway leaves the card on the table as it was.
TEST_F(NtrZoneBTest, AnAnsweringBreakawayKeepsThePreviousCard) {
  Prepare({"ODD", "PlyrTurn", 12, "PSS", "na", "NEUTzone", "NEUTzone", "NonApp"}, true);
  ScriptPerm(P1234);
  rink.zones.PlayNtrZoneB();
  EXPECT_EQ(rink.state.PrevCardCode, kind::PSS);
}

// While a stalling penalty is due the dot is drawn again, on the card side's attacking half, and the
// penalty is no longer due.
TEST_F(NtrZoneBTest, AStallingPenaltyMovesTheFaceOffToTheAttackingHalf) {
  Prepare({"ODD", "PlyrTurn", 17, "PSS", "na", "NEUTzone", "NEUTzone", "NonApp"}, true);
  rink.state.StallPenaltyDue = true;
  ScriptPerm(P1234);
  h.scriptDraw(1, 4);  // the defensive half first: NZTL
  h.scriptDraw(3, 4);  // then the attacking half: NZBR
  rink.zones.PlayNtrZoneB();
  EXPECT_EQ(word(rink.state.FaceOffSpot), "NZBR");
  EXPECT_EQ(rink.ShpePuckMid.left(), 4560);
  EXPECT_EQ(rink.ShpePuckMid.top(), 3120);
  EXPECT_FALSE(rink.state.StallPenaltyDue);
  ExpectScriptSpent();
}

// The misdirected pass goes astray where the last pass ended: one of three variants at the right end
// (the draw read directly), four in the neutral zone and two at the left end (read against the zone
// permutation, here e1 = 2, e2 = 4, e3 = 1, e4 = 3). It stays in the neutral zone's flag and marker.
TEST_F(NtrZoneBTest, TheMisdirectedPassVariants) {
  struct Row {
    const char* lastPlay;
    std::vector<Scripted> draws;
    const char* play;
    const char* zone;
    Sprite skater, marker;
  };
  const Row rows[] = {
      {"OZPSSRight", {{1, 3}}, "MPRghtCtr", "RIGHTzone", {"ImgJoueur", 5740, 1420}, {"ShpePuckRight", 7060, 3360}},
      {"RghtPSSRght", {{2, 3}}, "MPRghtBtm", "RIGHTzone", {"ImgJoueur", 6240, 1920}, {"ShpePuckRight", 5440, 3360}},
      {"PASSRght", {{3, 3}}, "MPRghtTp", "RIGHTzone", {"ImgJoueur", 5400, 240}, {"ShpePuckRight", 5160, 1440}},
      {"NzPSSBluRght", {{1, 3}}, "MPRghtCtr", "RIGHTzone", {"ImgJoueur", 5740, 1420}, {"ShpePuckRight", 7060, 3360}},
      {"NZRghtPssNZLft", {{2, 4}}, "MPNZTpLft", "NEUTzone", {"ImgJoueur", 3000, 120}, {"ShpePuckMid", 4980, 840}},
      {"NZPSSRght", {{4, 4}}, "MPNZCtrRght", "NEUTzone", {"ImgJoueur", 3960, 840}, {"ShpePuckMid", 4980, 2040}},
      {"NZLftPssNZRght", {{1, 4}}, "MPNZBtm", "NEUTzone", {"ImgJoueur", 3240, 2040}, {"ShpePuckMid", 2760, 3240}},
      {"NZPSSLft", {{3, 4}}, "MPNZCtrLft", "NEUTzone", {"ImgJoueur", 2880, 1320}, {"ShpePuckMid", 2760, 2640}},
      {"OZPSSLeft", {{2, 2}}, "MPLftTp", "LEFTzone", {"ImgJoueur", 960, 40}, {"ShpePuckLeft", 120, 1200}},
      {"LeftPSSLeft", {{1, 2}}, "MPLftCtr", "LEFTzone", {"ImgJoueur", 960, 1680}, {"ShpePuckLeft", 1440, 3120}},
      {"PASSLft", {{1, 2}}, "MPLftCtr", "LEFTzone", {"ImgJoueur", 960, 1680}, {"ShpePuckLeft", 1440, 3120}},
      {"NzPSSBluLeft", {{2, 2}}, "MPLftTp", "LEFTzone", {"ImgJoueur", 960, 40}, {"ShpePuckLeft", 120, 1200}},
      // No pass to go astray from: no word, no draw, the zone word stays.
      {"DOZciRght", {}, "NoPuckMove", "RIGHTzone", {}, {}},
      {"na", {}, "NoPuckMove", "RIGHTzone", {}, {}},
      {"", {}, "NoPuckMove", "RIGHTzone", {}, {}},
  };
  for (const Row& r : rows) {
    const Case c{r.lastPlay, {"ODD", "CompTurn", 22, "PSS", r.lastPlay, "RIGHTzone", "NEUTzone", "NonApp"}, P2413,
                 r.draws, {r.play, r.zone, "N", "PckNZ", "NonApp", 17, r.skater, r.marker}};
    Run(c);
  }
}

// The answering pass: after a pass, from the neutral zone deep or to the blue line, from an end zone
// also back into the neutral zone, each outcome on two of the draw's values; after any other card from
// the neutral zone a neutral-zone pass, from the card side's own end a pass out of it, from the end it
// attacks no movement at all.
TEST_F(NtrZoneBTest, TheAnsweringPass) {
  struct Row {
    const char* side;
    const char* prev;
    const char* zoneBefore;
    std::vector<Scripted> draws;
    const char* play;
    const char* zone;
    const char* flags;
    int pose;
  };
  const Row rows[] = {
      {"PlyrTurn", "PSS", "NEUTzone", {{1, 4}}, "PASSRght", "RIGHTzone", "R", 27},
      {"PlyrTurn", "PSS", "NEUTzone", {{2, 4}}, "PASSRght", "RIGHTzone", "R", 27},
      {"PlyrTurn", "PSS", "NEUTzone", {{3, 4}}, "NzPSSBluRght", "RIGHTzone", "R", 27},
      {"CompTurn", "PSS", "NEUTzone", {{4, 4}}, "NzPSSBluLeft", "LEFTzone", "L", 26},
      {"CompTurn", "PSS", "RIGHTzone", {{1, 6}}, "PASSLft", "LEFTzone", "L", 26},
      {"CompTurn", "PSS", "RIGHTzone", {{2, 6}}, "PASSLft", "LEFTzone", "L", 26},
      {"CompTurn", "PSS", "LEFTzone", {{3, 6}}, "NzPSSBluLeft", "LEFTzone", "L", 26},
      {"CompTurn", "PSS", "LEFTzone", {{4, 6}}, "NzPSSBluLeft", "LEFTzone", "L", 26},
      {"PlyrTurn", "PSS", "RIGHTzone", {{5, 6}}, "NZLftPssNZRght", "NEUTzone", "N", 27},
      {"PlyrTurn", "PSS", "LEFTzone", {{6, 6}}, "NZLftPssNZRght", "NEUTzone", "N", 27},
      {"PlyrTurn", "CHK", "NEUTzone", {}, "NZLftPssNZRght", "NEUTzone", "N", 27},
      {"CompTurn", "ITCP", "NEUTzone", {}, "NZRghtPssNZLft", "NEUTzone", "N", 26},
      {"PlyrTurn", "CHK", "LEFTzone", {}, "NZPSSLft", "NEUTzone", "N", 27},
      {"CompTurn", "DNZ", "RIGHTzone", {}, "NZPSSRght", "NEUTzone", "N", 26},
      {"PlyrTurn", "DNZ", "RIGHTzone", {}, "NoPuckMove", "NEUTzone", "N", 100},
      {"CompTurn", "CHK", "LEFTzone", {}, "NoPuckMove", "NEUTzone", "N", 100},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.side) + " " + r.prev + " " + r.zoneBefore);
    Prepare({"ODD", r.side, 27, r.prev, "na", "RIGHTzone", r.zoneBefore, "NonApp"}, true);
    ScriptPerm(P1234);
    Script(r.draws);
    rink.zones.PlayNtrZoneB();
    EXPECT_EQ(word(rink.state.PlayCode), r.play);
    EXPECT_EQ(word(rink.state.LastPlayCode), r.play);
    EXPECT_EQ(word(rink.state.PuckZone), r.zone);
    EXPECT_EQ(Flags(rink.state), r.flags);
    EXPECT_EQ(rink.state.PoseIndex, r.pose);
    EXPECT_EQ(rink.state.Used.UsedPSS, 1);
    EXPECT_EQ(flow.ticks, 1);
    ExpectScriptSpent();
  }
}

// Over every permutation and draw, each of the left end's two variants comes in half the cases.
TEST_F(NtrZoneBTest, TheLeftEndsMisdirectedPassIsAnEvenChance) {
  std::array<int, 4> perm{1, 2, 3, 4};
  int top = 0, all = 0;
  do {
    for (int d = 1; d <= 2; ++d) {
      Prepare({"ODD", "PlyrTurn", 22, "PSS", "PASSLft", "NEUTzone", "NEUTzone", "NonApp"}, true);
      ScriptPerm(perm);
      h.scriptDraw(d, 2);
      rink.zones.PlayNtrZoneB();
      top += rink.state.PlayCode == PlayCodeWord::MPLftTp;
      ++all;
    }
  } while (std::next_permutation(perm.begin(), perm.end()));
  EXPECT_EQ(all, 48);
  EXPECT_EQ(top, 24);
  ExpectScriptSpent();
}

TEST_F(NtrZoneBTest, AKindWithoutARuleTicksTheClock) {
  for (CardCode kind : {11, 14, 15, 18, 19, 21, 23, 24, 25, 35, 36, 38, 39, 40, 42, 43, 114, 139}) {
    SCOPED_TRACE(kind);
    Prepare({"EVEN", "CompTurn", kind, "PSS", "PASSRght", "LEFTzone", "NEUTzone", "NonApp"}, true);
    ScriptPerm(P1234);
    rink.zones.PlayNtrZoneB();
    Check({"no rule", {}, P1234, {}, {"NoPuckMove", "LEFTzone", "N", "PckNZ", "NonApp", 100, {}, {}, "-"}});
    EXPECT_EQ(rink.state.CompNZPlays, 1);
  }
}

}  // namespace
