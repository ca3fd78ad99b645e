#pragma once
// Table rows for the end zones' handlers: the situation before the card and the draws scripted for it,
// then what the rule writes (play, zone word, puck flags, face-off dot, pose, positions, counters) and
// what it hands on. The rows run on a loaded rink whose turn flow only counts the clock's ticks, whose
// rules engine records the penalty calls, and whose zone contract records the shot outcomes and runs the
// other handlers the card is handed to.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "board/turn_kit.h"
#include "match/null_turn_flow.h"
#include "rink/rink_fixture.h"
#include "rules/null_rules_engine.h"
#include "rules/zone_kit.h"
#include "rules/zone_rules.h"
#include "shared/card_table.h"
#include "shared/globals.h"
#include "shared/picture_library.h"

namespace zonetest {

using namespace game;

struct ClockSpy : game::NullTurnFlow {
  int ticks = 0;
  void TickClockPlay() override { ++ticks; }
};

struct RulesSpy : NullRulesEngine {
  std::vector<std::string>& calls;
  explicit RulesSpy(std::vector<std::string>& c) : calls(c) {}
  void CallPenalty() override { calls.push_back("CallPenalty"); }
};

struct ZonesSpy : ZoneRules {
  ZoneRules& real;
  std::vector<std::string>& calls;
  ZonesSpy(ZoneRules& r, std::vector<std::string>& c) : real(r), calls(c) {}
  void PlayDefZoneC() override {
    calls.push_back("PlayDefZoneC");
    real.PlayDefZoneC();
  }
  void PlayDefZoneB() override {
    calls.push_back("PlayDefZoneB");
    real.PlayDefZoneB();
  }
  void PlayNtrZoneC() override {
    calls.push_back("PlayNtrZoneC");
    real.PlayNtrZoneC();
  }
  void PlayNtrZoneB() override {
    calls.push_back("PlayNtrZoneB");
    real.PlayNtrZoneB();
  }
  void PlayOffZoneC() override {
    calls.push_back("PlayOffZoneC");
    real.PlayOffZoneC();
  }
  void PlayOffZoneB() override {
    calls.push_back("PlayOffZoneB");
    real.PlayOffZoneB();
  }
  // The outcomes are only recorded: these handlers hand the shot on and write nothing more.
  void ShotOutcomeA() override { calls.push_back("ShotOutcomeA"); }
  void ShotOutcomeB() override { calls.push_back("ShotOutcomeB"); }
};

enum class Handler { DefZoneC, DefZoneB, OffZoneC };

struct Scripted {
  int value, n;
};
struct At {
  double left = -1, top = -1;  // not checked when left is negative
};

struct Row {
  const char* what;
  // Before the card.
  const char* layout = "ODD";
  int side = 1;
  int kind = 0;
  const char* prev = "PSS";
  const char* lastPlay = "na";
  const char* zone = "";  // the zone word at entry; empty: the handler's own end
  const char* zoneBefore = "NEUTzone";
  const char* spotIn = "NonApp";
  int possession = 0;  // 0: the card side in a follow-up, the other side in an answer
  bool stall = false;
  bool deflected = false;       // the deflected-slap flag
  bool penaltyRunning = false;  // a penalty is being served
  const char* dumpSideIn = "Finis";
  double puckTop = 1500;        // the ends' rest markers
  std::array<int, 4> perm{1, 2, 3, 4};
  std::vector<Scripted> draws{};  // after the permutation
  // After it.
  const char* play = "NoPuckMove";
  const char* zoneAfter = nullptr;
  const char* puckSide = nullptr;
  const char* flags = nullptr;  // the set puck flags among "L", "N", "R"
  const char* spot = nullptr;
  int pose = -1;
  bool pictured = false;  // the skater shows the pose's picture
  At joueur{};
  char markerEnd = 0;  // 'L', 'M' or 'R'
  At marker{};
  const char* lastPlayAfter = nullptr;
  const char* outFrom = nullptr;
  const char* dumpSide = nullptr;
  const char* zoneBeforeAfter = nullptr;
  int spotX = -1, spotY = -1, stepY = -1;
  int deflectedAfter = -1;
  int zoom1 = -1;  // the stage pause is running
  int shots = -1;  // the card side's team's shots, and all shots
  int checks = -1;
  int zoneCount = 1;  // the card side's counter of the handler's zone
  int used = 1;       // the kind's counter; -1: not checked
  int ticks = 1;
  std::vector<std::string> handOns{};
};

inline std::string FlagsOf(const MatchState& s) {
  return std::string(s.PuckAtLeft ? "L" : "") + (s.PuckInNZ ? "N" : "") + (s.PuckAtRight ? "R" : "");
}

inline PuckZoneWord OwnEndZone(Handler handler, SideLayoutWord layout, int side) {
  const bool leftIsSide1s = layout == SideLayoutWord::ODD;  // side 1 defends the left end
  const bool defendsLeft = (side == 1) == leftIsSide1s;
  const bool wantLeft = handler == Handler::OffZoneC ? !defendsLeft : defendsLeft;
  return wantLeft ? PuckZoneWord::LEFTzone : PuckZoneWord::RIGHTzone;
}

struct ZoneTable : rinktest::RinkFixture {
  HockeyRXForm* rink = nullptr;
  ClockSpy clock;
  std::vector<std::string> calls;
  RulesSpy rulesSpy{calls};
  std::unique_ptr<ZonesSpy> zonesSpy;

  void SetUp() override {
    rink = &LoadRink();
    zonesSpy = std::make_unique<ZonesSpy>(rink->zones, calls);
    rink->contracts.turnFlow = &clock;
    rink->contracts.rules = &rulesSpy;
    rink->contracts.zones = zonesSpy.get();
    // Side 1 is the home team.
    session().PlayerTeamName = "Castors";
    session().ComputerTeamName = "Vorqs Jouteurs";
    session().HomeTeamName = "Castors";
    session().CombatMode = false;
  }

  void Play(Handler handler) {
    switch (handler) {
      case Handler::DefZoneC: rink->zones.PlayDefZoneC(); break;
      case Handler::DefZoneB: rink->zones.PlayDefZoneB(); break;
      case Handler::OffZoneC: rink->zones.PlayOffZoneC(); break;
    }
  }

  // The state as the card resolution leaves it for the handler.
  void Arrange(Handler handler, const Row& row) {
    MatchState& s = rink->state;
    s = MatchState{};
    s.SideLayout = *fromWord<SideLayoutWord>(row.layout);
    const TurnCode side = row.side == 1 ? TurnCode::PlyrTurn : TurnCode::CompTurn;
    const TurnCode other = row.side == 1 ? TurnCode::CompTurn : TurnCode::PlyrTurn;
    s.TurnSide = s.CardSide = s.WhosCard = side;
    const bool answering = handler == Handler::DefZoneB;
    s.PossessionSide = row.possession == 0 ? (answering ? other : side)
                                           : (row.possession == 1 ? TurnCode::PlyrTurn : TurnCode::CompTurn);
    s.TableKind = row.kind;
    s.PrevCardCode = CardCodeOfKey(row.prev);
    s.LastPlayCode = *fromWord<PlayCodeWord>(row.lastPlay);
    s.PuckZone = *row.zone ? *fromWord<PuckZoneWord>(row.zone) : OwnEndZone(handler, s.SideLayout, row.side);
    s.PuckSide = s.PuckZone == PuckZoneWord::LEFTzone    ? PuckSideWord::LeftPck
                 : s.PuckZone == PuckZoneWord::RIGHTzone ? PuckSideWord::RghtPck
                                                         : PuckSideWord::PckNZ;
    s.ZoneNow = s.PuckZone;
    s.ZoneBefore = *fromWord<PuckZoneWord>(row.zoneBefore);
    s.FaceOffSpot = *fromWord<FaceOffSpotCode>(row.spotIn);
    s.StallPenaltyDue = row.stall;
    s.GameFlags[flag::DeflectedSlap] = row.deflected;
    s.PlayCode = PlayCodeWord::NoPuckMove;
    s.OutOfRinkFrom = 0;
    s.DumpSide = fromWord<TurnCode>(row.dumpSideIn).value_or(TurnCode::na);
    s.PoseIndex = 57;  // the last play's pose, which the prologue puts away
    s.BurnSlot = 7;    // a burn under way, whose slot no rule may take for its draws
    if (row.penaltyRunning) {
      s.PenaltyMode = PenaltyModeWord::Ptygive;
      s.PenaltyState = PenaltyStateWord::pyrPunis;
      s.PenaltyStage = 2;
      s.PenaltySignStep = 3;
      rink->TimerPTY.setEnabled(true);
    }
    MoveRestMarker(rink->ShpePuckLeft, 1000, row.puckTop, s, *rink);
    MoveRestMarker(rink->ShpePuckRight, 6500, row.puckTop, s, *rink);
    rink->TimerPukZoom1.setEnabled(false);
    clock.ticks = 0;
    calls.clear();
  }

  void ScriptPerm(const std::array<int, 4>& perm) {
    for (int v : perm) h.scriptDraw(v, 4);
  }

  void Run(Handler handler, const Row& row) {
    Arrange(handler, row);
    ScriptPerm(row.perm);
    for (const Scripted& d : row.draws) h.scriptDraw(d.value, d.n);
    Play(handler);
    Check(handler, row);
  }

  forms::Shape& MarkerOf(char end) {
    return end == 'L' ? rink->ShpePuckLeft : end == 'R' ? rink->ShpePuckRight : rink->ShpePuckMid;
  }

  void Check(Handler handler, const Row& row) {
    SCOPED_TRACE(row.what);
    const MatchState& s = rink->state;
    EXPECT_FALSE(h.chance().pending()) << "every scripted draw was made";
    for (const std::string& m : h.chance().mismatches()) ADD_FAILURE() << m;
    h.chance().clear();

    EXPECT_EQ(word(s.PlayCode), std::string_view(row.play));
    if (row.zoneAfter) {
      EXPECT_EQ(word(s.PuckZone), std::string_view(row.zoneAfter));
    }
    if (row.puckSide) {
      EXPECT_EQ(word(s.PuckSide), std::string_view(row.puckSide));
    }
    if (row.flags) {
      EXPECT_EQ(FlagsOf(s), std::string_view(row.flags));
    }
    if (row.spot) {
      EXPECT_EQ(word(s.FaceOffSpot), std::string_view(row.spot));
    }
    if (row.pose >= 0) {
      EXPECT_EQ(s.PoseIndex, row.pose);
    }
    if (row.pictured) {
      EXPECT_EQ(rink->ImgJoueur.picture()->name, library::Pose(row.pose)->name);
    }
    if (row.joueur.left >= 0) {
      EXPECT_EQ(rink->ImgJoueur.left(), row.joueur.left);
      EXPECT_EQ(rink->ImgJoueur.top(), row.joueur.top);
    }
    if (row.markerEnd) {
      EXPECT_EQ(MarkerOf(row.markerEnd).left(), row.marker.left) << row.markerEnd;
      EXPECT_EQ(MarkerOf(row.markerEnd).top(), row.marker.top) << row.markerEnd;
    }
    if (row.lastPlayAfter) {
      EXPECT_EQ(word(s.LastPlayCode), std::string_view(row.lastPlayAfter));
    }
    if (row.outFrom) {
      EXPECT_EQ(s.OutOfRinkFrom, CardCodeOfKey(row.outFrom));
    }
    if (row.dumpSide) {
      EXPECT_EQ(s.DumpSide, fromWord<TurnCode>(row.dumpSide).value_or(TurnCode::na));
    }
    if (row.zoneBeforeAfter) {
      EXPECT_EQ(word(s.ZoneBefore), std::string_view(row.zoneBeforeAfter));
    }
    if (row.spotX >= 0) {
      EXPECT_EQ(s.SpotX, row.spotX);
    }
    if (row.spotY >= 0) {
      EXPECT_EQ(s.SpotY, row.spotY);
    }
    if (row.stepY >= 0) {
      EXPECT_EQ(s.StepY, row.stepY);
    }
    if (row.deflectedAfter >= 0) {
      EXPECT_EQ(s.GameFlags[flag::DeflectedSlap], row.deflectedAfter == 1);
    }
    if (row.zoom1 >= 0) {
      EXPECT_EQ(rink->TimerPukZoom1.enabled(), row.zoom1 == 1);
    }
    const bool home = row.side == 1;
    if (row.shots >= 0) {
      EXPECT_EQ(home ? s.HomeShots : s.VisitorShots, row.shots);
      EXPECT_EQ(home ? s.VisitorShots : s.HomeShots, 0);
      EXPECT_EQ(s.ShotsTaken, row.shots);
    }
    if (row.checks >= 0) {
      EXPECT_EQ(home ? s.HomeChecks : s.VisitorChecks, row.checks);
      EXPECT_EQ(home ? s.VisitorChecks : s.HomeChecks, 0);
    }
    if (row.penaltyRunning) {
      EXPECT_EQ(s.PenaltyState, PenaltyStateWord::finiPuni);
      EXPECT_EQ(s.PenaltyStage, 0);
      EXPECT_EQ(s.PenaltyMode, PenaltyModeWord::na);
      EXPECT_EQ(s.PenaltySignStep, 0);
      EXPECT_FALSE(rink->TimerPTY.enabled());
    }
    const bool offensive = handler == Handler::OffZoneC;
    const int zoneCount =
        home ? (offensive ? s.PlyrOZPlays : s.PlyrDZPlays) : (offensive ? s.CompOZPlays : s.CompDZPlays);
    EXPECT_EQ(zoneCount, row.zoneCount);
    if (row.used >= 0) {
      const int* used = UsedCounter(rink->state.Used, row.kind);
      EXPECT_EQ(used ? *used : 0, row.used);
    }
    EXPECT_EQ(s.BurnSlot, 7);
    EXPECT_EQ(clock.ticks, row.ticks);
    EXPECT_EQ(calls, row.handOns);
  }

  // Every order of the zone permutation with every value of the rule's first draw (1..n), the later draws
  // fixed: how often each outcome comes up.
  std::map<std::string, int> Tally(Handler handler, const Row& base, int n, const std::vector<Scripted>& later,
                                   const std::function<std::string()>& outcome) {
    std::map<std::string, int> counts;
    std::array<int, 4> perm{1, 2, 3, 4};
    do {
      for (int d = 1; d <= n; ++d) {
        Arrange(handler, base);
        ScriptPerm(perm);
        h.scriptDraw(d, n);
        for (const Scripted& s : later) h.scriptDraw(s.value, s.n);
        Play(handler);
        h.chance().clear();  // the later draws of the outcomes that make none
        ++counts[outcome()];
      }
    } while (std::next_permutation(perm.begin(), perm.end()));
    EXPECT_TRUE(h.chance().mismatches().empty());
    return counts;
  }

  std::string Outcome() const {
    return calls.empty() ? std::string(word(rink->state.PlayCode)) : calls.front();
  }
};

}  // namespace zonetest
