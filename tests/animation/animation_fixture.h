#pragma once
// A rink after the set-up of an exercise, whose turn steps are recorded (the hub is not run), to show
// plays on in virtual time.
#include <algorithm>
#include <memory>
#include <string>

#include "match/turn_fixture.h"
#include "presentation/null_rink_presentation.h"

namespace animtest {

// A presentation that counts the goal celebrations it is asked for.
struct CountingShow : game::NullRinkPresentation {
  using NullRinkPresentation::NullRinkPresentation;
  int celebrations = 0;
  void CelebrateGoal() override { ++celebrations; }
};

struct AnimationFixture : matchtest::TurnFixture {
  std::unique_ptr<CountingShow> show;

  void SetUp() override {
    Prepare();
    RecordSteps(false);
    show = std::make_unique<CountingShow>(game::MatchContext{rink->state, *rink, rink->contracts});
    rink->contracts.presentation = show.get();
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
  // The goal celebration has been asked for, once.
  bool Celebrating() const {
    return rink->state.ShowState == game::ShowStateWord::LanceCompte && show->celebrations == 1;
  }
};

}  // namespace animtest
