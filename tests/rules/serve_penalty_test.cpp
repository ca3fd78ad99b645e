/*
 * Tests serving a penalty. ServingPause maps a range-8 draw and the speed setting to a pause
 * length. ServePenalty runs by stage: stages 1 and 2 show a red centred message, play a box sound
 * and pause through TimerRechaud while the punished side loses its turn. Stage 3 clears the
 * penalty state and hides its pictures, then either hands the turn on, lines up for a face-off, or
 * brings on the linesman. Stage 0 only redraws the penalty. The Serving fixture starts with the
 * computer's team punished on its own turn.
 */
#include "rules/serve_penalty.h"

#include <gtest/gtest.h>

#include "rules/rules_fixture.h"

namespace {

using namespace game;
using namespace rulestest;

using P = PenaltyStateWord;

// Draws pair up: 1-2, 3-4, 5-6 and 7-8 give the same pause. At novice speed the pause grows with
// the pair. At normal speed draws 7 and 8 give the shortest pause, 3400.
TEST(ServingPenalty, ThePauseOfALostTurn) {
  struct Row {
    int draw, novice, normal;
  };
  const Row rows[] = {{1, 3500, 3000}, {2, 3500, 3000}, {3, 4000, 3800}, {4, 4000, 3800},
                      {5, 4500, 4000}, {6, 4500, 4000}, {7, 5000, 3400}, {8, 5000, 3400}};
  for (const Row& r : rows) {
    EXPECT_EQ(ServingPause(r.draw, true), r.novice) << r.draw;
    EXPECT_EQ(ServingPause(r.draw, false), r.normal) << r.draw;
  }
}

struct Serving : RulesFixture {
  Serving() {
    session().PlayerTeamName = "Les Pingouins";
    session().ComputerTeamName = "Vorqs Jouteurs";
    state.PenaltyMode = PenaltyModeWord::Ptygive;
    state.PenaltyState = P::comPunis;
    state.TurnSide = TurnCode::CompTurn;
    state.TableKind = kind::PTYRGH;
    state.CardsThisTurn = 2;
    state.PenaltyTeamTag = PenaltyTeamWord::ComTeamPTY;
    rink.TimerPTY.setEnabled(true);
  }
  // Sets the stage and scripts one range-8 pause draw when one is given (0 scripts none). It
  // clears the calls, runs the step and checks that the scripted draws matched.
  void Serve(int stage, int pauseDraw = 0) {
    state.PenaltyStage = stage;
    if (pauseDraw) h.scriptDraw(pauseDraw, 8);
    calls.clear();
    rink.rules.ServePenalty();
    ExpectNoDrawMismatch();
  }
};

TEST_F(Serving, TheFirstTwoTurnsAreLostAndTheThirdEndsThePenalty) {
  struct Stage {
    int stage;
    const char* message;
    const char* sound;
  };
  const Stage stages[] = {{1, " une PÉNALITÉ  est attribuée à Vorqs Jouteurs", "PokPTYBox1"},
                          {2, " la BOÎTE à PÉNALITÉS retiens un joueur de Vorqs Jouteurs", "PokPTYBox2"}};
  for (const Stage& st : stages) {
    // Turned off first, so the enabled check shows that each stage started it again.
    rink.TimerRechaud.setEnabled(false);
    Serve(st.stage, 7);
    EXPECT_EQ(rink.LblPeriodOver.caption(), st.message);
    EXPECT_TRUE(rink.LblPeriodOver.visible());
    EXPECT_EQ(rink.LblPeriodOver.foreColor(), forms::colors::Red);
    // The message is centred on half of 7995.
    EXPECT_EQ(rink.LblPeriodOver.left(), 7995 / 2.0 - rink.LblPeriodOver.width() / 2);
    EXPECT_EQ(state.MessageMark, MessageMarkWord::noFade);
    EXPECT_EQ(h.sounds().back(), st.sound);
    EXPECT_EQ(rink.TimerRechaud.interval(), 3400) << "draw 7 at normal speed";
    EXPECT_TRUE(rink.TimerRechaud.enabled());
    // The turn's card count is reset, since the punished side's turn is lost.
    EXPECT_EQ(state.CardsThisTurn, 0);
    EXPECT_TRUE(rink.ImgJoueurREF.visible() && rink.ShapePty.visible() && rink.ImgNmePty.visible());
    EXPECT_TRUE(rink.LblPenalized.visible() && rink.ImgPtyNoGo.visible());
    EXPECT_TRUE(calls.empty()) << "the worker timer passes the turn";
  }

  // The third: the penalty ends and the punished side gets its turn; the next call starts at step 4.
  state.NextOptions.fill(13);
  Serve(3);
  EXPECT_EQ(state.PenaltyState, P::finiPuni);
  EXPECT_EQ(state.PenaltyMode, PenaltyModeWord::na);
  EXPECT_EQ(state.PenaltyStage, 0);
  EXPECT_EQ(state.PenaltySignStep, 4);
  EXPECT_EQ(state.PenaltyTeamTag, PenaltyTeamWord::none);
  EXPECT_FALSE(rink.TimerPTY.enabled());
  // Every penalty picture and label is hidden once the penalty ends.
  for (const forms::Control* c : {static_cast<forms::Control*>(&rink.LblPenalized),
                                  static_cast<forms::Control*>(&rink.ImgPtyNoGo), static_cast<forms::Control*>(&rink.ImgJoueurREF),
                                  static_cast<forms::Control*>(&rink.ShapePty), static_cast<forms::Control*>(&rink.ImgNmePty),
                                  static_cast<forms::Control*>(&rink.LblPtyNmeWho)})
    EXPECT_FALSE(c->visible()) << c->name();
  EXPECT_EQ(calls, (Calls{"DispatchTurn"}));
}

// A penalty that ends while only a face-off may follow: the skaters line up at the face-off's dot, or the
// linesman comes on when no dot is set.
TEST_F(Serving, ThePenaltyEndsWithTheFaceOff) {
  settings().NoviceSpeed = true;
  // Only a face-off may follow and a dot is set, so the sign step restarts at 0 and a line-up to
  // that dot is pending.
  state.NextOptions.fill(FaceOffCode);
  state.FaceOffSpot = FaceOffSpotCode::NZTL;
  Serve(3);
  EXPECT_EQ(state.PenaltySignStep, 0);
  EXPECT_EQ(state.FaceOffSearch, FaceOffSearchWord::FindFO);
  EXPECT_TRUE(state.GameFlags[flag::LineUpPending]);
  EXPECT_TRUE(rink.TimerRechaud.enabled());
  EXPECT_FALSE(rink.ImgREFLR.visible());

  // Now the player's side is punished and there is no dot. The linesman comes on with his timer,
  // there is no line-up, and the turn is still handed on.
  state.PenaltyState = P::pyrPunis;
  state.PenaltyMode = PenaltyModeWord::Ptytake;
  state.GameFlags[flag::LineUpPending] = false;
  state.FaceOffSearch = FaceOffSearchWord::none;
  state.FaceOffSpot = FaceOffSpotCode::NonApp;
  Serve(3);
  EXPECT_FALSE(state.GameFlags[flag::LineUpPending]);
  EXPECT_TRUE(rink.ImgREFLR.visible());
  EXPECT_TRUE(rink.TimerREFLRpx.enabled());
  EXPECT_EQ(calls, (Calls{"DispatchTurn"}));

  // Tall enough to reach the rink's message band, he waits off the ice while a message covers the rink;
  // his ticks bring him on once it is gone.
  for (forms::Label* message : {&rink.LblPeriodOver, &rink.LblIceAdv}) {
    // Reset for each message, so the timer check below is made for each label on its own.
    rink.ImgREFLR.setVisible(false);
    rink.TimerREFLRpx.setEnabled(false);
    message->setVisible(true);
    state.PenaltyState = P::pyrPunis;
    state.PenaltyMode = PenaltyModeWord::Ptytake;
    Serve(3);
    EXPECT_TRUE(rink.TimerREFLRpx.enabled()) << message->name();
    EXPECT_FALSE(rink.ImgREFLR.visible()) << message->name();
    message->setVisible(false);
  }
}

// Called at stage 0 (the computer's choice on a punished side 2 before the hub raised the stage), the step
// only shows the penalty again.
TEST_F(Serving, StageZeroOnlyShowsThePenaltyAgain) {
  // A stalling penalty with the skater's picture up, used to show that stage 0 swaps the picture
  // for the penalty display.
  state.StallPenaltyDue = true;
  rink.ImgJoueur.setVisible(true);
  Serve(0);
  EXPECT_TRUE(rink.ImgJoueurREF.visible() && rink.ShapePty.visible() && rink.LblPtyWhat.visible());
  EXPECT_FALSE(rink.ImgNmePty.visible()) << "a stalling penalty shows its infraction as text";
  EXPECT_FALSE(rink.ImgJoueur.visible());
  EXPECT_TRUE(rink.LblPenalized.visible());
  // No pause, no message, no change of penalty state and nothing handed on: stage 0 only redraws.
  EXPECT_FALSE(rink.TimerRechaud.enabled());
  EXPECT_FALSE(rink.LblPeriodOver.visible());
  EXPECT_EQ(state.PenaltyState, P::comPunis);
  EXPECT_TRUE(calls.empty());
}

}  // namespace
