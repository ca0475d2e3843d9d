#!/usr/bin/env bash
# Installs what is missing, builds the game and runs it. Arguments go to holdout (try --help).
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/deps.sh"
"$root/scripts/build.sh" holdout
exec "${HOLDOUT_BUILD_DIR:-$root/build}/app/holdout" "$@"
