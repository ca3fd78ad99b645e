#pragma once
// A loaded rink whose turn flow, computer players and zone handlers are recording fakes, so that a rules
// step is seen by what it hands on to.
#include <functional>
#include <string>
#include <vector>

#include "computer/null_computer_players.h"
#include "match/null_turn_flow.h"
#include "rink/rink_fixture.h"
#include "rules/zone_rules.h"

namespace rulestest {

using Calls = std::vector<std::string>;

// The turn flow's steps the rules engine hands on to. The play clock marks the card resolved, as the real
// one does.
struct RecordingTurnFlow : game::NullTurnFlow {
  game::MatchState& state;
  Calls& calls;
  RecordingTurnFlow(game::MatchState& s, Calls& c) : state(s), calls(c) {}
  void TickClockPlay() override {
    state.CardResolved = true;
    calls.push_back("TickClockPlay");
  }
  void OpenTurnSide1() override { calls.push_back("OpenTurnSide1"); }
  void OpenTurnSide2() override { calls.push_back("OpenTurnSide2"); }
  void UpdateBoardAfterCard() override { calls.push_back("UpdateBoardAfterCard"); }
  void DispatchTurn() override { calls.push_back("DispatchTurn"); }
};

struct RecordingComputer : game::NullComputerPlayers {
  Calls& calls;
  explicit RecordingComputer(Calls& c) : calls(c) {}
  void CompFollowUp() override { calls.push_back("CompFollowUp"); }
};

// Zone handlers that record which one was chosen and then do what the test asks: nothing (a kind
// without a rule), or end the card as a rule does.
struct RecordingZones : game::ZoneRules {
  Calls& calls;
  std::function<void()> rule;
  RecordingZones(Calls& c) : calls(c) {}
  void Play(const char* name) {
    calls.push_back(name);
    if (rule) rule();
  }
  void PlayDefZoneC() override { Play("PlayDefZoneC"); }
  void PlayDefZoneB() override { Play("PlayDefZoneB"); }
  void PlayNtrZoneC() override { Play("PlayNtrZoneC"); }
  void PlayNtrZoneB() override { Play("PlayNtrZoneB"); }
  void PlayOffZoneC() override { Play("PlayOffZoneC"); }
  void PlayOffZoneB() override { Play("PlayOffZoneB"); }
  void ShotOutcomeA() override { Play("ShotOutcomeA"); }
  void ShotOutcomeB() override { Play("ShotOutcomeB"); }
};

struct RulesFixture : rinktest::RinkFixture {
  game::HockeyRXForm& rink = LoadRink();
  game::MatchState& state = rink.state;
  Calls calls;
  RecordingTurnFlow turnFlow{rink.state, calls};
  RecordingComputer computer{calls};
  RecordingZones zones{calls};

  RulesFixture() {
    rink.Form_Activate();
    rink.contracts.turnFlow = &turnFlow;
    rink.contracts.computer = &computer;
    rink.contracts.zones = &zones;
  }
};

}  // namespace rulestest
