#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja -DHM_BUILD_TESTS=OFF -DHM_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Release
cmake --build build --parallel --target hollowmere
exec ./build/hollowmere "$@"
