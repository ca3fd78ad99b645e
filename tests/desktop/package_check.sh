#!/usr/bin/env bash
# The Debian package as the README makes it: a Release build of its own (the test build's program carries
# the sanitizers, whose libraries would come into the package's Depends), then `cpack -G DEB`. The package
# is named and versioned as the game, sits in the games section, depends on the program's libraries and on
# the soundfont and fonts it opens, holds the desktop's files and nothing else, and has no maintainer script
# that could touch the player's record on removal. Its build folder is kept, so that a second run only
# builds what changed.
# Usage: package_check.sh <source folder> <scratch build folder> <version> <application id>
set -euo pipefail
source=${1:?usage: package_check.sh <source> <build> <version> <id>}
build=${2:?} version=${3:?} id=${4:?}
faults=0
fault() { echo "FAULT: $*"; faults=$((faults + 1)); }

cmake -S "$source" -B "$build" -DCMAKE_BUILD_TYPE=Release -DRDX_TESTS=OFF > /dev/null
cmake --build "$build" -j "$(nproc)" > "$build/build.log" || { tail -n 40 "$build/build.log"; exit 1; }
rm -f "$build"/rondelix_*.deb
(cd "$build" && cpack -G DEB > cpack.log) || { cat "$build/cpack.log"; exit 1; }
deb="$build/rondelix_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || { fault "no $(basename "$deb"); made: $(cd "$build" && ls ./*.deb 2>/dev/null)"; exit 1; }

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = rondelix ] || fault "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fault "Version is '$(field Version)'"
[ "$(field Section)" = games ] || fault "Section is '$(field Section)'"
[ -n "$(field Maintainer)" ] || fault "no Maintainer"
depends=$(field Depends)
echo "Depends: $depends"
# The names alone, one a line, without their versions.
names=$(tr ',' '\n' <<< "$depends" | sed 's/(.*)//; s/^ *//; s/ *$//')
# The program's own libraries, found by dpkg-shlibdeps, and what it opens as it runs.
for package in libc6 libstdc++6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6network6 libsdl2-mixer-2.0-0 \
               libfluidsynth3 timgm6mb-soundfont fonts-liberation2 fonts-dejavu-core fonts-dejavu-extra; do
  grep -qxF "$package" <<< "$names" || fault "Depends lacks $package"
done
if grep -qE '^lib(asan|ubsan)' <<< "$names"; then fault "Depends names a sanitizer's library"; fi

expected=(./usr/bin/rondelix "./usr/share/applications/$id.desktop" "./usr/share/metainfo/$id.metainfo.xml"
          ./usr/share/man/man6/rondelix.6)
for size in 16 24 32 48 64 128 256 512; do expected+=("./usr/share/icons/hicolor/${size}x${size}/apps/$id.png"); done
files=$(dpkg-deb -c "$deb" | grep -v '^d' | awk '{print $6}' | sort)
wanted=$(printf '%s\n' "${expected[@]}" | sort)
[ "$files" = "$wanted" ] || fault "the package holds other files than the desktop's:
$(diff <(echo "$wanted") <(echo "$files") || true)"

members=$(dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||' | grep -v '^$' | sort | tr '\n' ' ')
[ "$members" = "control md5sums " ] || fault "the control part holds '$members': a maintainer script?"

if [ "$faults" -gt 0 ]; then
  echo "$faults fault(s) in $(basename "$deb")"
  exit 1
fi
echo "$(basename "$deb") is the game's package"
