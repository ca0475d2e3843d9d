#!/bin/sh
# Runs a program on a private virtual display with Mesa's software renderer. Exit 77 (skipped) when
# Xvfb is not installed.
if ! command -v xvfb-run >/dev/null 2>&1 || ! command -v Xvfb >/dev/null 2>&1; then
    echo "under-xvfb: xvfb-run or Xvfb is not installed: skipped"
    exit 77
fi
# The software renderer starts a thread per core in every process; the picture tests run side by
# side under ctest -j, so two threads each keep the machine from thrashing.
: "${LP_NUM_THREADS:=2}"
export LP_NUM_THREADS
# On a display that is known to be there, a window that does not open is a failure, not a skip.
HOLDOUT_REQUIRE_DISPLAY=1 LIBGL_ALWAYS_SOFTWARE=1 exec xvfb-run -a -s "-screen 0 1280x1024x24" "$@"
