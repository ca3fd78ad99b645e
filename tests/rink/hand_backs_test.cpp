// The turn passes on whatever the player's timing: a face-off card followed by the team-mate button, a
// penalty served while the face-off line-up waits on the same worker timer, and a goal that ends the
// scorer's turn with no card left lit. Whole steps of an exercise in virtual time, under the stall
// detector.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "match/fake_rules.h"
#include "rink/exercise_watch.h"
#include "rink/rink_fixture.h"
#include "shared/home_ice.h"

namespace {

using namespace game;
using namespace rinktest;

using T = TurnCode;

// Card numbers by kind: face-offs, checks, passes, wrist shots.
constexpr int FO1 = 31, FO2 = 32, CHK1 = 8, CHK2 = 9, PSS1 = 83, PSS2 = 84, PSS3 = 85, WS1 = 138, WS2 = 139;

// Side 1 holds face-offs in places 1 and 3 and a check in place 2.
DeckOrder FaceOffsAndACheck() { return DeckStarting({FO1, CHK1, FO2, PSS1, PSS2, WS1, CHK2, PSS3, WS2}); }

struct HandBack : RinkFixture {
  HockeyRXForm* rink = nullptr;
  std::unique_ptr<matchtest::FakeRules> fake;
  std::unique_ptr<harness::StallDetector> watch;

  MatchState& s() { return rink->state; }

  // Set up with side `home` to open, shuffled with `deck`; `beforeDeal` runs just before the deal.
  void Start(MatchModeWord mode, T home, const DeckOrder& deck, const std::function<void()>& beforeDeal = {}) {
    ChooseMode(mode);
    rink = &LoadRink();
    s().MatchStyle = 1;
    GiveHomeIce(home);
    rink->match.IceAdvantage();
    ASSERT_TRUE(h.runUntil([this] { return Usable(rink->LblShuffle); }, 30000));
    ScriptDeck(deck, 14);
    const int hints = session().CombatMode ? 23 : 22;
    for (int k = 1; k <= hints; ++k) h.scriptDraw(k, hints);
    h.click("HockeyRXForm", "LblShuffle");
    ASSERT_TRUE(h.runUntil([this] { return rink->lblPlayerDeal.visible(); }, 5000));
    ExpectNoDrawMismatch();
    if (beforeDeal) beforeDeal();
    watch = std::make_unique<harness::StallDetector>(h, ExerciseStallRules(*rink));
    h.click("HockeyRXForm", "lblPlayerDeal");
  }

  // The Fake rules engine in the contract table: a card of a kind a test names scores.
  void UseFakeRules() {
    fake = std::make_unique<matchtest::FakeRules>(*rink);
    rink->contracts.rules = fake.get();
  }

  forms::Image& Card(int n) { return session().CombatMode ? rink->Img1Human(n) : rink->imgIPyrCard(n); }
  bool Marked(int n) { return session().CombatMode ? s().PlayableSide1[n] : s().GameFlags[flag::Playable(n)]; }
  // Side 1 takes its new cards when they are offered, then double-clicks the card in place n once it may.
  void Play(int n) {
    const auto mayPlay = [&] { return s().TurnSide == T::PlyrTurn && Marked(n) && Usable(Card(n)); };
    ASSERT_TRUE(h.runUntil([&] { return mayPlay() || Usable(rink->LblNewCards); }, 60000));
    if (!mayPlay()) h.click("HockeyRXForm", "LblNewCards");
    ASSERT_TRUE(h.runUntil(mayPlay, 60000)) << "place " << n << " never playable";
    h.doubleClick("HockeyRXForm", session().CombatMode ? "Img1Human" : "imgIPyrCard", n);
  }
  void WaitTurn(T side, std::int64_t limitMs = 60000) {
    ASSERT_TRUE(h.runUntil([&] { return s().TurnSide == side; }, limitMs)) << "the turn never came to " << side;
  }
};

// Against the computer side 1 takes the opening face-off and hands the rest of its turn to its team-mates,
// at once or a few drops later: either way the staging hands the computer's turn on once, the turn plays
// out, and the turn comes back to side 1.
struct FaceOffThenTeamMates : HandBack, ::testing::WithParamInterface<int> {};

TEST_P(FaceOffThenTeamMates, TheComputerPlaysOn) {
  const int waitMs = GetParam();
  Start(MatchModeWord::none, T::PlyrTurn, FaceOffsAndACheck());
  Play(1);
  ASSERT_EQ(s().TableKind, FaceOffCode);
  h.advance(waitMs);
  EXPECT_TRUE(rink->TimerPTY2.enabled()) << "the puck drops again and again until the next card";
  ASSERT_TRUE(Usable(rink->LblEndTurn));
  h.click("HockeyRXForm", "LblEndTurn");
  EXPECT_EQ(s().TurnSide, T::CompTurn);
  const int burnedBefore = s().DiscardPileCount;
  ASSERT_TRUE(h.runUntil([&] { return s().CardSide == T::CompTurn || s().DiscardPileCount > burnedBefore; }, 30000))
      << "the computer neither played nor burned";
  WaitTurn(T::PlyrTurn);
}

INSTANTIATE_TEST_SUITE_P(AtOnceOrAfterTheDrop, FaceOffThenTeamMates, ::testing::Values(0, 1000));

// A serving step that comes while the face-off line-up still waits on the worker timer (the deal's
// line-up, with a penalty standing as the first turn opens): the serving message shows for its pause, the
// line-up ends, and the turn still passes to the other side.
struct ServedDuringTheLineUp : HandBack, ::testing::WithParamInterface<T> {};

TEST_P(ServedDuringTheLineUp, TheTurnStillPasses) {
  const T punished = GetParam();
  const T other = punished == T::PlyrTurn ? T::CompTurn : T::PlyrTurn;
  Start(MatchModeWord::none, punished, FaceOffsAndACheck(), [&] {
    s().PenaltyMode = PenaltyModeWord::Ptygive;
    s().PenaltyState = punished == T::PlyrTurn ? PenaltyStateWord::pyrPunis : PenaltyStateWord::comPunis;
    s().PenaltyStage = 0;
  });
  ASSERT_TRUE(h.runUntil([&] { return s().PenaltyStage == 1; }, 60000));
  EXPECT_TRUE(s().GameFlags[flag::LineUpPending]) << "the line-up still waits";
  EXPECT_EQ(rink->LblPeriodOver.caption(),
            " une PÉNALITÉ  est attribuée à " +
                (punished == T::PlyrTurn ? session().PlayerTeamName : session().ComputerTeamName));
  WaitTurn(other, 20000);
  EXPECT_FALSE(s().GameFlags[flag::LineUpPending]);
  EXPECT_EQ(s().PenaltyStage, 1);
}

INSTANTIATE_TEST_SUITE_P(EitherSidePunished, ServedDuringTheLineUp, ::testing::Values(T::PlyrTurn, T::CompTurn));

// Side 1 scores with the second card of its turn, after the opening face-off: the turn opening that
// followed the card had marked and lit the face-off still in its hand, but the goal ends the turn, so no
// card stays lit or marked while the goal is shown; the goal sequence then gives the centre face-off to
// side 2 and the exercise clock runs again.
struct GoalEndsTheTurn : HandBack, ::testing::WithParamInterface<MatchModeWord> {};

TEST_P(GoalEndsTheTurn, NoCardStaysLit) {
  Start(GetParam(), T::PlyrTurn, FaceOffsAndACheck());
  UseFakeRules();
  Play(1);
  if (session().CombatMode) {
    ASSERT_TRUE(Usable(rink->LblEndTurn));
    h.click("HockeyRXForm", "LblEndTurn");
    // Side 2 answers with its first card; side 1 then opens its next turn.
    ASSERT_TRUE(h.runUntil([&] { return s().TurnSide == T::CompTurn && s().PlayableSide2[1]; }, 30000));
    h.doubleClick("HockeyRXForm", "Img2Human", 1);
    ASSERT_TRUE(Usable(rink->LblEndTurn));
    h.click("HockeyRXForm", "LblEndTurn");
  }
  fake->scoresWith = 13;
  Play(2);
  ASSERT_EQ(s().TurnSide, T::GoalPlyr);
  for (int n = 1; n <= 8; ++n) {
    EXPECT_FALSE(rink->ImgValide(n).visible()) << "light " << n;
    EXPECT_FALSE(Marked(n)) << "place " << n;
    EXPECT_FALSE(Usable(Card(n))) << "place " << n;
  }
  EXPECT_FALSE(s().CardLightsOn);
  WaitTurn(T::CompTurn);
  EXPECT_TRUE(FrmPeriod::get().Timer20min.enabled()) << "the exercise clock runs again after the goal";
  for (int n = 1; n <= 8; ++n) EXPECT_FALSE(Marked(n)) << "place " << n;
}

INSTANTIATE_TEST_SUITE_P(EachBoard, GoalEndsTheTurn, ::testing::Values(MatchModeWord::none, MatchModeWord::HUMvsHUM));

}  // namespace
