#!/usr/bin/env bash
# Installs what is missing, builds everything, runs a short pass of every fuzz target (scripts/fuzz.sh,
# its own clang build in build-fuzz/), then every test through CTest, whose summary closes the output.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${HOLDOUT_BUILD_DIR:-$root/build}"
"$root/scripts/deps.sh"
"$root/scripts/build.sh"
"$root/scripts/fuzz.sh"
cd "$build"
ctest --output-on-failure -j"$(nproc)" "$@"
