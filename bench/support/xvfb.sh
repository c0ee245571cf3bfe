# Sourced by the benchmarks' scripts: a virtual X server of their own for the rest of the script,
# DISPLAY pointed at it, and the server ended when the script exits. The programs on it end with
# it, since they lose their display.
exec {xvfb_fd}<> <(:)
Xvfb -displayfd "$xvfb_fd" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
xvfb_pid=$!
trap 'kill "$xvfb_pid" 2>/dev/null; wait "$xvfb_pid" 2>/dev/null || true' EXIT
read -r -t 30 -u "$xvfb_fd" xvfb_display || { echo "$0: Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$xvfb_display" QT_QPA_PLATFORM=xcb
