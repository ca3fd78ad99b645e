#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer, a warning failing the build, and
# runs the whole suite headless.
set -euo pipefail
cd "$(dirname "$0")"
./deps.sh
export QT_QPA_PLATFORM=offscreen SDL_AUDIODRIVER=dummy
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/support/lsan.supp:print_suppressions=0"
cmake -S . -B build/test -DCMAKE_BUILD_TYPE=Debug -DRDX_SANITIZE=ON -DRDX_WERROR=ON > /dev/null
cmake --build build/test -j "$(nproc)"
ctest --test-dir build/test --output-on-failure -j "$(nproc)" "$@"
