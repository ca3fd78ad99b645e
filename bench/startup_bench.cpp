// From process start to the first painted frame of the screen window (offscreen platform): the toolkit's
// own small probe, and the game as far as its launcher. The goal is 300 ms or less.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

// Starts the probe and waits for its word; returns the seconds it took, or a negative number on failure.
double timeOneStart(const char* program) {
  int out[2];
  if (pipe(out) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::string path = program;
  char* argv[] = {path.data(), nullptr};
  const auto start = std::chrono::steady_clock::now();
  pid_t pid = 0;
  int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  close(out[1]);
  double seconds = -1;
  if (spawned == 0) {
    std::string said;
    char buffer[64];
    ssize_t n = 0;
    while (said.find("painted") == std::string::npos && (n = read(out[0], buffer, sizeof buffer)) > 0)
      said.append(buffer, static_cast<size_t>(n));
    if (said.find("painted") != std::string::npos)
      seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    int status = 0;
    waitpid(pid, &status, 0);
  }
  close(out[0]);
  return seconds;
}

void timeStarts(benchmark::State& state, const char* program) {
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  for (auto _ : state) {
    double seconds = timeOneStart(program);
    if (seconds < 0) {
      state.SkipWithError("the probe did not paint");
      break;
    }
    state.SetIterationTime(seconds);
  }
}
void BM_StartToFirstFrame(benchmark::State& state) { timeStarts(state, RDX_STARTUP_PROBE); }
BENCHMARK(BM_StartToFirstFrame)->UseManualTime()->Iterations(5)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

void BM_StartToLauncherFrame(benchmark::State& state) { timeStarts(state, RDX_LAUNCHER_PROBE); }
BENCHMARK(BM_StartToLauncherFrame)->UseManualTime()->Iterations(5)->Repetitions(5)->ReportAggregatesOnly(true)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
