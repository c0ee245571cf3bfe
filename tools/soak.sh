#!/usr/bin/env bash
# A long monkey run against the real game: the sanitizer build on the xcb platform, under Xvfb
# with openbox, driven through xdotool. Random presses, releases and double clicks of every
# mouse button, pointer moves, keys and typed text; the window closed by the window manager
# now and then; the game started again after every exit. After each exit the store file must
# hold sane values and the game's error output must hold no sanitizer report.
#
#   tools/soak.sh MINUTES GAME_BINARY LSAN_SUPPRESSIONS [OUT_DIR]
#
# SOAK_SEED=N replays the choices of a run (timing still varies); SOAK_DISPLAY=:N uses that
# display number instead of the first free one. Prints the counts at the end and exits 1 when
# it found anything.
set -u

minutes=${1:?minutes}
game=$(realpath "${2:?game binary}")
suppressions=$(realpath "${3:?lsan suppressions}")
out=${4:-}
seed=${SOAK_SEED:-$(( $(date +%s) % 32768 ))}
RANDOM=$seed

work=$(mktemp -d "${TMPDIR:-/tmp}/twinlark-soak.XXXXXX")
[ -n "$out" ] || out="$work/logs"
mkdir -p "$out"
home="$work/home"
mkdir -p "$home/config" "$work/bin"
store="$home/config/Kestavon/Twinlark.conf"

# Clicking the about panel's link must not start a browser.
printf '#!/bin/sh\necho "$@" >> "%s/links.log"\n' "$out" > "$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"

pids=()
cleanup() {
  local pid
  for pid in "${pids[@]}"; do
    kill "$pid" 2>/dev/null
  done
  for pid in "${pids[@]}"; do
    wait "$pid" 2>/dev/null
  done
  rm -rf "$work/home" "$work/bin"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# The X server: on SOAK_DISPLAY, or on the first free display, which Xvfb picks itself.
if [ -n "${SOAK_DISPLAY:-}" ]; then
  display=$SOAK_DISPLAY
  Xvfb "$display" -screen 0 800x600x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
  pids+=($!)
  sleep 1
else
  exec {fd}>"$work/display"
  Xvfb -displayfd "$fd" -screen 0 800x600x24 -nolisten tcp >"$out/xvfb.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 50); do
    [ -s "$work/display" ] && break
    sleep 0.1
  done
  display=":$(head -n1 "$work/display")"
fi
export DISPLAY=$display
if ! xdpyinfo >/dev/null 2>&1; then
  echo "soak: no X server on $display" >&2
  exit 2
fi
wm_pid=""
wm_restarts=0
# The window manager; started again when it has gone (openbox can trip over the key maps that
# xdotool changes to type characters the keyboard lacks).
ensure_wm() {
  if [ -n "$wm_pid" ] && kill -0 "$wm_pid" 2>/dev/null; then
    return
  fi
  [ -z "$wm_pid" ] || wm_restarts=$((wm_restarts + 1))
  openbox --sm-disable >>"$out/openbox.log" 2>&1 &
  wm_pid=$!
  pids+=("$wm_pid")
  sleep 1
}
ensure_wm

export HOME=$home XDG_CONFIG_HOME=$home/config XDG_RUNTIME_DIR=$work/run
mkdir -p -m 0700 "$XDG_RUNTIME_DIR"
export PATH="$work/bin:$PATH" BROWSER=true QT_QPA_PLATFORM=xcb
export ASAN_OPTIONS=detect_leaks=1:handle_abort=1
export LSAN_OPTIONS="suppressions='$suppressions':print_suppressions=0"
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

starts=0 events=0 closes=0 exits=0 crashes=0 hangs=0 reports=0 bad_stores=0 sent_close=0
found=()

pick() {  # pick WORD...: one of the words at random
  local words=("$@")
  echo "${words[RANDOM % ${#words[@]}]}"
}

# The store after an exit: every value line parses, the settings and the ten rows are sane.
check_store() {
  [ -f "$store" ] || return 0
  awk '
    /^[ \t]*([#;[]|$)/ { next }
    !/=/ { bad = bad " no-equals:" NR; next }
    {
      name = $0; sub(/[ \t]*=.*/, "", name); sub(/^[ \t]*/, "", name)
      value = $0; sub(/^[^=]*=[ \t]*/, "", value); sub(/[ \t\r]*$/, "", value)
      seen[name]++; last[name] = value
    }
    END {
      for (n in seen) if (seen[n] > 1) bad = bad " twice:" n
      if ("Time" in last && (last["Time"] !~ /^[0-9]+$/ || last["Time"] % 60 || last["Time"] + 0 > 540))
        bad = bad " Time=" last["Time"]
      if ("CellShell" in last && last["CellShell"] !~ /^[012]$/)
        bad = bad " CellShell=" last["CellShell"]
      previous = -1
      for (r = 0; r < 10; r++) {
        if (!(("SName" r) in seen)) bad = bad " no-SName" r
        s = last["SScore" r]
        if (s !~ /^-?[0-9]+$/) { bad = bad " SScore" r "=" s; continue }
        if (s + 0 < previous) bad = bad " unsorted:" r
        previous = s + 0
      }
      if (bad != "") { print bad; exit 1 }
    }' "$store"
}

# X, Y, WIDTH and HEIGHT of the window's client area on the screen. xwininfo's absolute place
# is the client's; xdotool's leaves out the window manager's frame.
geometry() {
  local info
  info=$(xwininfo -id "$1" 2>/dev/null) || return 1
  X=$(awk '/Absolute upper-left X:/ { print $4 }' <<<"$info")
  Y=$(awk '/Absolute upper-left Y:/ { print $4 }' <<<"$info")
  WIDTH=$(awk '/Width:/ { print $2 }' <<<"$info")
  HEIGHT=$(awk '/Height:/ { print $2 }' <<<"$info")
  [ -n "$X" ] && [ -n "$WIDTH" ]
}

release_buttons() {
  local button
  for button in 1 2 3 4 5 8 9; do
    xdotool mouseup "$button"
  done
}

# What the close box does: the window manager asks the window to close. A context menu open in
# a text box holds the keyboard, so Escape closes that first.
close_window() {
  ensure_wm
  release_buttons
  xdotool key Escape windowactivate --sync "$window" key alt+F4
}

# One random step against the window's client area at (x, y), w wide and h high. The pointer
# stays inside it: on the desktop or the frame, openbox's own menus would take the clicks.
step() {
  local x=$1 y=$2 w=$3 h=$4
  local px=$((x + RANDOM % w)) py=$((y + RANDOM % h))
  local button
  button=$(pick 1 1 1 2 3 4 5 8 9)
  case $((RANDOM % 20)) in
    0 | 1 | 2) xdotool mousemove "$px" "$py" ;;
    3 | 4 | 5 | 6) xdotool mousemove "$px" "$py" click "$button" ;;
    7) xdotool mousemove "$px" "$py" click --repeat 2 --delay 40 "$button" ;;
    8) xdotool mousemove "$px" "$py" mousedown "$button" ;;
    9) xdotool mouseup "$button" ;;
    10) xdotool mousemove "$px" "$py" mousedown "$button" mousemove $((x + RANDOM % w)) \
          $((y + RANDOM % h)) mouseup "$button" ;;
    11 | 12) xdotool key "$(pick Tab Return Escape Left Right Up Down space BackSpace Delete \
          Home End ISO_Left_Tab F1 F10 Menu)" ;;
    13) xdotool key "$(pick ctrl+a ctrl+c ctrl+v ctrl+x ctrl+z shift+Insert alt+n alt+o \
          ctrl+q shift+Tab)" ;;
    14 | 15) xdotool type --delay 15 "$(pick 0 1 3 5 9 42 Anna "Петя Иванов" Ёж "a b" \
          "Тим Верес" 7x Müller)" ;;
    16) xdotool key "$(pick 0 1 2 3 4 5 6 7 8 9)" ;;
    17) sleep "0.$((RANDOM % 9 + 1))" ;;  # the game's timers tick meanwhile
    18) xdotool mousemove $((x + 40 + RANDOM % 180)) $((y + 40 + RANDOM % 200)) \
          click --repeat $((RANDOM % 6 + 1)) --delay 20 1 ;;  # the board, quickly
    19)
      if ((RANDOM % 12 == 0)); then
        close_window  # the close box, through the window manager
        sent_close=1
      elif ((RANDOM % 12 == 0)); then
        xdotool mousemove $((x + 200)) $((y + 8)) click 1  # where "Выход" stands
      else
        xdotool mousemove "$px" "$py"
      fi
      ;;
  esac
}

deadline=$(($(date +%s) + minutes * 60))
echo "soak: seed $seed, $minutes minutes on $display, logs in $out"
while (($(date +%s) < deadline)); do
  ensure_wm
  starts=$((starts + 1))
  log="$out/game-$starts.log"
  found_before=${#found[@]}
  "$game" >"$log" 2>&1 &
  game_pid=$!
  window=""
  sent_close=0
  unset WIDTH
  for _ in $(seq 300); do
    window=$(xdotool search --onlyvisible --pid "$game_pid" --name "Kestavon Twinlark" 2>/dev/null |
      head -n1)
    [ -n "$window" ] && break
    kill -0 "$game_pid" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$window" ]; then
    if kill -0 "$game_pid" 2>/dev/null; then
      hangs=$((hangs + 1))
      found+=("start $starts: no window within 30 s")
      kill -ABRT "$game_pid"
    fi
  fi
  while [ -n "$window" ] && kill -0 "$game_pid" 2>/dev/null && (($(date +%s) < deadline)); do
    if ((events % 25 == 0)) || [ -z "${WIDTH:-}" ]; then
      geometry "$window" || break
    fi
    step "$X" "$Y" "$WIDTH" "$HEIGHT" 2>/dev/null
    events=$((events + 1))
  done
  if kill -0 "$game_pid" 2>/dev/null; then
    # The time is up: the last game ends through its close box.
    sent_close=1
    for _ in $(seq 10); do
      close_window 2>/dev/null
      for _ in $(seq 10); do
        kill -0 "$game_pid" 2>/dev/null || break 2
        sleep 0.1
      done
    done
    if kill -0 "$game_pid" 2>/dev/null; then
      hangs=$((hangs + 1))
      found+=("start $starts: did not end after its close")
      kill -ABRT "$game_pid"
    fi
  fi
  wait "$game_pid"
  status=$?
  release_buttons 2>/dev/null
  if ((status == 0)); then
    if ((sent_close)); then
      closes=$((closes + 1))
    else
      exits=$((exits + 1))
    fi
  else
    crashes=$((crashes + 1))
    found+=("start $starts: exit status $status")
  fi
  if grep -qE "ERROR: (Address|Leak)Sanitizer|runtime error:|SUMMARY: " "$log"; then
    reports=$((reports + 1))
    found+=("start $starts: sanitizer report in $log")
  fi
  if ! problem=$(check_store); then
    bad_stores=$((bad_stores + 1))
    found+=("start $starts: store file:$problem")
    cp "$store" "$out/store-$starts.conf"
  fi
  ((${#found[@]} > found_before)) || rm -f "$log"
done

echo "soak: seed $seed: $starts starts, $events events, $closes closes by the close box," \
  "$exits other exits with success (\"Выход\"), $crashes failed exits, $hangs hangs," \
  "$reports sanitizer reports, $bad_stores bad store files; the window manager restarted" \
  "$wm_restarts times"
for line in "${found[@]}"; do
  echo "soak: $line"
done
[ ${#found[@]} -eq 0 ]
