#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer, a warning failing the build, and
# runs the whole suite headless.
set -euo pipefail
cd "$(dirname "$0")"
./deps.sh
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/support/lsan.supp:print_suppressions=0"
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DRDX_SANITIZE=ON -DRDX_WERROR=ON \
  -DRDX_PACKAGE_BUILD="$PWD/build/release" > /dev/null
cmake --build build/test -j "$(nproc)"
# The package check packs the player's Release build, made here so that no test waits on a build.
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DRDX_TESTS=OFF > /dev/null
cmake --build build/release -j "$(nproc)"
ctest --test-dir build/test --output-on-failure -j "$(nproc)" "$@"
