#!/usr/bin/env bash
# Every benchmark of bench/ in one sitting, for the README's "Speed" table: each target of the Release tree
# in turn, under the row it gives the figures of, then the game at rest (bench/idle.sh). The machine's load
# is printed before and after each, to be written beside its figures. Each step is cut short after its own
# time limit, so that the whole stays within about half an hour even when a benchmark hangs.
#   bench/all.sh [build/rel]     (configure and build the Release tree first)
# RDX_BENCH_SKIP_IDLE=1 leaves out the game at rest (it needs Xvfb and xdotool and takes about seven minutes).
set -uo pipefail
cd "$(dirname "$0")/.."
tree=${1:-build/rel}
[ -x "$tree/bench/bench_computer" ] || { echo "no Release tree at $tree: cmake -S . -B $tree -DCMAKE_BUILD_TYPE=Release && cmake --build $tree -j 4" >&2; exit 1; }
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy

load() { cut -d' ' -f1-3 /proc/loadavg; }
# step <minutes> <README row> <command...>
step() {
  local minutes=$1 row=$2
  shift 2
  echo
  echo "=== $row"
  echo "    load before: $(load)"
  local started=$SECONDS
  timeout --kill-after=10 "${minutes}m" "$@" 2>&1 | grep -v '^QStandardPaths'
  local status=${PIPESTATUS[0]}
  [ "$status" = 124 ] && echo "    CUT SHORT after $minutes minutes"
  [ "$status" != 0 ] && [ "$status" != 124 ] && echo "    FAILED (status $status)"
  echo "    load after: $(load); $((SECONDS - started)) s"
}

b=$tree/bench
step 2 "bench_scheduler: 60 timers armed at 1..15000 ms" "$b/bench_scheduler"
step 8 "bench_paint: every row of bench_paint (busy form, rink after the deal, a pass, a goal, the comet, scaled, window frame, at rest, launcher)" "$b/bench_paint"
step 4 "bench_computer: one decision; a whole exercise as a player meets it; its decisions and rules alone" "$b/bench_computer"
step 4 "bench_startup: process start to first window painted; to the launcher's first frame" "$b/bench_startup"
step 4 "bench_art: every picture, the slowest, one card face; every sound and tune" "$b/bench_art"
step 2 "bench_tune: one second of the heaviest match tune" "$b/bench_tune"
step 4 "bench_download: the updater's download of a 64 MiB set-up from a loopback https server" "$b/bench_download"
step 2 "bench_table_hockey: one step of its physics; one frame while a game runs" "$b/bench_table_hockey"
if [ -z "${RDX_BENCH_SKIP_IDLE:-}" ]; then
  step 20 "bench/idle.sh: the Release game at rest under Xvfb" env -u QT_QPA_PLATFORM -u SDL_AUDIODRIVER bench/idle.sh "$tree/rondelix"
fi
