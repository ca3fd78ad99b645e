#!/usr/bin/env bash
# The game at rest: CPU (in % of one core) and resident memory of a build of the game over 20 s on the
# launcher, then on the board after the deal against the computer, waiting for the player's card, under a
# virtual X server of its own and with a home folder of its own, twice: with a tune playing (SDL's dummy
# sound device, which plays the tune ) and with no sound device at all (the game
# stays silent). It says whether each goal for the board at rest is met: 3 % of a core with a tune
# playing, 1.5 % with no sound device. Needs Xvfb, xdotool and ImageMagick's import. Environment given on
# the command line passes through to the game in both runs:
#   bench/idle.sh build/rel/rondelix QT_SCALE_FACTOR=1
# RDX_IDLE_SECONDS sets the length of each measure, RDX_IDLE_SHOTS=folder keeps a screenshot of each
# phase (to check that the clicks reached the rink).
set -euo pipefail
cd "$(dirname "$0")/.."
game=$(realpath "${1:-build/rel/rondelix}")
shift || true
seconds=${RDX_IDLE_SECONDS:-20}
hz=$(getconf CLK_TCK)
work=$(mktemp -d)
server=
player=
stop() {
  if [ -n "$player" ]; then kill "$player" 2>/dev/null && wait "$player" 2>/dev/null || true; fi
  if [ -n "$server" ]; then kill "$server" 2>/dev/null && wait "$server" 2>/dev/null || true; fi
  player= server=
}
finish() {
  stop
  rm -rf "$work"
}
trap finish EXIT

# The process's processor time (all its threads, or one thread) in clock ticks.
ticks() { awk '{print $14 + $15}' "$1"; }
load() { cut -d' ' -f1 /proc/loadavg; }
# Prints "<share of a core, whole game> <its own thread's share> <MB resident> <load before> <load after>".
measure() {
  local all own loadBefore
  loadBefore=$(load)
  all=$(ticks "/proc/$player/stat")
  own=$(ticks "/proc/$player/task/$player/stat")
  sleep "$seconds"
  awk -v all=$(($(ticks "/proc/$player/stat") - all)) -v own=$(($(ticks "/proc/$player/task/$player/stat") - own)) \
    -v hz="$hz" -v s="$seconds" -v rss="$(awk '/VmRSS/ {print $2}' "/proc/$player/status")" \
    -v l0="$loadBefore" -v l1="$(load)" \
    'BEGIN {printf "%.2f %.2f %d %s %s\n", 100 * all / (hz * s), 100 * own / (hz * s), rss / 1024, l0, l1}'
}

# Clicks at the controls' places: on a 1600x1200 server without a window manager the screen window opens
# at 1536x1152 at the top left, the board scaled by 1.92.
click() { xdotool mousemove "$1" "$2" click 1; sleep "$3"; }
shot() { if [ -n "${RDX_IDLE_SHOTS:-}" ]; then import -window root "$RDX_IDLE_SHOTS/$1.png"; fi; }
# The mean of a colour channel (r, g or b) of the 40x16 pixels at the deal button's place: the yellow
# "RÉPARTIR CARTES" is red and green without blue (the red name of a play may lie there before it), a
# dealt card of the hand lying there has much blue.
spot() { import -window root -crop 40x16+750+761 -format "%[fx:mean.$1]" info:; }
above() { awk -v v="$1" -v t="$2" 'BEGIN {exit !(v > t)}'; }
dealButton() { above "$(spot r)" 0.5 && above "$(spot g)" 0.5 && ! above "$(spot b)" 0.3; }
dealt() { above "$(spot b)" 0.4; }

# One run: the launcher at rest, then the board after the deal; prints a line of figures for each.
run() {
  local label=$1
  shift
  mkdir -p "$work/$label/home" "$work/$label/runtime"
  chmod 700 "$work/$label/runtime"
  Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$work/$label/display" 2>/dev/null &
  server=$!
  until [ -s "$work/$label/display" ]; do sleep 0.1; done
  export DISPLAY=:$(cat "$work/$label/display")
  env HOME="$work/$label/home" XDG_RUNTIME_DIR="$work/$label/runtime" "$@" "$game" >/dev/null 2>&1 &
  player=$!

  sleep 30
  shot "$label-launcher"
  echo "launcher $(measure)"
  click 551 675 2    # the conditions of use: accepted
  click 770 689 3    # " Nouvel Exercice"
  click 770 689 4
  click 878 696 10   # "Contre Ordinateur"
  # The shuffle button shows only on some passes of the skate-in: "Brasser" is clicked until the deal
  # button has come (a click on the bare rink does nothing). The deal button is clicked until the hand
  # lies where it was, and no more: a click on a card of the hand would answer the turn's banner.
  for _ in $(seq 40); do dealButton && break; click 770 702 1; done
  for _ in $(seq 8); do dealt && break; click 770 769 2; done
  # The board at rest: the pointer off the window (resting on a card of the hand it would have the
  # team-mates' callout flash and the playable cards blink), and time enough for a first turn of the
  # computer's, so that the board waits for the player's card.
  xdotool mousemove 1590 1190
  if ! dealt; then
    shot "$label-no-deal"
    echo "board no-deal"
  else
    sleep 40
    shot "$label-rink"
    echo "board $(measure)"
  fi
  stop
}

verdict() { above "$1" "$2" && echo "not met" || echo "met"; }
report() {
  local label=$1 goal=$2 figures=$3
  while read -r phase all own mb l0 l1; do
    if [ "$all" = "no-deal" ]; then
      printf "%-26s %-22s not measured: the deal did not happen (see RDX_IDLE_SHOTS)\n" "$label" "board after the deal"
      continue
    fi
    local what="launcher" verdictText=""
    [ "$phase" = "board" ] && what="board after the deal" && verdictText=", goal ≤ $goal %: $(verdict "$all" "$goal")"
    printf "%-26s %-22s %5.2f %% of a core (its own thread %.2f %%) over %d s, %d MB resident, load %s→%s%s\n" \
      "$label" "$what" "$all" "$own" "$seconds" "$mb" "$l0" "$l1" "$verdictText"
  done <<<"$figures"
}

# SDL is given a sound driver that does not exist for the second run: no sound device opens.
run tune SDL_AUDIODRIVER=dummy "$@" >"$work/tune.txt"
run silent SDL_AUDIODRIVER=none "$@" >"$work/silent.txt"
report "with a tune playing" 3 "$(cat "$work/tune.txt")"
report "with no sound device" 1.5 "$(cat "$work/silent.txt")"
