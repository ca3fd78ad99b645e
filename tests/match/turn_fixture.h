#pragma once
// A rink set up for an exercise, whose rules engine, computer players and (on demand) turn steps are fakes
// that record what the turn flow asks of them; the state is then set as a test row needs.
#include <memory>
#include <string>
#include <vector>

#include "computer/null_computer_players.h"
#include "match/fake_rules.h"
#include "rink/rink_fixture.h"
#include "support/forwarding_turn_flow.h"

namespace matchtest {

struct RecordingComputer : game::NullComputerPlayers {
  std::vector<std::string> calls;
  void CompTurnStart() override { calls.push_back("CompTurnStart"); }
  void CompDecide() override { calls.push_back("CompDecide"); }
  void CompFollowUp() override { calls.push_back("CompFollowUp"); }
  void CompChooseCard() override { calls.push_back("CompChooseCard"); }
};

// Records the turn openings, the computer's new cards and the hub's runs instead of running them.
struct RecordingTurnFlow : harness::ForwardingTurnFlow {
  using ForwardingTurnFlow::ForwardingTurnFlow;
  std::vector<std::string> calls;
  bool forwardHub = true;
  void OpenTurnSide1() override { calls.push_back("OpenTurnSide1"); }
  void OpenTurnSide2() override { calls.push_back("OpenTurnSide2"); }
  void PromptNewCardsSide1() override { calls.push_back("PromptNewCardsSide1"); }
  void PromptNewCardsSide2() override { calls.push_back("PromptNewCardsSide2"); }
  void GiveCompNewCards() override { calls.push_back("GiveCompNewCards"); }
  void ScoreGoal() override {
    calls.push_back("ScoreGoal");
    next.ScoreGoal();
  }
  void DispatchTurn() override {
    calls.push_back("DispatchTurn");
    if (forwardHub) next.DispatchTurn();
  }
};

struct TurnFixture : rinktest::RinkFixture {
  game::HockeyRXForm* rink = nullptr;
  std::unique_ptr<FakeRules> rules;
  RecordingComputer computer;
  std::unique_ptr<RecordingTurnFlow> steps;

  // A rink after the set-up of an exercise in a mode, with the players' names.
  void Prepare(game::MatchModeWord mode = game::MatchModeWord::none) {
    game::session().CombatMode = mode != game::MatchModeWord::none;
    game::session().MatchMode = mode;
    game::session().PlayerTeamName = "Les Pingouins";
    game::session().ComputerTeamName = "Vorqs Jouteurs";
    rink = &LoadRink();
    rink->match.IceAdvantage();
    rules = std::make_unique<FakeRules>(*rink);
    rules->openTurns = false;
    rink->contracts.rules = rules.get();
    rink->contracts.computer = &computer;
  }

  // The turn steps are recorded from now on; the hub runs or is recorded.
  RecordingTurnFlow& RecordSteps(bool forwardHub = true) {
    steps = std::make_unique<RecordingTurnFlow>(rink->match);
    steps->forwardHub = forwardHub;
    rink->contracts.turnFlow = steps.get();
    return *steps;
  }

  void ClearCalls() {
    rules->calls.clear();
    computer.calls.clear();
    if (steps) steps->calls.clear();
  }
  // Everything the fakes were asked, in one list: rules, computer, then the recorded turn steps.
  std::vector<std::string> AllCalls() const {
    std::vector<std::string> all = rules->calls;
    all.insert(all.end(), computer.calls.begin(), computer.calls.end());
    if (steps) all.insert(all.end(), steps->calls.begin(), steps->calls.end());
    return all;
  }
};

}  // namespace matchtest
