// Turn ends and the two-sided drivers: the end-of-turn sounds, the computer's new cards before its turn,
// the hand-over timer of the two-sided board and the relay of side 2 played by the computer.
#include <gtest/gtest.h>

#include <algorithm>

#include "match/turn_fixture.h"
#include "services/form2.h"
#include "services/launcher.h"

namespace {

using namespace game;
using matchtest::TurnFixture;

// Records the hub, the burn's clock tick and the driver's step, forwarding the hub when asked.
struct Watched : harness::ForwardingTurnFlow {
  using ForwardingTurnFlow::ForwardingTurnFlow;
  std::vector<std::string> calls;
  bool forwardHub = false;
  void DispatchTurn() override {
    calls.push_back("DispatchTurn");
    if (forwardHub) next.DispatchTurn();
  }
  void TickClockDiscard() override { calls.push_back("TickClockDiscard"); }
  void PromptNewCardsSide1() override { calls.push_back("PromptNewCardsSide1"); }
  void Jeu2PGvsComp() override {
    calls.push_back("Jeu2PGvsComp");
    next.Jeu2PGvsComp();
  }
  int count(const std::string& call) const { return static_cast<int>(std::count(calls.begin(), calls.end(), call)); }
};

struct TurnEnds : TurnFixture {
  std::unique_ptr<Watched> flow;
  MatchState& s() { return rink->state; }

  void Start(MatchModeWord mode, TurnCode turn, int cardsDown) {
    Prepare(mode);
    flow = std::make_unique<Watched>(rink->match);
    rink->contracts.turnFlow = flow.get();
    s().TurnSide = turn;
    s().CardsThisTurn = cardsDown;
    s().PlayCode = PlayCodeWord::NoPuckMove;
    s().FaceOffStaged = false;
    s().CardsToRefill = 0;
  }
};

TEST_F(TurnEnds, TheEndOfTurnSoundTellsHowManyCardsWerePlayed) {
  struct Case {
    int cards;
    int draw;  // 1..4, 0: no draw
    const char* sound;
  };
  const Case cases[] = {{1, 0, "PokEndT1"}, {2, 1, "PokEndT2"},   {2, 2, "PokEndT2"},
                        {3, 3, "PokEndT3oh"}, {3, 4, "PokEndT3oh"}, {2, 4, "PokEndT3oh"}};
  for (const Case& c : cases) {
    Start(MatchModeWord::none, TurnCode::PlyrTurn, c.cards);
    if (c.draw) h.scriptDraw(c.draw, 4);
    rink->match.EndPlyrTurn();
    EXPECT_EQ(h.sounds().back(), c.sound) << c.cards << " cards, draw " << c.draw;
    ExpectNoDrawMismatch();
  }
  // Nothing put down: the turn does not end.
  Start(MatchModeWord::none, TurnCode::PlyrTurn, 0);
  const auto sounds = h.sounds().size();
  rink->match.EndPlyrTurn();
  EXPECT_EQ(s().TurnSide, TurnCode::PlyrTurn);
  EXPECT_EQ(h.sounds().size(), sounds);
}

TEST_F(TurnEnds, TheComputerIsFirstShownTakingTheCardsItIsOwed) {
  Start(MatchModeWord::none, TurnCode::PlyrTurn, 2);
  s().CardsToRefill = 2;
  h.scriptDraw(2, 4);   // the sound
  h.scriptDraw(8, 12);  // the slide waits 600 ms
  rink->match.EndPlyrTurn();
  EXPECT_EQ(s().TurnSide, TurnCode::CompTurn);
  EXPECT_EQ(s().CardsThisTurn, 0);
  EXPECT_EQ(rink->LblPeriodOver.caption(), "JOUÉZ, Vorqs Jouteurs");
  EXPECT_EQ(rink->LblPeriodOver.foreColor(), forms::colors::Black);
  EXPECT_EQ(s().NewCardsFollowTag, NewCardsFollowWord::PyrMATE);
  EXPECT_EQ(s().CompCardsToTake, 2);
  EXPECT_EQ(rink->TimerSzeCrdA.interval(), 600);
  EXPECT_TRUE(rink->TimerSzeCrdA.enabled());
  EXPECT_TRUE(s().GivingCardsMark);
  EXPECT_TRUE(s().GiveCardsMark);
  EXPECT_EQ(flow->count("DispatchTurn"), 0);
  h.advance(599);
  EXPECT_FALSE(rink->ImgComcrds.visible());
  ASSERT_TRUE(h.runUntil([&] { return flow->count("DispatchTurn") > 0; }, 5000));
  EXPECT_FALSE(rink->TimerSzeCrdA.enabled()) << "the hub follows the end of the slide";
  EXPECT_EQ(flow->count("DispatchTurn"), 1);
}

TEST_F(TurnEnds, APlayStillShownCallsTheHubItself) {
  Start(MatchModeWord::none, TurnCode::PlyrTurn, 1);
  s().PlayCode = PlayCodeWord::PASSRght;
  rink->match.EndPlyrTurn();
  EXPECT_EQ(s().TurnSide, TurnCode::CompTurn);
  EXPECT_EQ(flow->count("DispatchTurn"), 0);
  // Without a play on show the hub runs at once.
  Start(MatchModeWord::none, TurnCode::PlyrTurn, 1);
  rink->match.EndPlyrTurn();
  EXPECT_EQ(flow->count("DispatchTurn"), 1);
}

// The slide's step and gap are drawn against a permutation of 1..6 (here 1..6 in order).
TEST_F(TurnEnds, TheSlidesStepAndGapDraws) {
  struct Case {
    int cards;
    int d;
    int e;  // 0: no gap drawn
    int step;
    int gap;  // 0 also when no gap was drawn
  };
  const Case cases[] = {
      {1, 1, 0, 450, 0}, {1, 2, 0, 450, 0}, {2, 1, 3, 700, 500}, {3, 2, 4, 700, 0},
      {1, 3, 0, 500, 0}, {2, 4, 1, 500, 500}, {1, 5, 0, 600, 0}, {3, 6, 6, 600, 0},
  };
  for (const Case& c : cases) {
    Start(MatchModeWord::none, TurnCode::CompTurn, 0);
    s().NewCardsFollowTag = NewCardsFollowWord::Comz1stCard;
    s().NewCardsGate = true;
    s().CompCardsToTake = c.cards;
    s().CompCardGapTag = 0;
    for (int k = 1; k <= 6; ++k) h.scriptDraw(k, 6);
    h.scriptDraw(c.d, 6);
    if (c.e) h.scriptDraw(c.e, 6);
    rink->match.GiveCompNewCards();
    EXPECT_EQ(s().CompCardStepTag, c.step) << c.cards << " cards, d " << c.d;
    EXPECT_EQ(s().CompCardGapTag, c.gap) << c.cards << " cards, e " << c.e;
    EXPECT_TRUE(rink->TimerSzeCrdA.enabled());
    ExpectNoDrawMismatch();
  }
}

// The sequence is under way only once its slide has started; a request that can start none has what
// waited for it run at once instead of waiting for the watchdog.
TEST_F(TurnEnds, ARequestThatStartsNoSlideHandsOnAtOnce) {
  Start(MatchModeWord::none, TurnCode::CompTurn, 0);
  s().NewCardsFollowTag = NewCardsFollowWord::PyrMATE;
  s().NewCardsGate = true;
  s().GiveCardsMark = true;  // given before: no new slide
  s().CompCardsToTake = 2;
  rink->match.GiveCompNewCards();
  EXPECT_FALSE(rink->TimerSzeCrdA.enabled());
  EXPECT_FALSE(s().GivingCardsMark);
  EXPECT_EQ(flow->count("DispatchTurn"), 1);
  EXPECT_EQ(s().CompCardsToTake, 0);

  // A slide under way carries the follow-up itself.
  Start(MatchModeWord::none, TurnCode::CompTurn, 0);
  s().NewCardsFollowTag = NewCardsFollowWord::Comz1stCard;
  s().NewCardsGate = true;
  s().GiveCardsMark = true;
  rink->TimerSzeCrdA.setEnabled(true);
  rink->match.GiveCompNewCards();
  EXPECT_TRUE(computer.calls.empty());

  // Nothing on the two-sided board.
  Start(MatchModeWord::HUMvsHUM, TurnCode::CompTurn, 0);
  s().NewCardsFollowTag = NewCardsFollowWord::PyrMATE;
  s().NewCardsGate = true;
  rink->match.GiveCompNewCards();
  EXPECT_FALSE(rink->TimerSzeCrdA.enabled());
  EXPECT_FALSE(s().GivingCardsMark);
  EXPECT_TRUE(flow->calls.empty());
}

TEST_F(TurnEnds, OnTheTwoSidedBoardTheTurnPassesAfterTheHandOverInterval) {
  Start(MatchModeWord::HUMvsHUM, TurnCode::PlyrTurn, 2);
  flow->forwardHub = true;
  rink->match.EndPlyrTurn();
  EXPECT_TRUE(s().PlyrTurnDone);
  EXPECT_EQ(s().TurnSwitchTag, TurnSwitchWord::NxtTmTrn);
  EXPECT_EQ(s().HandOverTag, HandOverWord::Human1Over1);
  EXPECT_EQ(s().TurnSide, TurnCode::PlyrTurn);
  h.advance(rink->TymP1P2go.interval() - 1);
  EXPECT_EQ(flow->count("DispatchTurn"), 0);
  h.advance(1);
  EXPECT_EQ(flow->count("DispatchTurn"), 1);
  EXPECT_EQ(s().TurnSide, TurnCode::CompTurn);
  EXPECT_EQ(s().CardsThisTurn, 0);
  EXPECT_FALSE(rink->TymP1P2go.enabled());

  // Side 2 hands back the same way.
  s().CardsThisTurn = 1;
  rink->match.EndHuman2Turn();
  EXPECT_EQ(s().HandOverTag, HandOverWord::Human2Over2);
  ASSERT_TRUE(h.runUntil([&] { return s().TurnSide == TurnCode::PlyrTurn; }, 3000));
}

TEST_F(TurnEnds, TheHandOverTimerWaitsForItsWords) {
  Start(MatchModeWord::HUMvsHUM, TurnCode::PlyrTurn, 1);
  s().HandOverTag = HandOverWord::Human1Over1;  // without the swap word
  rink->TymP1P2go.setEnabled(true);
  h.advance(5000);
  EXPECT_TRUE(rink->TymP1P2go.enabled());
  EXPECT_TRUE(flow->calls.empty());
  // A burn's word runs the burn's clock tick once a card has been burned.
  s().HandOverTag = HandOverWord::Human2DISCARD;
  h.advance(5000);
  EXPECT_TRUE(flow->calls.empty());
  s().DiscardDone = true;
  h.advance(rink->TymP1P2go.interval());
  EXPECT_EQ(flow->calls, std::vector<std::string>{"TickClockDiscard"});
  EXPECT_EQ(s().HandOverTag, HandOverWord::none);
  EXPECT_FALSE(rink->TymP1P2go.enabled());
  // Any other word: emptied, and the timer stops.
  s().HandOverTag = HandOverWord::none;
  rink->TymP1P2go.setEnabled(true);
  h.advance(rink->TymP1P2go.interval());
  EXPECT_FALSE(rink->TymP1P2go.enabled());
}

// Side 2's turn ends while a play of its turn is on show: the play's end and the hand-over tick both hand
// back. Whichever of the two timers ticks first, and however far apart, side 1's turn opens once: " CARTES
// NEUVES" is not offered again while side 1 takes its new cards. A face-off put down during the play (no
// puck moves: the play code reads "NoPuckMove" again) does not end the play on show.
TEST_F(TurnEnds, SideTwosTurnEndOpensSideOnesTurnOnceWhicheverTimerTicksFirst) {
  struct Order {
    const char* what;
    int cardsDown;
    bool faceOffDuringThePlay;
    int playEndsAt, handOverAt;  // ms after side 2's turn end
  };
  const Order orders[] = {
      {"third card, the play's end first", 3, false, 800, 1500},
      {"third card, the hand-over tick first", 3, false, 1500, 800},
      {"a face-off, then the team-mates; the hand-over tick first", 2, true, 1500, 800},
  };
  for (const Order& order : orders) {
    SCOPED_TRACE(order.what);
    Start(MatchModeWord::HUMvsHUM, TurnCode::CompTurn, order.cardsDown);
    flow->forwardHub = true;
    s().TableKind = kind::PSS;
    s().PlyrSlotsToFill[2] = true;  // side 1 is owed a card: its turn opens with " CARTES NEUVES"
    s().PlayCode = PlayCodeWord::PASSLft;
    rink->animation.LancePuckMove();
    rink->TimerPukZoom1.setInterval(order.playEndsAt);
    if (order.faceOffDuringThePlay) {
      s().TableKind = FaceOffCode;
      s().PlayCode = PlayCodeWord::NoPuckMove;
    }
    rink->match.EndHuman2Turn();
    rink->TymP1P2go.setInterval(order.handOverAt);
    ASSERT_TRUE(h.runUntil([&] { return flow->count("PromptNewCardsSide1") == 1; }, 5000));
    EXPECT_EQ(s().TurnSide, TurnCode::PlyrTurn);
    h.advance(3000);
    EXPECT_EQ(flow->count("PromptNewCardsSide1"), 1);
    EXPECT_EQ(s().TurnSide, TurnCode::PlyrTurn);
    EXPECT_FALSE(rink->TymP1P2go.enabled());
    EXPECT_EQ(s().HandOverTag, HandOverWord::none);
  }
}

struct ComputerSide2 : TurnEnds {
  void StartRelay(MatchModeWord mode, CombatCompStepWord step) {
    Form2::get().load();
    Form1::get().unload();
    Start(mode, TurnCode::PlyrTurn, 0);
    session().CombatCompStep = step;
    Form2::get().Tmr2PGvsComp.setInterval(1900);
    Form2::get().Tmr2PGvsComp.setEnabled(true);
  }
};

TEST_F(ComputerSide2, TheRelayAsksForNewCardsAndOnlyOnce) {
  StartRelay(MatchModeWord::COMvsCOM, CombatCompStepWord::GetNewCards);
  s().CardsThisTurn = 2;
  s().CompMayPlay = s().CompDeciding = true;
  h.advance(1900);
  EXPECT_EQ(flow->count("Jeu2PGvsComp"), 1);
  EXPECT_FALSE(Form2::get().Tmr2PGvsComp.enabled()) << "one tick a start";
  EXPECT_EQ(s().TurnSide, TurnCode::CompTurn);
  EXPECT_EQ(s().CardsThisTurn, 0);
  EXPECT_FALSE(s().CompMayPlay || s().CompDeciding);
  // The new-card handler took the word.
  EXPECT_EQ(session().CombatCompStep, CombatCompStepWord::none);
  // A tick with the handler's own word does nothing.
  session().CombatCompStep = CombatCompStepWord::GoGetEmNow;
  Form2::get().Tmr2PGvsComp.setEnabled(true);
  h.advance(1900);
  EXPECT_EQ(flow->count("Jeu2PGvsComp"), 1);
  EXPECT_EQ(session().CombatCompStep, CombatCompStepWord::GoGetEmNow);
}

TEST_F(ComputerSide2, TheRelayAsksForSide2sCard) {
  StartRelay(MatchModeWord::COMvsCOM, CombatCompStepWord::ComNextCardNow);
  s().TurnSide = TurnCode::CompTurn;
  rink->Label2Human.setVisible(true);
  h.advance(1900);
  EXPECT_EQ(flow->count("Jeu2PGvsComp"), 1);
  EXPECT_EQ(session().CombatCompStep, CombatCompStepWord::none);
  EXPECT_FALSE(rink->Label2Human.visible());
  EXPECT_EQ(computer.calls, std::vector<std::string>{"CompFollowUp"});
}

TEST_F(ComputerSide2, TwoPeopleNeverHearFromTheRelay) {
  for (auto step : {CombatCompStepWord::P2BonOoPas, CombatCompStepWord::GetNewCards, CombatCompStepWord::ComNextCardNow}) {
    StartRelay(MatchModeWord::HUMvsHUM, step);
    h.advance(1900);
    EXPECT_EQ(flow->count("Jeu2PGvsComp"), 0) << word(step);
  }
}

}  // namespace
