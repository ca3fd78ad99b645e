// The road from one exercise to the next, in virtual time: the end-of-period screen comes whatever is
// still under way on the rink when the exercise clock runs out, and an exercise started from that screen
// through the count-down offers "Brasser" only before its deal; the table hockey played from that screen
// takes the rink over with its own puck alone.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "board/carried_puck.h"
#include "presentation/table_hockey_physics.h"
#include "rink/exercise_watch.h"
#include "rink/rink_fixture.h"
#include "services/backdrop.h"
#include "services/form2.h"
#include "services/launcher.h"
#include "support/presses.h"
#include "support/rink_player.h"

namespace {

using namespace game;
using namespace rinktest;

struct ExerciseRoad : RinkFixture {
  HockeyRXForm* rink = nullptr;

  void SetUp(MatchModeWord mode) {
    ChooseMode(mode);
    // The services form and the backdrop are loaded first of all, as the program starts.
    Form2::get().load();
    Form1::get().unload();
    Form3::get().show();
    Form3::get().hide();
    rink = &LoadRink();
  }

  void ShuffleAndDeal(HockeyRXForm& r, const DeckOrder& deck) {
    ASSERT_TRUE(h.runUntil([&] { return Usable(r.LblShuffle); }, 20000)) << "no shuffle button";
    ScriptDeck(deck, 14);
    const int hints = session().CombatMode ? 23 : 22;
    for (int k = 1; k <= hints; ++k) h.scriptDraw(k, hints);
    h.click("HockeyRXForm", "LblShuffle");
    ASSERT_TRUE(h.runUntil([&] { return r.lblPlayerDeal.visible(); }, 20000)) << "no deal button";
    ExpectNoDrawMismatch();
    h.click("HockeyRXForm", "lblPlayerDeal");
  }

  // The exercise clock's last tick: it has shown "00 : 00" and now ends the exercise through the rink.
  void ClockRunsOut() {
    session().ExerciseClockTag = ExerciseClockWord::FINI;
    rink->state.ExerciseTicksLeft = 1;
    FrmPeriod::get().Timer20min_Timer();
  }
};

// What is still under way on the rink as the clock runs out.
struct UnderWay {
  const char* what;
  MatchModeWord mode;
  bool (*now)(HockeyRXForm&);
};

void PrintTo(const UnderWay& u, std::ostream* os) { *os << u.what; }

const UnderWay Moments[] = {
    {"a play shown on the rink", MatchModeWord::none,
     [](HockeyRXForm& r) { return r.state.PlayCode != PlayCodeWord::NoPuckMove && r.TimerPukZoom1.enabled(); }},
    {"a hand-over on the two-sided board", MatchModeWord::HUMvsHUM,
     [](HockeyRXForm& r) { return r.TymP1P2go.enabled() && r.state.HandOverTag != HandOverWord::none; }},
    {"side 2's next step on the services form's relay", MatchModeWord::COMvsCOM,
     [](HockeyRXForm&) {
       const CombatCompStepWord step = session().CombatCompStep;
       return Form2::get().Tmr2PGvsComp.enabled() &&
              (step == CombatCompStepWord::P2BonOoPas || step == CombatCompStepWord::ComNextCardNow);
     }},
};

struct EndWhileUnderWay : ExerciseRoad, ::testing::WithParamInterface<UnderWay> {};

// The players play until the moment comes, then the clock runs out: the exercise is over at once, nothing
// of it runs on (no card, no turn, no relay step), and the end-of-period screen comes with the message
// timer's next tick.
TEST_P(EndWhileUnderWay, TheEndOfPeriodScreenComes) {
  const UnderWay& moment = GetParam();
  SetUp(moment.mode);
  rink->match.IceAdvantage();
  // Side 1 holds face-offs in places 1 and 3, side 2 one in place 2.
  ShuffleAndDeal(*rink, DeckStarting({31, 8, 32, 83, 84, 138, 9, 85, 139, 33}));
  std::vector<harness::RinkPlayer> players;
  players.emplace_back(h, *rink, TurnCode::PlyrTurn, 7);
  if (moment.mode == MatchModeWord::HUMvsHUM) players.emplace_back(h, *rink, TurnCode::CompTurn, 11);
  const auto someoneMayAct = [&] {
    for (const auto& p : players)
      if (p.mayAct()) return true;
    return false;
  };
  int actions = 0;
  while (!moment.now(*rink)) {
    ASSERT_TRUE(h.runUntil([&] { return moment.now(*rink) || someoneMayAct(); }, 60000)) << "never " << moment.what;
    if (moment.now(*rink)) break;
    for (auto& p : players)
      if (p.mayAct()) p.act();
    ASSERT_LT(++actions, 200) << "never " << moment.what;
  }

  ClockRunsOut();
  ASSERT_TRUE(rink->state.PeriodOver);
  EXPECT_FALSE(Form2::get().Tmr2PGvsComp.enabled()) << "the relay stops with the exercise";
  const TurnCode turn = rink->state.TurnSide;
  const int cards = rink->state.CardsThisTurn;
  ASSERT_TRUE(h.runUntil([] { return FrmPeriod::get().visible(); }, 10000)) << "no end-of-period screen";
  EXPECT_EQ(rink->state.TurnSide, turn);
  EXPECT_EQ(rink->state.CardsThisTurn, cards);
  EXPECT_FALSE(rink->LblNewCards.visible() && rink->LblNewCards.enabled());
  EXPECT_FALSE(rink->enabled()) << "no more clicks reach the rink";
}

INSTANTIATE_TEST_SUITE_P(EachMode, EndWhileUnderWay, ::testing::ValuesIn(Moments));

// Another exercise from the end-of-period screen goes through the count-down, whose last seconds start
// the rim show. A player who shuffles and deals before the count-down is over never sees "Brasser" again:
// the show offers it only before the deal.
TEST_F(ExerciseRoad, AnotherExerciseOffersBrasserOnlyBeforeItsDeal) {
  SetUp(MatchModeWord::none);
  rink->match.IceAdvantage();
  ShuffleAndDeal(*rink, IdentityDeck());
  ClockRunsOut();
  ASSERT_TRUE(h.runUntil([] { return FrmPeriod::get().visible(); }, 10000));
  rink = nullptr;  // the rink goes with the click
  h.click("FrmPeriod", "LblPlayEncore");

  const auto& flags = session().FormLoadedFlags;
  ASSERT_TRUE(h.runUntil(
      [&] { return flags.HockeyRXFormLoaded && session().RinkLoadHandshake == HandshakeWord::Completed; }, 30000));
  auto& next = HockeyRXForm::get();
  ShuffleAndDeal(next, IdentityDeck());
  EXPECT_EQ(next.state.CometTag, CometTagWord::RINKrimNow) << "the count-down's opening comet has run before the deal";
  bool offered = false;
  h.runUntil(
      [&] {
        offered = offered || Usable(next.LblShuffle);
        return false;
      },
      15000);
  EXPECT_FALSE(flags.FormCountDownLoaded) << "the count-down has run out";
  EXPECT_FALSE(offered) << "\"Brasser\" came back after the deal";
  EXPECT_FALSE(next.LblShuffle.visible());
}

// A question left open as the clock runs out closes with the exercise: its card goes back to the hand and
// neither answer, nor new cards, can move a card after the end.
TEST_F(ExerciseRoad, AQuestionOpenAtTheEndClosesWithIt) {
  SetUp(MatchModeWord::none);
  rink->match.IceAdvantage();
  ShuffleAndDeal(*rink, IdentityDeck());
  auto& s = rink->state;
  ASSERT_TRUE(h.runUntil([&] { return s.TurnSide == TurnCode::PlyrTurn && Usable(rink->imgIPyrCard(2)); }, 60000));
  h.rightPress("HockeyRXForm", "imgIPyrCard", 2);
  ASSERT_TRUE(h.runUntil([&] { return Usable(rink->LblDiscardYs); }, 10000)) << "no discard question";
  const auto hands = s.HandCodes;

  ClockRunsOut();
  EXPECT_FALSE(rink->FrameDiscard.visible());
  EXPECT_FALSE(Usable(rink->LblDiscardYs));
  EXPECT_FALSE(Usable(rink->LblNewCards));
  EXPECT_EQ(s.HandCodes, hands);
  EXPECT_EQ(s.BurnSlot, 0);
  ASSERT_TRUE(h.runUntil([] { return FrmPeriod::get().visible(); }, 10000)) << "no end-of-period screen";
  EXPECT_EQ(s.HandCodes, hands);
}

// The pause panel open as the exercise ends goes with it: "RÉSUMER" can no longer start the clock of an
// exercise that is over, and the next exercise offers "Brasser" again.
TEST_F(ExerciseRoad, ThePausePanelOpenAtTheEndGoesWithIt) {
  SetUp(MatchModeWord::none);
  rink->match.IceAdvantage();
  ShuffleAndDeal(*rink, IdentityDeck());
  ASSERT_TRUE(h.runUntil([&] { return Usable(rink->ImgMenuezX2(0)); }, 60000));
  h.click("HockeyRXForm", "ImgMenuezX2", 0);
  ASSERT_TRUE(rink->FrameRsumes.visible());
  rink->match.EndPeriodNow();
  EXPECT_FALSE(rink->FrameRsumes.visible());
  EXPECT_FALSE(rink->state.PausePanelOpen);
  rink->match.LblRsumez_Click();
  EXPECT_FALSE(FrmPeriod::get().Timer20min.enabled()) << "the clock of an exercise over started again";
  ASSERT_TRUE(h.runUntil([] { return FrmPeriod::get().visible(); }, 10000)) << "no end-of-period screen";
  h.click("FrmPeriod", "LblPlayEncore");
  ASSERT_TRUE(h.runUntil(
      [] { return session().FormLoadedFlags.HockeyRXFormLoaded && Usable(HockeyRXForm::get().LblShuffle); }, 60000))
      << "no \"Brasser\" in the next exercise";
}

}  // namespace

namespace {

// The play's puck as the exercise may leave it on the rink when its clock runs out.
struct PuckLeft {
  const char* what;
  bool (*now)(HockeyRXForm&);
};

void PrintTo(const PuckLeft& p, std::ostream* os) { *os << p.what; }

const PuckLeft PucksLeft[] = {
    {"the moving puck of a play in flight",
     [](HockeyRXForm& r) { return r.ShpePuckXample2.visible() && r.TimerPukZoom1.enabled(); }},
    {"the trail that leads the puck to an end-zone dot", [](HockeyRXForm& r) { return TrailShowsThePuck(r); }},
};

struct TableHockeyAfterTheEnd : ExerciseRoad, ::testing::WithParamInterface<PuckLeft> {};

// The players play until the play's puck stands on the rink as the row says, the clock runs out, and the
// player presses the end-of-period screen's table-hockey button, then "Jouez au HOCKEY de Table": the
// table's first frame shows its own puck alone, nothing of the play's beside it.
TEST_P(TableHockeyAfterTheEnd, TheTablesFirstFrameShowsItsPuckAlone) {
  const PuckLeft& left = GetParam();
  SetUp(MatchModeWord::none);
  rink->match.IceAdvantage();
  // Side 1 holds face-offs in places 1 and 3, side 2 one in place 2.
  ShuffleAndDeal(*rink, DeckStarting({31, 8, 32, 83, 84, 138, 9, 85, 139, 33}));
  harness::RinkPlayer player(h, *rink, TurnCode::PlyrTurn, 7);
  for (int actions = 0; !left.now(*rink); ++actions) {
    ASSERT_TRUE(h.runUntil([&] { return left.now(*rink) || player.mayAct(); }, 60000)) << "never " << left.what;
    if (left.now(*rink)) break;
    player.act();
    ASSERT_LT(actions, 200) << "never " << left.what;
  }
  ClockRunsOut();
  ASSERT_TRUE(h.runUntil([] { return FrmPeriod::get().visible(); }, 10000)) << "no end-of-period screen";
  harness::Click(h.rt(), FrmPeriod::get().CmdAirHockey);
  harness::Click(h.rt(), rink->CmdAirHocky);
  ASSERT_TRUE(rink->TimerAirHcky.enabled()) << "the table's game is on";
  // Its first step brings the table's puck onto the ice from where the last game left it.
  h.advance(AirStepMs);

  const std::vector<DrawnPuck> held = PucksDrawn(*rink);
  ASSERT_EQ(held.size(), 1u) << Describe(held);
  EXPECT_EQ(held[0].by, &rink->puck);
  const std::vector<Spot> read = PucksOnTheRink(*rink);
  const forms::RectF table = rink->puck.rectInForm();
  ASSERT_EQ(read.size(), 1u) << "read at" << Where(read);
  EXPECT_NEAR(read[0].x, table.x + table.width / 2, 2);
  EXPECT_NEAR(read[0].y, table.y + table.height / 2, 2);
}

INSTANTIATE_TEST_SUITE_P(EachPuckLeft, TableHockeyAfterTheEnd, ::testing::ValuesIn(PucksLeft));

}  // namespace
