#pragma once
// A loaded rink whose zone handlers resolve one card at a time: the turn flow and the rules engine are
// spies that record how the play ended (the clock's tick or the penalty call), the chance is scripted
// (the zone permutation first, then the rule's draws), and each case states the match as the card finds
// it and the play state, rest markers and counters it must leave.
#include <gtest/gtest.h>

#include <array>
#include <initializer_list>
#include <string>
#include <vector>

#include "board/turn_kit.h"
#include "match/null_turn_flow.h"
#include "rink/rink_fixture.h"
#include "rules/null_rules_engine.h"
#include "rules/zone_kit.h"
#include "shared/card_table.h"
#include "shared/globals.h"
#include "shared/picture_library.h"

namespace zoneplay {

using namespace game;

struct FlowSpy : game::NullTurnFlow {
  int ticks = 0;
  void TickClockPlay() override { ++ticks; }
};

struct RulesSpy : NullRulesEngine {
  int penalties = 0;
  void CallPenalty() override { ++penalties; }
};

// Where a sprite is before the card: a rule that places nothing leaves it here.
inline constexpr double Untouched = 7;

struct Scripted {
  int value, n;
};

// The match as the card finds it. The side in possession is the card side for a follow-up and the other
// side for an answer (the fixture's choice).
struct Given {
  const char* layout;    // SideLayout
  const char* side;      // CardSide
  CardCode kind;         // TableKind
  const char* prev;      // PrevCardCode
  const char* lastPlay;  // LastPlayCode
  const char* zone;      // the zone word at entry
  const char* zoneBefore;
  const char* spot;  // FaceOffSpot at entry
};

struct Sprite {
  const char* control = nullptr;  // none: the sprites stay where they were
  double left = Untouched, top = Untouched;
};

// What the play leaves. Flags: "L" PuckAtLeft, "N" PuckInNZ, "R" PuckAtRight.
struct Expect {
  const char* play;
  const char* zone;
  const char* flags;
  const char* puckSide;
  const char* spot;
  int pose;
  Sprite skater{};  // ImgJoueur, showing the pose's picture when placed
  Sprite marker{};  // the rest marker the play places
  // What is counted: "" the kind's own counter; "-" nothing; or the kind's counter and one of
  // "HomeChecks", "VisitorChecks", "HomeShots", "VisitorShots" (a shot also counts in ShotsTaken).
  const char* tally = "";
  const char* ends = "TickClockPlay";  // or "CallPenalty"
  const char* kept = nullptr;          // LastPlayCode after the play, when the case says
};

struct Case {
  const char* what;
  Given given;
  std::array<int, 4> perm;
  std::vector<Scripted> draws;
  Expect expect;
};

inline TurnCode OtherSide(TurnCode side) {
  return side == TurnCode::PlyrTurn ? TurnCode::CompTurn : TurnCode::PlyrTurn;
}

template <class E>
E Parse(const char* w) {
  const auto value = fromWord<E>(w);
  EXPECT_TRUE(value.has_value()) << "no such word: " << w;
  return value.value_or(E{});
}

struct ZoneFixture : rinktest::RinkFixture {
  HockeyRXForm& rink = LoadRink();
  FlowSpy flow;
  RulesSpy rules;

  ZoneFixture() {
    rink.contracts.turnFlow = &flow;
    rink.contracts.rules = &rules;
    session().PlayerTeamName = "Nordiques";
    session().ComputerTeamName = "Voyageurs";
    session().HomeTeamName = "Nordiques";  // side 1 at home
    session().CombatMode = false;
  }

  // A fresh match state and sprites for the next card; the side in possession is the card side when
  // the card follows up, the other side when it answers.
  void Prepare(const Given& given, bool answering) {
    rink.state = MatchState{};
    MatchState& s = rink.state;
    s.SideLayout = Parse<SideLayoutWord>(given.layout);
    s.CardSide = s.TurnSide = s.WhosCard = Parse<TurnCode>(given.side);
    s.PossessionSide = answering ? OtherSide(s.CardSide) : s.CardSide;
    s.TableKind = given.kind;
    s.PrevCardCode = CardCodeOfKey(given.prev);
    s.LastPlayCode = Parse<PlayCodeWord>(given.lastPlay);
    s.PuckZone = Parse<PuckZoneWord>(given.zone);
    s.ZoneBefore = Parse<PuckZoneWord>(given.zoneBefore);
    s.FaceOffSpot = Parse<FaceOffSpotCode>(given.spot);
    s.PuckSide = PuckSideWord::PckNZ;
    rink.ImgJoueur.move(Untouched, Untouched);
    for (forms::Shape* m : {&rink.ShpePuckLeft, &rink.ShpePuckMid, &rink.ShpePuckRight})
      MoveRestMarker(*m, Untouched, Untouched, s, rink);
    rink.ImgJoueur.setPicture(nullptr);
    rink.ImgJoueur.setVisible(true);
    flow.ticks = rules.penalties = 0;
  }

  std::array<forms::Control*, 4> Sprites() {
    return {&rink.ImgJoueur, &rink.ShpePuckLeft, &rink.ShpePuckMid, &rink.ShpePuckRight};
  }

  void ScriptPerm(const std::array<int, 4>& perm) {
    for (int v : perm) h.scriptDraw(v, 4);
  }
  void Script(const std::vector<Scripted>& draws) {
    for (const Scripted& d : draws) h.scriptDraw(d.value, d.n);
  }

  int& ZonePlays(Zone zone) {
    MatchState& s = rink.state;
    const bool side1 = s.CardSide == TurnCode::PlyrTurn;
    switch (zone) {
      case Zone::Defensive: return side1 ? s.PlyrDZPlays : s.CompDZPlays;
      case Zone::Neutral: return side1 ? s.PlyrNZPlays : s.CompNZPlays;
      case Zone::Offensive: return side1 ? s.PlyrOZPlays : s.CompOZPlays;
    }
    return s.PlyrNZPlays;
  }

  static int UsedTotal(const UsedKinds& u) {
    return u.UsedBS + u.UsedBRK + u.UsedCHK + u.UsedDS + u.UsedDNZ + u.UsedDOZ + u.UsedFO + u.UsedHP + u.UsedICG +
           u.UsedITCP + u.UsedMN + u.UsedMP + u.UsedNZ + u.UsedOZ + u.UsedOS + u.UsedOOR + u.UsedPSS + u.UsedPST +
           u.UsedPTY + u.UsedRBD + u.UsedRCVR + u.UsedSVE + u.UsedSCRS + u.UsedSLP + u.UsedTLP + u.UsedWA + u.UsedWS;
  }

  static std::string Flags(const MatchState& s) {
    std::string f;
    if (s.PuckAtLeft) f += 'L';
    if (s.PuckInNZ) f += 'N';
    if (s.PuckAtRight) f += 'R';
    return f;
  }

  forms::Control* Control(const char* name) {
    const std::string n = name;
    if (n == "ImgJoueur") return &rink.ImgJoueur;
    if (n == "ShpePuckLeft") return &rink.ShpePuckLeft;
    if (n == "ShpePuckMid") return &rink.ShpePuckMid;
    if (n == "ShpePuckRight") return &rink.ShpePuckRight;
    ADD_FAILURE() << "no sprite " << n;
    return &rink.ImgJoueur;
  }

  // The play-state words, the pose, where the skater and the rest markers now stand, and that every
  // scripted draw was taken from the range the case expects.
  void Check(const Case& c) {
    SCOPED_TRACE(c.what);
    const MatchState& s = rink.state;
    const Expect& x = c.expect;
    EXPECT_EQ(word(s.PlayCode), x.play);
    EXPECT_EQ(word(s.PuckZone), x.zone);
    EXPECT_EQ(Flags(s), x.flags);
    EXPECT_EQ(word(s.PuckSide), x.puckSide);
    EXPECT_EQ(word(s.FaceOffSpot), x.spot);
    EXPECT_EQ(s.PoseIndex, x.pose);
    if (x.skater.control) {
      EXPECT_EQ(rink.ImgJoueur.left(), x.skater.left);
      EXPECT_EQ(rink.ImgJoueur.top(), x.skater.top);
      EXPECT_EQ(rink.ImgJoueur.picture(), library::Pose(x.pose));
    } else {
      EXPECT_EQ(rink.ImgJoueur.left(), Untouched);
      EXPECT_EQ(rink.ImgJoueur.top(), Untouched);
    }
    for (forms::Control* m : {Control("ShpePuckLeft"), Control("ShpePuckMid"), Control("ShpePuckRight")}) {
      const bool placed = x.marker.control && Control(x.marker.control) == m;
      EXPECT_EQ(m->left(), placed ? x.marker.left : Untouched) << m->name();
      EXPECT_EQ(m->top(), placed ? x.marker.top : Untouched) << m->name();
    }
    ExpectCounted(x.tally);
    EXPECT_EQ(flow.ticks, std::string(x.ends) == "TickClockPlay" ? 1 : 0);
    EXPECT_EQ(rules.penalties, std::string(x.ends) == "CallPenalty" ? 1 : 0);
    if (x.kept) {
      EXPECT_EQ(word(s.LastPlayCode), x.kept);
    }
    ExpectScriptSpent();
  }

  void ExpectCounted(const std::string& tally) {
    const MatchState& s = rink.state;
    if (tally == "-") {
      EXPECT_EQ(UsedTotal(s.Used), 0);
    } else {
      EXPECT_EQ(UsedTotal(s.Used), 1);
      const int* used = UsedCounter(rink.state.Used, s.TableKind);
      EXPECT_TRUE(used && *used == 1) << "the kind's own counter";
    }
    EXPECT_EQ(s.HomeChecks, tally == "HomeChecks" ? 1 : 0);
    EXPECT_EQ(s.VisitorChecks, tally == "VisitorChecks" ? 1 : 0);
    EXPECT_EQ(s.HomeShots, tally == "HomeShots" ? 1 : 0);
    EXPECT_EQ(s.VisitorShots, tally == "VisitorShots" ? 1 : 0);
    EXPECT_EQ(s.ShotsTaken, tally.ends_with("Shots") ? 1 : 0);
  }

  void ExpectScriptSpent() {
    EXPECT_FALSE(h.chance().pending()) << "a scripted draw was not taken";
    const auto& mismatches = h.chance().mismatches();
    for (; mismatchesSeen < mismatches.size(); ++mismatchesSeen) ADD_FAILURE() << mismatches[mismatchesSeen];
    h.chance().clear();
  }
  std::size_t mismatchesSeen = 0;
};

}  // namespace zoneplay
