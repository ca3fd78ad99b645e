#!/usr/bin/env bash
# The game at rest: CPU (in % of one core) and resident memory of a build of the game over 20 s on the
# launcher, then on the two-sided board after the deal, under a virtual X server of its own and with a home
# folder of its own. Needs Xvfb and xdotool. Environment given on the command line passes through to the game:
#   bench/idle.sh build/release/rondelix SDL_AUDIODRIVER=dummy
set -euo pipefail
cd "$(dirname "$0")/.."
game=$(realpath "${1:-build/release/rondelix}")
shift || true
seconds=${RDX_IDLE_SECONDS:-20}
work=$(mktemp -d)
mkdir -p "$work/home" "$work/runtime"
chmod 700 "$work/runtime"
server=
player=
finish() {
  [ -n "$player" ] && kill "$player" 2>/dev/null && wait "$player" 2>/dev/null || true
  [ -n "$server" ] && kill "$server" 2>/dev/null || true
  rm -rf "$work"
}
trap finish EXIT

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
server=$!
until [ -s "$work/display" ]; do sleep 0.1; done
export DISPLAY=:$(cat "$work/display")

env HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" "$@" "$game" >/dev/null 2>&1 &
player=$!

ticks() { awk '{print $14 + $15}' "/proc/$player/stat"; }
measure() {
  local before after
  before=$(ticks)
  sleep "$seconds"
  after=$(ticks)
  awk -v t=$((after - before)) -v hz="$(getconf CLK_TCK)" -v s="$seconds" -v what="$1" \
    -v rss="$(awk '/VmRSS/ {print $2}' "/proc/$player/status")" -v threads="$(ls "/proc/$player/task" | wc -l)" \
    'BEGIN {printf "%-22s %5.2f %% of a core over %d s, %d threads, %d MB resident\n", what, 100 * t / (hz * s), s, threads, rss / 1024}'
}
# Clicks at the controls' places: the window is 1024x768 at the top left of a server without a window
# manager, the launcher and the rink centred in it.
click() { xdotool mousemove "$1" "$2" click 1; sleep "$3"; }

sleep 30
measure "launcher"
click 452 489 6    # Contre l'Ordinateur (deux mains): the two-sided board, the computer as side 2
click 513 472 8    # Brasser
click 513 520 15   # RÉPARTIR CARTES
measure "rink after the deal"
