#!/usr/bin/env bash
# Configures and builds into build/ (or $HOLDOUT_BUILD_DIR). Extra arguments are ninja targets.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${HOLDOUT_BUILD_DIR:-$root/build}"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
# A compiler process of this tree takes up to ~0.7 GB: cap the jobs by free memory as well as by cores,
# and hold new jobs back while the machine is already loaded (several builds may share it).
cores="$(nproc)"
avail_kb="$(awk '/MemAvailable/ {print $2}' /proc/meminfo)"
jobs=$(( avail_kb / 700000 ))
[ "$jobs" -gt "$cores" ] && jobs="$cores"
[ "$jobs" -lt 2 ] && jobs=2
cmake --build "$build" -- -j"$jobs" -l"$cores" "$@"
