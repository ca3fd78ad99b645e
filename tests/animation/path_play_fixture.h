#pragma once
// A rink on which one path play is shown with scripted draws and its path mover ticked by hand, to follow
// the play's set-up, its steps and its arrival tick by tick.
#include <gtest/gtest.h>

#include <initializer_list>
#include <utility>

#include "animation/animation_fixture.h"
#include "shared/globals.h"

namespace animtest {

using Draws = std::initializer_list<std::pair<int, int>>;  // value, range, in the set-up's order

struct PathPlayFixture : AnimationFixture {
  void Script(Draws draws) {
    for (auto [value, range] : draws) h.scriptDraw(value, range);
  }

  // The launch's pacing draws: the play's variant as asked, frame intervals of 50 and 90 ms.
  void Pace(int variant = 1) {
    const bool slow = game::settings().NoviceSpeed;
    Script({{1, 5}, {1, 9}, {1, 5}, {variant, 2}, {1, 4}, {1, slow ? 4 : 3}, {1, slow ? 4 : 2}});
  }

  // Side 1's card of `kind` shows `code` with the set-up's draws; the path mover is then ticked by hand.
  void Show(game::PlayCodeWord code, game::CardCode kind, Draws draws, int variant = 1) {
    Pace(variant);
    Script(draws);
    Launch(code, game::TurnCode::PlyrTurn, game::PuckPaceWord::OldCard, kind);
    ExpectAllDrawn();
    EXPECT_TRUE(rink->TimerGdPck.enabled()) << "the path is launched";
    rink->TimerGdPck.setEnabled(false);
  }

  // The stage pause of the finished stage and the next stage's set-up, with its draws.
  void NextStage(Draws draws) {
    Script(draws);
    rink->animation.TimerPukZoom1_Timer();
    ExpectAllDrawn();
    EXPECT_TRUE(rink->TimerGdPck.enabled()) << "the path is launched again";
    rink->TimerGdPck.setEnabled(false);
  }

  // Every scripted draw was drawn, each from the range expected.
  void ExpectAllDrawn() {
    ExpectNoDrawMismatch();
    EXPECT_FALSE(h.chance().pending()) << "draws left over";
    h.chance().clear();
  }

  // Ticks the path mover until its stage pause starts; the tick that ended the path, 0 if none did.
  int TicksToArrival(int limit = 60) {
    for (int tick = 1; tick <= limit; ++tick) {
      rink->animation.TimerGdPck_Timer();
      if (rink->TimerPukZoom1.enabled()) return tick;
    }
    return 0;
  }

  void ExpectPath(int stepX, int stepY, game::PathDirWord dir) {
    EXPECT_EQ(s().StepX, stepX);
    EXPECT_EQ(s().StepY, stepY);
    EXPECT_EQ(s().PathDir, dir);
  }

  static void ExpectAt(const forms::Control& c, int left, int top) {
    EXPECT_EQ(c.left(), left) << c.name();
    EXPECT_EQ(c.top(), top) << c.name();
  }
};

}  // namespace animtest
