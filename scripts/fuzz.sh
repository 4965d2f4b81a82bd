#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer and AddressSanitizer and runs each one for
# a bounded time on a corpus seeded from the shipped content and the tests.
#
#   bash scripts/fuzz.sh                 every target, 30 s each
#   FUZZ_SECONDS=3600 bash scripts/fuzz.sh fuzz_save     one target for an hour
#
# A finding (crash, sanitizer report, leak, timeout) stops that target with its input written to
# build-fuzz/findings/; replay it with `build-fuzz/fuzz_save build-fuzz/findings/crash-...`.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${FUZZ_SECONDS:-30}"
dir=build-fuzz
mkdir -p "$dir"
CC=clang CXX=clang++ cmake -S . -B "$dir" -G Ninja -DHM_FUZZ=ON -DHM_BUILD_SDL=OFF -DHM_BUILD_TESTS=OFF \
  -DHM_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS=-gline-tables-only > "$dir/configure.log" 2>&1 || { cat "$dir/configure.log"; exit 1; }
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(fuzz_save fuzz_scene fuzz_shipped_scene fuzz_script fuzz_text)
cmake --build "$dir" --parallel --target "${targets[@]}"

seed() {  # seed TARGET FILES...
  local corpus="$dir/corpus/$1"; shift
  mkdir -p "$corpus"
  for f in "$@"; do [ -f "$f" ] && cp "$f" "$corpus/"; done
}
seed fuzz_save tests/content/walk/saves/*/save* fuzz/seeds/save/*
seed fuzz_scene content/scenes/*.json
seed fuzz_script tests/content/walk/*.txt
seed fuzz_text content/text/*.json
mkdir -p "$dir/corpus/fuzz_shipped_scene"
i=0
for f in content/scenes/*.json; do  # the first byte picks the file the rest replaces
  { printf "\\$(printf '%03o' "$i")"; cat "$f"; } > "$dir/corpus/fuzz_shipped_scene/seed-$i"
  i=$((i + 1))
done

mkdir -p "$dir/findings"
failed=0
passed=0
for t in "${targets[@]}"; do
  echo "== $t for ${seconds} s"
  if ! ASAN_OPTIONS=detect_leaks=1 "$dir/$t" "$dir/corpus/$t" -max_total_time="$seconds" -rss_limit_mb=4096 \
      -timeout=20 -max_len=262144 -artifact_prefix="$dir/findings/$t-" -print_final_stats=1 > "$dir/$t.log" 2>&1; then
    echo "   $t found a fault:"; tail -40 "$dir/$t.log"; failed=$((failed + 1))
  else
    grep -E "^stat::number_of_executed_units|^Done" "$dir/$t.log" | sed 's/^/   /'
    passed=$((passed + 1))
  fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
