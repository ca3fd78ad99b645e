/*
 * Tests the board update that runs after a card is played, rink->match.UpdateBoardAfterCard. It
 * also tests the plain functions for sorting card kinds, recognising a goal, counting it in the
 * record and picking the goal slots. The BoardUpdate fixture, built on TurnFixture, prepares a
 * match, and Quietly switches off RecordSteps and rules->openTurns. CardOnTable puts a card down
 * by writing the turn fields of rink->state directly. Each test then sets the state and controls a
 * case needs, runs the update, and checks visibility, places, pictures, timers, state tags,
 * counters and the record files on disk, mostly row by row.
 */
#include "match/board_after_card.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>

#include "match/score_goal.h"
#include "match/turn_fixture.h"
#include "services/frm_period.h"
#include "services/record_file.h"
#include "shared/home_ice.h"
#include "shared/picture_library.h"

namespace {

using namespace game;
using matchtest::TurnFixture;

// The stopping kinds, as the board update sorts them.
TEST(BoardAfterCard, TheStoppingKinds) {
  // Each set lists the kinds for which one classifier answers true; F is R without 28, and S is 28
  // to 34. Kind 28, the penalty shot below, stops the referee, darkens the rim and stops the
  // shimmer but forces no face-off. Kind 19 does all of these except stopping the shimmer.
  const std::vector<CardCode> R{14, 19, 25, 26, 28, 29, 30, 31, 32, 33, 34, 39, 41};
  const std::vector<CardCode> F{14, 19, 25, 26, 29, 30, 31, 32, 33, 34, 39, 41};
  const std::vector<CardCode> L{19, 25, 26, 28, 41};
  const std::vector<CardCode> S{28, 29, 30, 31, 32, 33, 34};
  auto in = [](const std::vector<CardCode>& set, CardCode k) { return std::find(set.begin(), set.end(), k) != set.end(); };
  // Every kind from 11 to 43 is checked, so a kind that is in no set must answer false to all
  // four.
  for (CardCode kind = 11; kind <= 43; ++kind) {
    EXPECT_EQ(StopsReferee(kind), in(R, kind)) << kind;
    EXPECT_EQ(ForcesFaceOff(kind), in(F, kind)) << kind;
    EXPECT_EQ(DarkensRim(kind), in(L, kind)) << kind;
    EXPECT_EQ(StopsShimmer(kind), in(S, kind)) << kind;
  }
}

TEST(BoardAfterCard, TheGoalTest) {
  struct Row {
    CardCode kind;
    PlayCodeWord mark;
    TurnCode side;
    bool goal;
  };
  // A goal takes kind 14 or 39 and a mark naming the same side as side. A mark of the other side,
  // na or DOZciLeft, kind 43 or 114, or side na each gives false.
  const Row rows[] = {
      {14, PlayCodeWord::PlyrTurn, TurnCode::PlyrTurn, true},  {39, PlayCodeWord::CompTurn, TurnCode::CompTurn, true},
      {39, PlayCodeWord::PlyrTurn, TurnCode::CompTurn, false}, {14, PlayCodeWord::na, TurnCode::PlyrTurn, false},
      {39, PlayCodeWord::DOZciLeft, TurnCode::PlyrTurn, false}, {43, PlayCodeWord::PlyrTurn, TurnCode::PlyrTurn, false},
      {114, PlayCodeWord::PlyrTurn, TurnCode::PlyrTurn, false}, {14, PlayCodeWord::na, TurnCode::na, false},
  };
  for (const Row& r : rows) EXPECT_EQ(IsGoal(r.kind, r.mark, r.side), r.goal) << r.kind << " " << r.mark << " " << r.side;
}

TEST(BoardAfterCard, TheGoalsInTheRecord) {
  struct Row {
    RecordCounters before;
    TurnCode scorer;
    RecordCounters after;
  };
  // RecordCounters hold GamesWon, GamesLost and GamesPlayed. A PlyrTurn goal adds one to GamesWon
  // only; a CompTurn goal adds one to GamesLost and GamesPlayed. A count passing 9999 goes back to
  // 1 and clears the other of won and lost, so won 9999 becomes 1 with lost 0. A count of 9998
  // simply reaches 9999.
  const Row rows[] = {
      {{3, 4, 10}, TurnCode::PlyrTurn, {4, 4, 10}},     {{3, 4, 10}, TurnCode::CompTurn, {3, 5, 11}},
      {{9999, 12, 40}, TurnCode::PlyrTurn, {1, 0, 40}}, {{12, 9999, 40}, TurnCode::CompTurn, {0, 1, 41}},
      {{9998, 9999, 7}, TurnCode::PlyrTurn, {9999, 9999, 7}},
      // Games played past 9999 start again at 1, as the other two do, also from a count a file brought.
      {{12, 40, 9999}, TurnCode::CompTurn, {12, 41, 1}},  {{0, 0, 32767}, TurnCode::CompTurn, {0, 1, 1}},
      {{3, 9999, 9999}, TurnCode::CompTurn, {0, 1, 1}},
  };
  // {0, 0, 32767}, a count beyond 9999 such as a file could bring, also wraps games played to 1;
  // {3, 9999, 9999} wraps both lost and played and clears won.
  for (const Row& r : rows) EXPECT_EQ(CountGoal(r.before, r.scorer), r.after) << r.scorer;
}

TEST(BoardAfterCard, TheHoldersKeptThroughTheGoal) {
  // The first holder filled alone gives One, the second alone Eight, both give Both and neither
  // gives hide; EmptySlotMark marks an empty holder.
  EXPECT_EQ(GoalSlotsOf(27, 13), GoalSlotsWord::Both);
  EXPECT_EQ(GoalSlotsOf(27, EmptySlotMark), GoalSlotsWord::One);
  EXPECT_EQ(GoalSlotsOf(EmptySlotMark, 13), GoalSlotsWord::Eight);
  EXPECT_EQ(GoalSlotsOf(EmptySlotMark, EmptySlotMark), GoalSlotsWord::hide);
}

// Every test below calls Prepare, with the match mode it needs, then Quietly, before writing
// state.
struct BoardUpdate : TurnFixture {
  void Quietly() {
    RecordSteps(false);
    rules->openTurns = false;
  }
  // The chained assignment gives TurnSide, CardSide and WhosCard the same side; a test needing
  // another WhosCard sets it afterwards.
  void CardOnTable(TurnCode side, CardCode kind, PlayCodeWord play = PlayCodeWord::NoPuckMove) {
    auto& s = rink->state;
    s.TurnSide = s.CardSide = s.WhosCard = side;
    s.TableKind = kind;
    s.PlayCode = play;
  }
};

TEST_F(BoardUpdate, APenaltyShotHidesTheRefereeAndThePuckButCallsNoFaceOff) {
  Prepare();
  Quietly();
  auto& s = rink->state;
  // Kind 28 as the turn's only card, with NextOptions all 27 so that any change would show.
  CardOnTable(TurnCode::PlyrTurn, 28);
  s.CardsThisTurn = 1;
  s.NextOptions.fill(27);
  s.PuckSide = PuckSideWord::PckNZ;
  // The referee image starts visible, so its hiding is the update's doing.
  rink->ImgREFLR.setVisible(true);
  rink->match.UpdateBoardAfterCard();
  EXPECT_FALSE(rink->ImgREFLR.visible());
  EXPECT_FALSE(rink->ShpePuckMid.visible() || rink->ShpePuckLeft.visible() || rink->ShpePuckRight.visible());
  EXPECT_EQ(s.FaceOffCue, FaceOffCueWord::na);
  // No face-off is called, and index 5 still holds 27.
  EXPECT_EQ(s.NextOptions[5], 27);
  // Possession goes to the card's side.
  EXPECT_EQ(s.PossessionSide, TurnCode::PlyrTurn);
}

TEST_F(BoardUpdate, AnIcingForcesTheFaceOffAndPutsTheLightsOut) {
  Prepare();
  Quietly();
  auto& s = rink->state;
  // Kind 19 is in R, F and L but not in S.
  CardOnTable(TurnCode::CompTurn, 19);
  s.CardsThisTurn = 1;
  s.PuckZone = PuckZoneWord::LEFTzone;
  // The rim timer and the rim start on, so the update's stopping them is seen.
  rink->TimerRnkRimPS.setEnabled(true);
  rink->ShapeRnkRim.setVisible(true);
  rink->TimerREFLRpx.setEnabled(true);
  rink->match.UpdateBoardAfterCard();
  EXPECT_EQ(s.FaceOffCue, FaceOffCueWord::FaceOff);
  // The face-off sets options 1 to 16 to 17.
  for (int i = 1; i <= 16; ++i) EXPECT_EQ(s.NextOptions[i], 17);
  EXPECT_FALSE(rink->ImgREFLR.visible());
  EXPECT_TRUE(s.RefereeOff) << "the referee's animation stops at its next tick";
  EXPECT_FALSE(rink->TimerRnkRimPS.enabled());
  EXPECT_FALSE(rink->ShapeRnkRim.visible());
  // ZoneNow and ZoneB4 both take the puck's LEFTzone, and ZoneBefore is set to NEUTzone.
  EXPECT_EQ(s.ZoneNow, PuckZoneWord::LEFTzone);
  EXPECT_EQ(s.ZoneB4, PuckZoneWord::LEFTzone);
  EXPECT_EQ(s.ZoneBefore, PuckZoneWord::NEUTzone);
}

TEST_F(BoardUpdate, Side1sThirdCardPassesTheTurnBeforeThePlayIsShown) {
  Prepare();
  Quietly();
  auto& s = rink->state;
  CardOnTable(TurnCode::PlyrTurn, 27);
  // Side 1's third card of the turn, with NextOpsStep[1] set so that its clearing is seen.
  s.CardsThisTurn = 3;
  s.NextOpsStep[1] = 1;
  rink->match.UpdateBoardAfterCard();
  // The turn passes to CompTurn at once, and the card count restarts at 0.
  EXPECT_EQ(s.TurnSide, TurnCode::CompTurn);
  EXPECT_EQ(s.CardsThisTurn, 0);
  EXPECT_EQ(s.NextOpsStep[1], 0);
  EXPECT_FALSE(rink->LblEndTurn.visible());
  EXPECT_EQ(steps->calls, std::vector<std::string>{"DispatchTurn"}) << "nothing moves: the hub at once";

  // A play still to be shown calls the hub when it ends instead.
  steps->calls.clear();
  // With PASSLft the turn still passes, but no call is recorded yet. The pass is set up instead:
  // FirstFrame cleared, PuckPaceTag OldCard and TimerGdPck on.
  CardOnTable(TurnCode::PlyrTurn, 27, PlayCodeWord::PASSLft);
  s.CardsThisTurn = 3;
  rink->match.UpdateBoardAfterCard();
  EXPECT_EQ(s.TurnSide, TurnCode::CompTurn);
  EXPECT_TRUE(steps->calls.empty());
  EXPECT_FALSE(s.GameFlags[flag::FirstFrame]) << "the pass is set up";
  EXPECT_EQ(s.PuckPaceTag, PuckPaceWord::OldCard);
  EXPECT_TRUE(rink->TimerGdPck.enabled()) << "the pass is on show";
}

TEST_F(BoardUpdate, OnTheTwoSidedBoardTheThirdCardAsksForTheHandOver) {
  Prepare(MatchModeWord::HUMvsHUM);
  Quietly();
  auto& s = rink->state;
  // Both sides' third cards are tried, each against a hand-over timer turned off first.
  for (TurnCode side : {TurnCode::PlyrTurn, TurnCode::CompTurn}) {
    CardOnTable(side, 27);
    s.CardsThisTurn = 3;
    rink->TymP1P2go.setEnabled(false);
    rink->match.UpdateBoardAfterCard();
    EXPECT_EQ(s.TurnSide, side) << "the timer's tick passes the turn";
    EXPECT_EQ(s.TurnSwitchTag, TurnSwitchWord::NxtTmTrn);
    // The hand-over tag names the side that played: Human1Over1 for PlyrTurn, Human2Over2 for
    // CompTurn.
    EXPECT_EQ(s.HandOverTag, side == TurnCode::PlyrTurn ? HandOverWord::Human1Over1 : HandOverWord::Human2Over2);
    EXPECT_TRUE(rink->TymP1P2go.enabled());
    // Slot 4 takes imgBack's picture.
    EXPECT_EQ(rink->ImgPCards(4).picture(), rink->imgBack.picture());
  }
}

// A face-off at a neutral-zone dot: the ring, the pose and the puck go to the dot, and the puck drops.
TEST_F(BoardUpdate, NeutralZoneFaceOffPlaces) {
  Prepare();
  Quietly();
  auto& s = rink->state;
  struct Place {
    double left, top;
  };
  struct Row {
    FaceOffSpotCode spot;
    Place ring, player, puck;
  };
  // In every row the puck sits 360 right of and 1080 below the player pose. For example, the NZTL
  // pose is at 2880,120 and its puck at 3240,1200. The ring is 1335 wide at each of the four dots.
  const Row rows[] = {
      {FaceOffSpotCode::NZTL, {2685, 60}, {2880, 120}, {3240, 1200}},
      {FaceOffSpotCode::NZBL, {2680, 1960}, {2880, 2040}, {3240, 3120}},
      {FaceOffSpotCode::NZTR, {3960, 60}, {4200, 120}, {4560, 1200}},
      {FaceOffSpotCode::NZBR, {3960, 1960}, {4200, 2040}, {4560, 3120}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(word(r.spot));
    // Kind 17 with the face-off staged and FaceOffPlay false. TimerPTY2 is off first, so its start
    // shows the drop.
    CardOnTable(TurnCode::PlyrTurn, 17);
    s.CardsThisTurn = 1;
    s.FaceOffSpot = r.spot;
    s.FaceOffStaged = true;
    s.FaceOffPlay = false;
    rink->TimerPTY2.setEnabled(false);
    rink->match.UpdateBoardAfterCard();
    EXPECT_EQ(rink->ShapeFOff.left(), r.ring.left);
    EXPECT_EQ(rink->ShapeFOff.top(), r.ring.top);
    EXPECT_EQ(rink->ShapeFOff.width(), 1335);
    EXPECT_EQ(rink->ImgJoueur.left(), r.player.left);
    EXPECT_EQ(rink->ImgJoueur.top(), r.player.top);
    EXPECT_EQ(rink->ShpePuckMid.left(), r.puck.left);
    EXPECT_EQ(rink->ShpePuckMid.top(), r.puck.top);
    EXPECT_TRUE(rink->ShapeFOff.visible());
    EXPECT_EQ(s.FaceOffRingTag, FaceOffRingWord::showME);
    EXPECT_TRUE(rink->TimerPTY2.enabled());
  }
  // At centre ice the ring is larger; on a colour ice it stays hidden but the puck still drops.
  settings().IceCustomColour = true;
  rink->ShapeFOff.setVisible(false);
  rink->TimerPTY2.setEnabled(false);
  s.FaceOffSpot = FaceOffSpotCode::NZCtrIce;
  rink->match.UpdateBoardAfterCard();
  // At centre ice the ring sits at 3200,1020 and is 1575 wide, 240 more than at the dots, and it
  // is placed even while hidden.
  EXPECT_EQ(rink->ShapeFOff.left(), 3200);
  EXPECT_EQ(rink->ShapeFOff.top(), 1020);
  EXPECT_EQ(rink->ShapeFOff.width(), 1575);
  EXPECT_FALSE(rink->ShapeFOff.visible());
  EXPECT_EQ(s.FaceOffRingTag, FaceOffRingWord::invisible);
  // The drop and TimerFOCircum still start.
  EXPECT_TRUE(rink->TimerPTY2.enabled());
  EXPECT_TRUE(rink->TimerFOCircum.enabled());
}

// The face-off's puck drops once or twice, by a draw of 1..7, fewer times for a novice.
TEST_F(BoardUpdate, TheFaceOffsDrops) {
  Prepare();
  Quietly();
  auto& s = rink->state;
  struct Row {
    bool novice;
    int draw, drops;
  };
  // When not a novice, draws 6 and 7 drop twice and 1 or 5 once. A novice drops twice on 1 or 7
  // and once on 2 or 5.
  const Row rows[] = {{false, 1, 1}, {false, 5, 1}, {false, 6, 2}, {false, 7, 2},
                      {true, 2, 1},  {true, 5, 1},  {true, 1, 2},  {true, 7, 2}};
  for (const Row& r : rows) {
    settings().NoviceSpeed = r.novice;
    CardOnTable(TurnCode::PlyrTurn, 17);
    s.CardsThisTurn = 1;
    // FaceOffStaged is false here, unlike in the placing test.
    s.FaceOffStaged = false;
    h.scriptDraw(r.draw, 7);
    rink->match.UpdateBoardAfterCard();
    // PathStep holds the number of drops.
    EXPECT_EQ(s.PathStep, r.drops) << r.novice << " " << r.draw;
  }
  ExpectNoDrawMismatch();
}

struct Goals : BoardUpdate {
  // A scoring card put down by a side, resolved as a goal.
  void Scores(TurnCode side) {
    // Kind 39 with ScresRght for PlyrTurn and ScresLft for CompTurn; LastPlayCode takes
    // GoalMarkOf(side).
    CardOnTable(side, 39, side == TurnCode::PlyrTurn ? PlayCodeWord::ScresRght : PlayCodeWord::ScresLft);
    rink->state.LastPlayCode = GoalMarkOf(side);
    rink->state.CardsThisTurn = 1;
    // PlyrTurn scores in RIGHTzone and CompTurn in LEFTzone.
    rink->state.PuckZone = side == TurnCode::PlyrTurn ? PuckZoneWord::RIGHTzone : PuckZoneWord::LEFTzone;
  }
};

TEST_F(Goals, BothSidesGoalsAreCountedAndKeptInTheRecord) {
  Prepare();
  Quietly();
  // The home team must be one of the two teams for the score to count, as
  // NoScoreWhenTheHomeTeamIsNeitherTeam shows.
  session().HomeTeamName = session().PlayerTeamName;
  auto& clock = FrmPeriod::get().Timer20min;
  struct Row {
    TurnCode side;
    RecordCounters before, after;
    int plyr, comp;
  };
  // The rows run in order on one match. CompTurn scores first, wrapping GamesLost from 9999 to 1
  // and clearing GamesWon. PlyrTurn's goal then makes the score 1 to 1 and adds to GamesWon only.
  const Row rows[] = {{TurnCode::CompTurn, {5, 9999, 20}, {0, 1, 21}, 0, 1},
                      {TurnCode::PlyrTurn, {0, 1, 21}, {1, 1, 21}, 1, 1}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.side);
    // The session keeps the counters as std::int16_t, hence the casts.
    session().GamesWon = static_cast<std::int16_t>(r.before.GamesWon);
    session().GamesLost = static_cast<std::int16_t>(r.before.GamesLost);
    session().GamesPlayed = static_cast<std::int16_t>(r.before.GamesPlayed);
    // The period clock runs before each goal, and the goal stops it.
    clock.setEnabled(true);
    Scores(r.side);
    rink->match.UpdateBoardAfterCard();
    EXPECT_EQ(rink->state.TurnSide, r.side == TurnCode::PlyrTurn ? TurnCode::GoalPlyr : TurnCode::GoalComp);
    EXPECT_EQ((RecordCounters{session().GamesWon, session().GamesLost, session().GamesPlayed}), r.after);
    EXPECT_EQ(rink->state.PlyrScore, r.plyr);
    EXPECT_EQ(rink->state.CompScore, r.comp);
    EXPECT_EQ(rink->LblUScr.caption(), std::to_string(r.plyr));
    EXPECT_EQ(rink->LblCScr.caption(), std::to_string(r.comp));
    EXPECT_FALSE(clock.enabled());
    // Both record files, primary and copy, are decoded from disk, and each must hold the new
    // counters.
    for (const char* name : {PrimaryRecordName, CopyRecordName}) {
      std::ifstream in(h.dataDir() / name, std::ios::binary);
      auto disk = DecodeRecord(std::string(std::istreambuf_iterator<char>(in), {}));
      ASSERT_TRUE(disk) << name;
      EXPECT_EQ((RecordCounters{disk->GamesWon, disk->GamesLost, disk->GamesPlayed}), r.after) << name;
    }
    // After a goal CardsThisTurn is 3, and PeriodGoals counts the goals of the rows so far.
    EXPECT_EQ(rink->state.CardsThisTurn, 3);
    EXPECT_EQ(rink->state.PeriodGoals, r.side == TurnCode::CompTurn ? 1 : 2);
    EXPECT_TRUE(rink->TimerPukZoom2.enabled()) << "the scoring play is shown";
    // ZoomFrame is 20 right after the update.
    EXPECT_EQ(rink->state.ZoomFrame, 20);
  }
}

TEST_F(Goals, AGoalEndsARunningPenaltyAndCountsOnThePowerPlay) {
  Prepare();
  Quietly();
  auto& s = rink->state;
  struct Row {
    TurnCode scorer;
    PenaltyStateWord penalty;
    int ppPlyr, ppComp;
  };
  // A goal counts on the power play only for the side not penalised. PlyrTurn scoring while
  // comPunis gives PowerPlayGoalsPlyr 1. A goal by the penalised side, or one with no penalty
  // running (finiPuni), gives none.
  const Row rows[] = {{TurnCode::PlyrTurn, PenaltyStateWord::comPunis, 1, 0},
                      {TurnCode::PlyrTurn, PenaltyStateWord::pyrPunis, 0, 0},
                      {TurnCode::CompTurn, PenaltyStateWord::pyrPunis, 0, 1},
                      {TurnCode::CompTurn, PenaltyStateWord::finiPuni, 0, 0}};
  for (const Row& r : rows) {
    // The counts are cleared each row, so each row's result stands alone.
    s.PowerPlayGoalsPlyr = s.PowerPlayGoalsComp = 0;
    s.PenaltyState = r.penalty;
    s.PenaltyMode = r.penalty == PenaltyStateWord::finiPuni ? PenaltyModeWord::na : PenaltyModeWord::Ptygive;
    s.PenaltyStage = 2;
    // The penalty label shows only while a penalty runs, so its hiding is the goal's doing.
    rink->LblPenalized.setVisible(r.penalty != PenaltyStateWord::finiPuni);
    Scores(r.scorer);
    rink->match.UpdateBoardAfterCard();
    EXPECT_EQ(s.PowerPlayGoalsPlyr, r.ppPlyr) << r.scorer << " " << r.penalty;
    EXPECT_EQ(s.PowerPlayGoalsComp, r.ppComp) << r.scorer << " " << r.penalty;
    // Whatever the penalty was, the goal leaves none: finiPuni, na, stage 0.
    EXPECT_EQ(s.PenaltyState, PenaltyStateWord::finiPuni);
    EXPECT_EQ(s.PenaltyMode, PenaltyModeWord::na);
    EXPECT_EQ(s.PenaltyStage, 0);
    EXPECT_FALSE(rink->LblPenalized.visible());
  }
}

// On the two-sided board the penalised side's hand frame, hidden while it serves, comes back when a goal
// ends the penalty: else that side could never play again.
TEST_F(Goals, AGoalEndingAPenaltyBringsThePenalisedHandBack) {
  Prepare(MatchModeWord::HUMvsHUM);
  Quietly();
  auto& s = rink->state;
  // Side 1 is serving a penalty with its hand frame hidden; side 2's goal ends it.
  s.PenaltyState = PenaltyStateWord::pyrPunis;
  s.PenaltyMode = PenaltyModeWord::Ptygive;
  s.PenaltyStage = 2;
  rink->Frame1Human.setVisible(false);
  Scores(TurnCode::CompTurn);
  rink->match.UpdateBoardAfterCard();
  EXPECT_EQ(s.PenaltyState, PenaltyStateWord::finiPuni);
  EXPECT_TRUE(rink->Frame1Human.visible());
}

TEST_F(Goals, NoScoreWhenTheHomeTeamIsNeitherTeam) {
  Prepare();
  Quietly();
  // A home team that is neither side's team name.
  session().HomeTeamName = "JOUEUR ZUK";
  Scores(TurnCode::PlyrTurn);
  rink->match.UpdateBoardAfterCard();
  // No score is kept, yet the period's goals reach 1 and GamesWon reads 1.
  EXPECT_EQ(rink->state.PlyrScore, 0);
  EXPECT_EQ(rink->state.PeriodGoals, 1);
  EXPECT_EQ(session().GamesWon, 1);
}

// The goal light and the goal ring go to the end scored in, and side 1's holder at that end gives way.
TEST_F(Goals, TheLightAndTheRingAtTheEndScoredIn) {
  Prepare();
  Quietly();
  auto& s = rink->state;
  struct Row {
    TurnCode scorer;
    SideLayoutWord layout;
    double light;
    int holder;
    double ring;
  };
  // Scorer and layout decide the end together. PlyrTurn on ODD, or CompTurn on EVEN, puts the
  // light at 10000 and the ring at 0 and hides holder 8. Swapping either one puts the light at
  // 1680 and the ring at 10200 and hides holder 1.
  const Row rows[] = {{TurnCode::PlyrTurn, SideLayoutWord::ODD, 10000, 8, 0},
                      {TurnCode::CompTurn, SideLayoutWord::EVEN, 10000, 8, 0},
                      {TurnCode::PlyrTurn, SideLayoutWord::EVEN, 1680, 1, 10200},
                      {TurnCode::CompTurn, SideLayoutWord::ODD, 1680, 1, 10200}};
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(word(r.scorer)) + " " + std::string(word(r.layout)));
    s.SideLayout = r.layout;
    for (int n : {1, 8}) rink->ImgPCards(n).setVisible(true);
    // Holder 1 has a card and holder 8 is empty, which is GoalSlotsOf(27, EmptySlotMark), One.
    s.HandCodes[1] = 27;
    s.HandCodes[8] = EmptySlotMark;
    Scores(r.scorer);
    rink->match.UpdateBoardAfterCard();
    EXPECT_EQ(rink->ImgGoalLight(0).left(), r.light);
    EXPECT_EQ(rink->ImgGoalLight(0).top(), 3500);
    EXPECT_TRUE(rink->ImgGoalLight(0).visible());
    EXPECT_FALSE(rink->ImgPCards(r.holder).visible());
    // The holder at the other end, 9 minus this one, stays visible.
    EXPECT_TRUE(rink->ImgPCards(9 - r.holder).visible());
    EXPECT_EQ(rink->ShapeCompte.left(), r.ring);
    EXPECT_EQ(rink->ShapeCompte.top(), -160);
    EXPECT_EQ(s.GoalSlotsTag, GoalSlotsWord::One);
    EXPECT_TRUE(rink->TimerGdPck.enabled());
  }
}

// The referee goes to the net scored in, looking at it; a goal in the neutral zone moves him nowhere.
TEST_F(Goals, TheRefereeAtTheNet) {
  Prepare();
  Quietly();
  struct Row {
    PuckZoneWord zone;
    forms::Picture picture;
    double left, top;
  };
  // In the left zone the referee shows RefLookL at 3500,1320, and in the right zone RefLookR at
  // 3820,1320. In the neutral zone his picture and place stay as they were.
  const Row rows[] = {{PuckZoneWord::LEFTzone, library::RefLookL(), 3500, 1320},
                      {PuckZoneWord::RIGHTzone, library::RefLookR(), 3820, 1320},
                      {PuckZoneWord::NEUTzone, nullptr, 77, 88}};
  for (const Row& r : rows) {
    SCOPED_TRACE(word(r.zone));
    auto& referee = rink->ImgSBLftB;
    // Reset each row to no picture, at 77,88 and hidden, so any change is the update's.
    referee.setPicture(nullptr);
    referee.move(77, 88);
    referee.setVisible(false);
    Scores(TurnCode::PlyrTurn);
    // Overrides the zone Scores chose, so each zone is tried with PlyrTurn's goal.
    rink->state.PuckZone = r.zone;
    rink->match.UpdateBoardAfterCard();
    EXPECT_EQ(referee.picture(), r.picture);
    EXPECT_EQ(referee.left(), r.left);
    EXPECT_EQ(referee.top(), r.top);
    // The referee is shown in every zone, the neutral one too.
    EXPECT_TRUE(referee.visible());
  }
}

// While the face-off light circles, its direction is drawn (1, 4, 5 clockwise; 2, 3, 6 counter-clockwise),
// and whenever the puck's zone is known the card's side and the layout decide it instead.
TEST_F(BoardUpdate, TheCirclingLightsDirection) {
  Prepare();
  Quietly();
  auto& s = rink->state;
  using W = CircleWayWord;
  struct Row {
    PuckZoneWord zone;
    TurnCode side;
    SideLayoutWord layout;
    int draw;
    W way;
  };
  // With PuckZone none, the draw over 1 to 6 decides. With a zone known, the rows expect clockwise
  // for LEFTzone with PlyrTurn on ODD and for NEUTzone with CompTurn on EVEN. They expect
  // counter-clockwise for RIGHTzone with PlyrTurn on EVEN and for LEFTzone with CompTurn on ODD.
  const Row rows[] = {
      {PuckZoneWord::none, TurnCode::PlyrTurn, SideLayoutWord::ODD, 1, W::ClockWise},
      {PuckZoneWord::none, TurnCode::PlyrTurn, SideLayoutWord::ODD, 2, W::CounterClock},
      {PuckZoneWord::none, TurnCode::PlyrTurn, SideLayoutWord::ODD, 3, W::CounterClock},
      {PuckZoneWord::none, TurnCode::PlyrTurn, SideLayoutWord::ODD, 4, W::ClockWise},
      {PuckZoneWord::none, TurnCode::PlyrTurn, SideLayoutWord::ODD, 5, W::ClockWise},
      {PuckZoneWord::none, TurnCode::PlyrTurn, SideLayoutWord::ODD, 6, W::CounterClock},
      {PuckZoneWord::LEFTzone, TurnCode::PlyrTurn, SideLayoutWord::ODD, 2, W::ClockWise},
      {PuckZoneWord::NEUTzone, TurnCode::CompTurn, SideLayoutWord::EVEN, 3, W::ClockWise},
      {PuckZoneWord::RIGHTzone, TurnCode::PlyrTurn, SideLayoutWord::EVEN, 1, W::CounterClock},
      {PuckZoneWord::LEFTzone, TurnCode::CompTurn, SideLayoutWord::ODD, 4, W::CounterClock},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(std::string(word(r.zone)) + " " + std::string(word(r.side)) + " " + std::string(word(r.layout)) +
                 " draw " + std::to_string(r.draw));
    CardOnTable(r.side, 27);
    s.CardsThisTurn = 1;
    s.FaceOffStaged = false;
    s.SideLayout = r.layout;
    s.PuckZone = r.zone;
    // Cleared each row, so the way read back is this run's.
    s.FOLightWay = W::none;
    rink->TimerFOCircum.setEnabled(true);
    h.scriptDraw(r.draw, 6);
    rink->match.UpdateBoardAfterCard();
    EXPECT_EQ(s.FOLightWay, r.way);
  }
  ExpectNoDrawMismatch();
  // Without the light circling nothing is drawn.
  rink->TimerFOCircum.setEnabled(false);
  s.FOLightWay = W::none;
  rink->match.UpdateBoardAfterCard();
  EXPECT_EQ(s.FOLightWay, W::none);
}

// The play's pose blinks every 1500 ms: against the computer after side 1's cards; on the two-sided board
// after the home side's cards, the visiting side's card putting it out.
TEST_F(BoardUpdate, ThePoseBlink) {
  Prepare();
  Quietly();
  auto& s = rink->state;
  auto& blink1 = rink->TimerSmPicBk1;
  auto& blink2 = rink->TimerSmPicBk2;
  struct Row {
    const char* what;
    bool combat;
    bool side1Home;
    TurnCode turn, whosCard;
    int pose;
    bool blinkingBefore, timersBefore, newCardsShown;
    bool blinking, timer1, timer2, started;
  };
  using T = TurnCode;
  // Against the computer, side 1's pose starts timer 1, the computer's pose changes nothing, and
  // no pose ends the blinking but leaves both timers on. On the two-sided board the home side's
  // pose starts timer 1. The visitor's pose stops both timers unless LblNewCards is shown, and no
  // pose stops both. A pose already blinking starts no timer.
  const Row rows[] = {
      {"side 1's pose", false, true, T::PlyrTurn, T::PlyrTurn, 4, false, false, false, true, true, false, true},
      {"the computer's pose", false, true, T::CompTurn, T::CompTurn, 4, false, false, false, false, false, false, false},
      {"already blinking", false, true, T::PlyrTurn, T::PlyrTurn, 4, true, false, false, true, false, false, false},
      {"no pose", false, true, T::PlyrTurn, T::PlyrTurn, 100, true, true, false, false, true, true, false},
      {"the home side's pose", true, true, T::PlyrTurn, T::PlyrTurn, 4, false, false, false, true, true, false, true},
      {"the home side is side 2", true, false, T::CompTurn, T::CompTurn, 4, false, false, false, true, true, false, true},
      {"the visitor's pose", true, true, T::CompTurn, T::CompTurn, 4, true, true, false, false, false, false, false},
      {"the visitor's pose, new cards shown", true, true, T::CompTurn, T::CompTurn, 4, true, true, true, false, true,
       true, false},
      {"no pose on the two-sided board", true, true, T::PlyrTurn, T::PlyrTurn, 100, true, true, false, false, false,
       false, false},
      {"the home side already blinking", true, true, T::PlyrTurn, T::PlyrTurn, 4, true, false, false, true, false,
       false, false},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.what);
    session().CombatMode = r.combat;
    // MatchMode is HUMvsHUM in every row, so CombatMode alone tells the two boards apart here.
    session().MatchMode = MatchModeWord::HUMvsHUM;
    // GiveHomeIce makes side 1 or side 2 the home side.
    GiveHomeIce(r.side1Home ? TurnCode::PlyrTurn : TurnCode::CompTurn);
    CardOnTable(r.turn, 27);
    s.WhosCard = r.whosCard;
    s.CardsThisTurn = 1;
    // The rows named no pose use PoseIndex 100.
    s.PoseIndex = r.pose;
    s.PoseBlinking = r.blinkingBefore;
    // The interval is set to 99 each row, so reading 1500 afterwards proves the update started
    // timer 1.
    blink1.setInterval(99);
    blink1.setEnabled(r.timersBefore);
    blink2.setEnabled(r.timersBefore);
    rink->LblNewCards.setVisible(r.newCardsShown);
    rink->match.UpdateBoardAfterCard();
    EXPECT_EQ(s.PoseBlinking, r.blinking);
    EXPECT_EQ(blink1.enabled(), r.timer1);
    EXPECT_EQ(blink2.enabled(), r.timer2);
    EXPECT_EQ(blink1.interval(), r.started ? 1500 : 99);
  }
}

}  // namespace
