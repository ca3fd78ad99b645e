#include <algorithm>
#include <map>

#include "rules/zone_play_fixture.h"

namespace {

using namespace zoneplay;

constexpr std::array<int, 4> P1234{1, 2, 3, 4};

struct ZoneKitRules : ZoneFixture {
  ZoneKit& kit = rink.zones.kit;

  // A handler's entry for a card, with this zone permutation.
  void Enter(Zone zone, const Given& given, const std::array<int, 4>& perm, bool answering = false) {
    Prepare(given, answering);
    ScriptPerm(perm);
    kit.ZonePrologue(zone);
  }
};

// Which end each side attacks and defends, and who is at home, as the handlers count checks and shots.
TEST_F(ZoneKitRules, EndsAndHomeSides) {
  struct Row {
    const char* layout;
    const char* side;
    End attacks;
  };
  for (const Row& r : {Row{"ODD", "PlyrTurn", End::Right}, Row{"ODD", "CompTurn", End::Left},
                       Row{"EVEN", "PlyrTurn", End::Left}, Row{"EVEN", "CompTurn", End::Right}}) {
    rink.state.SideLayout = Parse<SideLayoutWord>(r.layout);
    const TurnCode side = Parse<TurnCode>(r.side);
    EXPECT_EQ(kit.AttackingEnd(side), r.attacks) << r.layout << " " << r.side;
    EXPECT_NE(kit.DefendingEnd(side), r.attacks) << r.layout << " " << r.side;
  }

  struct Home {
    const char* home;
    HomeOrVisitor side1, side2;
  };
  for (const Home& r : {Home{"Nordiques", HomeOrVisitor::Home, HomeOrVisitor::Visitor},
                        Home{"Voyageurs", HomeOrVisitor::Visitor, HomeOrVisitor::Home},
                        Home{"Glaciers", HomeOrVisitor::Neither, HomeOrVisitor::Neither}}) {
    session().HomeTeamName = r.home;
    EXPECT_EQ(kit.IsHomeSide(TurnCode::PlyrTurn), r.side1) << r.home;
    EXPECT_EQ(kit.IsHomeSide(TurnCode::CompTurn), r.side2) << r.home;
  }
  session().HomeTeamName = "Glaciers";
  kit.AddCheck(TurnCode::PlyrTurn);
  kit.AddShot(TurnCode::CompTurn);
  EXPECT_EQ(rink.state.HomeChecks + rink.state.VisitorChecks + rink.state.HomeShots + rink.state.VisitorShots, 0);
}

// The prologue of every handler: the zone's counter of the card side, the zone's own flag, the emptied
// Next Options rows, no pose, and a deflected slap forgotten unless the card sends the puck out.
TEST_F(ZoneKitRules, ThePrologue) {
  struct Row {
    Zone zone;
    const char* layout;
    const char* side;
    const char* flags;
  };
  const Row rows[] = {
      {Zone::Defensive, "ODD", "PlyrTurn", "L"}, {Zone::Defensive, "ODD", "CompTurn", "R"},
      {Zone::Defensive, "EVEN", "PlyrTurn", "R"}, {Zone::Neutral, "ODD", "PlyrTurn", ""},
      {Zone::Neutral, "EVEN", "CompTurn", ""},   {Zone::Offensive, "ODD", "PlyrTurn", "R"},
      {Zone::Offensive, "ODD", "CompTurn", "L"}, {Zone::Offensive, "EVEN", "CompTurn", "R"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(r.layout) + " " + r.side);
    Prepare({r.layout, r.side, 27, "PSS", "na", "NEUTzone", "NEUTzone", "NonApp"}, false);
    MatchState& s = rink.state;
    s.PuckAtLeft = s.PuckAtRight = s.PuckInNZ = s.FaceOffPlay = s.PoseBlinking = true;
    s.PoseIndex = 31;
    rink.ImgRnkZNZ.setVisible(true);
    for (int i = 1; i <= 5; ++i) rink.LblOpsNxt1(i).setCaption("CHK");
    ScriptPerm({4, 2, 3, 1});
    kit.ZonePrologue(r.zone);
    EXPECT_EQ(Flags(s), r.flags);
    EXPECT_EQ(ZonePlays(r.zone), 1);
    EXPECT_EQ(s.PlyrDZPlays + s.CompDZPlays + s.PlyrNZPlays + s.CompNZPlays + s.PlyrOZPlays + s.CompOZPlays, 1);
    EXPECT_FALSE(s.FaceOffPlay);
    EXPECT_FALSE(s.PoseBlinking);
    EXPECT_EQ(s.PoseIndex, 100);
    EXPECT_FALSE(rink.ImgRnkZNZ.visible());
    for (int i = 1; i <= 5; ++i) {
      EXPECT_EQ(rink.LblOpsNxt1(i).caption(), "Hide");
      EXPECT_EQ(rink.ImgNxtOppz(i).picture(), library::OptionIcon(49));
    }
    EXPECT_EQ(kit.e(1), 4);
    EXPECT_EQ(kit.e(4), 1);
    ExpectScriptSpent();
  }

  struct Slap {
    const char* prev;
    CardCode kind;
    bool kept;
  };
  for (const Slap& r : {Slap{"SLP", 27, false}, Slap{"SLP", 26, true}, Slap{"WS", 27, true}}) {
    Prepare({"ODD", "PlyrTurn", r.kind, r.prev, "na", "RIGHTzone", "NEUTzone", "NonApp"}, true);
    rink.state.GameFlags[flag::DeflectedSlap] = true;
    ScriptPerm(P1234);
    kit.ZonePrologue(Zone::Offensive);
    EXPECT_EQ(rink.state.GameFlags[flag::DeflectedSlap], r.kept) << r.prev << " " << r.kind;
  }
}

// The zone permutation's draws over every permutation and draw: the two-way choice is an even chance,
// the four-way gives each outcome a quarter, and the three-way choice gives 20, 23 and 29 in 72 (so a
// rule taking outcome B on entries 1 and 2 and outcome A on entry 3 runs B 43 times in 72 and A 29).
TEST_F(ZoneKitRules, TheZoneDraws) {
  std::map<int, int> twoWay, fourWay, threeWay;
  std::array<int, 4> perm{1, 2, 3, 4};
  do {
    for (int d = 1; d <= 4; ++d) {
      Enter(Zone::Neutral, {"ODD", "PlyrTurn", 27, "PSS", "na", "NEUTzone", "NEUTzone", "NonApp"}, perm);
      h.scriptDraw(d, 4);
      ++twoWay[kit.FirstHalf() ? 1 : 2];
      h.scriptDraw(d, 4);
      ++fourWay[kit.FourWay()];
    }
    for (int v = 1; v <= 3; ++v) {
      Enter(Zone::Defensive, {"ODD", "PlyrTurn", 21, "WS", "na", "LEFTzone", "NEUTzone", "NonApp"}, perm);
      h.scriptDraw(v, 3);
      ++threeWay[kit.ThreeWay()];
    }
  } while (std::next_permutation(perm.begin(), perm.end()));
  EXPECT_EQ(twoWay, (std::map<int, int>{{1, 48}, {2, 48}}));
  EXPECT_EQ(fourWay, (std::map<int, int>{{1, 24}, {2, 24}, {3, 24}, {4, 24}}));
  EXPECT_EQ(threeWay, (std::map<int, int>{{1, 20}, {2, 23}, {3, 29}}));
  EXPECT_EQ(threeWay[1] + threeWay[2], 43);

  // The fold, step by step: a draw on e4 becomes e1 if it is 1, then e2 if it is 2, then e3 if it is 3.
  struct Fold {
    std::array<int, 4> perm;
    int v, entry;
  };
  const Fold folds[] = {
      {{2, 3, 4, 1}, 1, 3},  // 1 -> 2 -> 3 -> 4, which is e3
      {{2, 3, 4, 1}, 2, 1},  // not e4: 2 is e1
      {{3, 1, 2, 4}, 1, 2},  // e4 is never drawn
      {{4, 3, 1, 2}, 2, 3},  // 2 -> 3 -> 1
      {{4, 1, 3, 2}, 2, 2},  // 2 -> 1, which is e2
      {{2, 4, 3, 1}, 1, 2},  // 1 -> 2 -> 4, which is e2
      {{1, 4, 2, 3}, 2, 3},
      {{2, 4, 1, 3}, 1, 3},
  };
  for (const Fold& f : folds) {
    Enter(Zone::Defensive, {"ODD", "PlyrTurn", 21, "WS", "na", "LEFTzone", "NEUTzone", "NonApp"}, f.perm);
    h.scriptDraw(f.v, 3);
    EXPECT_EQ(kit.ThreeWay(), f.entry) << f.perm[0] << f.perm[1] << f.perm[2] << f.perm[3] << " v " << f.v;
  }
  ExpectScriptSpent();
}

// Where a face-off at each dot puts the skater and the puck's rest marker, and the dot's zone.
TEST_F(ZoneKitRules, TheFaceOffPlacements) {
  struct Row {
    const char* spot;
    double skaterLeft, skaterTop;
    const char* marker;
    double markerLeft, markerTop;
    const char* zone;
  };
  const Row rows[] = {
      {"NZCtrIce", 3540, 1200, "ShpePuckMid", 3900, 1800, "NEUTzone"},
      {"NZTL", 2880, 120, "ShpePuckMid", 3240, 1200, "NEUTzone"},
      {"NZBL", 2880, 2040, "ShpePuckMid", 3240, 3120, "NEUTzone"},
      {"NZTR", 4200, 120, "ShpePuckMid", 4560, 1200, "NEUTzone"},
      {"NZBR", 4200, 2040, "ShpePuckMid", 4560, 3120, "NEUTzone"},
      {"FOLeftTop", 1040, 120, "ShpePuckLeft", 1400, 1090, "LEFTzone"},
      {"FOLeftBtm", 1040, 2040, "ShpePuckLeft", 1440, 3000, "LEFTzone"},
      {"FORightTop", 6060, 120, "ShpePuckRight", 6400, 1090, "RIGHTzone"},
      {"FORightBtm", 6060, 2040, "ShpePuckRight", 6360, 2880, "RIGHTzone"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.spot);
    for (forms::Control* c : Sprites()) c->move(Untouched, Untouched);
    const FaceOffSpotCode spot = Parse<FaceOffSpotCode>(r.spot);
    kit.FaceOffPlacement(spot);
    EXPECT_EQ(rink.ImgJoueur.left(), r.skaterLeft);
    EXPECT_EQ(rink.ImgJoueur.top(), r.skaterTop);
    for (forms::Control* m : {Control("ShpePuckLeft"), Control("ShpePuckMid"), Control("ShpePuckRight")}) {
      const bool placed = m == Control(r.marker);
      EXPECT_EQ(m->left(), placed ? r.markerLeft : Untouched) << m->name();
      EXPECT_EQ(m->top(), placed ? r.markerTop : Untouched) << m->name();
    }
    EXPECT_EQ(word(FaceOffPlacementOf(spot)->zone), r.zone);
  }
  for (forms::Control* c : Sprites()) c->move(Untouched, Untouched);
  kit.FaceOffPlacement(FaceOffSpotCode::NonApp);
  for (forms::Control* c : Sprites()) EXPECT_EQ(c->left(), Untouched) << c->name();
}

// A stoppage that would leave the puck nowhere holds it for its face-off: at the end's dot on the half
// where that end's marker lies, or at centre ice, with its flag, marker and zone word.
TEST_F(ZoneKitRules, AStoppageHoldsThePuckForItsFaceOff) {
  struct Row {
    End end;
    double markerTop;
    const char* spot;
  };
  for (const Row& r : {Row{End::Left, 100, "FOLeftTop"}, Row{End::Left, 1739, "FOLeftTop"},
                       Row{End::Left, 1740, "FOLeftBtm"}, Row{End::Right, 3400, "FORightBtm"},
                       Row{End::Right, 800, "FORightTop"}}) {
    MoveRestMarker(r.end == End::Left ? rink.ShpePuckLeft : rink.ShpePuckRight, 500, r.markerTop, rink.state, rink);
    EXPECT_EQ(word(EndDotOnPuckHalf(r.end, rink.state)), r.spot) << r.markerTop;
  }

  struct Hold {
    const char* spot;
    const char* flags;
    const char* puckSide;
    const char* zone;
  };
  for (const Hold& r : {Hold{"NZCtrIce", "N", "PckNZ", "NEUTzone"}, Hold{"FOLeftBtm", "L", "LeftPck", "LEFTzone"},
                        Hold{"FORightTop", "R", "RghtPck", "RIGHTzone"}}) {
    Prepare({"ODD", "PlyrTurn", 26, "CHK", "na", "NEUTzone", "NEUTzone", "NonApp"}, true);
    rink.state.PuckSide = PuckSideWord::OutRink;
    HoldForFaceOff(Parse<FaceOffSpotCode>(r.spot), rink.state, rink);
    EXPECT_EQ(word(rink.state.FaceOffSpot), r.spot);
    EXPECT_EQ(Flags(rink.state), r.flags);
    EXPECT_EQ(word(rink.state.PuckSide), r.puckSide);
    EXPECT_EQ(word(rink.state.PuckZone), r.zone);
  }
}

// The groups of pass words by where the pass ended, and each group's number of misdirected variants.
TEST_F(ZoneKitRules, WhereAPassEnded) {
  struct Row {
    const char* lastPlay;
    int variants;
  };
  const Row rows[] = {
      {"OZPSSRight", 3},     {"RghtPSSRght", 3}, {"PASSRght", 3},       {"NzPSSBluRght", 3},
      {"NZRghtPssNZLft", 4}, {"NZPSSRght", 4},   {"NZLftPssNZRght", 4}, {"NZPSSLft", 4},
      {"OZPSSLeft", 2},      {"LeftPSSLeft", 2}, {"PASSLft", 2},        {"NzPSSBluLeft", 2},
      {"DOZ0to10tp", 0},     {"na", 0},          {"", 0},               {"PlyrTurn", 0},
  };
  for (const Row& r : rows) EXPECT_EQ(VariantsOf(PassEndOf(Parse<PlayCodeWord>(r.lastPlay))), r.variants) << r.lastPlay;
}

// A penalty shot ends the penalty being served outright: no more double clock steps, no more penalty
// signs. It moves no puck, and the next face-off is at centre ice.
TEST_F(ZoneKitRules, APenaltyShotEndsThePenalty) {
  for (Zone zone : {Zone::Neutral, Zone::Offensive}) {
    const bool answering = zone == Zone::Offensive;
    Enter(zone, {"ODD", "CompTurn", 28, "PSS", "na", "RIGHTzone", "NEUTzone", "NonApp"}, P1234, answering);
    MatchState& s = rink.state;
    s.PenaltyMode = PenaltyModeWord::Ptygive;
    s.PenaltyState = PenaltyStateWord::pyrPunis;
    s.PenaltyStage = 2;
    s.PenaltySignStep = 5;
    s.BlinkPhase = 3;
    rink.TimerPTY.setEnabled(true);
    rink.PicBxPUCK.setVisible(true);
    rink.ImgSpotzRink.setVisible(true);
    kit.PenaltyShot(true);

    EXPECT_EQ(word(s.PenaltyMode), "na");
    EXPECT_EQ(word(s.PenaltyState), "finiPuni");
    EXPECT_EQ(s.PenaltyStage, 0);
    EXPECT_EQ(s.PenaltySignStep, 0);
    EXPECT_EQ(s.BlinkPhase, 0);
    EXPECT_FALSE(rink.TimerPTY.enabled());
    EXPECT_TRUE(s.PenaltyShotFaceOff);
    EXPECT_EQ(word(s.PlayCode), "NoPuckMove");
    EXPECT_EQ(word(s.PuckZone), "NEUTzone");
    EXPECT_EQ(Flags(s), "L");
    EXPECT_EQ(s.PoseIndex, 31);
    EXPECT_EQ(s.Used.UsedPST, 1);
    EXPECT_EQ(s.ShotsTaken, 1);
    EXPECT_EQ(s.VisitorShots, 1);
    EXPECT_EQ(rink.LblIceAdv.caption(), "LANCER DE PÉNALITÉ");
    EXPECT_TRUE(rink.LblIceAdv.visible());
    EXPECT_EQ(rink.LblIceAdv.left(), 4000);
    EXPECT_EQ(rink.LblIceAdv.top(), 4840);
    EXPECT_TRUE(rink.ImgHiYlw.visible());
    EXPECT_EQ(rink.ImgHiYlw.picture(), library::Pose(31));
    EXPECT_EQ(rink.ImgHiYlw.left(), 5540);
    EXPECT_EQ(rink.ImgHiYlw.top(), 2500);
    EXPECT_TRUE(rink.imgCrdzRnk.visible());
    EXPECT_EQ(rink.imgCrdzRnk.left(), 4120);
    EXPECT_EQ(rink.imgCrdzRnk.top(), 2380);
    EXPECT_FALSE(rink.PicBxPUCK.visible());
    EXPECT_FALSE(rink.ImgSpotzRink.visible());
    EXPECT_EQ(flow.ticks, 1);
  }
  ExpectScriptSpent();
}

// The fallback of a kind without a rule changes nothing and ticks the clock, so the turn goes on.
TEST_F(ZoneKitRules, TheFallbackTicksTheClock) {
  Enter(Zone::Neutral, {"ODD", "PlyrTurn", 38, "PSS", "na", "NEUTzone", "NEUTzone", "NonApp"}, P1234);
  const MatchState before = rink.state;
  kit.NoRule();
  EXPECT_EQ(rink.state, before);
  EXPECT_EQ(flow.ticks, 1);
  ExpectScriptSpent();
}

}  // namespace
