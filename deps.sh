#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test, when some are missing.
set -euo pipefail
# The next to last line is for the checks of the install and the package: the desktop's validators, the manual
# page's reader, and what cpack's Debian package needs (dpkg-shlibdeps, file). The last is for the tests that
# open the game's window on Wayland: a headless compositor and Qt's Wayland plugin.
packages=(build-essential cmake pkg-config qt6-base-dev libsdl2-mixer-dev libfluidsynth-dev timgm6mb-soundfont
          fonts-liberation2 fonts-dejavu-core fonts-dejavu-extra libgtest-dev libgmock-dev libbenchmark-dev
          desktop-file-utils appstream dpkg-dev file man-db
          weston qt6-wayland)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
