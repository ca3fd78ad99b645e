// The computer players' speed: one decision of the computer (its follow-up, then its general choice) as
// functions of the match state, and one whole exercise against the computer, headless in virtual time,
// from the first deal to its end, side 1 played by the test harness's player. The exercise is timed twice:
// with the play animation and the rink's presentation in the table of contracts as the player meets them
// (goal: 50 ms or less), and with their null implementations there, the decisions and rules alone (goal:
// 5 ms or less; Release). The record of games is saved at every goal and at the end, each save flushed to
// the disk twice: the benchmark keeps the record's folder in memory, so that it times the game and not
// the disk's flushes (tens of milliseconds an exercise on a busy disk).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "animation/null_play_animation.h"
#include "art/catalogue.h"
#include "computer/card_choice.h"
#include "computer/follow_up.h"
#include "presentation/null_rink_presentation.h"
#include "rink/hockey_rx_form.h"
#include "services/frm_period.h"
#include "shared/globals.h"
#include "support/harness.h"
#include "support/rink_player.h"

namespace {

using namespace game;

// The computer's turn after the user's neutral-zone entry: a captain hand of eight, a team-mates' hand,
// options of ten kinds.
MatchState DecisionState() {
  MatchState s;
  const CardCode captain[8] = {13, 27, 37, 16, 40, 29, 23, 20};
  const CardCode mates[8] = {15, 27, 11, 13, 37, 24, 43, 17};
  for (int n = 1; n <= 8; ++n) {
    s.HandCodes[8 + n] = captain[n - 1];
    s.HandCodes[24 + n] = mates[n - 1];
    s.HandCodes[n] = s.HandCodes[16 + n] = EmptySlotMark;
  }
  const CardCode options[10] = {13, 20, 37, 29, 30, 31, 32, 33, 34, 27};
  for (int n = 1; n <= 16; ++n) s.NextOptions[n] = options[(n - 1) % 10];
  s.TurnSide = TurnCode::CompTurn;
  s.CardSide = TurnCode::PlyrTurn;
  s.TableKind = kind::NZ;
  s.CompDeciding = true;
  s.NextOpsStep[1] = 1;
  s.MatchStyle = 2;
  return s;
}

void BM_OneComputerDecision(benchmark::State& state) {
  const MatchState s = DecisionState();
  forms::SeededChance chance(11);
  FollowUpContext context;
  context.team = {ComputerTeam::RailleursRuse, false};
  for (auto _ : state) {
    const FollowUpChoice follow = FollowUp(s, chance, context);
    if (follow.end == FollowUpChoice::End::ChooseCard) {
      const CardChoice choice = ChooseCard(follow.after, chance);
      benchmark::DoNotOptimize(choice.slot);
    }
    benchmark::DoNotOptimize(follow.slot);
  }
}
BENCHMARK(BM_OneComputerDecision)->Unit(benchmark::kMicrosecond);

// What shows the exercise: the game's own play animation and rink presentation, or their null
// implementations, with which a play is over at once and nothing is staged.
enum class Shown { Whole, RulesAlone };

// An exercise runs its clock for longer than the deck lasts; pauses and goals stop the clock for a while.
constexpr std::int64_t LongestExerciseMs = 40 * 60 * 1000;
constexpr int MostActions = 2000;
// A click refused for the moment (new cards still settling into the hand) is tried again a little later.
constexpr std::int64_t RetryAfterMs = 50;

// A rink dealt for an exercise against the computer, with side 1's player. The harness checks nothing of
// its own at the board's changes: the exercise times the game, not the tests' checks.
struct DealtExercise {
  DealtExercise(std::uint64_t seed, Shown shown) : h(seed, harness::Checks::None), seed(seed), shown(shown) {}
  // Loads the rink, shuffles and deals; what went wrong when it could not.
  std::string Deal() {
    session().CombatMode = false;
    session().MatchMode = MatchModeWord::none;
    session().PlayerTeamName = "MON  ÉQUIPE";
    session().ComputerTeamName = "Essoreurs";
    FrmPeriod::get().load();
    session().RinkLoadHandshake = HandshakeWord::initiate;
    rink = &HockeyRXForm::get();
    rink->load();
    rink->match.IceAdvantage();
    if (!h.runUntil([&] { return rink->LblShuffle.visible() && rink->LblShuffle.enabled(); }, 30000))
      return "no shuffle button";
    h.click("HockeyRXForm", "LblShuffle");
    // A refused deck is shuffled again by the light show until one is accepted.
    if (!h.runUntil([&] { return rink->lblPlayerDeal.visible(); }, 120000)) return "no deal button";
    if (shown == Shown::RulesAlone) {
      const MatchContext context{rink->state, *rink, rink->contracts};
      nullAnimation = std::make_unique<NullPlayAnimation>(context);
      nullPresentation = std::make_unique<NullRinkPresentation>(context);
      rink->contracts.animation = nullAnimation.get();
      rink->contracts.presentation = nullPresentation.get();
    }
    h.click("HockeyRXForm", "lblPlayerDeal");
    // The exercise clock is given time enough for the deck to run out first.
    rink->state.ExerciseTicksLeft = 100000;
    player = std::make_unique<harness::RinkPlayer>(h, *rink, TurnCode::PlyrTurn, seed);
    return {};
  }
  // Plays to the end (the deck used up or a Period card); what went wrong when it does not end.
  std::string Play() {
    const std::int64_t end = h.now() + LongestExerciseMs;
    int actions = 0;
    while (!rink->state.PeriodOver) {
      if (h.now() >= end ||
          !h.runUntil([&] { return rink->state.PeriodOver || player->mayAct(); }, end - h.now()))
        return "no end after " + std::to_string(h.now() / 60000) + " minutes of play";
      if (rink->state.PeriodOver) break;
      if (player->act().empty()) h.advance(RetryAfterMs);
      else if (++actions > MostActions) return "no end after " + std::to_string(MostActions) + " actions";
    }
    return {};
  }
  harness::Harness h;
  std::uint64_t seed;
  Shown shown;
  HockeyRXForm* rink = nullptr;
  std::unique_ptr<NullPlayAnimation> nullAnimation;
  std::unique_ptr<NullRinkPresentation> nullPresentation;
  std::unique_ptr<harness::RinkPlayer> player;
};

// One exercise from the first deal to its end. Every sound and a first exercise, untimed, make what the
// game keeps once made: a player meets each sound's making once a run, not once an exercise. An exercise
// that does not end stops the benchmark with what went wrong.
void WholeExercises(benchmark::State& state, Shown shown) {
  for (const std::string& name : art::soundNames()) benchmark::DoNotOptimize(art::sound(name));
  {
    DealtExercise first(1000, shown);
    std::string fault = first.Deal();
    if (fault.empty()) fault = first.Play();
    if (!fault.empty()) {
      state.SkipWithError(("the first exercise: " + fault).c_str());
      return;
    }
  }
  std::uint64_t seed = 1;
  std::unique_ptr<DealtExercise> exercise;
  std::int64_t playedMs = 0;
  for (auto _ : state) {
    state.PauseTiming();
    exercise.reset();
    exercise = std::make_unique<DealtExercise>(seed, shown);
    std::string fault = exercise->Deal();
    state.ResumeTiming();
    const std::int64_t dealtAt = exercise->h.now();
    if (fault.empty()) fault = exercise->Play();
    playedMs += exercise->h.now() - dealtAt;
    if (!fault.empty()) {
      state.SkipWithError(("seed " + std::to_string(seed) + ": " + fault).c_str());
      break;
    }
    ++seed;
  }
  // How long an exercise lasts from the deal to its end, in virtual seconds.
  state.counters["play_s"] = benchmark::Counter(playedMs / 1000.0, benchmark::Counter::kAvgIterations);
}

void BM_WholeExerciseAgainstTheComputer(benchmark::State& state) { WholeExercises(state, Shown::Whole); }
BENCHMARK(BM_WholeExerciseAgainstTheComputer)->Unit(benchmark::kMillisecond)->Iterations(50);

void BM_ExerciseDecisionsAndRulesAlone(benchmark::State& state) { WholeExercises(state, Shown::RulesAlone); }
BENCHMARK(BM_ExerciseDecisionsAndRulesAlone)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace

int main(int argc, char** argv) {
  // The harness makes its data folders in the temporary folder.
  if (std::filesystem::is_directory("/dev/shm")) ::setenv("TMPDIR", "/dev/shm", 1);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
