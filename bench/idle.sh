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

Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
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
# Clicks at the controls' places: on a 1600x1200 server without a window manager the screen window opens
# at 1536x1152 at the top left, the board scaled by 1.92. The shuffle button shows only on some passes of
# the skate-in, so it is clicked until the deal button has come (a click on the bare rink does nothing).
# RDX_IDLE_SHOTS=folder keeps a screenshot of each phase, to check that the clicks reached the rink.
click() { xdotool mousemove "$1" "$2" click 1; sleep "$3"; }
shot() { [ -n "${RDX_IDLE_SHOTS:-}" ] && import -window root "$RDX_IDLE_SHOTS/$1.png" || true; }

sleep 30
shot launcher
measure "launcher"
click 551 675 2    # the conditions of use: accepted
click 770 689 3    # " Nouvel Exercice"
click 770 689 4
click 878 696 10   # "Contre Ordinateur"
for _ in $(seq 20); do click 770 702 1; done   # "Brasser", once it shows
# The deal button comes once the shuffle's own show has run; clicked again after the deal, its place holds
# nothing a single click acts on.
for _ in $(seq 8); do click 770 769 2; done   # RÉPARTIR CARTES
sleep 10
shot rink
measure "rink after the deal"
