#!/usr/bin/env bash
# The game at rest: CPU (in % of one core) and resident memory of a build of the game over 20 s on the
# launcher, then on the board after the deal against the computer, waiting for the player's card, under a
# virtual X server of its own and with a home folder of its own, twice: with a tune playing (SDL's dummy
# sound device, which plays the tune) and with no sound device at all (the game stays silent). It says
# whether each goal for the board at rest is met: 3 % of a core with a tune playing, 1.5 % with no sound
# device. Needs Xvfb and xdotool. Environment given on the command line passes through to the game in both
# runs:
#   bench/idle.sh build/rel/rondelix QT_SCALE_FACTOR=1
# RDX_IDLE_SECONDS sets the length of each measure; RDX_IDLE_SHOTS=folder keeps a screenshot of each phase
# measured, and of the screen where a run failed (needs ImageMagick's import). RDX_IDLE_DEAL_AT="x y"
# presses the deal button at that point of the virtual screen instead of where the game shows it, to see a
# run that does not reach the board fail. RDX_IDLE_PAUSE="a b" opens the pause panel (a press on the rink's
# menu band) a seconds into the board's measure and closes it with "RÉSUMER" b seconds into it, to see a
# run whose board left its phase only inside the measure fail (a < b < the measure's length, b - a at least
# the watch's step).
#
# The road is found from what the game shows: started with RDX_PLACES=1, the game answers each line on its
# standard input with a report of the shown forms (front first), of each shown control with the point of
# the screen where a press reaches it ("- -" where none does) and its caption, and of its running timers.
# Each phase is checked on that report before and after it is measured, and watched while it is: the
# report is asked for again every 2 s of the measure (a report of the board costs the game about 1 ms of
# processor time, some 0.05 % of a core over the measure; a leave shorter than 2 s can fall between two
# looks). The launcher with its conditions of use offered; the board with the deal over (no deal button,
# the player's eight cards there and pressable, no pause panel) at the player's turn, its banner "JOUÉZ, "
# and the player's team pulsing. Unless both runs measured both phases, it prints no figure and no
# verdict, says where each run stopped, and ends with status 1.
set -euo pipefail
cd "$(dirname "$0")/.."
game=$(realpath "${1:-build/rel/rondelix}")
shift || true
seconds=${RDX_IDLE_SECONDS:-20}
dealAt=${RDX_IDLE_DEAL_AT:-}
pauseAt=${RDX_IDLE_PAUSE:-}
watch=2
twoNumbers() {
  [ -z "$2" ] || [[ $2 =~ ^[0-9]+\ [0-9]+$ ]] || { echo "$1 takes two whole numbers: \"$3\"" >&2; exit 2; }
}
twoNumbers RDX_IDLE_DEAL_AT "$dealAt" "x y"
twoNumbers RDX_IDLE_PAUSE "$pauseAt" "a b"
hz=$(getconf CLK_TCK)
work=$(mktemp -d)
server=
player=
stop() {
  exec 4>&-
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
# The phase measured for $seconds s, the condition that holds it (its first argument) asked again every
# $watch s in between. Prints "<share of a core, whole game> <its own thread's share> <MB resident> <load
# before> <load after> <seconds that passed>" (the shares are of the time that passed, the looks with it);
# or why the measure was given up ("was left ..."), and fails.
measure() {
  local condition=$1 all own loadBefore start at
  loadBefore=$(load)
  start=$EPOCHREALTIME
  all=$(ticks "/proc/$player/stat")
  own=$(ticks "/proc/$player/task/$player/stat")
  for at in $(seq "$seconds"); do
    sleep 1
    testPause "$condition" "$at" || return 1
    if [ $((at % watch)) = 0 ] && [ "$at" -lt "$seconds" ] && ! { ask && "$condition"; }; then
      echo "was left $at s into its measure"
      return 1
    fi
  done
  awk -v all=$(($(ticks "/proc/$player/stat") - all)) -v own=$(($(ticks "/proc/$player/task/$player/stat") - own)) \
    -v hz="$hz" -v s="$(awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN {print b - a}')" \
    -v rss="$(awk '/VmRSS/ {print $2}' "/proc/$player/status")" -v l0="$loadBefore" -v l1="$(load)" \
    'BEGIN {printf "%.2f %.2f %d %s %s %.1f\n", 100 * all / (hz * s), 100 * own / (hz * s), rss / 1024, l0, l1, s}'
}
shot() { if [ -n "${RDX_IDLE_SHOTS:-}" ]; then import -window root "$RDX_IDLE_SHOTS/$1.png"; fi; }

# What the game shows now, into $report: a line on its standard input, and its report's last "end".
out='' report=''
ask() {
  local ends
  ends=$(grep -c '^end$' "$out" || true)
  echo >&4 || return 1
  for _ in $(seq 100); do
    if [ "$(grep -c '^end$' "$out" || true)" -gt "$ends" ]; then
      tac "$out" | awk '/^end$/ {n++} n == 1 {print} n == 1 && /^forms / {exit}' | tac >"$report"
      return 0
    fi
    kill -0 "$player" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
front() { awk '$1 == "forms" {print $2}' "$report"; }
# The point of the screen where a press reaches the control ("Form.Name" or "Form.Name(i)"); nothing when
# none does.
place() { awk -v c="$1" '$1 == "control" && $2 == c && $3 != "-" {print $3, $4; exit}' "$report"; }
pressable() { [ -n "$(place "$1")" ]; }
shows() { awk -v c="$1" '$1 == "control" && $2 == c {found = 1} END {exit !found}' "$report"; }
caption() { awk -v c="$1" '$1 == "control" && $2 == c {sub(/^[^ ]+ [^ ]+ [^ ]+ [^ ]+ /, ""); print; exit}' "$report"; }
running() { awk -v t="$1" '$1 == "timer" && $2 == t {found = 1} END {exit !found}' "$report"; }
press() {
  local at
  at=$(place "$1")
  [ -n "$at" ] || return 1
  # shellcheck disable=SC2086
  xdotool mousemove $at click 1
}
# Asks until the condition holds; false when it does not within the seconds given.
waitFor() {
  local limit=$(($1 * 2))
  shift
  for _ in $(seq "$limit"); do
    ask || return 1
    "$@" && return 0
    sleep 0.5
  done
  return 1
}

launcherAtRest() { [ "$(front)" = Form1 ] && pressable Form1.Option1Agree; }
# Each of the player's eight cards pressable, on the classic board or on the two-sided one ($board says
# which).
board=''
handDealt() {
  local hand n
  for hand in imgIPyrCard Img1Human; do
    for n in 1 2 3 4 5 6 7 8; do pressable "HockeyRXForm.$hand($n)" || continue 2; done
    board=$([ "$hand" = imgIPyrCard ] && echo "the classic board" || echo "the two-sided board")
    return 0
  done
  return 1
}
# The player's turn: its banner, "JOUÉZ, " and the player's team as the board names it, shown and its
# colour pulse running ($banner holds its words). The computer's turn shows the computer's team there,
# with the player's cards as pressable.
banner=''
bannerPulsing() {
  local holder player
  running HockeyRXForm.TimerMSGcolor || return 1
  player=$(caption HockeyRXForm.LblYou)
  [ -n "$player" ] || return 1
  for holder in LblPeriodOver Label1Human; do
    banner=$(caption "HockeyRXForm.$holder")
    [ "$banner" = "JOUÉZ, $player" ] && return 0
  done
  return 1
}
boardAtRest() {
  [ "$(front)" = HockeyRXForm ] && ! shows HockeyRXForm.lblPlayerDeal && ! shows HockeyRXForm.FrameRsumes &&
    handDealt && bannerPulsing
}
# Why the board is not at rest, for the report of a run that failed.
boardState() {
  echo "front form $(front); deal button $(shows HockeyRXForm.lblPlayerDeal && echo shown || echo gone);" \
    "pause panel $(shows HockeyRXForm.FrameRsumes && echo shown || echo closed);" \
    "hand $(handDealt && echo dealt || echo "not dealt or not pressable");" \
    "$(bannerPulsing && echo "\"$banner\" pulsing" || echo "no banner of the player's turn pulsing")"
}
dealShown() { pressable HockeyRXForm.lblPlayerDeal; }
shuffleOrDeal() { pressable HockeyRXForm.LblShuffle || dealShown; }
choiceOrMenu() { pressable Form1.LblPlayComp || [ "$(front)" = MenuPage2 ]; }

start() {
  env HOME="$work/$label/home" XDG_RUNTIME_DIR="$work/$label/runtime" RDX_PLACES=1 "$@" "$game" \
    <"$work/$label/ask" >"$out" 2>/dev/null &
  player=$!
  exec 4>"$work/$label/ask"
}

# The game started again, as far as its launcher.
restart() {
  exec 4>&-
  kill "$player" && wait "$player" 2>/dev/null || true
  start "$@"
  waitFor 60 launcherAtRest || { echo "failed the launcher did not come again"; return 1; }
}

# The launcher's road to the rink's skate-in: the conditions accepted, " Nouvel Exercice", then
# "  Contre Ordinateur". One start in ten, " Nouvel Exercice" opens the main menu instead: the game is
# started again, up to five starts.
toTheRink() {
  local tries
  for tries in 1 2 3 4 5; do
    if [ "$tries" -gt 1 ]; then restart "$@" || return 1; fi
    press Form1.Option1Agree
    waitFor 20 pressable Form1.LblLtsPlay || { echo "failed \" Nouvel Exercice\" did not come"; return 1; }
    press Form1.LblLtsPlay
    waitFor 20 choiceOrMenu || { echo "failed neither \"  Contre Ordinateur\" nor the menu came"; return 1; }
    [ "$(front)" = MenuPage2 ] && continue
    press Form1.LblPlayComp
    xdotool mousemove 1590 1190
    return 0
  done
  echo "failed the menu came at each of five starts"
  return 1
}

# From the skate-in to the player's turn after the deal: "Brasser" until the deal button shows, the deal
# button, then the first turns until the player's.
toTheBoard() {
  local presses
  waitFor 90 shuffleOrDeal || { echo "failed the rink's shuffle and deal buttons did not come"; return 1; }
  for _ in $(seq 60); do
    dealShown && break
    if pressable HockeyRXForm.LblShuffle; then press HockeyRXForm.LblShuffle; fi
    sleep 1
    ask || break
  done
  dealShown || { echo "failed the deal button did not come"; return 1; }
  # Pressed again only while the button still shows: a press on a card of the hand would answer the turn.
  for presses in 1 2 3; do
    if [ -n "$dealAt" ]; then
      # shellcheck disable=SC2086
      xdotool mousemove $dealAt click 1
    else
      press HockeyRXForm.lblPlayerDeal || break
    fi
    # The board at rest: the pointer off the window (resting on a card of the hand it would have the
    # team-mates' callout flash and the playable cards blink).
    xdotool mousemove 1590 1190
    sleep 3
    ask || break
    dealShown || break
  done
  if dealShown; then
    echo "failed the deal button still shows after $presses presses at ${dealAt:-$(place HockeyRXForm.lblPlayerDeal)}"
    return 1
  fi
  waitFor 120 boardAtRest || { echo "failed the board did not come to the player's turn: $(boardState)"; return 1; }
}

# From the launcher to the board at rest, started again when the board does not stay there: on the classic
# board the banner of the player's turn goes 3.5 s after it opens once a card has been played (the computer
# opened the exercise), and that exercise has no board at rest with its banner pulsing to measure.
toTheRestingBoard() {
  local starts
  for starts in 1 2 3; do
    if [ "$starts" -gt 1 ]; then restart "$@" || return 1; fi
    toTheRink "$@" && toTheBoard || return 1
    sleep 5
    ask && boardAtRest && return 0
  done
  echo "failed the board did not stay at the player's turn in three starts: $(boardState)"
  return 1
}

# RDX_IDLE_PAUSE's pause, inside the board's measure only: the menu band pressed at its first second, then
# "RÉSUMER" at its second. Finding nothing to press fails the run, a pause never opened checking nothing.
testPause() {
  local targets target
  [ -n "$pauseAt" ] && [ "$1" = boardAtRest ] || return 0
  case $2 in
    "${pauseAt% *}") targets="HockeyRXForm.ImgMenuezX2(0) HockeyRXForm.ImgMenuezX2(1)" ;;
    "${pauseAt#* }") targets=HockeyRXForm.LblRsumez ;;
    *) return 0 ;;
  esac
  ask || return 1
  for target in $targets; do
    if press "$target"; then
      xdotool mousemove 1590 1190
      return 0
    fi
  done
  echo "had no pause of RDX_IDLE_PAUSE: none of $targets to press $2 s into its measure"
  return 1
}

# A phase checked as it starts, while it is measured and as it ends: its line of figures, or "failed" and
# why.
measured() {
  local name=$1 condition=$2 figures
  if ! ask || ! "$condition"; then
    echo "failed the $name was left before it was measured${3:+: $($3)}"
    return 1
  fi
  shot "$label-$name"
  if ! figures=$(measure "$condition"); then
    echo "failed the $name ${figures:-was left while it was measured}${3:+: $($3)}"
    return 1
  fi
  if ! ask || ! "$condition"; then
    echo "failed the $name was left while it was measured${3:+: $($3)}"
    return 1
  fi
  echo "$name $figures${3:+ $board, \"$banner\" pulsing before, during and after}"
}

# One run: the launcher at rest, then the board after the deal.
run() {
  label=$1
  shift
  mkdir -p "$work/$label/home" "$work/$label/runtime"
  chmod 700 "$work/$label/runtime"
  mkfifo "$work/$label/ask"
  out="$work/$label/out" report="$work/$label/report"
  Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp 3>"$work/$label/display" 2>/dev/null &
  server=$!
  until [ -s "$work/$label/display" ]; do sleep 0.1; done
  export DISPLAY=:$(cat "$work/$label/display")
  start "$@"
  if waitFor 60 launcherAtRest || { echo "failed the launcher did not come"; false; }; then
    # Its start-up captions over, the launcher rests.
    sleep 10
    measured launcher launcherAtRest && toTheRestingBoard "$@" && measured board boardAtRest boardState ||
      shot "$label-failed"
  fi
  stop
}

verdict() { awk -v v="$1" -v t="$2" 'BEGIN {exit !(v > t)}' && echo "not met" || echo "met"; }
report() {
  local label=$1 goal=$2 figures=$3
  while read -r phase all own mb l0 l1 s seen; do
    local what="launcher" verdictText=""
    [ "$phase" = "board" ] && what="board after the deal" && verdictText=", goal ≤ $goal %: $(verdict "$all" "$goal")"
    printf "%-26s %-22s %5.2f %% of a core (its own thread %.2f %%) over %.1f s, %d MB resident, load %s→%s%s\n" \
      "$label" "$what" "$all" "$own" "$s" "$mb" "$l0" "$l1" "$verdictText"
    if [ -n "$seen" ]; then printf "%-26s %-22s %s\n" "" "" "($seen)"; fi
  done <<<"$figures"
}

# SDL is given a sound driver that does not exist for the second run: no sound device opens.
run tune SDL_AUDIODRIVER=dummy "$@" >"$work/tune.txt"
run silent SDL_AUDIODRIVER=none "$@" >"$work/silent.txt"
# Figures only when both runs measured both phases: a figure of the wrong screen is worse than none.
if grep -q '^failed ' "$work/tune.txt" "$work/silent.txt" ||
  [ "$(cat "$work/tune.txt" "$work/silent.txt" | grep -c '^\(launcher\|board\) ')" != 4 ]; then
  sed -n 's/^failed /with a tune playing: /p' "$work/tune.txt"
  sed -n 's/^failed /with no sound device: /p' "$work/silent.txt"
  echo "no figure: the board at rest was not measured in both runs" >&2
  exit 1
fi
report "with a tune playing" 3 "$(cat "$work/tune.txt")"
report "with no sound device" 1.5 "$(cat "$work/silent.txt")"
