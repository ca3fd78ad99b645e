#include <gtest/gtest.h>

#include <set>

#include "rink/rink_fixture.h"

namespace {

using namespace game;
using namespace rinktest;

struct DealFlights : RinkFixture {
  HockeyRXForm& rink = LoadRink();

  // Flies card image `card` to holder `holder` and waits for it to land.
  void Fly(int card, int holder) {
    rink.state.FlyCardNo = card;
    rink.state.FlyHolderNo = holder;
    if (card <= 3) rink.cards.DealPCard(FlightLanding::nothing);
    else rink.cards.DealPCardR2(FlightLanding::nothing);
    ASSERT_TRUE(h.runUntil([this] { return !rink.cards.flying(); }, 60000));
  }
};

TEST_F(DealFlights, EachCardLandsOnItsHolderAtEitherSpeed) {
  rink.ImgPCards(7).setLeft(10000);
  rink.ImgPCards(8).setLeft(10000);
  for (bool slow : {false, true}) {
    settings().NoviceSpeed = slow;
    for (int n = 1; n <= 8; ++n) {
      auto& card = rink.imgIPyrCard(n);
      card.move(3360, 0, 1020, 1815);
      h.startTrace();
      const auto start = h.now();
      Fly(n, n);
      const auto& holder = rink.ImgPCards(n);
      EXPECT_EQ(card.left(), holder.left()) << n;
      EXPECT_EQ(card.top(), holder.top()) << n;
      EXPECT_FALSE(card.stretch()) << n;
      EXPECT_TRUE(card.visible());
      EXPECT_EQ(rink.state.FlyHolderNo, n < 8 ? n + 1 : 8) << "the next flight aims at the next holder, never past 8";
      EXPECT_GT(h.now() - start, 100) << "a flight takes several steps";
      // Cards 1..3 go left then down, cards 4..8 right then down; they only grow.
      // Until the landing puts it square on its holder.
      auto rows = h.traceOf("HockeyRXForm.imgIPyrCard(" + std::to_string(n) + ")");
      ASSERT_FALSE(rows.empty());
      const auto landing = rows.back().time;
      for (size_t i = 1; i < rows.size() && rows[i].time < landing; ++i) {
        EXPECT_GE(rows[i].top, rows[i - 1].top);
        EXPECT_GE(rows[i].width, rows[i - 1].width);
        if (n <= 3) {
          EXPECT_LE(rows[i].left, rows[i - 1].left);
        } else {
          EXPECT_GE(rows[i].left, rows[i - 1].left);
        }
      }
    }
  }
  EXPECT_EQ(h.sounds().size(), 16u);
  EXPECT_EQ(h.sounds().front(), "PokScardeal");
}

TEST_F(DealFlights, CardEightGrowsThroughAllTenSizes) {
  rink.ImgPCards(8).setLeft(10000);
  rink.imgIPyrCard(8).move(3360, 0, 1020, 1815);
  h.startTrace();
  Fly(8, 8);
  std::set<double> widths;
  for (const auto& row : h.traceOf("HockeyRXForm.imgIPyrCard(8)")) widths.insert(row.width);
  EXPECT_EQ(widths, (std::set<double>{1020, 1128, 1235, 1341, 1448, 1554, 1661, 1767, 1874, 1980}));
}

TEST_F(DealFlights, TheDiscardPileMakesWayForTheLeftCards) {
  rink.PixDscrd.setVisible(true);
  Fly(2, 2);
  EXPECT_FALSE(rink.PixDscrd.visible());
  Fly(5, 5);
  EXPECT_TRUE(rink.PixDscrd.visible());
}

TEST_F(DealFlights, RefilledCardsTurnOverTogether) {
  rink.state.TurnSide = TurnCode::PlyrTurn;
  rink.state.PlyrNeedsCards = true;
  rink.state.GameFlags[flag::Playable(3)] = true;  // place 3 playable: its light comes back beside it
  rink.state.PlyrSlotsToFill[5] = true;     // place 5 still waits for its card
  rink.imgIPyrCard(5).move(3360, 0);
  for (int n : {2, 6}) {
    rink.imgIPyrCard(n).move(3360, 0, 1020, 1815);
    Fly(n, n);
    EXPECT_EQ(rink.state.ShrinkSteps[n], ShrinkStep::Shrink);
  }
  rink.state.PlyrNeedsCards = false;  // the refill is complete once its last card has landed
  EXPECT_TRUE(rink.state.NewCardsSettling);
  EXPECT_TRUE(rink.TimerShrnkNewCrds.enabled());
  for (int tick = 1; tick < 15; ++tick) {
    h.advance(100);
    EXPECT_TRUE(rink.TimerShrnkNewCrds.enabled()) << "tick " << tick;
    EXPECT_FALSE(rink.imgIPyrCard(2).enabled());
  }
  EXPECT_EQ(rink.state.ShrinkSteps[2], ShrinkStep::Enlarge);
  h.advance(100);
  EXPECT_FALSE(rink.TimerShrnkNewCrds.enabled());
  EXPECT_FALSE(rink.state.NewCardsSettling);
  for (int n : {2, 6}) {
    EXPECT_EQ(rink.state.ShrinkSteps[n], ShrinkStep::FINIShrink);
    EXPECT_EQ(rink.imgIPyrCard(n).top(), rink.ImgPCards(n).top());
    EXPECT_EQ(rink.imgIPyrCard(n).height(), rink.ImgPCards(n).height());
  }
  for (int n = 1; n <= 8; ++n) EXPECT_TRUE(rink.imgIPyrCard(n).enabled());
  EXPECT_EQ(rink.imgIPyrCard(3).left(), rink.ImgPCards(3).left());
  EXPECT_EQ(rink.imgIPyrCard(5).left(), 3360) << "a place still waiting is not re-aligned";
  EXPECT_TRUE(rink.ImgValide(3).visible());
  EXPECT_EQ(rink.ImgValide(3).left(), rink.ImgPCards(3).left()) << "the light lies over its card";
}

// New cards that settle once their side may no longer play leave the hand and its lights out: a penalty
// just called (its announcement's hand-on enables the hand), the turn passed to the other side, the
// team-mates called, or the pause panel open (its resume gives the hand back).
TEST_F(DealFlights, NewCardsSettlingWhenTheSideNoLongerPlaysKeepTheHandOutOfPlay) {
  struct Case {
    const char* what;
    void (*set)(MatchState&);
  };
  const Case cases[] = {
      {"a penalty just called", [](MatchState& s) { s.PenaltyFresh = true; }},
      {"the turn passed", [](MatchState& s) { s.TurnSide = TurnCode::CompTurn; }},
      {"the team-mates called", [](MatchState& s) { s.TeamMatesCalled = true; }},
      {"the pause panel open", [](MatchState& s) { s.PausePanelOpen = true; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rink.state = MatchState{};
    rink.state.TurnSide = TurnCode::PlyrTurn;
    rink.state.PlyrNeedsCards = true;
    rink.state.GameFlags[flag::Playable(4)] = true;
    rink.imgIPyrCard(4).move(3360, 0, 1020, 1815);
    Fly(4, 4);
    rink.state.PlyrNeedsCards = false;
    c.set(rink.state);
    ASSERT_TRUE(h.runUntil([this] { return !rink.TimerShrnkNewCrds.enabled(); }, 10000));
    EXPECT_FALSE(rink.state.NewCardsSettling);
    EXPECT_EQ(rink.imgIPyrCard(4).top(), rink.ImgPCards(4).top());
    for (int n = 1; n <= 8; ++n) EXPECT_FALSE(rink.imgIPyrCard(n).enabled()) << n;
    EXPECT_FALSE(rink.ImgValide(4).visible());
  }
}

}  // namespace
