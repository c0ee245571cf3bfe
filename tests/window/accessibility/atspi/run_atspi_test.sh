#!/usr/bin/env bash
# The game read and played through the desktop's accessibility bus, as a screen reader does.
# Runs inside a private session bus (dbus-run-session); starts the accessibility bus, a virtual
# X server on a free display and a fresh home, then the AT-SPI client, which starts the game.
# Every process it starts, it ends.
#   dbus-run-session -- run_atspi_test.sh GAME CLIENT.py
set -u
game=${1:?usage: run_atspi_test.sh GAME CLIENT.py}
client=${2:?usage: run_atspi_test.sh GAME CLIENT.py}

work=$(mktemp -d "${TMPDIR:-/tmp}/twinlark atspi.XXXXXX")
pids=()
cleanup() {
  local p
  for p in "${pids[@]}"; do
    kill "$p" 2>/dev/null
  done
  for p in "${pids[@]}"; do
    wait "$p" 2>/dev/null
  done
  rm -rf "$work"
}
trap cleanup EXIT

export HOME="$work/home"
export XDG_CONFIG_HOME="$HOME/.config"
export XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# The accessibility bus, and its registry with it.
/usr/libexec/at-spi-bus-launcher --launch-immediately &
pids+=($!)

# Xvfb picks a free display itself and writes its number.
Xvfb -displayfd 5 -nolisten tcp -screen 0 800x600x24 5>"$work/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "atspi: Xvfb gave no display" >&2; exit 1; }
export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"

# Wait until the accessibility bus answers, so that the game finds it at start.
for _ in $(seq 100); do
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1 && break
  sleep 0.1
done

# The client starts the game itself, once it listens.
/usr/bin/python3 "$client" "$game" "$XDG_CONFIG_HOME"
