// The dispatcher in virtual time: how many stages a play gets by mode, side, pacing word and table, and
// how it ends (one hand-back, one celebration, or shown again until the next dispatch); the same over
// every code of the dispatch tables; the quick skip, the stoppage run, the pacing draws and the words no
// table knows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "animation/animation_fixture.h"
#include "animation/dispatch_tables.h"
#include "board/carried_puck.h"

namespace {

using namespace game;

struct PlayDriver : animtest::AnimationFixture {
  struct Run {
    int stages = 0;  // stage pauses started before the end
    int handBacks = 0;
    bool celebrated = false;
    PlayCodeWord codeAtEnd = PlayCodeWord::none;
  };

  // Lets the play run up to `limitMs`, counting the stages it shows until it hands back or the celebration
  // starts.
  Run Watch(std::int64_t limitMs = 60000) {
    Run run;
    bool pausing = rink->TimerPukZoom1.enabled();
    h.runUntil(
        [&] {
          const bool now = rink->TimerPukZoom1.enabled();
          if (now && !pausing) ++run.stages;
          pausing = now;
          run.handBacks = Count("DispatchTurn");
          run.celebrated = Celebrating();
          return run.handBacks > 0 || run.celebrated;
        },
        limitMs);
    run.codeAtEnd = s().PlayCode;
    return run;
  }
};

PlayCodeWord Goal = PlayCodeWord::ScresLft;

TEST_F(PlayDriver, StagesByModeSidePacingAndTable) {
  enum class End { HandBack, Celebration, ShownAgain };
  struct Row {
    MatchModeWord mode;
    TurnCode side;
    PuckPaceWord pace;
    PlayCodeWord code;
    CardCode kind;
    int stages;
    End end;
  };
  const auto N = PuckPaceWord::NewCard, O = PuckPaceWord::OldCard;
  const auto C = TurnCode::CompTurn, P = TurnCode::PlyrTurn;
  const auto vsComp = MatchModeWord::none, hum = MatchModeWord::HUMvsHUM, com = MatchModeWord::COMvsCOM;
  const Row rows[] = {
      // The computer's card against the player: table 1 twice with "NewCard", everything else once.
      {vsComp, C, N, PlayCodeWord::SlpLftZone, kind::SLP, 2, End::HandBack},
      {vsComp, C, N, PlayCodeWord::HPRght, kind::HP, 2, End::HandBack},
      {vsComp, C, N, PlayCodeWord::PASSLft, kind::PSS, 1, End::HandBack},
      {vsComp, C, N, PlayCodeWord::CheckNZ, kind::CHK, 1, End::HandBack},
      {vsComp, C, O, PlayCodeWord::SlpLftZone, kind::SLP, 1, End::HandBack},
      {vsComp, C, O, PlayCodeWord::PASSRght, kind::PSS, 1, End::HandBack},
      {vsComp, C, N, Goal, kind::SCRS, 1, End::Celebration},
      {vsComp, C, O, Goal, kind::DS, 1, End::Celebration},
      // The player's own card: shown again after every pause while the player's turn goes on.
      {vsComp, P, N, PlayCodeWord::HPLft, kind::HP, 6, End::ShownAgain},
      {vsComp, P, O, PlayCodeWord::NZPSSLft, kind::PSS, 6, End::ShownAgain},
      {vsComp, P, O, Goal, kind::SCRS, 1, End::Celebration},
      // The two-sided board: shown again until the next dispatch; a goal once, then the celebration.
      {hum, C, N, PlayCodeWord::SlpRghtZone, kind::SLP, 6, End::ShownAgain},
      {hum, P, O, PlayCodeWord::OZPSSRight, kind::PSS, 6, End::ShownAgain},
      {com, C, O, PlayCodeWord::HPLft, kind::HP, 6, End::ShownAgain},
      {com, C, O, Goal, kind::SCRS, 1, End::Celebration},
      {hum, P, N, Goal, kind::SCRS, 1, End::Celebration},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << r.mode << " " << r.side << " " << r.pace << " " << r.code);
    session().CombatMode = r.mode != MatchModeWord::none;
    session().MatchMode = r.mode;
    ClearCalls();
    s().ShowState = ShowStateWord::na;
    show->celebrations = 0;
    s().CompMayPlay = true;
    Launch(r.code, r.side, r.pace, r.kind);
    // Six stages take well under a minute at any pacing.
    const Run run = Watch(r.end == End::ShownAgain ? 6 * 4000 + 6 * 2500 : 60000);
    EXPECT_EQ(run.handBacks, r.end == End::HandBack ? 1 : 0);
    EXPECT_EQ(run.celebrated, r.end == End::Celebration);
    if (r.end == End::ShownAgain) EXPECT_GE(run.stages, r.stages);
    else EXPECT_EQ(run.stages, r.stages);
    if (r.end != End::ShownAgain) {
      EXPECT_EQ(run.codeAtEnd, PlayCodeWord::NoPuckMove) << "the play code goes back first";
    }
    if (r.end == End::HandBack) {
      EXPECT_EQ(s().CompState, CompStateWord::waiting);
      EXPECT_FALSE(s().CompDeciding);
      EXPECT_EQ(s().PuckPaceTag, r.pace == N && r.stages == 2 ? PuckPaceWord::OldCard : r.pace);
    }
    if (r.end == End::Celebration) {
      EXPECT_EQ(rink->TimerToutUsage.interval(), 1000);
      EXPECT_EQ(s().CompMayPlay, r.side != C);
    }
    for (auto* t : {&rink->TimerPukZoom1, &rink->TimerPukZoom2, &rink->TimerGdPck, &rink->TimerToutUsage})
      t->setEnabled(false);
  }
}

// Over every code of the dispatch tables and the goal codes: the computer's card ends in exactly one
// hand-back or one celebration under either pacing word, and every stage of the player's card ends.
TEST_F(PlayDriver, EveryCodeEndsItsStagesAndHandsBackOnce) {
  std::vector<DispatchRow> rows(FirstDispatchTable().begin(), FirstDispatchTable().end());
  rows.insert(rows.end(), SecondDispatchTable().begin(), SecondDispatchTable().end());
  rows.push_back({PlayCodeWord::ScresLft, PlayRoutine::AnimScores});
  rows.push_back({PlayCodeWord::ScresRght, PlayRoutine::AnimScores});
  EXPECT_EQ(rows.size(), 90u) << "every play code but NoPuckMove";
  for (const DispatchRow& row : rows) {
    SCOPED_TRACE(row.code);
    const CardCode kind = IsGoalCode(row.code) ? kind::SCRS : kind::PSS;
    for (PuckPaceWord pace : {PuckPaceWord::NewCard, PuckPaceWord::OldCard}) {
      ClearCalls();
      s().ShowState = ShowStateWord::na;
      show->celebrations = 0;
      Launch(row.code, TurnCode::CompTurn, pace, kind);
      const Run run = Watch();
      EXPECT_EQ(run.handBacks + (run.celebrated ? 1 : 0), 1) << pace;
      EXPECT_EQ(run.celebrated, IsGoalCode(row.code));
      h.advance(20000);
      EXPECT_EQ(Count("DispatchTurn"), run.handBacks) << "nothing more after the end";
      EXPECT_EQ(show->celebrations, run.celebrated ? 1 : 0);
      for (auto* t : {&rink->TimerPukZoom1, &rink->TimerPukZoom2, &rink->TimerGdPck, &rink->TimerToutUsage})
        t->setEnabled(false);
    }
    if (IsGoalCode(row.code)) continue;
    Launch(row.code, TurnCode::PlyrTurn, PuckPaceWord::OldCard, kind);
    EXPECT_TRUE(h.runUntil([&] { return rink->TimerPukZoom1.enabled(); }, 10000)) << "the stage ends";
    for (auto* t : {&rink->TimerPukZoom1, &rink->TimerPukZoom2, &rink->TimerGdPck}) t->setEnabled(false);
  }
}

TEST_F(PlayDriver, AComputerTurnThatOpensOnThePlayItLastSawHandsItBackUnshown) {
  s().LastAnimCode = PlayCodeWord::HPLft;
  s().PlayCode = PlayCodeWord::HPLft;
  s().TurnSide = TurnCode::CompTurn;
  s().TableKind = kind::HP;
  s().CardsThisTurn = 0;
  s().PuckPaceTag = PuckPaceWord::OldCard;
  s().GameFlags[flag::FirstFrame] = true;
  rink->animation.LancePuckMove();
  EXPECT_EQ(Count("DispatchTurn"), 1);
  EXPECT_FALSE(rink->TimerPukZoom2.enabled()) << "no stage";
  EXPECT_EQ(s().PlayCode, PlayCodeWord::NoPuckMove);
}

// The user's card is still on show when the computer, on its turn, burns instead of playing: the burn's
// clock tick hands the turn over, so the play's last stage ends without handing anything back.
TEST_F(PlayDriver, APlayShownWhileTheComputerBurnsHandsNothingBack) {
  Launch(PlayCodeWord::HPLft, TurnCode::CompTurn, PuckPaceWord::NewCard);
  s().DiscardDone = true;
  s().CompDeciding = true;
  const Run run = Watch(30000);
  EXPECT_EQ(run.handBacks, 0);
  EXPECT_FALSE(rink->TimerPukZoom1.enabled() || rink->TimerPukZoom2.enabled()) << "the play has ended";
  EXPECT_EQ(s().PlayCode, PlayCodeWord::NoPuckMove);
  EXPECT_TRUE(s().CompDeciding) << "the burn's resolution clears it";
}

// A word that no table knows has nothing to show: the computer's card hands back at once. No play at
// the launch only clears the first-frame flag.
TEST_F(PlayDriver, NothingToShowEndsAtOnce) {
  Launch(PlayCodeWord::na, TurnCode::CompTurn, PuckPaceWord::NewCard);
  EXPECT_EQ(Count("DispatchTurn"), 1);
  EXPECT_EQ(s().PlayCode, PlayCodeWord::NoPuckMove);
  ClearCalls();
  Launch(PlayCodeWord::NoPuckMove, TurnCode::CompTurn, PuckPaceWord::NewCard);
  EXPECT_FALSE(s().GameFlags[flag::FirstFrame]);
  EXPECT_TRUE(steps->calls.empty());
  EXPECT_FALSE(rink->TimerPukZoom1.enabled() || rink->TimerPukZoom2.enabled());
}

// On the two-sided board a stoppage play replayed while a face-off is due gives way to the face-off at
// the dispatch that reaches the drawn limit; any other dispatch empties the count.
TEST_F(PlayDriver, AReplayedStoppageGivesWayToTheFaceOff) {
  session().CombatMode = true;
  session().MatchMode = MatchModeWord::HUMvsHUM;
  for (int limit : {3, 7}) {
    SCOPED_TRACE(limit);
    s().StoppageLimit = limit;
    s().StoppageRun = 0;
    s().NextOptions.fill(FaceOffCode);
    s().FaceOffCue = FaceOffCueWord::FaceOff;
    s().FaceOffSearch = FaceOffSearchWord::none;
    s().GameFlags[flag::LineUpPending] = false;
    rink->ShpePuckMid.setVisible(true);
    Launch(PlayCodeWord::IcingLeft, TurnCode::PlyrTurn, PuckPaceWord::OldCard, kind::ICG);
    int dispatches = 1;
    while (s().PlayCode != PlayCodeWord::NoPuckMove && dispatches < 10) {
      ASSERT_TRUE(h.runUntil([&] { return rink->TimerPukZoom1.enabled(); }, 10000));
      h.advance(static_cast<std::int64_t>(rink->TimerPukZoom1.interval()));
      ++dispatches;
    }
    EXPECT_EQ(dispatches, limit);
    EXPECT_EQ(s().PuckPaceTag, PuckPaceWord::NA);
    EXPECT_EQ(s().FaceOffSearch, FaceOffSearchWord::FindFO);
    EXPECT_TRUE(s().GameFlags[flag::LineUpPending]);
    EXPECT_TRUE(rink->TimerRechaud.enabled());
    EXPECT_FALSE(rink->ShpePuckMid.visible() || rink->ShpePuckLeft.visible() || rink->ShpePuckRight.visible());
    EXPECT_EQ(s().StoppageRun, 0);
    EXPECT_EQ(s().PoseIndex, 100);
    rink->TimerRechaud.setEnabled(false);
  }
  // A dispatch with no face-off due empties the run.
  s().FaceOffSearch = FaceOffSearchWord::none;
  s().GameFlags[flag::LineUpPending] = false;
  s().StoppageRun = 2;
  s().NextOptions.fill(kind::PSS);
  Launch(PlayCodeWord::IcingLeft, TurnCode::PlyrTurn, PuckPaceWord::OldCard, kind::ICG);
  EXPECT_EQ(s().StoppageRun, 0);
}

TEST_F(PlayDriver, LancePuckMoveDrawsThePacing) {
  struct Row {
    bool slow;
    std::vector<std::pair<int, int>> draws;  // value, range
    int handOver, worker, variant, quick, tick, longTick;
  };
  const Row rows[] = {
      {false, {{1, 5}, {1, 9}, {1, 5}, {1, 2}, {1, 4}, {1, 3}, {1, 2}}, 1200, 300, 1, 100, 50, 90},
      {false, {{5, 5}, {9, 9}, {5, 5}, {2, 2}, {4, 4}, {3, 3}, {2, 2}}, 2000, 700, 2, 200, 70, 110},
      {true, {{3, 5}, {4, 9}, {2, 5}, {1, 2}, {2, 4}, {4, 4}, {3, 4}}, 1600, 400, 1, 140, 80, 130},
      {true, {{4, 5}, {4, 9}, {4, 5}, {2, 2}, {3, 4}, {2, 4}, {4, 4}}, 1800, 600, 2, 160, 60, 150},
  };
  for (const Row& r : rows) {
    settings().NoviceSpeed = r.slow;
    for (auto [value, range] : r.draws) h.scriptDraw(value, range);
    s().PlayCode = PlayCodeWord::NoPuckMove;
    rink->animation.LancePuckMove();
    EXPECT_EQ(rink->TymP1P2go.interval(), r.handOver);
    EXPECT_EQ(rink->TimerRechaud.interval(), r.worker);
    EXPECT_EQ(s().PlayVariant, r.variant);
    EXPECT_EQ(s().QuickDelay, r.quick);
    EXPECT_EQ(s().ZoomTickMs, r.tick);
    EXPECT_EQ(s().ZoomTickAltMs, r.longTick);
  }
  ExpectNoDrawMismatch();
}

// The play's progress is all in the match state: a copy taken in mid-flight, put back with the puck where
// it was, flies the pass on to the same arrival.
TEST_F(PlayDriver, ACopyOfTheStateTakenInMidFlightGoesOnAlike) {
  Launch(PlayCodeWord::PASSRght, TurnCode::PlyrTurn, PuckPaceWord::OldCard);
  h.advance(300);
  const MatchState copy = s();
  const double left = rink->ShpePuckXample2.left(), top = rink->ShpePuckXample2.top();
  const std::int64_t t0 = h.now();
  ASSERT_TRUE(h.runUntil([&] { return rink->TimerPukZoom1.enabled(); }, 5000));
  const std::int64_t took = h.now() - t0;
  const double arrivedLeft = rink->ShpePuckXample2.left();
  rink->TimerPukZoom1.setEnabled(false);

  rink->state = copy;
  rink->ShpePuckXample2.move(left, top);
  game::ShowThePuck(rink->state, *rink, rink->ShpePuckXample2);
  rink->TimerGdPck.setEnabled(true);
  const std::int64_t t1 = h.now();
  ASSERT_TRUE(h.runUntil([&] { return rink->TimerPukZoom1.enabled(); }, 5000));
  EXPECT_EQ(h.now() - t1, took);
  EXPECT_EQ(rink->ShpePuckXample2.left(), arrivedLeft);
}

}  // namespace

namespace {

// After the goal's stage the celebration hands the turn back through the skaters' line-up, also while the
// worker timer already ticks for another step.
TEST_F(PlayDriver, TheGoalsCelebrationHandsTheTurnBack) {
  // A goal comes after the deal, and the deal after the opening comet's laps: the comet is over.
  s().CometTag = CometTagWord::RINKrimNow;
  rink->TimerToutUsage.setEnabled(false);
  rink->contracts.presentation = &rink->presentation;
  rink->TimerRechaud.setInterval(300);
  rink->TimerRechaud.setEnabled(true);
  Launch(PlayCodeWord::ScresRght, TurnCode::CompTurn, PuckPaceWord::NewCard, kind::SCRS);
  s().TurnSide = TurnCode::GoalComp;
  ASSERT_TRUE(h.runUntil([&] { return Count("DispatchTurn") > 0; }, 30000));
  EXPECT_EQ(Count("DispatchTurn"), 1);
  EXPECT_EQ(s().PuckNowCode, PuckNowWord::AfterGoal);
  EXPECT_EQ(s().PlayCode, PlayCodeWord::NoPuckMove);
}

}  // namespace
