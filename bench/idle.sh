#!/usr/bin/env bash
# The game at rest: CPU (in % of one core) and resident memory of a build of the game over 20 s on the
# launcher, then on each board after the deal against the computer, waiting for the player's card: the
# two-sided board and the classic board (the player's one hand against the computer), under a virtual X
# server of its own and with a home folder of its own, twice: with a tune playing (SDL's dummy sound device,
# which plays the tune) and with no sound device at all (the game stays silent). It says whether each goal
# for the board at rest is met: 3 % of a core with a tune playing, 1.5 % with no sound device, 120 MB
# resident. Needs Xvfb and xdotool. Environment given on the command line passes through to the game in
# both runs:
#   bench/idle.sh build/rel/rondelix QT_SCALE_FACTOR=1
# RDX_IDLE_SECONDS sets the length of each measure; RDX_IDLE_SHOTS=folder keeps a screenshot of each phase
# measured, and of the screen where a run failed (needs ImageMagick's import). RDX_IDLE_DEAL_AT="x y"
# presses the deal button at that point of the virtual screen instead of where the game shows it, to see a
# run that does not reach the board fail. RDX_IDLE_PAUSE="a b" opens the pause panel (a press on the rink's
# menu band) a seconds into each board's measure and closes it with "RÉSUMER" b seconds into it, to see a
# run whose board left its phase only inside the measure fail (a < b < the measure's length); a measure that
# ends before its pause opened and closed (a look lasting past its end, or a or b past it) fails the run.
#
# The road is found from what the game shows: started with RDX_PLACES=1, the game answers each line on its
# standard input with a report of the shown forms (front first), of each shown control with the point of
# the screen where a press reaches it ("- -" where none does) and its caption, of its running timers, and
# of the rink's probes: the pause panels it opened and the stages of plays it showed since it loaded, and
# whether a play is on show. Each phase is checked on that report as it starts and as it ends, and looked
# at while it is measured, every 2 s as far as the machine lets the script keep time (a report of the board
# costs the game about 1 ms of processor time, some 0.05 % of a core over the measure). The launcher with
# its conditions of use offered; the board with the deal over (no deal button, the player's eight cards
# there and pressable, no pause panel, no play on show) at the player's turn, its banner "JOUÉZ, " and the
# player's team pulsing. A pause panel opened or a play shown inside a board's measure, however short and
# whether or not a look fell on it, leaves the probes' counts changed at its end. The measure keeps to its
# length in real time: the looks take the time they take under load, and the figures are shares of the
# time that passed, which is printed with the number of looks. The first board is the one the launcher's
# road gives (the two-sided board seven times in eight); the other is reached as a player reaches it, the
# match cancelled from the pause panel and another started from the main menu with its option "Mode Combat
# Ordinateur" set for that board. Unless both runs measured the launcher and both boards, it prints no
# figure and no verdict, says where each run stopped, and ends with status 1.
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

# Real seconds since a moment of $EPOCHREALTIME.
since() { awk -v a="$1" -v b="$EPOCHREALTIME" 'BEGIN {printf "%.3f", b - a}'; }
# The process's processor time (all its threads, or one thread) in clock ticks.
ticks() { awk '{print $14 + $15}' "$1"; }
load() { cut -d' ' -f1 /proc/loadavg; }
# The phase measured for $seconds s of real time, the condition that holds it (its first argument) looked
# at again every $watch s in between, and the rink's counts of pause panels and of play stages the same at
# its end as the report before it found them. Prints "<share of a core, whole game> <its own thread's
# share> <MB resident> <load before> <load after> <seconds that passed> <looks>" (the shares are of the
# time that passed, the looks with it); or why the measure was given up ("was left ..."), and fails.
measure() {
  local condition=$1 all own loadBefore start elapsed second next=$watch looks=0 pauses plays figures
  pauses=$(probe HockeyRXForm.PausePanelsOpened)
  plays=$(probe HockeyRXForm.PlayStagesShown)
  loadBefore=$(load)
  start=$EPOCHREALTIME
  all=$(ticks "/proc/$player/stat")
  own=$(ticks "/proc/$player/task/$player/stat")
  while :; do
    elapsed=$(since "$start")
    second=${elapsed%.*}
    sleep "$(awk -v e="$elapsed" 'BEGIN {printf "%.3f", int(e) + 1 - e}')"
    second=$((second + 1))
    [ "$second" -lt "$seconds" ] || break
    testPause "$condition" "$second" || return 1
    [ "$second" -ge "$next" ] || continue
    looks=$((looks + 1))
    next=$((second + watch))
    if ! { ask && "$condition"; }; then
      echo "was left $second s into its measure"
      return 1
    fi
    untouched "$pauses" "$plays" "$second s into its measure" || return 1
  done
  pauseCame "$condition" "$second" || return 1
  figures=$(awk -v all=$(($(ticks "/proc/$player/stat") - all)) -v own=$(($(ticks "/proc/$player/task/$player/stat") - own)) \
    -v hz="$hz" -v s="$(since "$start")" -v rss="$(awk '/VmRSS/ {print $2}' "/proc/$player/status")" \
    -v l0="$loadBefore" -v l1="$(load)" -v looks="$looks" \
    'BEGIN {printf "%.2f %.2f %d %s %s %.1f %d\n", 100 * all / (hz * s), 100 * own / (hz * s), rss / 1024, l0, l1, s, looks}')
  if ! { ask && "$condition"; }; then
    echo "was left by the end of its measure"
    return 1
  fi
  untouched "$pauses" "$plays" "by the end of its measure" || return 1
  echo "$figures"
}
# The rink's counts as the measure began, the same now; or what changed, and false.
untouched() {
  if [ "$(probe HockeyRXForm.PausePanelsOpened)" != "$1" ]; then
    echo "saw a pause panel opened $3 (pause panels opened: $1, then $(probe HockeyRXForm.PausePanelsOpened))"
    return 1
  fi
  if [ "$(probe HockeyRXForm.PlayStagesShown)" != "$2" ]; then
    echo "saw a play shown $3 (play stages shown: $2, then $(probe HockeyRXForm.PlayStagesShown))"
    return 1
  fi
}
shot() { if [ -n "${RDX_IDLE_SHOTS:-}" ]; then import -window root "$RDX_IDLE_SHOTS/$1.png"; fi; }

# What the game shows now, into $report: a line on its standard input, and the report that then comes
# after what its output held (read from there on only: the output grows by a report at every look).
out='' report=''
ask() {
  local from
  from=$(($(stat -c %s "$out") + 1))
  echo >&4 || return 1
  for _ in $(seq 200); do
    if tail -c "+$from" "$out" | grep -q '^end$'; then
      tail -c "+$from" "$out" | awk '{print} /^end$/ {exit}' >"$report"
      return 0
    fi
    kill -0 "$player" 2>/dev/null || return 1
    sleep 0.05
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
# The number a probe of the game reads ("Form.Name"); nothing while its form is not loaded.
probe() { awk -v p="$1" '$1 == "probe" && $2 == p {print $3; exit}' "$report"; }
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
    board=$([ "$hand" = imgIPyrCard ] && echo classic || echo two-sided)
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
playOnShow() { [ "$(probe HockeyRXForm.PlayOnShow)" != 0 ]; }
boardAtRest() {
  [ "$(front)" = HockeyRXForm ] && ! shows HockeyRXForm.lblPlayerDeal && ! shows HockeyRXForm.FrameRsumes &&
    ! playOnShow && handDealt && bannerPulsing
}
# Why the board is not at rest, for the report of a run that failed.
boardState() {
  echo "front form $(front); deal button $(shows HockeyRXForm.lblPlayerDeal && echo shown || echo gone);" \
    "pause panel $(shows HockeyRXForm.FrameRsumes && echo shown || echo closed);" \
    "$(playOnShow && echo "a play on show" || echo "no play on show");" \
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
  waitFor 120 turnCame || { echo "failed the board did not come to the player's turn: $(boardState)"; return 1; }
}
# The player's turn has come, at rest or not: the deal over, the hand pressable, and the banner pulsing, or
# gone on the classic board.
turnCame() {
  [ "$(front)" = HockeyRXForm ] && ! shows HockeyRXForm.lblPlayerDeal && handDealt &&
    { bannerPulsing || [ "$board" = classic ]; }
}

# The board after the deal stays at rest, or its exercise has none to measure: on the classic board the
# banner of the player's turn goes 3.5 s after it opens once a card has been played (the computer opened
# the exercise); on the two-sided board the computer's play is shown again and again through the player's
# turn that follows it.
staysAtRest() {
  sleep 5
  ask && boardAtRest
}

# From the launcher to the board at rest; when its exercise has none, from the main menu.
toTheRestingBoard() {
  toTheRink "$@" && toTheBoard || return 1
  staysAtRest || fromTheMenu "$board"
}

# From the board to the main menu and a new match on a board ($1: classic or two-sided), as a player goes
# there: the pause panel's " MATCH CANCEL", the menu's options ("Mode Combat Ordinateur": "NON" for the
# classic board, "OUI" for the two-sided one), closed again, and " Nouveau MATCH" with the names the menu
# keeps; the count-down then loads the rink.
toTheMenu() {
  waitFor 60 pressable "HockeyRXForm.ImgMenuezX2(0)" || { echo "failed the pause columns were never in use"; return 1; }
  press "HockeyRXForm.ImgMenuezX2(0)"
  waitFor 10 pressable HockeyRXForm.LblRsumez2 || { echo "failed \" MATCH CANCEL\" did not come"; return 1; }
  press HockeyRXForm.LblRsumez2
  waitFor 30 pressable MenuPage2.LblChoiceNG || { echo "failed the menu did not come"; return 1; }
}
newMatchOn() {
  local combat
  combat=$([ "$1" = classic ] && echo 6 || echo 2)
  toTheMenu || return 1
  press MenuPage2.LblXtraz
  waitFor 10 pressable "MenuPage2.LblPatinoireVar($combat)" || { echo "failed the options did not open"; return 1; }
  press "MenuPage2.LblPatinoireVar($combat)"
  sleep 1
  ask && press MenuPage2.ImgXtrazVar
  sleep 1
  ask && press MenuPage2.LblChoiceNG || { echo "failed \" Nouveau MATCH\" could not be pressed"; return 1; }
  xdotool mousemove 1590 1190
}
# The board at rest by new matches from the menu until the player opens an exercise on it, eight at the
# most (the home ice is drawn for each).
fromTheMenu() {
  local want=$1 matches
  for matches in 1 2 3 4 5 6 7 8; do
    newMatchOn "$want" && toTheBoard || return 1
    if [ "$board" != "$want" ]; then
      echo "failed the menu's match came on the $board board, not the $want one"
      return 1
    fi
    staysAtRest && return 0
  done
  echo "failed the $want board did not stay at the player's turn in eight matches: $(boardState)"
  return 1
}

# RDX_IDLE_PAUSE's pause, inside each board's measure only: the menu band pressed once its first second is
# reached, then "RÉSUMER" once its second is ($paused says how far it went). Finding nothing to press fails
# the run, a pause never opened checking nothing.
paused=0
testPause() {
  local targets target
  [ -n "$pauseAt" ] && [ "$1" = boardAtRest ] || return 0
  if [ "$paused" = 0 ] && [ "$2" -ge "${pauseAt% *}" ]; then
    targets="HockeyRXForm.ImgMenuezX2(0) HockeyRXForm.ImgMenuezX2(1)"
  elif [ "$paused" = 1 ] && [ "$2" -ge "${pauseAt#* }" ]; then
    targets=HockeyRXForm.LblRsumez
  else
    return 0
  fi
  ask || return 1
  for target in $targets; do
    if press "$target"; then
      xdotool mousemove 1590 1190
      paused=$((paused + 1))
      return 0
    fi
  done
  echo "had no pause of RDX_IDLE_PAUSE: none of $targets to press $2 s into its measure"
  return 1
}

# A board's measure asked for RDX_IDLE_PAUSE's pause opened and closed it before its end ($2: the second it
# ended at); or it says which did not come, and false: a look that lasted past the measure's end would
# otherwise leave the check of a pause inside the measure passed with no pause.
pauseCame() {
  [ -n "$pauseAt" ] && [ "$1" = boardAtRest ] && [ "$paused" != 2 ] || return 0
  echo "had no pause of RDX_IDLE_PAUSE: its measure ended $2 s in, the pause" \
    "$([ "$paused" = 0 ] && echo "never opened (asked at ${pauseAt% *} s)" || echo "never closed (asked at ${pauseAt#* } s)")"
  return 1
}

# A phase checked as it starts, while it is measured and as it ends: its line of figures, or "failed" and
# why.
measured() {
  local name=$1 condition=$2 phase=$1 figures
  if ! ask || ! "$condition"; then
    echo "failed the $name was left before it was measured${3:+: $($3)}"
    return 1
  fi
  [ "$name" = board ] && phase=$board name="$board board"
  shot "$label-$phase"
  if ! figures=$(measure "$condition"); then
    echo "failed the $name ${figures:-was left while it was measured}${3:+: $($3)}"
    return 1
  fi
  echo "$phase $figures${3:+ \"$banner\" pulsing before, during and after}"
}

# One run: the launcher at rest, then the board the launcher's road gives after the deal, then the other
# board.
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
    measured launcher launcherAtRest && toTheRestingBoard "$@" && measured board boardAtRest boardState &&
      fromTheMenu "$([ "$board" = classic ] && echo two-sided || echo classic)" &&
      measured board boardAtRest boardState || shot "$label-failed"
  fi
  stop
}

verdict() { awk -v v="$1" -v t="$2" 'BEGIN {exit !(v > t)}' && echo "not met ($1 $3)" || echo "met"; }
report() {
  local label=$1 goal=$2 figures=$3
  while read -r phase all own mb l0 l1 s looks seen; do
    local what="launcher" verdictText=""
    if [ "$phase" != launcher ]; then
      what="the $phase board"
      verdictText=", goal ≤ $goal %: $(verdict "$all" "$goal" %), ≤ 120 MB: $(verdict "$mb" 120 MB)"
    fi
    printf "%-21s %-20s %5.2f %% of a core (its own thread %.2f %%) over %.1f s, %d looks, %d MB resident, load %s→%s%s\n" \
      "$label" "$what" "$all" "$own" "$s" "$looks" "$mb" "$l0" "$l1" "$verdictText"
    if [ -n "$seen" ]; then printf "%-21s %-20s %s\n" "" "" "($seen)"; fi
  done <<<"$figures"
}

# SDL is given a sound driver that does not exist for the second run: no sound device opens.
run tune SDL_AUDIODRIVER=dummy "$@" >"$work/tune.txt"
run silent SDL_AUDIODRIVER=none "$@" >"$work/silent.txt"
# Figures only when both runs measured the launcher and both boards: a figure of the wrong screen is worse
# than none.
if grep -q '^failed ' "$work/tune.txt" "$work/silent.txt" ||
  [ "$(cat "$work/tune.txt" "$work/silent.txt" | grep -c '^\(launcher\|classic\|two-sided\) ')" != 6 ]; then
  sed -n 's/^failed /with a tune playing: /p' "$work/tune.txt"
  sed -n 's/^failed /with no sound device: /p' "$work/silent.txt"
  echo "no figure: the launcher and both boards at rest were not measured in both runs" >&2
  exit 1
fi
report "with a tune playing" 3 "$(cat "$work/tune.txt")"
report "with no sound device" 1.5 "$(cat "$work/silent.txt")"
