#!/usr/bin/env bash
# What a player meets, from a real click to the screen, the game paired with a bare window that
# plays the same, on a virtual X server of their own:
#   bench/player/run_player_bench.sh BUILD_DIR [PAIRED_RUNS]
set -eu
build=${1:?usage: run_player_bench.sh BUILD_DIR [PAIRED_RUNS]}
runs=${2:-12}
here="$build/bench/player"
. "$(dirname "$0")/../support/xvfb.sh"
unset QT_SCALE_FACTOR

echo "== a player's click, presses, keys and sweeps, the game against a bare window that plays the same"
"$here/twinlark_player_pair" "$runs" "$here/twinlark_bare_game_window" "$build/app/twinlark" \
  2>/dev/null
