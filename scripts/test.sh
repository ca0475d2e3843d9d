#!/usr/bin/env bash
# Installs what is missing, builds everything, runs every test through CTest, then a short run of
# every fuzz target (scripts/fuzz.sh, its own clang build in build-fuzz/).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${HOLDOUT_BUILD_DIR:-$root/build}"
"$root/scripts/deps.sh"
"$root/scripts/build.sh"
cd "$build"
ctest --output-on-failure -j"$(nproc)" "$@"
"$root/scripts/fuzz.sh"
