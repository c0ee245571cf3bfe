#!/usr/bin/env bash
# Builds the Debian source and binary packages as `make package` does, from the files git
# tracks with their changes not yet committed (new files count once added), and checks what a
# maintainer and a user would meet: the package's build ran the tests that need no desktop and
# none of those that do, the source package unpacks, lintian finds no error or warning in the
# upload, the control fields, root-owned files, the hardened game without a library search
# path, the desktop entry and the AppStream metainfo (by their validators), the icons, the man
# page under any locale, and that the unpacked game starts and finds what it needs, offscreen
# (as the package's autopkgtest does) and on an X server of its own. Everything it writes
# stays in WORK_DIR.
#   package_test.sh SOURCE_DIR WORK_DIR VERSION APP_ID RELEASE_DATE
set -u
usage="usage: package_test.sh SOURCE_DIR WORK_DIR VERSION APP_ID RELEASE_DATE"
source_dir=${1:?$usage}
work=${2:?$usage}
version=${3:?$usage}
app_id=${4:?$usage}
release_date=${5:?$usage}

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

rm -rf "$work"
mkdir -p "$work/tmp" "$work/home"
export TMPDIR="$work/tmp" HOME="$work/home"
pids=()
cleanup() {
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null; done
}
trap cleanup EXIT

# --- the packages ---
out="$work/out"
commit=$(git -C "$source_dir" -c user.name=package_test -c user.email=package_test@invalid \
  stash create)
commit=${commit:-HEAD}
if ! "$source_dir/tools/build-package.sh" "$source_dir" "$out" auto "$commit" \
  >"$work/build.log" 2>&1; then
  tail -n 40 "$work/build.log" >&2
  echo "FAIL: dpkg-buildpackage, whole log in $work/build.log" >&2
  exit 1
fi
deb="$out/twinlark_${version}_amd64.deb"
dsc="$out/twinlark_${version}.dsc"
changes="$out/twinlark_${version}_amd64.changes"
for file in "$deb" "$dsc" "$changes"; do
  [ -f "$file" ] || { ls "$out" >&2; echo "FAIL: no $file" >&2; exit 1; }
done

# dh_auto_test ran ctest without the tests labelled desktop or package.
grep -q "100% tests passed, 0 tests failed out of" "$work/build.log" ||
  fail "the package's build ran no tests, or not all passed: $work/build.log"
for desktop in window_orca_test window_orca_english_test window_atspi_test frame_hints_tests \
  package_test; do
  ! grep -q "Test *#[0-9]*: $desktop " "$work/build.log" || fail "the package's build ran $desktop"
done

# The source package holds every file of the project but those dpkg-source leaves out (git's
# own files).
source_copy="$work/source"
if dpkg-source -x "$dsc" "$source_copy" >"$work/dpkg-source.log" 2>&1; then
  missing=$(git -C "$source_dir" ls-tree -r -z --name-only "$commit" |
    while IFS= read -r -d '' file; do
      [[ $file != .git* ]] && [ ! -e "$source_copy/$file" ] && echo "$file"
    done)
  [ -z "$missing" ] || fail "the source package lacks: $missing"
else
  fail "dpkg-source -x: $(cat "$work/dpkg-source.log")"
fi

# Every tag down to the pedantic ones is shown; an error or a warning fails, as lintian failing
# to run does.
lintian_out=$(lintian --allow-root --pedantic --display-info --display-experimental \
  --fail-on error,warning "$changes" 2>&1) || fail "lintian: $lintian_out"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = twinlark ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), not $version"
changelog_date=$(date -u +%F -d "@$(dpkg-parsechangelog -l "$source_dir/debian/changelog" \
  -S Timestamp)")
[ "$changelog_date" = "$release_date" ] ||
  fail "debian/changelog is dated $changelog_date, the release $release_date"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
[ -n "$(field Maintainer)" ] || fail "no Maintainer"
depends=$(field Depends)
for needed in fonts-dejavu-core fonts-liberation2 libqt6widgets6 libqt6svg6; do
  [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "Depends lacks $needed: $depends"
done
# Qt's Russian texts are a nicety the game does without; so is Qt's Wayland platform, without
# which the game runs on XWayland in a Wayland session.
[[ ", $depends," != *", qt6-translations-l10n"[\ ,]* ]] || fail "Depends holds qt6-translations-l10n"
[ "$(field Recommends)" = "qt6-translations-l10n, qt6-wayland" ] ||
  fail "Recommends: $(field Recommends), not qt6-translations-l10n, qt6-wayland"
not_root=$(dpkg-deb -c "$deb" | awk '$2 != "root/root"')
[ -z "$not_root" ] || fail "files not owned by root: $not_root"

# --- its files ---
root="$work/root"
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

# The English page is read under any locale: without Cyrillic glyphs (LANG=C) its captions fall
# back to Latin letters, with no warning. The Russian one is read where Russian can be shown.
for page in "man6/twinlark.6.gz C C.UTF-8" "ru/man6/twinlark.6.gz C.UTF-8"; do
  read -r name locales <<<"$page"
  man_page="$share/man/$name"
  if ! gzip -t "$man_page" 2>/dev/null; then
    fail "no compressed man page $man_page"
    continue
  fi
  head=$(zcat "$man_page" | head -n 1)
  [[ $head == *"twinlark $version"* ]] || fail "man page $name not of version $version: $head"
  for locale in $locales; do
    man_warnings=$(LC_ALL=$locale MANWIDTH=80 man --warnings -l "$man_page" 2>&1 >/dev/null)
    [ -z "$man_warnings" ] || fail "man page $name under $locale: $man_warnings"
  done
done

# --- the unpacked game starts ---
game="$root/usr/games/twinlark"
missing_libs=$(ldd "$game" | grep 'not found')
[ -z "$missing_libs" ] || fail "libraries not found: $missing_libs"
search_path=$(readelf -d "$game" | grep -E 'RPATH|RUNPATH')
[ -z "$search_path" ] || fail "the installed game has a library search path: $search_path"
# Every protection the compiler and linker give a C++ program. Control-flow enforcement is
# compiled in, but Debian 12's C start files carry no IBT/SHSTK mark, so no program linked
# here gets one.
hardening=$(hardening-check --nocfprotection "$game" 2>&1) || fail "hardening-check: $hardening"

# The package's own autopkgtest, run on the unpacked game: offscreen, its first frame drawn,
# nothing printed.
mkdir -p "$work/autopkgtest"
first_frame=$(AUTOPKGTEST_TMP="$work/autopkgtest" \
  sh "$source_dir/debian/tests/first-frame" "$game" 2>&1) || fail "offscreen: $first_frame"

home="$work/game-home"
mkdir -p "$home"
mkdir -m 700 "$home/run"
run_env=(env -u XDG_CONFIG_HOME -u QT_QPA_PLATFORM HOME="$home" XDG_RUNTIME_DIR="$home/run"
  QT_FATAL_WARNINGS=1)

# On X11 the window carries its icon and the WM_CLASS that the desktop entry names.
exec 3>"$work/display"
Xvfb -displayfd 3 -nolisten tcp -screen 0 640x480x24 >"$work/xvfb.log" 2>&1 &
pids+=($!)
exec 3>&-
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
if [ -s "$work/display" ]; then
  export DISPLAY=":$(head -n 1 "$work/display")"
  "${run_env[@]}" "$game" >"$work/x11.log" 2>&1 &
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
    fail "no game window on $DISPLAY: $(cat "$work/x11.log")"
  fi
else
  fail "Xvfb did not start: $(cat "$work/xvfb.log")"
fi

# The build tree is kept only to look into a failure.
[ "$failures" = 0 ] && rm -rf "$out/twinlark-$version" && echo "package $deb: all checks passed"
exit $((failures > 0))
