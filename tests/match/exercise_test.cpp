// Whole exercises in virtual time: two people at one screen, and the user against the computer, from the
// deal to the end, with a goal on the way, under the stall detector.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>

#include "match/fake_rules.h"
#include "rink/exercise_watch.h"
#include "rink/rink_fixture.h"
#include "match/score_goal.h"
#include "services/record_file.h"
#include "shared/home_ice.h"
#include "shared/picture_library.h"
#include "services/frm_period.h"
#include "services/launcher.h"

namespace {

using namespace game;
using namespace rinktest;

// A deck with these card numbers at these positions and the Period card at the bottom; the other cards
// follow in a fixed spread-out order, so that each kind comes back now and then.
DeckOrder DeckWith(std::initializer_list<std::pair<int, int>> placed) {
  DeckOrder order(145, 0);
  std::vector<bool> used(145, false);
  for (auto [position, number] : placed) {
    order[static_cast<size_t>(position)] = number;
    used[static_cast<size_t>(number)] = true;
  }
  order[144] = 105;
  used[105] = true;
  int next = 1;
  for (int k = 0; k < 144; ++k) {
    const int number = (k * 37) % 144 + 1;
    if (used[static_cast<size_t>(number)]) continue;
    while (order[static_cast<size_t>(next)] != 0) ++next;
    order[static_cast<size_t>(next)] = number;
  }
  return order;
}

// Card numbers by kind.
constexpr int FO1 = 31, FO2 = 32, FO3 = 33, FO4 = 34, PSS1 = 83, PSS2 = 84, PSS3 = 85, PSS4 = 86, WS1 = 138,
              WS2 = 139, CHK1 = 8, CHK2 = 9, NZ1 = 68, NZ2 = 69, OZ1 = 71, OZ2 = 72, SCRS1 = 120;

// Both captain hands hold two face-offs (places 1 and 8), two passes, a wrist shot and a check.
DeckOrder ScriptedDeck() {
  return DeckWith({{1, FO1},  {2, PSS1}, {3, PSS2}, {4, WS1},  {5, CHK1}, {6, NZ1},  {7, OZ1},   {8, FO3},
                   {9, FO2},  {10, PSS3}, {11, PSS4}, {12, WS2}, {13, CHK2}, {14, NZ2}, {15, SCRS1}, {16, FO4}});
}

struct Exercise : RinkFixture {
  HockeyRXForm* rink = nullptr;
  std::unique_ptr<matchtest::FakeRules> rules;
  std::unique_ptr<harness::StallDetector> watch;

  // Home ice is drawn, unless a side is given it.
  void Start(MatchModeWord mode, TurnCode home = TurnCode::na) {
    session().CombatMode = mode != MatchModeWord::none;
    session().MatchMode = mode;
    session().PlayerTeamName = "MON  ÉQUIPE";
    session().ComputerTeamName = mode == MatchModeWord::HUMvsHUM ? "ÉQUIPE DEUX" : "Essoreurs";
    rink = &LoadRink();
    rules = std::make_unique<matchtest::FakeRules>(*rink);
    rink->contracts.rules = rules.get();
    if (home != TurnCode::na) {
      rink->state.MatchStyle = 1;
      GiveHomeIce(home);
    }
    rink->match.IceAdvantage();
    ASSERT_TRUE(h.runUntil([this] { return rink->LblShuffle.visible() && rink->LblShuffle.enabled(); }, 30000));
    ScriptDeck(ScriptedDeck(), 14);
    const int hints = session().CombatMode ? 23 : 22;
    for (int k = 1; k <= hints; ++k) h.scriptDraw(k, hints);
    h.click("HockeyRXForm", "LblShuffle");
    ASSERT_TRUE(h.runUntil([this] { return rink->lblPlayerDeal.visible(); }, 5000));
    ExpectNoDrawMismatch();
    h.click("HockeyRXForm", "lblPlayerDeal");
    watch = std::make_unique<harness::StallDetector>(h, ExerciseStallRules(*rink));
  }

  // The hand image of a side's captain card (1..8) holding a code.
  int PlaceOf(TurnCode side, CardCode code) {
    const int first = side == TurnCode::PlyrTurn ? 0 : 8;
    for (int n = 1; n <= 8; ++n)
      if (rink->state.HandCodes[first + n] == code) return n;
    ADD_FAILURE() << "no " << code << " in the hand of " << side;
    return 1;
  }
  forms::Image& Card(TurnCode side, int n) { return rinktest::HandCard(*rink, side, n); }
  const char* Hand(TurnCode side) { return rinktest::HandName(side); }
  bool Playable(TurnCode side, int n) { return rinktest::MarkedPlayable(rink->state, side, n); }
  bool CanPlay(TurnCode side) {
    if (rink->state.TurnSide != side) return false;
    for (int n = 1; n <= 8; ++n)
      if (Playable(side, n) && Usable(Card(side, n))) return true;
    return false;
  }
  void WaitToPlay(TurnCode side) {
    ASSERT_TRUE(h.runUntil([&] { return CanPlay(side); }, 60000))
        << side << " never got to play: turn " << rink->state.TurnSide << ", cards this turn "
        << rink->state.CardsThisTurn << ", relay " << session().CombatCompStep << ", table " << rink->state.TableKind
        << ", options[1] " << rink->state.NextOptions[1];
  }
  void Play(TurnCode side, CardCode code) { h.doubleClick("HockeyRXForm", Hand(side), PlaceOf(side, code)); }

  // Plays on for a side in turn: takes its new cards, else plays its first playable card but the Period
  // card, else ends its turn.
  void PlayOn() {
    auto& s = rink->state;
    const TurnCode side = s.TurnSide;
    if (Usable(rink->LblNewCards)) {
      h.click("HockeyRXForm", "LblNewCards");
      return;
    }
    const int first = side == TurnCode::PlyrTurn ? 0 : 8;
    for (int n = 1; n <= 8; ++n) {
      if (s.HandCodes[first + n] == PeriodCardCode || !Playable(side, n) || !Usable(Card(side, n))) continue;
      h.doubleClick("HockeyRXForm", Hand(side), n);
      return;
    }
    ASSERT_TRUE(Usable(rink->LblEndTurn)) << side << " can play nothing and cannot end its turn";
    ASSERT_GT(s.CardsThisTurn, 0) << side << " can play nothing at the start of its turn";
    h.click("HockeyRXForm", "LblEndTurn");
  }

  // A human side in turn can act now.
  bool HumanMayAct() {
    const auto& s = rink->state;
    const bool human = s.TurnSide == TurnCode::PlyrTurn ||
                       (s.TurnSide == TurnCode::CompTurn && session().MatchMode == MatchModeWord::HUMvsHUM);
    return human && (Usable(rink->LblNewCards) || CanPlay(s.TurnSide) ||
                     (s.CardsThisTurn > 0 && Usable(rink->LblEndTurn)));
  }

  void PlayToTheEnd() {
    // Every play that could stop for a face-off or score is kept out, so the sides play on.
    rules->options = {11, 12, 13, 15, 16, 18, 20, 21, 22, 23, 24, 27, 36, 37, 38, 40, 42, 43};
    rink->state.ExerciseTicksLeft = 24;  // two minutes of the exercise clock are left
    int actions = 0;
    while (!rink->state.PeriodOver && actions < 400) {
      if (!h.runUntil([this] { return rink->state.PeriodOver || HumanMayAct(); }, 120000)) break;
      if (rink->state.PeriodOver) break;
      PlayOn();
      if (HasFatalFailure()) return;
      ++actions;
    }
    EXPECT_TRUE(rink->state.PeriodOver) << "after " << actions << " actions";
    EXPECT_GT(actions, 10);
    // The end of the exercise is kept in the record as it stands.
    auto disk = RecordOnDisk();
    ASSERT_TRUE(disk);
    EXPECT_EQ(disk->GamesWon, session().GamesWon);
    EXPECT_EQ(disk->GamesLost, session().GamesLost);
    EXPECT_EQ(disk->GamesPlayed, session().GamesPlayed);
  }

  std::optional<RecordValues> RecordOnDisk() {
    std::ifstream in(h.dataDir() / PrimaryRecordName, std::ios::binary);
    return DecodeRecord(std::string(std::istreambuf_iterator<char>(in), {}));
  }
};

TEST_F(Exercise, TwoPeopleAtOneScreen) {
  Start(MatchModeWord::HUMvsHUM);
  ASSERT_TRUE(h.runUntil([this] { return rink->state.HandsLayout != HandsLayoutWord::none; }, 5000));
  const TurnCode home = rink->state.TurnSide;
  const TurnCode away = home == TurnCode::PlyrTurn ? TurnCode::CompTurn : TurnCode::PlyrTurn;
  WaitToPlay(home);

  // The opening face-off: only the face-offs may be played.
  EXPECT_EQ(rink->state.NextOptions[1], FaceOffCode);
  for (int n = 1; n <= 8; ++n) EXPECT_EQ(Playable(home, n), n == 1 || n == 8) << n;
  h.renderPng(*rink, "exercise_two_people_opening");
  Play(home, 27);
  EXPECT_TRUE(rink->FrameNextOps.visible()) << "a pass is refused at a face-off";
  const forms::Picture faceOffRow = rink->ImgNxtOppz(1).picture();
  EXPECT_EQ(faceOffRow ? faceOffRow->name : "", library::OptionIcon(11)->name) << "the face-off's icon on its tile";
  h.renderPng(*rink, "exercise_two_people_refused");
  EXPECT_EQ(h.sounds().back(), "PokOpsNext");
  EXPECT_EQ(rink->state.TableKind, 0);
  EXPECT_TRUE(rink->state.PackClickGuard);
  Play(home, FaceOffCode);
  EXPECT_EQ(rink->state.TableKind, 0) << "the lock holds while the Next Options show";
  h.advance(3000);
  EXPECT_FALSE(rink->FrameNextOps.visible());
  EXPECT_FALSE(rink->state.PackClickGuard);

  Play(home, FaceOffCode);
  EXPECT_EQ(rink->state.TableKind, FaceOffCode);
  EXPECT_EQ(rink->state.CardsThisTurn, 1);
  EXPECT_EQ(rink->LblTime.caption(), "19 : 50");
  EXPECT_TRUE(rink->ShapeFOff.visible());
  EXPECT_EQ(rink->ShapeFOff.left(), 3200);
  WaitToPlay(home);
  Play(home, 27);
  WaitToPlay(home);
  Play(home, 27);
  EXPECT_EQ(rink->state.CardsThisTurn, 3);
  EXPECT_EQ(rink->state.HandOverTag,
            home == TurnCode::PlyrTurn ? HandOverWord::Human1Over1 : HandOverWord::Human2Over2);

  // The other side answers with a check, then a wrist shot goes in.
  WaitToPlay(away);
  EXPECT_EQ(rink->state.CardsThisTurn, 0);
  Play(away, 13);
  WaitToPlay(away);
  const RecordCounters before{session().GamesWon, session().GamesLost, session().GamesPlayed};
  rules->scoresWith = 43;
  Play(away, 43);
  EXPECT_EQ(rink->state.TurnSide, away == TurnCode::PlyrTurn ? TurnCode::GoalPlyr : TurnCode::GoalComp);
  const bool side1Scored = away == TurnCode::PlyrTurn;
  EXPECT_EQ(side1Scored ? rink->state.PlyrScore : rink->state.CompScore, 1);
  EXPECT_EQ((side1Scored ? rink->LblUScr : rink->LblCScr).caption(), "1");
  const RecordCounters after{session().GamesWon, session().GamesLost, session().GamesPlayed};
  EXPECT_EQ(after, CountGoal(before, away));
  auto disk = RecordOnDisk();
  ASSERT_TRUE(disk);
  EXPECT_EQ(disk->GamesWon, after.GamesWon);
  EXPECT_EQ(disk->GamesLost, after.GamesLost);
  EXPECT_EQ(disk->GamesPlayed, after.GamesPlayed);
  EXPECT_FALSE(FrmPeriod::get().Timer20min.enabled()) << "a goal stops the exercise clock";
  h.renderPng(*rink, "exercise_two_people_goal");

  // After the goal's line-up the side scored on takes its new cards and the centre face-off; the exercise
  // clock runs again.
  ASSERT_TRUE(h.runUntil([&] { return rink->state.TurnSide == home && Usable(rink->LblNewCards); }, 60000));
  EXPECT_EQ(rink->state.PuckNowCode, PuckNowWord::AfterGoal);
  EXPECT_EQ(rink->state.FaceOffSpot, FaceOffSpotCode::NZCtrIce);
  EXPECT_TRUE(FrmPeriod::get().Timer20min.enabled());
  h.click("HockeyRXForm", "LblNewCards");
  WaitToPlay(home);
  for (int i = 1; i <= 16; ++i) EXPECT_EQ(rink->state.NextOptions[i], FaceOffCode);
  Play(home, FaceOffCode);
  EXPECT_EQ(rink->state.TableKind, FaceOffCode);
  EXPECT_EQ(rink->state.CardSide, home);

  PlayToTheEnd();
  ExpectNoDrawMismatch();
}

TEST_F(Exercise, AgainstTheComputer) {
  Start(MatchModeWord::none);
  WaitToPlay(TurnCode::PlyrTurn);
  const bool computerOpened = rink->state.CardsToRefill > 0;
  if (computerOpened) {
    // The computer took the opening face-off and played on, one card every 1.5 s.
    EXPECT_EQ(rink->state.PossessionSide, TurnCode::CompTurn);
    EXPECT_EQ(rules->count("PlayCardSound"), 3);
    EXPECT_TRUE(rink->PixScrCom.visible());
  } else {
    // A pass is refused at the opening face-off: the Next Options show beside the card.
    const int n = PlaceOf(TurnCode::PlyrTurn, 27);
    Play(TurnCode::PlyrTurn, 27);
    EXPECT_TRUE(rink->FrameNextOps.visible());
    EXPECT_EQ(rink->FrameNextOps.top(), rink->imgIPyrCard(n).top());
    EXPECT_TRUE(rink->imgIPyrCard(n).enabled());
    h.advance(3000);
    EXPECT_FALSE(rink->FrameNextOps.visible());
    Play(TurnCode::PlyrTurn, FaceOffCode);
    EXPECT_EQ(rink->state.TableKind, FaceOffCode);
    WaitToPlay(TurnCode::PlyrTurn);
  }

  // Side 1's wrist shot goes in.
  const RecordCounters before{session().GamesWon, session().GamesLost, session().GamesPlayed};
  rules->scoresWith = 43;
  Play(TurnCode::PlyrTurn, 43);
  EXPECT_EQ(rink->state.TurnSide, TurnCode::GoalPlyr);
  h.renderPng(*rink, "exercise_against_computer_goal");
  // The pile of the card played last comes to the front: side 1's shot lies over the computer's card.
  const auto& piles = rink->PixScrPlyr.container()->children();
  EXPECT_GT(std::find(piles.begin(), piles.end(), &rink->PixScrPlyr),
            std::find(piles.begin(), piles.end(), &rink->PixScrCom));
  EXPECT_EQ(rink->state.PlyrScore, 1);
  EXPECT_EQ(session().GamesWon, before.GamesWon + 1);
  auto disk = RecordOnDisk();
  ASSERT_TRUE(disk) << "side 1's goal is kept in the record too";
  EXPECT_EQ(disk->GamesWon, before.GamesWon + 1);

  // The computer has the centre face-off once the line-up is done, and the exercise clock runs again.
  ASSERT_TRUE(h.runUntil([&] { return rink->state.TurnSide == TurnCode::CompTurn; }, 60000))
      << rinktest::DescribeTurn(*rink, h.rt());
  EXPECT_EQ(rink->state.FaceOffSpot, FaceOffSpotCode::NZCtrIce);
  EXPECT_TRUE(FrmPeriod::get().Timer20min.enabled());

  PlayToTheEnd();
  h.renderPng(*rink, "exercise_against_computer_end");
}

// Side 2 played by the computer on the two-sided board: the relay timer asks it for each move.
struct BothHandsOnTheBoard : Exercise {
  void Play(TurnCode home) {
    // The relay timer is the services form's, loaded first of all as the program starts.
    Form2::get().load();
    Form1::get().unload();
    Start(MatchModeWord::COMvsCOM, home);
    ASSERT_TRUE(h.runUntil([this] { return rink->state.HandsLayout != HandsLayoutWord::none; }, 5000));
    EXPECT_EQ(rink->state.TurnSide, home);
    // Side 2 plays its three cards by itself, at the opening or in answer to side 1's.
    const auto side2Played = [this] { return rink->state.CardSide == TurnCode::CompTurn; };
    while (!side2Played()) {
      ASSERT_TRUE(h.runUntil([&] { return side2Played() || HumanMayAct(); }, 30000));
      if (!side2Played()) PlayOn();
    }
    ASSERT_TRUE(h.runUntil([&] { return rink->state.TurnSide == TurnCode::PlyrTurn; }, 30000));
    EXPECT_EQ(rink->state.PossessionSide, TurnCode::CompTurn);
    EXPECT_EQ(rink->state.CardsThisTurn, 0);
    PlayToTheEnd();
  }
};

TEST_F(BothHandsOnTheBoard, TheComputerOpens) { Play(TurnCode::CompTurn); }

// Side 2's turn opens twice here (the hand-over and the end of side 1's last play): the second opening
// must ask the computer for its move, not for cards it does not owe.
TEST_F(BothHandsOnTheBoard, TheComputerAnswers) { Play(TurnCode::PlyrTurn); }

}  // namespace
