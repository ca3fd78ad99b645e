// The computer players' speed: one decision of the computer (its follow-up, then its general choice) as
// functions of the match state, and one whole exercise against the computer, headless in virtual time,
// from the first deal to its end, side 1 played by the test harness's player. Goal: a whole exercise in
// 5 ms or less (Release). The record of games is saved at every goal and at the end, each save flushed to
// the disk twice: the benchmark keeps the record's folder in memory, so that it times the game and not
// the disk's flushes (tens of milliseconds an exercise on a busy disk).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "computer/card_choice.h"
#include "computer/follow_up.h"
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

// A rink dealt for an exercise against the computer, with side 1's player.
struct DealtExercise {
  explicit DealtExercise(std::uint64_t seed) : h(seed) {
    session().CombatMode = false;
    session().MatchMode = MatchModeWord::none;
    session().PlayerTeamName = "MON  ÉQUIPE";
    session().ComputerTeamName = "Essoreurs";
    FrmPeriod::get().load();
    session().RinkLoadHandshake = HandshakeWord::initiate;
    rink = &HockeyRXForm::get();
    rink->load();
    rink->match.IceAdvantage();
    h.runUntil([&] { return rink->LblShuffle.visible() && rink->LblShuffle.enabled(); }, 10000);
    h.click("HockeyRXForm", "LblShuffle");
    h.runUntil([&] { return rink->lblPlayerDeal.visible(); }, 120000);
    h.click("HockeyRXForm", "lblPlayerDeal");
    rink->state.ExerciseTicksLeft = 100000;
    player = std::make_unique<harness::RinkPlayer>(h, *rink, TurnCode::PlyrTurn, seed);
  }
  // Plays to the end (the deck used up or the computer's Period card); false when it does not end.
  bool Play() {
    int actions = 0;
    while (!rink->state.PeriodOver && actions < 2000) {
      if (!h.runUntil([&] { return rink->state.PeriodOver || player->mayAct(); }, 10 * 60 * 1000)) break;
      if (player->mayAct() && !player->act().empty()) ++actions;
    }
    return rink->state.PeriodOver;
  }
  harness::Harness h;
  HockeyRXForm* rink = nullptr;
  std::unique_ptr<harness::RinkPlayer> player;
};

// One exercise from the first deal to its end. A first exercise, untimed, makes the sounds and pictures
// the game keeps once made.
void BM_WholeExerciseAgainstTheComputer(benchmark::State& state) {
  DealtExercise(1000).Play();
  std::uint64_t seed = 1;
  std::unique_ptr<DealtExercise> exercise;
  for (auto _ : state) {
    state.PauseTiming();
    exercise.reset();
    exercise = std::make_unique<DealtExercise>(seed++);
    state.ResumeTiming();
    if (!exercise->Play()) state.SkipWithError("an exercise did not end");
  }
}
BENCHMARK(BM_WholeExerciseAgainstTheComputer)->Unit(benchmark::kMillisecond)->Iterations(50);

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
