#!/usr/bin/env bash
# What a player meets, from a real click to the screen, the game paired with a bare window that
# plays the same, on a virtual X server of their own:
#   bench/player/run_player_bench.sh BUILD_DIR [PAIRED_RUNS]
set -eu
build=${1:?usage: run_player_bench.sh BUILD_DIR [PAIRED_RUNS]}
runs=${2:-16}
here="$build/bench/player"
. "$(dirname "$0")/../support/xvfb.sh"
unset QT_SCALE_FACTOR

echo "== what a player meets: the game against a bare window that plays the same"
"$here/twinlark_player_pair" "$runs" "$here/twinlark_bare_game_window" "$build/app/twinlark" \
  2>/dev/null
