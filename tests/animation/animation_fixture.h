#pragma once
// A rink after the set-up of an exercise, whose turn steps are recorded (the hub is not run), to show
// plays on in virtual time.
#include <algorithm>
#include <string>

#include "match/turn_fixture.h"

namespace animtest {

struct AnimationFixture : matchtest::TurnFixture {
  void SetUp() override {
    Prepare();
    RecordSteps(false);
    rink->TimerREFLRpx.setEnabled(false);
  }

  game::MatchState& s() { return rink->state; }

  // The play of a card of `side`, as the board update launches it.
  void Launch(game::PlayCodeWord code, game::TurnCode side = game::TurnCode::CompTurn,
              game::PuckPaceWord pace = game::PuckPaceWord::OldCard, game::CardCode kind = 27) {
    s().PlayCode = code;
    s().TurnSide = side;
    s().CardSide = side;
    s().TableKind = kind;
    s().CardsThisTurn = 1;
    s().PuckPaceTag = pace;
    s().GameFlags[game::flag::FirstFrame] = true;
    s().StageCount = 0;
    rink->animation.LancePuckMove();
  }

  int Count(const std::string& call) const {
    return static_cast<int>(std::count(steps->calls.begin(), steps->calls.end(), call));
  }
  bool Celebrating() const {
    return rink->state.ShowState == game::ShowStateWord::LanceCompte && rink->TimerToutUsage.enabled();
  }
};

}  // namespace animtest
