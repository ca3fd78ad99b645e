/*
 * Drives the offensive-zone answer handler PlayOffZoneB through ZoneFixture in the same pattern:
 * prepare, queue a permutation and draws, call once, Check, and expect one offensive-zone play.
 * The tables cover each kind's answer under both variants and the end-zone face-off with and
 * without a stalling penalty. They also cover the out-of-rink answer, whose skater spot is built
 * from draws, the face-off half chosen when no dot is left, the wrap-around's stage pause, and the
 * kinds with no rule, which only tick the clock.
 */
#include "rules/zone_play_fixture.h"

namespace {

using namespace zoneplay;

// The identity permutation, so a draw of n is variant en.
constexpr std::array<int, 4> P1234{1, 2, 3, 4};

// Run takes an optional stall flag, set after Prepare so the handler sees it, and expects one
// offensive-zone play per case.
struct OffZoneBTest : ZoneFixture {
  void Run(const Case& c, bool stall = false) {
    Prepare(c.given, true);
    rink.state.StallPenaltyDue = stall;
    ScriptPerm(c.perm);
    Script(c.draws);
    rink.zones.PlayOffZoneB();
    Check(c);
    EXPECT_EQ(ZonePlays(Zone::Offensive), 1) << c.what;
  }
};

// Every rule of an answer at the end the card side attacks (under "ODD" side 1 attacks the right end);
// the flag of that end, set by the prologue, stands unless the rule says otherwise.
TEST_F(OffZoneBTest, TheRulesOfEachKind) {
  // Intercepts of dumps depend on the dump and the zone before. DOZciRght from the neutral zone
  // moves the puck to RIGHTzone. An end-to-end dump from the end the side attacks becomes
  // ItceptNtrlZn in the neutral zone, while one from the other end goes to LEFTzone with flag N. A
  // misdirected pass takes one draw after a pass to either end and none after a dump, which gives
  // NoPuckMove. A penalty shot moves the puck zone to NEUTzone but keeps the R flag.
  const Case cases[] = {
      {"check, right", {"ODD", "PlyrTurn", 13, "DNZ", "na", "RIGHTzone", "RIGHTzone", "NonApp"}, P1234, {},
       {"CheckRght", "RIGHTzone", "R", "RghtPck", "NonApp", 4, {}, {}, "HomeChecks"}},
      {"check, left", {"ODD", "CompTurn", 13, "DNZ", "na", "LEFTzone", "LEFTzone", "NonApp"}, P1234, {},
       {"CheckLeft", "LEFTzone", "L", "LeftPck", "NonApp", 3, {}, {}, "VisitorChecks"}},
      {"intercept, right", {"ODD", "PlyrTurn", 20, "PSS", "PASSLft", "RIGHTzone", "NEUTzone", "NonApp"}, P1234, {},
       {"ItceptRight", "RIGHTzone", "R", "RghtPck", "NonApp", 15}},
      {"intercept, left", {"EVEN", "PlyrTurn", 20, "PSS", "PASSLft", "LEFTzone", "NEUTzone", "NonApp"}, P1234, {},
       {"ItceptLeft", "LEFTzone", "L", "LeftPck", "NonApp", 16}},
      {"intercept of a dump from the neutral zone", {"ODD", "PlyrTurn", 20, "DOZ", "DOZciRght", "NEUTzone", "NEUTzone", "NonApp"},
       P1234, {}, {"ItceptRight", "RIGHTzone", "R", "RghtPck", "NonApp", 15}},
      {"intercept of an end-to-end dump from the attacked end",
       {"ODD", "PlyrTurn", 20, "DOZ", "DOZTop10to0", "NEUTzone", "RIGHTzone", "NonApp"},
       P1234, {}, {"ItceptNtrlZn", "NEUTzone", "N", "PckNZ", "NonApp", 15}},
      {"intercept of an end-to-end dump from the other end",
       {"ODD", "CompTurn", 20, "DOZ", "DOZ0to10Btm", "NEUTzone", "RIGHTzone", "NonApp"},
       P1234, {}, {"ItceptLeft", "LEFTzone", "N", "PckNZ", "NonApp", 16}},
      {"misdirected pass after a pass to the right end", {"ODD", "PlyrTurn", 22, "PSS", "PASSRght", "RIGHTzone", "NEUTzone", "NonApp"},
       P1234, {{2, 3}},
       {"MPRghtBtm", "RIGHTzone", "R", "RghtPck", "NonApp", 17, {"ImgJoueur", 6240, 1920}, {"ShpePuckRight", 5440, 3360}}},
      {"misdirected pass after a pass to the left end", {"ODD", "PlyrTurn", 22, "PSS", "NzPSSBluLeft", "RIGHTzone", "NEUTzone", "NonApp"},
       P1234, {{2, 2}},
       {"MPLftTp", "LEFTzone", "R", "RghtPck", "NonApp", 17, {"ImgJoueur", 960, 40}, {"ShpePuckLeft", 120, 1200}}},
      {"misdirected pass after no pass", {"ODD", "CompTurn", 22, "PSS", "DOZciLeft", "LEFTzone", "NEUTzone", "NonApp"},
       P1234, {}, {"NoPuckMove", "LEFTzone", "L", "LeftPck", "NonApp", 17}},
      {"pass, right", {"ODD", "PlyrTurn", 27, "DNZ", "na", "RIGHTzone", "RIGHTzone", "NonApp"}, P1234, {},
       {"OZPSSRight", "RIGHTzone", "R", "RghtPck", "NonApp", 27, {"ImgJoueur", 5640, 2040}, {"ShpePuckRight", 5940, 3160},
        "", "TickClockPlay", "OZPSSRight"}},
      {"pass, left", {"EVEN", "PlyrTurn", 27, "DNZ", "na", "LEFTzone", "LEFTzone", "NonApp"}, P1234, {},
       {"OZPSSLeft", "LEFTzone", "L", "LeftPck", "NonApp", 26, {"ImgJoueur", 1800, 1200}, {"ShpePuckLeft", 1320, 2640},
        "", "TickClockPlay", "OZPSSLeft"}},
      {"penalty shot", {"EVEN", "CompTurn", 28, "DNZ", "na", "RIGHTzone", "RIGHTzone", "NonApp"}, P1234, {},
       {"NoPuckMove", "NEUTzone", "R", "PckNZ", "NonApp", 31, {}, {}, "VisitorShots"}},
      {"penalty card", {"ODD", "PlyrTurn", 33, "DNZ", "na", "RIGHTzone", "RIGHTzone", "NonApp"}, P1234, {},
       {"NoPuckMove", "RIGHTzone", "R", "PckNZ", "NonApp", 100, {}, {}, "-", "CallPenalty"}},
      {"recovery, right", {"ODD", "PlyrTurn", 37, "DNZ", "na", "RIGHTzone", "RIGHTzone", "NonApp"}, P1234, {},
       {"RcverZoneRght", "RIGHTzone", "R", "RghtPck", "NonApp", 32}},
      {"recovery, left", {"ODD", "CompTurn", 37, "DNZ", "na", "LEFTzone", "LEFTzone", "NonApp"}, P1234, {},
       {"RcverZoneLft", "LEFTzone", "L", "LeftPck", "NonApp", 33}},
      {"wrap-around, right", {"ODD", "PlyrTurn", 42, "SVE", "na", "RIGHTzone", "RIGHTzone", "NonApp"}, P1234, {},
       {"NoPuckMove", "RIGHTzone", "R", "RghtPck", "NonApp", 44, {"ImgJoueur", 6840, 1440}, {"ShpePuckRight", 7000, 2120},
        "HomeShots"}},
      {"wrap-around, left", {"ODD", "CompTurn", 42, "SVE", "na", "LEFTzone", "LEFTzone", "NonApp"}, P1234, {},
       {"NoPuckMove", "LEFTzone", "L", "LeftPck", "NonApp", 45, {"ImgJoueur", 120, 1440}, {"ShpePuckLeft", 840, 2120},
        "VisitorShots"}},
  };
  // The wrap-around rows also expect placements at the end the card side attacks and that side's
  // shot counter, HomeShots for side 1.
  for (const Case& c : cases) Run(c);
}

// The end-zone face-off: the end by the card it answers, the dot the whistle chose or a dot drawn at that
// end, placed. Side 1 answers side 2 under "ODD": side 1 attacks the right end, side 2 the left one.
TEST_F(OffZoneBTest, TheFaceOffRule) {
  struct Row {
    Case c;
    // Whether a stalling penalty is due before the call.
    bool stall;
  };
  // With (1 2 3 4), a draw of 1 or 2 gives a top dot and 3 or 4 a bottom one. After a save the dot
  // is drawn at the right end for side 1. A two-line pass keeps FOLeftBtm and moves the puck to
  // LEFTzone, and out of rink keeps its dot and that dot's zone, NEUTzone for NZBL. With a stall
  // due, the attacked end's flag is added: the TLP row ends with flags LR and RghtPck, and its
  // draw of 2 turns the kept FOLeftBtm into FOLeftTop.
  const Row rows[] = {
      {{"after a save, at the end it was made, top", {"ODD", "PlyrTurn", 17, "SVE", "na", "RIGHTzone", "RIGHTzone", "NonApp"},
        P1234, {{1, 4}},
        {"NoPuckMove", "RIGHTzone", "R", "RghtPck", "FORightTop", 11, {"ImgJoueur", 6060, 120}, {"ShpePuckRight", 6400, 1090}}},
       false},
      {{"after a save, bottom", {"ODD", "PlyrTurn", 17, "SVE", "na", "RIGHTzone", "RIGHTzone", "NonApp"}, P1234, {{3, 4}},
        {"NoPuckMove", "RIGHTzone", "R", "RghtPck", "FORightBtm", 11, {"ImgJoueur", 6060, 2040}, {"ShpePuckRight", 6360, 2880}}},
       false},
      {{"after a two-line pass, its dot at the end the other side attacks",
        {"ODD", "PlyrTurn", 17, "TLP", "na", "NEUTzone", "NEUTzone", "FOLeftBtm"},
        P1234, {},
        {"NoPuckMove", "LEFTzone", "L", "LeftPck", "FOLeftBtm", 11, {"ImgJoueur", 1040, 2040}, {"ShpePuckLeft", 1440, 3000}}},
       false},
      {{"after out of rink, the end the zone word names", {"ODD", "PlyrTurn", 17, "OOR", "na", "RIGHTzone", "RIGHTzone", "FORightTop"},
        P1234, {},
        {"NoPuckMove", "RIGHTzone", "R", "RghtPck", "FORightTop", 11, {"ImgJoueur", 6060, 120}, {"ShpePuckRight", 6400, 1090}}},
       false},
      // No end is named: the puck waits in the neutral zone, at the dot.
      {{"after out of rink to a neutral-zone dot", {"ODD", "CompTurn", 17, "OOR", "na", "NEUTzone", "LEFTzone", "NZBL"},
        P1234, {},
        {"NoPuckMove", "NEUTzone", "N", "PckNZ", "NZBL", 11, {"ImgJoueur", 2880, 2040}, {"ShpePuckMid", 3240, 3120}}},
       false},
      {{"after any other card, at the attacked end", {"ODD", "CompTurn", 17, "PSS", "na", "LEFTzone", "LEFTzone", "NonApp"},
        P1234, {{4, 4}},
        {"NoPuckMove", "LEFTzone", "L", "LeftPck", "FOLeftBtm", 11, {"ImgJoueur", 1040, 2040}, {"ShpePuckLeft", 1440, 3000}}},
       false},
      {{"a stalling penalty adds the attacked end, the left flag wins",
        {"ODD", "PlyrTurn", 17, "TLP", "na", "NEUTzone", "NEUTzone", "FOLeftBtm"},
        P1234, {{2, 4}},
        {"NoPuckMove", "LEFTzone", "LR", "RghtPck", "FOLeftTop", 11, {"ImgJoueur", 1040, 120}, {"ShpePuckLeft", 1400, 1090}}},
       true},
      {{"a stalling penalty after a save draws at the attacked end", {"ODD", "CompTurn", 17, "SVE", "na", "LEFTzone", "LEFTzone", "NonApp"},
        P1234, {{1, 4}},
        {"NoPuckMove", "LEFTzone", "L", "LeftPck", "FOLeftTop", 11, {"ImgJoueur", 1040, 120}, {"ShpePuckLeft", 1400, 1090}}},
       true},
  };
  for (const Row& r : rows) {
    Run(r.c, r.stall);
    // Every row counts as a face-off play, and a due stall is cleared by the handler.
    EXPECT_TRUE(rink.state.FaceOffPlay) << r.c.what;
    EXPECT_FALSE(rink.state.StallPenaltyDue) << r.c.what;
  }
}

// The out-of-rink answer, by the card that set the puck loose. Side 1 defends the left end under "ODD".
// Draws in order: the dot's two-way draw, a slap's resting height, then the skater's place.
TEST_F(OffZoneBTest, TheOutOfRinkAnswer) {
  struct Row {
    Case c;
    // Whether the slap was deflected; zoneBefore, from and the spot are what the state must hold
    // afterwards.
    bool deflected;
    const char* zoneBefore;  // after the play
    const char* from;        // OutOfRinkFrom
    int spotX, spotY;
  };
  // The skater spot is the draws plus a fixed corner: 840 and 120 at the left end, 5280 and 120 at
  // the right. So draws 100 and 200 give 940, 320, and 10 and 10 give 5290, 130. An undeflected
  // slap also sets the puck at 1320 plus the height draw (1 gives 1321, 840 gives 2160); a
  // deflected slap draws no height. Neutral-zone dumps and slaps send the face-off to the other
  // end, top for draws 1 and 2, bottom for 3 and 4.
  const Row rows[] = {
      {{"end-to-end dump from the left", {"ODD", "PlyrTurn", 26, "DOZ", "DOZ0to10tp", "NEUTzone", "LEFTzone", "NonApp"},
        P1234, {{1, 4}, {100, 1200}, {200, 2040}},
        {"OORLftFrDZ", "NEUTzone", "N", "OutRink", "NZBL", 23, {"ImgJoueur", 940, 320}}},
       false, "LEFTzone", "DOZ", 940, 320},
      {{"end-to-end dump from the left, top dot", {"ODD", "PlyrTurn", 26, "DOZ", "DOZ0to10Btm", "NEUTzone", "LEFTzone", "NonApp"},
        P1234, {{4, 4}, {1, 1200}, {1, 2040}},
        {"OORLftFrDZ", "NEUTzone", "N", "OutRink", "NZTL", 23, {"ImgJoueur", 841, 121}}},
       false, "LEFTzone", "DOZ", 841, 121},
      {{"end-to-end dump from the right", {"ODD", "CompTurn", 26, "DOZ", "DOZTop10to0", "NEUTzone", "RIGHTzone", "NonApp"},
        P1234, {{3, 4}, {1200, 1200}, {2040, 2040}},
        {"OORRghtFrDZ", "NEUTzone", "N", "OutRink", "NZTR", 56, {"ImgJoueur", 6480, 2160}}},
       false, "RIGHTzone", "DOZ", 6480, 2160},
      {{"end-to-end dump from the right, bottom dot", {"ODD", "CompTurn", 26, "DOZ", "DOZBtm10to0", "NEUTzone", "RIGHTzone", "NonApp"},
        P1234, {{2, 4}, {10, 1200}, {10, 2040}},
        {"OORRghtFrDZ", "NEUTzone", "N", "OutRink", "NZBR", 56, {"ImgJoueur", 5290, 130}}},
       false, "RIGHTzone", "DOZ", 5290, 130},
      {{"dump from the neutral zone", {"ODD", "PlyrTurn", 26, "DOZ", "DOZciRght", "RIGHTzone", "NEUTzone", "NonApp"},
        P1234, {{2, 4}, {500, 1200}, {600, 2040}},
        {"OORLft", "RIGHTzone", "R", "OutRink", "FOLeftTop", 23, {"ImgJoueur", 1340, 720}}},
       false, "NEUTzone", "DOZ", 1340, 720},
      {{"dump from the neutral zone, right", {"ODD", "CompTurn", 26, "DOZ", "DOZciLeft", "LEFTzone", "LEFTzone", "NonApp"},
        P1234, {{3, 4}, {500, 1200}, {600, 2040}},
        {"OORRght", "LEFTzone", "L", "OutRink", "FORightBtm", 56, {"ImgJoueur", 5780, 720}}},
       false, "NEUTzone", "DOZ", 5780, 720},
      {{"slap shot, not deflected", {"ODD", "CompTurn", 26, "SLP", "na", "LEFTzone", "LEFTzone", "NonApp"},
        P1234, {{4, 4}, {1, 840}, {300, 1200}, {400, 2040}},
        {"OORSlapRght", "LEFTzone", "L", "OutRink", "FORightBtm", 56, {"ImgJoueur", 5580, 520}, {"ShpePuckRight", 6000, 1321}}},
       false, "LEFTzone", "SLP", 5580, 520},
      {{"slap shot, not deflected, left", {"ODD", "PlyrTurn", 26, "SLP", "na", "RIGHTzone", "RIGHTzone", "NonApp"},
        P1234, {{1, 4}, {840, 840}, {300, 1200}, {400, 2040}},
        {"OORSlapLft", "RIGHTzone", "R", "OutRink", "FOLeftTop", 23, {"ImgJoueur", 1140, 520}, {"ShpePuckLeft", 1800, 2160}}},
       false, "RIGHTzone", "SLP", 1140, 520},
      {{"slap shot, deflected", {"ODD", "PlyrTurn", 26, "SLP", "na", "RIGHTzone", "RIGHTzone", "NonApp"},
        P1234, {{2, 4}, {300, 1200}, {400, 2040}},
        {"OORSlapLft", "RIGHTzone", "R", "OutRink", "FOLeftTop", 23, {"ImgJoueur", 1140, 520}}},
       true, "RIGHTzone", "SLP", 1140, 520},
      // Any other card leaves no dot: the face-off waits at the attacked end, on the puck's half.
      {{"any other card, puck on the top half", {"ODD", "PlyrTurn", 26, "DOZ", "PASSRght", "RIGHTzone", "NEUTzone", "NonApp"},
        P1234, {},
        {"NoPuckMove", "RIGHTzone", "R", "RghtPck", "FORightTop", 100, {"ImgJoueur", 6060, 120}, {"ShpePuckRight", 6400, 1090}}},
       false, "NEUTzone", "Finis", 0, 0},
  };
  for (const Row& r : rows) {
    // Enabled before each row, so the final expectation shows whether the handler stopped it.
    rink.TimerPukZoom1.setEnabled(true);
    Prepare(r.c.given, true);
    // Only the third slap row sets the deflected flag.
    rink.state.GameFlags[flag::DeflectedSlap] = r.deflected;
    ScriptPerm(r.c.perm);
    Script(r.c.draws);
    rink.zones.PlayOffZoneB();
    Check(r.c);
    // A neutral-zone dump leaves ZoneBefore at NEUTzone even where it was given as LEFTzone;
    // end-to-end dumps and slaps keep their end.
    EXPECT_EQ(word(rink.state.ZoneBefore), r.zoneBefore) << r.c.what;
    // OutOfRinkFrom records DOZ or SLP for those cards and Finis for any other.
    EXPECT_EQ(rink.state.OutOfRinkFrom, CardCodeOfKey(r.from)) << r.c.what;
    EXPECT_EQ(rink.state.SpotX, r.spotX) << r.c.what;
    EXPECT_EQ(rink.state.SpotY, r.spotY) << r.c.what;
    // Every row ends with no dump side and the skater image hidden.
    EXPECT_EQ(rink.state.DumpSide, TurnCode::na) << r.c.what;
    EXPECT_FALSE(rink.ImgJoueur.visible()) << r.c.what;
    // Only an undeflected slap turns the stage pause off.
    const bool slapAtRest = std::string(r.c.expect.play).starts_with("OORSlap") && !r.deflected;
    EXPECT_EQ(rink.TimerPukZoom1.enabled(), !slapAtRest) << r.c.what << ": a slap at rest stops the stage pause";
  }
}

// Any other card sent out at the attacked end: the dot on the half where that end's puck lay.
TEST_F(OffZoneBTest, AnOutOfRinkThatLeavesNoDotWaitsOnThePucksHalf) {
  // Under EVEN side 1 attacks the left end.
  Prepare({"EVEN", "PlyrTurn", 26, "CHK", "na", "LEFTzone", "LEFTzone", "NonApp"}, true);
  // The resting puck is moved to the lower half after Prepare and before the call, so the dot is
  // chosen from this spot. The top-half row in the out-of-rink table gives FORightTop without any
  // draw.
  MoveRestMarker(rink.ShpePuckLeft, 900, 2400, rink.state, rink);
  ScriptPerm(P1234);
  rink.zones.PlayOffZoneB();
  EXPECT_EQ(word(rink.state.FaceOffSpot), "FOLeftBtm");
  EXPECT_EQ(word(rink.state.PuckSide), "LeftPck");
  EXPECT_EQ(Flags(rink.state), "L");
  // The puck is then set on the FOLeftBtm dot, the same 1440, 3000 as in the face-off table.
  EXPECT_EQ(rink.ShpePuckLeft.left(), 1440);
  EXPECT_EQ(rink.ShpePuckLeft.top(), 3000);
  EXPECT_EQ(flow.ticks, 1);
  ExpectScriptSpent();
}

// Only the computer's wrap-around against the user holds the play for the stage pause.
TEST_F(OffZoneBTest, TheComputersWrapAroundStartsTheStagePause) {
  // Side to play, combat mode, and whether the pause is expected on.
  struct Row {
    const char* side;
    bool combat;
    bool pause;
  };
  // Only the computer's wrap-around outside combat mode is expected to leave the pause enabled.
  for (const Row& r : {Row{"CompTurn", false, true}, Row{"PlyrTurn", false, false}, Row{"CompTurn", true, false}}) {
    Prepare({"ODD", r.side, 42, "SVE", "na", "LEFTzone", "LEFTzone", "NonApp"}, true);
    // Disabled after Prepare, so an enabled timer can only come from the handler.
    rink.TimerPukZoom1.setEnabled(false);
    session().CombatMode = r.combat;
    ScriptPerm(P1234);
    rink.zones.PlayOffZoneB();
    EXPECT_EQ(rink.TimerPukZoom1.enabled(), r.pause) << r.side << " " << r.combat;
    // Every row ticks the clock once, pause or not.
    EXPECT_EQ(flow.ticks, 1);
  }
  // The last row left CombatMode true on the session, so it is put back to false.
  session().CombatMode = false;
}

// Codes with no answer rule here, among them 12, 16, 23, 24 and 41, which the neutral-zone handler
// does play.
TEST_F(OffZoneBTest, AKindWithoutARuleTicksTheClock) {
  for (CardCode kind : {11, 12, 14, 15, 16, 18, 19, 21, 23, 24, 25, 35, 36, 38, 39, 40, 41, 43, 114, 139}) {
    SCOPED_TRACE(kind);
    Prepare({"ODD", "PlyrTurn", kind, "DNZ", "na", "RIGHTzone", "RIGHTzone", "NonApp"}, true);
    ScriptPerm(P1234);
    rink.zones.PlayOffZoneB();
    // The zone and R flag set by the prologue stand, the puck side is PckNZ, and no placement is
    // expected.
    Check({"no rule", {}, P1234, {}, {"NoPuckMove", "RIGHTzone", "R", "PckNZ", "NonApp", 100, {}, {}, "-"}});
    // The call counts one play by side 1 in the offensive zone.
    EXPECT_EQ(rink.state.PlyrOZPlays, 1);
  }
}

}  // namespace
