#include <gtest/gtest.h>

#include "presentation/null_rink_presentation.h"
#include "rink/rink_fixture.h"
#include "support/forwarding_turn_flow.h"

namespace {

using namespace game;
using namespace rinktest;

// A light show that only does what the deal needs of it: offer the shuffle button, shuffle a refused deck
// again, and end the line-up at once. It records what it was asked.
struct FakeShow : NullRinkPresentation {
  HockeyRXForm& rink;
  int rounds = 0, lineUps = 0;
  explicit FakeShow(HockeyRXForm& r) : NullRinkPresentation({r.state, r, r.contracts}), rink(r) {}
  void NextShowRound() override {
    ++rounds;
    if (rink.LblPeriodOver.caption() == PlayersNotReady) rink.cards.ShuffleDeck();
    else if (!rink.state.ShuffleDone) rink.LblShuffle.setVisible(true);
  }
  void SkateLineUp() override {
    ++lineUps;
    rink.state.GameFlags[flag::LineUpPending] = false;
    rink.TimerRechaud.setEnabled(false);
  }
};

using Contracts = RinkFixture;

TEST_F(Contracts, ADealRunsThroughAFakeLightShow) {
  auto& rink = LoadRink();
  FakeShow show(rink);
  rink.contracts.presentation = &show;
  harness::CountingTurnFlow hub(rink.match);
  rink.contracts.turnFlow = &hub;
  // The light show's round timer is the rink's own event: here it asks the fake for its rounds.
  rink.TimerToutUsage.onTimer = [&show] { show.NextShowRound(); };

  rink.match.IceAdvantage();
  ASSERT_TRUE(h.runUntil([&] { return rink.LblShuffle.visible(); }, 5000));
  ScriptDeck(NoFaceOffDealt(), 1);
  for (int k = 1; k <= 22; ++k) h.scriptDraw(k, 22);
  ScriptDeck(IdentityDeck(), 14);
  h.click("HockeyRXForm", "LblShuffle");
  ASSERT_TRUE(h.runUntil([&] { return rink.lblPlayerDeal.visible(); }, 10000)) << "the fake shuffled again";
  h.click("HockeyRXForm", "lblPlayerDeal");
  ASSERT_TRUE(h.runUntil([&] { return hub.Dispatches == 1; }, 60000));
  EXPECT_EQ(rink.state.CardsDrawn, 32);
  h.advance(3000);
  EXPECT_GE(show.rounds, 2);
  EXPECT_EQ(show.lineUps, 1) << "the worker timer asked the fake for the opening line-up";
  ExpectNoDrawMismatch();
}

// The match state is a value: a step is checked by the fields it changes and nothing else.
TEST_F(Contracts, TheStateBeforeAndAfterAStep) {
  auto& rink = LoadRink();
  rink.match.IceAdvantage();
  rink.TimerToutUsage.setEnabled(false);  // the light show rests: only the deck's message timer runs
  ScriptDeck(IdentityDeck(), 14);
  rink.cards.ShuffleDeck();

  const MatchState before = rink.state;
  rink.cards.Lbl5ChoixLineup_Click(6);  // against the computer the sixth line toggles nothing
  EXPECT_EQ(rink.state, before);

  rink.state.MessageMark = MessageMarkWord::noFade;
  MatchState expected = rink.state;
  h.advance(3000);  // the accepted deck's message timer: the players are on the ice
  expected.MessageMark = MessageMarkWord::none;
  expected.DiscardDone = false;
  EXPECT_EQ(rink.state, expected);
  EXPECT_TRUE(rink.lblPlayerDeal.visible());
}

}  // namespace
