#!/usr/bin/env bash
# Builds the fuzz targets (fuzz/*Fuzz.cpp) with clang into build-fuzz/ (or $HOLDOUT_FUZZ_BUILD_DIR)
# and runs each on its seed corpus fuzz/corpus/<target>/ for a short, bounded time. The seconds in
# $HOLDOUT_FUZZ_SECONDS (default 20) are shared among the targets, at least 5 each. New inputs go to
# the build folder, never into the seed corpus; a crash leaves its input there and fails the run.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${HOLDOUT_FUZZ_BUILD_DIR:-$root/build-fuzz}"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
    -DHOLDOUT_BUILD_FUZZ=ON -DHOLDOUT_BUILD_TESTS=OFF -DHOLDOUT_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$build" --target fuzz_targets -- -j"$(nproc)"

mapfile -t targets < <(grep -v '^$' "$build/fuzz/targets.txt" || true)
if [ ${#targets[@]} -eq 0 ]; then
  echo "fuzz: no targets"
  exit 0
fi
total="${HOLDOUT_FUZZ_SECONDS:-20}"
each=$(( total / ${#targets[@]} ))
[ "$each" -lt 5 ] && each=5

passed=0
failed=0
for t in "${targets[@]}"; do
  work="$build/fuzz/corpus/$t"
  crashes="$build/fuzz/crashes/$t"
  log="$build/fuzz/$t.log"
  mkdir -p "$work" "$crashes"
  corpora=("$work")
  [ -d "$root/fuzz/corpus/$t" ] && corpora+=("$root/fuzz/corpus/$t")
  if "$build/fuzz/$t" -max_total_time="$each" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
      -artifact_prefix="$crashes/" "${corpora[@]}" >"$log" 2>&1; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$log" | grep -o '[0-9]*$' || echo "?")
    echo "fuzz: $t: $runs inputs in ${each}s, no failure"
    passed=$((passed + 1))
  else
    echo "fuzz: $t FAILED; input and log under $crashes and $log:"
    tail -n 40 "$log"
    failed=$((failed + 1))
  fi
done
echo "fuzz: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
