#!/usr/bin/env bash
# The game's start-up paired with a bare Qt window, and its wake-ups when idle, on a virtual X
# server of their own:  bench/startup/run_startup_bench.sh BUILD_DIR [PAIRED_RUNS]
set -eu
build=${1:?usage: run_startup_bench.sh BUILD_DIR [PAIRED_RUNS]}
runs=${2:-40}
here="$build/bench/startup"
game="$build/app/twinlark"

exec {fd}<> <(:)
Xvfb -displayfd "$fd" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; wait "$xvfb" 2>/dev/null || true' EXIT
read -r -t 30 -u "$fd" display || { echo "run_startup_bench: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$display" QT_QPA_PLATFORM=xcb
unset QT_SCALE_FACTOR

echo "== start-up, the game against a bare window of as many widgets ($runs paired runs)"
"$here/twinlark_startup_pair" "$runs" "$here/twinlark_bare_window" "$game" 2>/dev/null
echo "== the click on \"Играть >\" to the first step of the sweep (7 fresh processes)"
for _ in 1 2 3 4 5 6 7; do "$here/twinlark_idle_wakeups" click 2>/dev/null; done
echo "== wake-ups when idle"
"$here/twinlark_idle_wakeups" 2>/dev/null
