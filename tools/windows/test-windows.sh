#!/usr/bin/env bash
# `make test-windows`: the Windows build under Wine, on a private Xvfb with openbox and in a
# private WINEPREFIX inside the build folder, removed afterwards.
#   test-windows.sh BUILD_FOLDER
# 0. every DLL the game loads ships in the zip or comes with Windows;
# 1. the engine's and the store's tests built for Windows, the store on Wine's registry;
# 2. the installer run silently: the files, the Start-menu entry, the uninstall entry;
# 3. the game started from its Start-menu entry, its link opening the default browser, then
#    played to a win by looking at its pixels and clicking (tools/windows/wine_player.py), a record entered, the options changed, the
#    window closed by its window manager: the registry holds the record and the two settings;
# 4. the uninstaller run silently: the files and entries go, the player's values stay;
# 5. the portable zip unpacked and its game started at 100 %, 125 %, 150 % and 200 % display
#    scaling: the window grows with the scale.
# The windows are kept as BUILD_FOLDER/wine-*.png, the registry's values after the win as
# BUILD_FOLDER/wine-reg-query.txt. Wine has neither Arial nor "MS Sans Serif": the
# prefix's font substitutes map both to Liberation Sans, which Wine finds through fontconfig.
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
out=$(cd "$1" && pwd)
version=$(cat "$out/cross/packaging/windows/version")
stage=$out/twinlark-$version-windows-x86_64
zip=$out/twinlark-$version-windows-x86_64.zip
setup=$out/twinlark-$version-setup.exe
wine=/usr/lib/wine/wine64
wineserver=/usr/lib/wine/wineserver

export WINEPREFIX=$out/wineprefix
export WINEDEBUG=-all
# No Mono or Gecko: the game needs neither, and Wine would ask for them.
export WINEDLLOVERRIDES="mscoree,mshtml="
# A Russian desktop, the game's own language.
export LC_ALL=ru_RU.UTF-8

fail() {
  echo "test-windows: FAIL: $*" >&2
  exit 1
}

# The game's window, once it is mapped; a window of Wine's own that goes while xdotool looks
# makes that look fail, and the next one is made.
game_window() {
  local deadline=$((SECONDS + 60)) found
  while [ $SECONDS -lt $deadline ]; do
    found=$(xdotool search --onlyvisible --name '^Kestavon Twinlark$' 2>/dev/null | head -1) || true
    if [ -n "$found" ]; then
      echo "$found"
      return 0
    fi
    sleep 0.5
  done
  return 1
}

xvfb_pid=
wm_pid=
# Wine's winebrowser splits the browser's command at blanks, so the stand-in browser lives in a
# folder of its own whose path has none, wherever the build folder is.
browser_dir=$(mktemp -d /tmp/twinlark-wine-browser.XXXXXX)
cleanup() {
  "$wineserver" -k 2>/dev/null || true
  [ -n "$wm_pid" ] && kill "$wm_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$WINEPREFIX" "$browser_dir"
}
trap cleanup EXIT
rm -rf "$WINEPREFIX"

exec 3< <(Xvfb -displayfd 1 -screen 0 1024x768x24 -nolisten tcp 2>/dev/null & echo "pid $!")
read -r _ xvfb_pid <&3
read -r display <&3
export DISPLAY=:$display
openbox >/dev/null 2>&1 &
wm_pid=$!

echo "test-windows: a fresh Wine prefix on $DISPLAY"
"$wine" wineboot -i >/dev/null 2>&1
for font in "Arial" "MS Sans Serif"; do
  "$wine" reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontSubstitutes' \
    /v "$font" /t REG_SZ /d "Liberation Sans" /f >/dev/null
done

# Every DLL that the game and its DLLs load ships with it or comes with Windows (here, Wine's);
# an api-ms-win-* name is an API set, which Windows' loader resolves without a file of its own.
while read -r dll; do
  [[ "$dll" == api-ms-win-* ]] && continue
  [ -n "$(find "$stage" "$WINEPREFIX/drive_c/windows/system32" -maxdepth 2 -iname "$dll" |
    head -1)" ] || fail "$dll neither ships nor comes with Windows"
done <"$out/imported-dlls.txt"

# 1. The tests find Qt and the mingw runtime in the zip's folder.
windows_path() { "$wine" winepath -w "$1" 2>/dev/null | tr -d '\r'; }
WINEPATH=$(windows_path "$stage")
export WINEPATH
for test in engine_tests persistence_tests; do
  echo "test-windows: $test.exe"
  "$wine" "$out/cross/$test.exe" --gtest_brief=1 || fail "$test.exe"
done
unset WINEPATH
"$wine" reg query 'HKCU\Kestavon' >/dev/null 2>&1 && fail "a test wrote the player's own key"

# 2. The installer, silent, for this user only.
echo "test-windows: $(basename "$setup") /S"
"$wine" "$setup" /S || fail "the installer"
"$wineserver" -w
user_dir=$(ls -d "$WINEPREFIX"/drive_c/users/*/AppData/Local | grep -v /Public/ | head -1)
installed=$user_dir/Programs/Kestavon\ Twinlark
start_menu=$(dirname "$user_dir")/Roaming/Microsoft/Windows/Start\ Menu/Programs
for file in twinlark.exe uninstall.exe Qt6Core.dll platforms/qwindows.dll \
  translations/qtbase_ru.qm qt.conf; do
  [ -f "$installed/$file" ] || fail "not installed: $file"
done
[ -f "$start_menu/Kestavon Twinlark.lnk" ] || fail "no Start-menu entry"
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\KestavonTwinlark'
"$wine" reg query "$uninstall_key" /v UninstallString >/dev/null 2>&1 ||
  fail "no entry in Programs and Features"

# 3. The game from its Start-menu entry, played to a win. Its link hands the address to the
# default browser, Wine's winebrowser here, pointed at a stand-in that writes down what it gets.
opened=$out/wine-browser-opened.txt
browser=$browser_dir/browser
rm -f "$opened"
printf '#!/bin/sh\necho "$@" >>"%s"\n' "$opened" >"$browser"
chmod +x "$browser"
"$wine" reg add 'HKCU\Software\Wine\WineBrowser' /v Browsers /t REG_SZ /d "$browser" /f >/dev/null
echo "test-windows: the game, from its Start-menu entry"
"$wine" start "$(windows_path "$start_menu/Kestavon Twinlark.lnk")" >/dev/null 2>&1
window=$(game_window) || fail "no game window"
sleep 2
import -window "$window" "$out/wine-start.png"
# Tab reaches the link from "Играть >", Space opens it, Shift+Tab goes back.
xdotool windowactivate --sync "$window" key --delay 300 Tab space
for _ in $(seq 20); do
  [ -s "$opened" ] && break
  sleep 0.5
done
[ "$(cat "$opened" 2>/dev/null)" = https://www.example.org/twinlark ] ||
  fail "the link did not open the maker's page in the browser"
xdotool key --delay 300 shift+Tab
python3 "$here/wine_player.py" "$window" Wine "$out/wine-options.png" || fail "the game was not won"
xdotool windowactivate --sync "$window" key alt+F4
timeout 30 "$wineserver" -w || fail "the game did not end on its close box"
# reg.exe writes in the console's code page, the Russian DOS one.
"$wine" reg query 'HKCU\Kestavon\Twinlark' | tr -d '\r' | iconv -f cp866 -t utf-8 \
  >"$out/wine-reg-query.txt"
cat "$out/wine-reg-query.txt"
value() { sed -n "s/^ *$1 *REG_SZ *//p" "$out/wine-reg-query.txt"; }
[ "$(value Time)" = 180 ] || fail "Time is not 180"
[ "$(value CellShell)" = 2 ] || fail "CellShell is not 2"
[ "$(value SName0)" = Wine ] || fail "the record's name is not in row 0"
[[ "$(value SScore0)" =~ ^[0-9]+$ ]] || fail "the record's time is not in row 0"

# 4. The uninstaller, silent: the program goes, the player's values stay.
echo "test-windows: uninstall.exe /S"
"$wine" "$installed/uninstall.exe" /S || fail "the uninstaller"
"$wineserver" -w
[ ! -e "$installed" ] || fail "the program's folder is still there"
[ ! -e "$start_menu/Kestavon Twinlark.lnk" ] || fail "the Start-menu entry is still there"
"$wine" reg query "$uninstall_key" >/dev/null 2>&1 && fail "the uninstall entry is still there"
"$wine" reg query 'HKCU\Kestavon\Twinlark' /v SName0 >/dev/null 2>&1 ||
  fail "the uninstaller took the player's records"
# 5. Wine's display scaling is its LogPixels, read by each program as it starts.
portable=$WINEPREFIX/drive_c/portable
mkdir -p "$portable"
(cd "$portable" && cmake -E tar xf "$zip")
game=$portable/$(basename "$stage")/twinlark.exe
base_width=
base_height=
for percent in 100 125 150 200; do
  "$wine" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD \
    /d $((96 * percent / 100)) /f >/dev/null
  "$wine" "$game" >/dev/null 2>&1 &
  window=$(game_window) || fail "no window at $percent %"
  sleep 2
  import -window "$window" "$out/wine-$percent.png"
  eval "$(xdotool getwindowgeometry --shell "$window")"
  echo "test-windows: at $percent %, the window is $WIDTH × $HEIGHT"
  if [ -z "$base_width" ]; then
    base_width=$WIDTH base_height=$HEIGHT
  fi
  for side in "$WIDTH $base_width" "$HEIGHT $base_height"; do
    set -- $side
    scaled=$((($2 * percent + 50) / 100))
    [ $(($1 - scaled)) -ge -1 ] && [ $(($1 - scaled)) -le 1 ] ||
      fail "at $percent % the window is $WIDTH × $HEIGHT, not $percent % of $base_width × $base_height"
  done
  xdotool windowactivate --sync "$window" key alt+F4
  timeout 30 "$wineserver" -w || fail "the game did not end at $percent %"
done
echo "test-windows: passed"
