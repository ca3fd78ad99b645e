#!/usr/bin/env bash
# Builds the game (Release) and starts it.
set -euo pipefail
cd "$(dirname "$0")"
./deps.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DRDX_TESTS=OFF > /dev/null
cmake --build build/release --target rondelix -j "$(nproc)"
exec ./build/release/rondelix "$@"
