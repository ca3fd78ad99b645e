#pragma once
// A rules engine for the turn flow's tests, standing in the rink's contract table: it resolves a card
// without a rule (the clock ticks), lets the side to play answer with any kind but the face-off (a
// face-off only when one is due), scores with the scoring kinds or with a kind a test names, and records
// what it was asked.
#include <algorithm>
#include <string>
#include <vector>

#include "computer/computer_players.h"
#include "match/turn_flow.h"
#include "rink/hockey_rx_form.h"
#include "rules/rules_engine.h"
#include "shared/globals.h"

namespace matchtest {

struct FakeRules : game::RulesEngine {
  explicit FakeRules(game::HockeyRXForm& r) : rink(r) {}
  game::HockeyRXForm& rink;
  std::vector<std::string> calls;
  game::CardCode scoresWith = 0;  // this kind scores too, once
  bool openTurns = true;          // the options' builders open the turn, as the real ones do
  bool soundUpdatesBoard = true;  // the card's sound goes on to the board update, as the real one does

  game::MatchState& s() { return rink.state; }
  game::TurnFlow& flow() { return *rink.contracts.turnFlow; }

  static bool Stoppage(game::CardCode kind) {
    return kind == 14 || kind == 39 || kind == 19 || kind == 25 || kind == 26 || kind == 41 ||
           (kind >= 29 && kind <= 34);
  }

  void ResolvePlay() override {
    using namespace game;
    calls.push_back("ResolvePlay");
    auto& st = s();
    st.CardResolved = false;
    st.PlayCode = PlayCodeWord::NoPuckMove;
    st.NextOpsStep[1] = 0;
    if (st.PossessionSide == TurnCode::na) st.PossessionSide = st.TurnSide;
    const CardCode kind = st.TableKind;
    st.FaceOffStaged = kind == FaceOffCode;
    st.FaceOffSpot = kind == FaceOffCode ? FaceOffSpotCode::NZCtrIce : FaceOffSpotCode::NonApp;
    const bool right = (st.CardSide == TurnCode::PlyrTurn) == (st.SideLayout == SideLayoutWord::ODD);
    if (kind == 14 || kind == 39 || (scoresWith != 0 && kind == scoresWith)) {
      if (kind == scoresWith) {
        scoresWith = 0;
        st.TableKind = kind::SCRS;  // the shot went in: the play is a goal's
      }
      st.LastPlayCode = GoalMarkOf(st.TurnSide);
      st.PlayCode = right ? PlayCodeWord::ScresRght : PlayCodeWord::ScresLft;
      st.PuckZone = right ? PuckZoneWord::RIGHTzone : PuckZoneWord::LEFTzone;
    } else if (kind == FaceOffCode) {
      st.PuckZone = PuckZoneWord::NEUTzone;
      st.PuckSide = PuckSideWord::PckNZ;
    } else if (!Stoppage(kind)) {
      st.PlayCode = right ? PlayCodeWord::PASSRght : PlayCodeWord::PASSLft;
    }
    flow().TickClockPlay();
  }
  void FollowOutRink() override {
    calls.push_back("FollowOutRink");
    flow().TickClockPlay();
  }
  void BuildOptions(const char* name) {
    using namespace game;
    calls.push_back(name);
    auto& st = s();
    const bool faceOff = st.PossessionSide == TurnCode::na || Stoppage(st.TableKind);
    st.NextOptions.fill(FaceOffCode);
    if (!faceOff) {
      // The allowed kinds that the side to play holds come first; only ten entries count.
      const int first = st.TurnSide == TurnCode::CompTurn ? 8 : 0;
      auto holds = [&](CardCode code) {
        for (int n = 1; n <= 8; ++n)
          if (st.HandCodes[first + n] == code) return true;
        return false;
      };
      int i = 0;
      for (bool held : {true, false})
        for (CardCode code : options)
          if (i < 10 && holds(code) == held) st.NextOptions[++i] = code;
      for (int k = i + 1; k <= 16; ++k) st.NextOptions[k] = st.NextOptions[1];
    }
    st.NextOpsStep[1] = 1;
    if (!openTurns) return;
    if (st.TurnSide == TurnCode::PlyrTurn) flow().OpenTurnSide1();
    else if (st.TurnSide == TurnCode::CompTurn && session().CombatMode) flow().OpenTurnSide2();
    else if (st.TurnSide == TurnCode::CompTurn && st.CompDeciding) rink.contracts.computer->CompFollowUp();
  }
  // The kinds offered when no face-off is due.
  std::vector<game::CardCode> options{11, 12, 13, 16, 20, 23, 24, 27, 37, 38, 40, 43};

  void NextOpsFollowUp() override { BuildOptions("NextOpsFollowUp"); }
  void NextOpsAnswer() override { BuildOptions("NextOpsAnswer"); }
  void CallPenalty() override { calls.push_back("CallPenalty"); }
  void StallPenalty() override { calls.push_back("StallPenalty"); }
  void ServePenalty() override { calls.push_back("ServePenalty"); }
  // A burn hands the turn over as the rink's own rules do.
  void ResolveBurn() override {
    calls.push_back("ResolveBurn");
    rink.rules.ResolveBurn();
  }
  void PlayCardSound() override {
    calls.push_back("PlayCardSound");
    if (soundUpdatesBoard) flow().UpdateBoardAfterCard();
  }
  int count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
};

}  // namespace matchtest
