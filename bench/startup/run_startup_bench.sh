#!/usr/bin/env bash
# The game's start-up paired with a bare Qt window at four screen ratios, the game's start-up
# with a store of 0.9 MB paired with its start-up with a store of its own values alone, and its
# wake-ups when idle, on a virtual X server of their own:
#   bench/startup/run_startup_bench.sh BUILD_DIR [PAIRED_RUNS_AT_EACH_RATIO]
set -eu
build=${1:?usage: run_startup_bench.sh BUILD_DIR [PAIRED_RUNS_AT_EACH_RATIO]}
runs=${2:-20}
here="$build/bench/startup"
game="$build/app/twinlark"
. "$(dirname "$0")/../support/xvfb.sh"

for ratio in 1 1.25 1.5 2; do
  echo "== start-up at screen ratio $ratio, the game against a bare window of as many widgets"
  QT_SCALE_FACTOR=$ratio "$here/twinlark_startup_pair" "$runs" "$here/twinlark_bare_window" \
    "$game" 2>/dev/null
done
unset QT_SCALE_FACTOR
echo "== start-up with a store of 0.9 MB against a store of the game's values alone"
/usr/bin/python3 "$(dirname "$0")/player_stores.py" "$here/stores"
"$here/twinlark_startup_pair" "$runs" "$game" "$game" "$here/stores/normal.conf" \
  "$here/stores/large.conf" 2>/dev/null
echo "== wake-ups when idle"
"$here/twinlark_idle_wakeups" 2>/dev/null
