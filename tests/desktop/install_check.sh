#!/usr/bin/env bash
# The game installed into a scratch folder as a desktop installs it: every file in its place and nothing
# else, the desktop entry and the metainfo accepted by the desktop's own validators, the manual page read
# without a warning and naming every environment variable the program reads and every option its --help
# names, and the installed program answering its command line from any folder without a display, saying
# so when its answer cannot be written, when it has no display to open its window on, or which display it
# could not open.
# Usage: install_check.sh <build folder> <source folder> <application id> <version>
set -euo pipefail
build=${1:?usage: install_check.sh <build> <source> <id> <version>}
source=${2:?} id=${3:?} version=${4:?}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
faults=0
fault() { echo "FAULT: $*"; faults=$((faults + 1)); }

cmake --install "$build" --prefix "$scratch/usr" > /dev/null

expected=(bin/rondelix "share/applications/$id.desktop" "share/metainfo/$id.metainfo.xml" share/man/man6/rondelix.6)
for size in 16 24 32 48 64 128 256 512; do expected+=("share/icons/hicolor/${size}x${size}/apps/$id.png"); done
installed=$(cd "$scratch/usr" && find . -type f | sed 's|^\./||' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
[ "$installed" = "$wanted" ] || fault "the install holds other files than the desktop's:
$(diff <(echo "$wanted") <(echo "$installed") || true)"
[ -x "$scratch/usr/bin/rondelix" ] || fault "bin/rondelix is not executable"

desktop-file-validate "$scratch/usr/share/applications/$id.desktop" || fault "desktop-file-validate refuses the entry"
entry() { sed -n "s/^$1=//p" "$scratch/usr/share/applications/$id.desktop"; }
[ "$(entry Exec)" = rondelix ] || fault "the entry's Exec is '$(entry Exec)'"
[ "$(entry Icon)" = "$id" ] || fault "the entry's Icon is '$(entry Icon)'"
[ "$(entry Categories)" = "Game;CardGame;SportsGame;" ] || fault "the entry's Categories are '$(entry Categories)'"
for key in 'GenericName\[fr\]' 'Comment\[fr\]' GenericName Comment Keywords StartupWMClass; do
  [ -n "$(entry "$key")" ] || fault "the entry has no $key"
done

appstreamcli validate --no-net "$scratch/usr/share/metainfo/$id.metainfo.xml" > "$scratch/appstream.txt" ||
  fault "appstreamcli refuses the metainfo: $(cat "$scratch/appstream.txt")"
metainfo="$scratch/usr/share/metainfo/$id.metainfo.xml"
for part in "<id>$id</id>" "<launchable type=\"desktop-id\">$id.desktop</launchable>" "<binary>rondelix</binary>" \
            "<release version=\"$version\"" '<content_rating type="oars-1.1"' '<summary xml:lang="fr">' \
            '<p xml:lang="fr">'; do
  grep -qF "$part" "$metainfo" || fault "the metainfo has no $part"
done
# A player needs the pointer alone: cards are played by double-clicks, and the team names one may type in
# the menu are drawn or given otherwise.
supports=$(sed -n '/<supports>/,/<\/supports>/p' "$metainfo" | grep -oE '<control>[a-z]+</control>' | tr -d '\n')
[ "$supports" = "<control>pointing</control>" ] || fault "the metainfo supports $supports"

page="$scratch/usr/share/man/man6/rondelix.6"
LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l "$page" > "$scratch/man.txt" 2> "$scratch/man-warnings.txt" ||
  fault "man cannot show the page"
[ ! -s "$scratch/man-warnings.txt" ] || fault "the manual page warns: $(cat "$scratch/man-warnings.txt")"
# Every variable the program's sources read by name is told of in the page.
read_names=$(grep -rhoE '(std::)?getenv\("[A-Z_]+"\)|(absolute|environment)\("[A-Z_]+"\)' "$source/src" |
             grep -oE '"[A-Z_]+"' | tr -d '"' | sort -u)
[ -n "$read_names" ] || fault "no environment variable found in the sources"
for name in $read_names XDG_RUNTIME_DIR; do
  grep -qw "$name" "$scratch/man.txt" || fault "the manual page does not tell of $name"
done
for word in --help --version F11 RDXsimple.bin MiseaJour .local/share/rondelix; do
  grep -qF -- "$word" "$scratch/man.txt" || fault "the manual page does not tell of $word"
done

# From the root folder, with no display to open: the answers come before any window is asked for.
answer() { (cd / && env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$scratch/usr/bin/rondelix" "$@" \
  > "$scratch/out" 2> "$scratch/err"; echo $? > "$scratch/status") || true; }
answer --version
[ "$(cat "$scratch/status")" = 0 ] || fault "--version ends with $(cat "$scratch/status")"
[ "$(cat "$scratch/out")" = "rondelix $version" ] || fault "--version prints '$(cat "$scratch/out")'"
[ ! -s "$scratch/err" ] || fault "--version writes on standard error: $(cat "$scratch/err")"
answer --help
[ "$(cat "$scratch/status")" = 0 ] || fault "--help ends with $(cat "$scratch/status")"
head -n 1 "$scratch/out" | grep -q '^Usage: rondelix' || fault "--help prints '$(head -n 1 "$scratch/out")'"
[ ! -s "$scratch/err" ] || fault "--help writes on standard error: $(cat "$scratch/err")"
for option in $(grep -oE -- '(^|[ ,[(])--?[a-z][a-z-]*' "$scratch/out" | tr -d ' ,[(' | sort -u); do
  grep -qwF -- "$option" "$scratch/man.txt" || fault "the manual page does not tell of $option, which --help names"
done
answer --fullscreen
[ "$(cat "$scratch/status")" = 2 ] || fault "a bad option ends with $(cat "$scratch/status")"
[ ! -s "$scratch/out" ] || fault "a bad option writes on standard output: $(cat "$scratch/out")"
grep -q "unknown option '--fullscreen'" "$scratch/err" && grep -q '^Usage: rondelix' "$scratch/err" ||
  fault "a bad option gets no short usage on standard error: $(cat "$scratch/err")"

# An answer that standard output does not take, into a full device or a closed output, is said on standard
# error, with status 1.
for option in --version --help; do
  for output in /dev/full closed; do
    status=0
    if [ "$output" = closed ]; then
      (cd / && "$scratch/usr/bin/rondelix" "$option" >&- 2> "$scratch/err") || status=$?
    else
      (cd / && "$scratch/usr/bin/rondelix" "$option" > "$output" 2> "$scratch/err") || status=$?
    fi
    [ "$status" = 1 ] || fault "$option into a $output output ends with $status"
    grep -q '^rondelix: cannot write on standard output' "$scratch/err" ||
      fault "$option into a $output output says '$(cat "$scratch/err")'"
  done
done

# With no display at all, Qt's window system left to its default or named, the game says so in one line
# naming both variables, with status 1, where Qt would abort; started again by a session manager too. No
# display at all: none named, no session type pointing Qt to Wayland, and no Wayland socket in the runtime
# folder.
mkdir -m 700 "$scratch/runtime"
for platform in "" xcb; do
  for arguments in "" "-session 10d1e2f3a4b5c6_1734400000_123456"; do
    status=0
    # shellcheck disable=SC2086 # the arguments are words
    (cd / && env -u DISPLAY -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u XDG_SESSION_TYPE \
      XDG_RUNTIME_DIR="$scratch/runtime" QT_QPA_PLATFORM="$platform" "$scratch/usr/bin/rondelix" $arguments \
      > "$scratch/out" 2> "$scratch/err") || status=$?
    started="QT_QPA_PLATFORM='$platform' rondelix $arguments"
    [ "$status" = 1 ] || fault "with no display, $started ends with $status"
    [ ! -s "$scratch/out" ] || fault "with no display, $started writes on standard output: $(cat "$scratch/out")"
    [ "$(wc -l < "$scratch/err")" = 1 ] && grep -qw DISPLAY "$scratch/err" && grep -qw WAYLAND_DISPLAY "$scratch/err" ||
      fault "with no display, $started says '$(cat "$scratch/err")'"
  done
done

# A display named where no server answers: the game names it in one line, with status 1, where Qt would
# abort with a core and its lines on each plugin.
status=0
(cd / && env -u QT_QPA_PLATFORM -u WAYLAND_DISPLAY -u WAYLAND_SOCKET -u XDG_SESSION_TYPE \
  XDG_RUNTIME_DIR="$scratch/runtime" DISPLAY=:60000 "$scratch/usr/bin/rondelix" > "$scratch/out" 2> "$scratch/err") ||
  status=$?
[ "$status" = 1 ] || fault "on a display no server answers, the game ends with $status: $(cat "$scratch/err")"
[ ! -s "$scratch/out" ] ||
  fault "on a display no server answers, the game writes on standard output: $(cat "$scratch/out")"
[ "$(wc -l < "$scratch/err")" = 1 ] && grep -qF "':60000'" "$scratch/err" ||
  fault "on a display no server answers, the game says '$(cat "$scratch/err")'"

if [ "$faults" -gt 0 ]; then
  echo "$faults fault(s) in the install"
  exit 1
fi
echo "the install holds the program, its entry, metainfo, manual page and icons, and they check out"
