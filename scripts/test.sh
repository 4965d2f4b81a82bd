#!/usr/bin/env bash
# Configures, builds and runs every test from a fresh clone. HM_SANITIZE=1 builds the sanitizer variant.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
dir=build
flags=()
if [ "${HM_SANITIZE:-0}" = 1 ]; then
  dir=build-sanitize
  flags=(-DHM_SANITIZE=ON -DHM_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug)
fi
cmake -S . -B "$dir" -G Ninja "${flags[@]}"
cmake --build "$dir" --parallel
ctest --test-dir "$dir" --output-on-failure --parallel "$(nproc)"
