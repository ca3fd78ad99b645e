/*
 * Drives the neutral-zone handler PlayNtrZoneC through ZoneFixture. Each case sets the game state
 * with Prepare and queues a permutation and any draws in the order the handler consumes them. It
 * then runs the handler once and compares the resulting play, zone, flags, puck side, face-off
 * dot, placements and counters with Check. A draw names a variant by its position in the queued
 * permutation, so with (2 4 1 3) a draw of 2 is e1 and a draw of 1 is e3. The tests cover each
 * kind's rule under both variants, the pass-reach table, the shared face-off rule, the misdirected
 * pass handed to the answer's rule, and the kinds with no rule.
 */
#include "rules/zone_play_fixture.h"

namespace {

using namespace zoneplay;

// Under "ODD" side 1 attacks the right end and side 2 the left end; under "EVEN" the reverse.
constexpr std::array<int, 4> P1234{1, 2, 3, 4};

struct NtrZoneCTest : ZoneFixture {
  // c.given holds, in order: variant, side to play, kind, previous card, the play before, puck
  // zone, zone before and face-off dot. c.expect opens with the play word, puck zone, flags, puck
  // side and face-off dot, then the skater and puck placements and the counters.
  void Run(const Case& c) {
    // The state is prepared before anything is queued, and the permutation goes ahead of the
    // draws, because each draw is read against the permutation already in place.
    Prepare(c.given, false);
    ScriptPerm(c.perm);
    Script(c.draws);
    // One call plays the side's own card in the neutral zone, with nothing else run between
    // scripting and checking.
    rink.zones.PlayNtrZoneC();
    Check(c);
    // Every case, the penalty and penalty-shot kinds included, must count exactly one neutral-zone
    // play; c.what names the failing case.
    EXPECT_EQ(ZonePlays(Zone::Neutral), 1) << c.what;
  }
};

// Every rule of the side's own play in the neutral zone, both variants, the kinds it hands on, and the
// kinds it has no rule for.
TEST_F(NtrZoneCTest, TheRulesOfEachKind) {
  // Under (1 2 3 4) a draw of n is en. The two-line pass for side 1 gives FORightBtm on e1 and
  // FORightTop on e4. With (3 1 4 2) a draw of 3 is e1 and 4 is e3, giving FOLeftBtm and FOLeftTop
  // for side 2. A dump from the left end takes draw 2 (e2) to DOZ0to10tp and 3 (e3) to
  // DOZ0to10Btm. From the right end, 1 (e1) gives DOZTop10to0 and 4 (e4) gives DOZBtm10to0.
  const Case cases[] = {
      {"breakaway, right", {"ODD", "PlyrTurn", 12, "PSS", "na", "NEUTzone", "NEUTzone", "NonApp"}, P1234, {},
       {"BAwayRght", "RIGHTzone", "R", "RghtPck", "NonApp", 2}},
      {"breakaway, left", {"ODD", "CompTurn", 12, "PSS", "na", "NEUTzone", "NEUTzone", "NonApp"}, P1234, {},
       {"BAwayLeft", "LEFTzone", "L", "LeftPck", "NonApp", 1}},
      {"check, right, home side", {"ODD", "PlyrTurn", 13, "PSS", "na", "NEUTzone", "NEUTzone", "NonApp"}, P1234, {},
       {"CheckNZ", "NEUTzone", "N", "PckNZ", "NonApp", 4, {"ImgJoueur", 2880, 2160}, {"ShpePuckMid", 3080, 3360},
        "HomeChecks"}},
      {"check, left, visitor", {"ODD", "CompTurn", 13, "PSS", "na", "NEUTzone", "NEUTzone", "NonApp"}, P1234, {},
       {"CheckNZ", "NEUTzone", "N", "PckNZ", "NonApp", 3, {"ImgJoueur", 4440, 1200}, {"ShpePuckMid", 4800, 2520},
        "VisitorChecks"}},
      {"intercept, right", {"EVEN", "CompTurn", 20, "PSS", "na", "NEUTzone", "NEUTzone", "NonApp"}, P1234, {},
       {"ItceptNtrlZn", "NEUTzone", "N", "LeftPck", "NonApp", 15}},
      {"intercept, left", {"EVEN", "PlyrTurn", 20, "PSS", "na", "NEUTzone", "NEUTzone", "NonApp"}, P1234, {},
       {"ItceptNtrlZn", "NEUTzone", "N", "LeftPck", "NonApp", 16}},
      {"neutral-zone skate, right", {"ODD", "PlyrTurn", 23, "FO", "na", "NEUTzone", "NEUTzone", "NonApp"}, P1234, {},
       {"NeutZfrLeft", "NEUTzone", "N", "LeftPck", "NonApp", 20}},
      {"neutral-zone skate, left", {"ODD", "CompTurn", 23, "FO", "na", "NEUTzone", "NEUTzone", "NonApp"}, P1234, {},
       {"NeutZfrRght", "NEUTzone", "N", "RghtPck", "NonApp", 21}},
      {"into the zone, right", {"ODD", "PlyrTurn", 24, "NZ", "na", "NEUTzone", "NEUTzone", "NonApp"}, P1234, {},
       {"OZoneRght", "RIGHTzone", "R", "RghtPck", "NonApp", 24}},
      {"into the zone, left", {"EVEN", "PlyrTurn", 24, "NZ", "na", "NEUTzone", "NEUTzone", "NonApp"}, P1234, {},
       {"OZoneLeft", "LEFTzone", "L", "LeftPck", "NonApp", 25}},
      {"recovery, right", {"ODD", "PlyrTurn", 37, "CHK", "na", "NEUTzone", "NEUTzone", "NonApp"}, P1234, {},
       {"RcverNtrlZne", "NEUTzone", "N", "LeftPck", "NonApp", 32}},
      {"recovery, left", {"ODD", "CompTurn", 37, "CHK", "na", "NEUTzone", "NEUTzone", "NonApp"}, P1234, {},
       {"RcverNtrlZne", "NEUTzone", "N", "LeftPck", "NonApp", 33}},
      {"two-line pass, right, e1", {"ODD", "PlyrTurn", 41, "PSS", "na", "NEUTzone", "NEUTzone", "NonApp"}, P1234,
       {{1, 4}}, {"TwoLPRght", "NEUTzone", "R", "PckNZ", "FORightBtm", 42}},
      {"two-line pass, right, e4", {"ODD", "PlyrTurn", 41, "PSS", "na", "NEUTzone", "NEUTzone", "NonApp"}, P1234,
       {{4, 4}}, {"TwoLPRght", "NEUTzone", "R", "PckNZ", "FORightTop", 42}},
      {"two-line pass, left, e1", {"ODD", "CompTurn", 41, "PSS", "na", "NEUTzone", "NEUTzone", "NonApp"},
       {3, 1, 4, 2}, {{3, 4}}, {"TwoLPLeft", "NEUTzone", "L", "PckNZ", "FOLeftBtm", 43}},
      {"two-line pass, left, e3", {"ODD", "CompTurn", 41, "PSS", "na", "NEUTzone", "NEUTzone", "NonApp"},
       {3, 1, 4, 2}, {{4, 4}}, {"TwoLPLeft", "NEUTzone", "L", "PckNZ", "FOLeftTop", 43}},
      {"dump from the neutral zone, right", {"ODD", "PlyrTurn", 16, "PSS", "na", "NEUTzone", "NEUTzone", "NonApp"},
       P1234, {}, {"DOZciRght", "NEUTzone", "R", "PckNZ", "NonApp", 10, {}, {}, "", "TickClockPlay", "DOZciRght"}},
      {"dump from the neutral zone, left", {"ODD", "CompTurn", 16, "PSS", "na", "NEUTzone", "NEUTzone", "NonApp"},
       P1234, {}, {"DOZciLeft", "NEUTzone", "L", "PckNZ", "NonApp", 9, {}, {}, "", "TickClockPlay", "DOZciLeft"}},
      {"dump from the left end, side attacking right", {"ODD", "PlyrTurn", 16, "PSS", "na", "LEFTzone", "NEUTzone", "NonApp"},
       P1234, {{2, 4}},
       {"DOZ0to10tp", "NEUTzone", "R", "LeftPck", "NonApp", 10, {"ImgJoueur", 1080, 360}, {"ShpePuckLeft", 1560, 480},
        "", "TickClockPlay", "DOZ0to10tp"}},
      {"dump from the left end, side attacking left", {"ODD", "CompTurn", 16, "PSS", "na", "LEFTzone", "NEUTzone", "NonApp"},
       P1234, {{3, 4}}, {"DOZ0to10Btm", "NEUTzone", "R", "LeftPck", "NonApp", 10}},
      {"dump from the right end, side attacking left", {"EVEN", "PlyrTurn", 16, "PSS", "na", "RIGHTzone", "NEUTzone", "NonApp"},
       P1234, {{1, 4}},
       {"DOZTop10to0", "NEUTzone", "L", "RghtPck", "NonApp", 9, {"ImgJoueur", 6140, 480}, {"ShpePuckRight", 6240, 720}}},
      {"dump from the right end, side attacking right", {"EVEN", "CompTurn", 16, "PSS", "na", "RIGHTzone", "NEUTzone", "NonApp"},
       P1234, {{4, 4}}, {"DOZBtm10to0", "NEUTzone", "L", "RghtPck", "NonApp", 9}},
      {"out of rink after a defensive dump, right", {"ODD", "PlyrTurn", 26, "DNZ", "na", "NEUTzone", "LEFTzone", "NonApp"},
       P1234, {{2, 4}}, {"OORNZfrRght", "NEUTzone", "N", "OutRink", "NZTR", 23, {"ImgJoueur", 3000, 2040}}},
      {"out of rink after a defensive dump, left", {"ODD", "CompTurn", 26, "DNZ", "na", "NEUTzone", "RIGHTzone", "NonApp"},
       P1234, {{3, 4}}, {"OORNZfrLft", "NEUTzone", "N", "OutRink", "NZBL", 23, {"ImgJoueur", 4440, 680}}},
      {"out of rink after a dump-in, right", {"ODD", "PlyrTurn", 26, "DOZ", "DOZciRght", "NEUTzone", "NEUTzone", "NonApp"},
       P1234, {{4, 4}}, {"OORNZfrRght2", "NEUTzone", "N", "OutRink", "NZBR", 23, {"ImgJoueur", 2900, 240}}},
      {"out of rink after a dump-in, left", {"ODD", "CompTurn", 26, "DOZ", "DOZciLeft", "NEUTzone", "NEUTzone", "NonApp"},
       P1234, {{1, 4}}, {"OORNZfrLft2", "NEUTzone", "N", "OutRink", "NZTL", 23, {"ImgJoueur", 4440, 2160}}},
      // The other cards leave no dot: the face-off waits at centre ice, where the play stood.
      {"out of rink after any other card", {"ODD", "PlyrTurn", 26, "CHK", "na", "NEUTzone", "NEUTzone", "NonApp"},
       P1234, {{1, 4}},
       {"NoPuckMove", "NEUTzone", "N", "PckNZ", "NZCtrIce", 23, {"ImgJoueur", 3540, 1200}, {"ShpePuckMid", 3900, 1800}}},
      {"pass after the side's own face-off", {"ODD", "PlyrTurn", 27, "FO", "na", "NEUTzone", "NEUTzone", "NonApp"},
       P1234, {{4, 4}}, {"NZLftPssNZRght", "NEUTzone", "N", "PckNZ", "NonApp", 27, {}, {}, "", "TickClockPlay", "NZLftPssNZRght"}},
      {"penalty shot", {"ODD", "CompTurn", 28, "PSS", "na", "NEUTzone", "NEUTzone", "NonApp"}, P1234, {},
       {"NoPuckMove", "NEUTzone", "L", "PckNZ", "NonApp", 31, {}, {}, "VisitorShots"}},
      {"first penalty card", {"ODD", "PlyrTurn", 29, "CHK", "na", "NEUTzone", "NEUTzone", "NonApp"}, P1234, {},
       {"NoPuckMove", "NEUTzone", "", "PckNZ", "NonApp", 100, {}, {}, "-", "CallPenalty"}},
      {"last penalty card", {"ODD", "PlyrTurn", 34, "CHK", "na", "NEUTzone", "NEUTzone", "NonApp"}, P1234, {},
       {"NoPuckMove", "NEUTzone", "", "PckNZ", "NonApp", 100, {}, {}, "-", "CallPenalty"}},
  };
  // On end-zone dumps the flag follows the end the puck starts from: both left-end rows expect R
  // and both right-end rows L, whichever side plays. Out-of-rink rows take their dot from the draw
  // and the card before; a CHK card goes to centre ice even with a draw queued.
  for (const Case& c : cases) Run(c);
}

// A breakaway after the side's own play becomes the card on the table at once; the dump remembers its
// side and lets the animation find where a dump from the neutral zone starts.
TEST_F(NtrZoneCTest, TheBreakawayAndTheDumpMarkWhatFollows) {
  // Kind 12 from the neutral zone for side 1 under ODD, the same start as the table's first
  // breakaway case.
  Prepare({"ODD", "PlyrTurn", 12, "PSS", "na", "NEUTzone", "NEUTzone", "NonApp"}, false);
  ScriptPerm(P1234);
  rink.zones.PlayNtrZoneC();
  // PrevCardCode must already read BRK when this single call returns.
  EXPECT_EQ(rink.state.PrevCardCode, kind::BRK);

  // Kind 16 by side 2 from the neutral zone needs no draw, matching the table's DOZciLeft case.
  Prepare({"ODD", "CompTurn", 16, "PSS", "na", "NEUTzone", "NEUTzone", "NonApp"}, false);
  ScriptPerm(P1234);
  rink.zones.PlayNtrZoneC();
  // DumpSide takes the side that played the dump, CompTurn here.
  EXPECT_EQ(rink.state.DumpSide, TurnCode::CompTurn);
  EXPECT_TRUE(rink.state.DumpFindsStart);

  // From the left end the same dump needs one draw, 1 of 4, which is e1 under (1 2 3 4).
  // DumpFindsStart is expected false even though the previous block left it true.
  Prepare({"ODD", "CompTurn", 16, "PSS", "na", "LEFTzone", "NEUTzone", "NonApp"}, false);
  ScriptPerm(P1234);
  h.scriptDraw(1, 4);
  rink.zones.PlayNtrZoneC();
  EXPECT_FALSE(rink.state.DumpFindsStart);
  // Only this block checks that its queued draw was consumed.
  ExpectScriptSpent();
}

// Every pass row: which reach the draw gives after the card followed and where the puck was. Reach 1 is
// the neutral-zone pass, 2 the blue line, 3 the deep pass.
TEST_F(NtrZoneCTest, ThePassReachTable) {
  // Every row is side 1 under ODD, so the expected words are the right-end ones.
  struct Row {
    const char* prev;
    const char* zone;
    const char* zoneBefore;
    std::vector<Scripted> draws;  // d, then d2 for the recovery row's second half
    int reach;                // 0: none
  };
  // With (2 4 1 3), 2 is e1, 4 is e2, 1 is e3 and 3 is e4. Traced: ITCP with the puck in the
  // neutral zone gives reach 2 on e1 (NzPSSBluRght, RIGHTzone, R) and reach 3 on e3 (PASSRght). An
  // NZ row draws twice only when the first draw is e3: e3 then e4 gives reach 3, while e2 alone
  // gives reach 1. FO in the left end, ITCP in the right end after the neutral zone, and DOZ give
  // no reach.
  const Row rows[] = {
      {"FO", "NEUTzone", "RIGHTzone", {{4, 4}}, 1},
      {"PSS", "NEUTzone", "NEUTzone", {{2, 4}}, 2},
      {"PSS", "RIGHTzone", "NEUTzone", {{3, 4}}, 3},
      {"PSS", "NEUTzone", "LEFTzone", {{2, 4}}, 1},
      {"PSS", "NEUTzone", "LEFTzone", {{3, 4}}, 2},
      {"ITCP", "LEFTzone", "RIGHTzone", {{1, 4}}, 2},
      {"ITCP", "LEFTzone", "RIGHTzone", {{3, 4}}, 1},
      {"ITCP", "LEFTzone", "RIGHTzone", {{4, 4}}, 3},
      {"ITCP", "NEUTzone", "NEUTzone", {{2, 4}}, 2},  // perm (2 4 1 3): 2 is e1
      {"ITCP", "NEUTzone", "NEUTzone", {{1, 4}}, 3},  // 1 is e3
      {"CHK", "NEUTzone", "NEUTzone", {{3, 4}}, 1},
      {"NZ", "NEUTzone", "NEUTzone", {{4, 4}}, 1},  // 4 is e2
      {"RCVR", "NEUTzone", "NEUTzone", {{3, 4}, {2, 4}}, 2},
      {"NZ", "NEUTzone", "NEUTzone", {{1, 4}, {3, 4}}, 3},
      {"FO", "LEFTzone", "LEFTzone", {{1, 4}}, 0},
      {"ITCP", "RIGHTzone", "NEUTzone", {{1, 4}}, 0},
      {"DOZ", "NEUTzone", "NEUTzone", {{1, 4}}, 0},
  };
  // Indexed by reach; index 0, NoPuckMove, is the word when no pass is made.
  const char* rightWords[] = {"NoPuckMove", "NZLftPssNZRght", "NzPSSBluRght", "PASSRght"};
  // Index 0 is never read: with no reach the puck's zone is expected to stay r.zone.
  const char* zones[] = {"", "NEUTzone", "RIGHTzone", "RIGHTzone"};
  // Reaches 0 and 1 keep the neutral flag N; the blue-line and deep passes flag R.
  const char* flags[] = {"N", "N", "R", "R"};
  for (const Row& r : rows) {
    // Each row's failures are labelled by its previous card and both zones.
    SCOPED_TRACE(std::string(r.prev) + " " + r.zone + " " + r.zoneBefore);
    Prepare({"ODD", "PlyrTurn", 27, r.prev, "na", r.zone, r.zoneBefore, "NonApp"}, false);
    ScriptPerm({2, 4, 1, 3});
    Script(r.draws);
    rink.zones.PlayNtrZoneC();
    // PlayCode and LastPlayCode must hold the same word after the call.
    EXPECT_EQ(word(rink.state.PlayCode), rightWords[r.reach]);
    EXPECT_EQ(word(rink.state.LastPlayCode), rightWords[r.reach]);
    EXPECT_EQ(Flags(rink.state), flags[r.reach]) << "with no reach the puck stays in the neutral zone";
    EXPECT_EQ(word(rink.state.PuckZone), r.reach ? zones[r.reach] : r.zone);
    // The pass counter and the single clock tick are expected on every row, reach 0 included.
    EXPECT_EQ(rink.state.Used.UsedPSS, 1);
    EXPECT_EQ(flow.ticks, 1);
    // Each row's queued draws, one or two, must all be consumed.
    ExpectScriptSpent();
  }
}

// The neutral-zone face-off, shared by both neutral handlers: which dot it takes and where it places the
// skater and the puck.
TEST_F(NtrZoneCTest, TheFaceOffRule) {
  struct Row {
    Case c;
    // Whether a stalling penalty is due before the call.
    bool stall;
  };
  // Kept dots are centre ice, the offside's NZBR and the end dot FOLeftTop, which moves the puck
  // zone to LEFTzone; a save keeps NonApp and draws nothing. Otherwise a dot is drawn toward the
  // end the side to play attacks, top for e1 and e2 and bottom for e3 and e4. Under ODD, side 1
  // draws 2 to NZTR and side 2 draws 3 to NZBL. Under EVEN, side 2 draws 4 to NZBR, replacing
  // FORightTop.
  const Row rows[] = {
      {{"centre ice is kept", {"ODD", "PlyrTurn", 17, "SCRS", "na", "NEUTzone", "NEUTzone", "NZCtrIce"}, P1234, {},
        {"NoPuckMove", "NEUTzone", "N", "PckNZ", "NZCtrIce", 11, {"ImgJoueur", 3540, 1200}, {"ShpePuckMid", 3900, 1800}}},
       false},
      {{"the offside's dot is kept", {"ODD", "PlyrTurn", 17, "OS", "na", "NEUTzone", "NEUTzone", "NZBR"}, P1234, {},
        {"NoPuckMove", "NEUTzone", "N", "PckNZ", "NZBR", 11, {"ImgJoueur", 4200, 2040}, {"ShpePuckMid", 4560, 3120}}},
       false},
      {{"an end dot after out of rink is kept", {"ODD", "CompTurn", 17, "OOR", "na", "NEUTzone", "NEUTzone", "FOLeftTop"},
        P1234, {},
        {"NoPuckMove", "LEFTzone", "N", "PckNZ", "FOLeftTop", 11, {"ImgJoueur", 1040, 120}, {"ShpePuckLeft", 1400, 1090}}},
       false},
      {{"no dot after a save", {"ODD", "PlyrTurn", 17, "SVE", "na", "RIGHTzone", "NEUTzone", "NonApp"}, P1234, {},
        {"NoPuckMove", "RIGHTzone", "N", "PckNZ", "NonApp", 11}},
       false},
      {{"a dot drawn toward the possession's attacked end, right", {"ODD", "PlyrTurn", 17, "PSS", "na", "NEUTzone", "NEUTzone", "NonApp"},
        P1234, {{2, 4}},
        {"NoPuckMove", "NEUTzone", "N", "PckNZ", "NZTR", 11, {"ImgJoueur", 4200, 120}, {"ShpePuckMid", 4560, 1200}}},
       false},
      {{"a dot drawn toward the possession's attacked end, left", {"ODD", "CompTurn", 17, "PSS", "na", "NEUTzone", "NEUTzone", "NonApp"},
        P1234, {{3, 4}},
        {"NoPuckMove", "NEUTzone", "N", "PckNZ", "NZBL", 11, {"ImgJoueur", 2880, 2040}, {"ShpePuckMid", 3240, 3120}}},
       false},
      {{"a drawn dot replaces an end dot", {"EVEN", "CompTurn", 17, "CHK", "na", "RIGHTzone", "NEUTzone", "FORightTop"},
        P1234, {{4, 4}},
        {"NoPuckMove", "NEUTzone", "N", "PckNZ", "NZBR", 11, {"ImgJoueur", 4200, 2040}, {"ShpePuckMid", 4560, 3120}}},
       false},
      {{"a stalling penalty draws at centre ice too", {"EVEN", "PlyrTurn", 17, "SCRS", "na", "NEUTzone", "NEUTzone", "NZCtrIce"},
        P1234, {{1, 4}},
        {"NoPuckMove", "NEUTzone", "N", "PckNZ", "NZTL", 11, {"ImgJoueur", 2880, 120}, {"ShpePuckMid", 3240, 1200}}},
       true},
  };
  for (const Row& r : rows) {
    Prepare(r.c.given, false);
    // Set after Prepare so the handler sees it. The last row shows that a due stall replaces even
    // a kept centre-ice dot with a drawn one: draw 1 (e1) for side 1 under EVEN gives NZTL.
    rink.state.StallPenaltyDue = r.stall;
    ScriptPerm(r.c.perm);
    Script(r.c.draws);
    rink.zones.PlayNtrZoneC();
    Check(r.c);
    // Whether or not a stall was due, the handler leaves StallPenaltyDue cleared.
    EXPECT_FALSE(rink.state.StallPenaltyDue);
  }
}

// The misdirected pass is the answer's rule, run whole: its prologue counts the play a second time and
// draws a second permutation, against which the variant is drawn.
TEST_F(NtrZoneCTest, AMisdirectedPassIsResolvedByTheAnswer) {
  // Kind 22 after a neutral-zone pass word. The first permutation serves this handler and the
  // second serves the answer's rule it runs.
  Prepare({"ODD", "PlyrTurn", 22, "PSS", "NZLftPssNZRght", "NEUTzone", "NEUTzone", "NonApp"}, false);
  ScriptPerm({1, 2, 3, 4});
  ScriptPerm({4, 3, 2, 1});
  h.scriptDraw(3, 4);  // e2 of the second permutation
  rink.zones.PlayNtrZoneC();
  // The answer's variant word, not a neutral-zone word, ends up as the play.
  EXPECT_EQ(word(rink.state.PlayCode), "MPNZCtrRght");
  // Two counted plays: one from this handler's prologue and one from the answer's.
  EXPECT_EQ(rink.state.PlyrNZPlays, 2);
  EXPECT_EQ(rink.state.Used.UsedMP, 1);
  // The two prologues together still produce a single clock tick.
  EXPECT_EQ(flow.ticks, 1);
  ExpectScriptSpent();
}

// Kinds with no rule here move nothing, count nothing and keep the puck in the neutral zone, but the
// clock still ticks so the turn goes on.
TEST_F(NtrZoneCTest, AKindWithoutARuleTicksTheClock) {
  // Codes with no rule in this handler, 114 and 139 among them. Each starts with the puck in the
  // right end after a pass to it.
  for (CardCode kind : {11, 14, 15, 18, 19, 21, 25, 35, 36, 38, 39, 40, 42, 43, 114, 139}) {
    SCOPED_TRACE(kind);
    Prepare({"ODD", "PlyrTurn", kind, "PSS", "PASSRght", "RIGHTzone", "NEUTzone", "NonApp"}, false);
    ScriptPerm(P1234);
    rink.zones.PlayNtrZoneC();
    // The zone stays RIGHTzone as given, but the flag is N and the puck side PckNZ; no placement
    // is expected.
    Check({"no rule", {}, P1234, {}, {"NoPuckMove", "RIGHTzone", "N", "PckNZ", "NonApp", 100, {}, {}, "-"}});
    // The single call counts one play by side 1 in the neutral zone.
    EXPECT_EQ(rink.state.PlyrNZPlays, 1);
  }
}

}  // namespace
