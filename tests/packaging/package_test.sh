#!/usr/bin/env bash
# Builds the Debian package from a build folder, unpacks it and checks what a user would meet:
# the control fields, root-owned files, the desktop entry and the AppStream metainfo (by their
# validators), the icons, the man page, and that the unpacked game starts and finds what it
# needs, offscreen and on an X server of its own.
#   package_test.sh BUILD_DIR VERSION APP_ID
set -u
build=${1:?usage: package_test.sh BUILD_DIR VERSION APP_ID}
version=${2:?}
app_id=${3:?}

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

tmp=$(mktemp -d)
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; done
  rm -rf "$tmp"
}
trap cleanup EXIT

# --- the package ---
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/out" >"$tmp/cpack.log" 2>&1; then
  cat "$tmp/cpack.log" >&2
  echo "FAIL: cpack" >&2
  exit 1
fi
deb="$tmp/out/twinlark_${version}_amd64.deb"
[ -f "$deb" ] || { ls "$tmp/out" >&2; echo "FAIL: no $deb" >&2; exit 1; }

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = twinlark ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
depends=$(field Depends)
for needed in fonts-liberation2 qt6-translations-l10n libqt6widgets6 libqt6svg6; do
  [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "Depends lacks $needed: $depends"
done
not_root=$(dpkg-deb -c "$deb" | awk '$2 != "root/root"')
[ -z "$not_root" ] || fail "files not owned by root: $not_root"
lintian_out=$(lintian --allow-root "$deb" 2>&1)
if grep -q '^E:' <<<"$lintian_out"; then fail "lintian: $lintian_out"; fi

# --- its files ---
root="$tmp/root"
dpkg-deb -x "$deb" "$root"
share="$root/usr/share"
desktop="$share/applications/$app_id.desktop"
metainfo="$share/metainfo/$app_id.metainfo.xml"

validation=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate failed"
[ -z "$validation" ] || fail "desktop-file-validate: $validation"
validation=$(appstreamcli validate --no-net "$metainfo" 2>&1) || fail "appstreamcli validate failed"
if grep -qE '^[EW]:' <<<"$validation"; then fail "appstreamcli validate: $validation"; fi

entry() { sed -n "s/^$1=//p" "$desktop"; }
exec_name=$(entry Exec)
[ -x "$root/usr/games/$exec_name" ] || fail "Exec=$exec_name is not usr/games/$exec_name"
[ "$(entry Icon)" = "$app_id" ] || fail "Icon=$(entry Icon), not $app_id"
grep -q "<id>$app_id</id>" "$metainfo" || fail "metainfo id is not $app_id"
grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
  fail "metainfo does not launch $app_id.desktop"
grep -q "<release version=\"$version\"" "$metainfo" || fail "metainfo has no release $version"

for side in 16 22 24 32 48 64 128 256; do
  png="$share/icons/hicolor/${side}x${side}/apps/$app_id.png"
  size=$(identify -format '%wx%h' "$png" 2>&1) || { fail "no icon $png"; continue; }
  [ "$size" = "${side}x${side}" ] || fail "icon ${side}x${side} is $size"
done
svg="$share/icons/hicolor/scalable/apps/$app_id.svg"
grep -q '<svg' "$svg" 2>/dev/null || fail "no scalable icon $svg"

man_page="$share/man/man6/twinlark.6.gz"
if gzip -t "$man_page" 2>/dev/null; then
  head=$(zcat "$man_page" | head -n 1)
  [[ $head == *"twinlark $version"* ]] || fail "man page not of version $version: $head"
  man_warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$man_page" 2>&1 >/dev/null)
  [ -z "$man_warnings" ] || fail "man page: $man_warnings"
else
  fail "no compressed man page $man_page"
fi

# --- the unpacked game starts ---
game="$root/usr/games/twinlark"
missing_libs=$(ldd "$game" | grep 'not found')
[ -z "$missing_libs" ] || fail "libraries not found: $missing_libs"

home="$tmp/home"
mkdir -p "$home"
mkdir -m 700 "$home/run"
run_env=(env -u XDG_CONFIG_HOME -u QT_QPA_PLATFORM HOME="$home" XDG_RUNTIME_DIR="$home/run"
  QT_FATAL_WARNINGS=1)

# A game that finds everything runs until it is stopped; any Qt warning ends it at once.
"${run_env[@]}" QT_QPA_PLATFORM=offscreen timeout 3 "$game" >"$tmp/offscreen.log" 2>&1
status=$?
[ "$status" = 124 ] || fail "offscreen game ended with $status: $(cat "$tmp/offscreen.log")"
[ ! -s "$tmp/offscreen.log" ] || fail "offscreen game printed: $(cat "$tmp/offscreen.log")"

# On X11 the window carries its icon and the WM_CLASS that the desktop entry names.
exec 3>"$tmp/display"
Xvfb -displayfd 3 -nolisten tcp -screen 0 640x480x24 >"$tmp/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 100); do
  [ -s "$tmp/display" ] && break
  sleep 0.1
done
if [ -s "$tmp/display" ]; then
  export DISPLAY=":$(head -n 1 "$tmp/display")"
  "${run_env[@]}" "$game" >"$tmp/x11.log" 2>&1 &
  pids+=($!)
  window=$(timeout 10 xdotool search --sync --name '^Kestavon Twinlark$' 2>/dev/null | head -n 1)
  if [ -n "$window" ]; then
    wm_class=$(xprop -id "$window" WM_CLASS)
    [[ $wm_class == *", \"$(entry StartupWMClass)\"" ]] ||
      fail "WM_CLASS $wm_class does not match StartupWMClass=$(entry StartupWMClass)"
    # The icon follows the window's first frame.
    icon=no
    for _ in $(seq 50); do
      xprop -id "$window" _NET_WM_ICON | grep -q '_NET_WM_ICON(CARDINAL) = ' && icon=yes && break
      sleep 0.1
    done
    [ "$icon" = yes ] || fail "the window has no _NET_WM_ICON"
  else
    fail "no game window on $DISPLAY: $(cat "$tmp/x11.log")"
  fi
else
  fail "Xvfb did not start: $(cat "$tmp/xvfb.log")"
fi

[ "$failures" = 0 ] && echo "package $deb: all checks passed"
exit $((failures > 0))
