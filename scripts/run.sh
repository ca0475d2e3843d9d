#!/usr/bin/env bash
# Installs what is missing, builds the game and runs it in a window. Arguments go to holdout (try --help);
# with --headless it runs without a window, with --screenshot it draws into a hidden one.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
windowed=1
for a in "$@"; do
  case "$a" in --headless|--screenshot|--help) windowed=0 ;; esac
done
if [ "$windowed" = 1 ] && [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "run.sh: no display to open the game's window on (DISPLAY is not set); use --headless to run without one" >&2
  exit 1
fi
"$root/scripts/deps.sh"
"$root/scripts/build.sh" holdout
exec "${HOLDOUT_BUILD_DIR:-$root/build}/app/holdout" "$@"
