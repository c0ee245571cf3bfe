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
export XDG_CACHE_HOME="$HOME/.cache"
export XDG_RUNTIME_DIR="$work/run"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"

# The accessibility bus, and its registry with it.
/usr/libexec/at-spi-bus-launcher --launch-immediately &
pids+=($!)

# Xvfb picks a free display itself and writes its number.
Xvfb -displayfd 5 -nolisten tcp -screen 0 800x600x24 5>"$work/display" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 300); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
[ -s "$work/display" ] || { echo "atspi: Xvfb gave no display" >&2; exit 1; }
export DISPLAY=":$(tr -d '[:space:]' <"$work/display")"

# Wait until the launcher holds its name, so that the game finds the accessibility bus at start.
# Asked of the session bus itself: a call to org.a11y.Bus before the launcher holds the name would
# have the bus start a second launcher, and the first would then end.
owned() {
  dbus-send --session --print-reply --reply-timeout=2000 --dest=org.freedesktop.DBus \
    /org/freedesktop/DBus org.freedesktop.DBus.NameHasOwner string:org.a11y.Bus 2>/dev/null |
    grep -q "boolean true"
}
for _ in $(seq 300); do
  owned && break
  sleep 0.1
done
owned || { echo "atspi: the accessibility bus launcher holds no name" >&2; exit 1; }

# The client starts the game itself, once it listens.
/usr/bin/python3 "$client" "$game" "$XDG_CONFIG_HOME"
