#!/usr/bin/env bash
# Installs the Debian packages of the lists named, and only those still missing; does nothing,
# and needs no network, when all are there.
#   setup.sh LIST...    e.g. setup.sh game test
# A list is an array below with a line of its own that says what it is for (LIST_why).
set -eu

game_why="to build and run the game"
game=(
  cmake ninja-build make g++
  qt6-base-dev qt6-svg-dev qt6-qpa-plugins qt6-translations-l10n libxcb1-dev
  # lupdate and lrelease, which build the game's catalogues of translated texts.
  qt6-l10n-tools qt6-tools-dev
  # The panels' Liberation Sans, and DejaVu Sans, fontconfig's sans-serif on Debian: with
  # Liberation alone, the menus and tool tips would be drawn in Liberation Mono.
  fonts-liberation2 fonts-dejavu-core
  # Qt's Wayland platform: the game runs natively in a Wayland session, such as GNOME's.
  qt6-wayland
)

test_why="for the tests, the benchmarks and the Debian package"
test=(
  clang libclang-rt-14-dev
  # Qt's private headers, for the tests that record the reader's events in-process.
  qt6-base-private-dev
  libgtest-dev libgmock-dev libbenchmark-dev pkg-config libxcb-xtest0-dev libxcb-damage0-dev
  xvfb xdotool imagemagick x11-utils x11-xkb-utils openbox
  dpkg-dev file desktop-file-utils appstream lintian man-db
  git build-essential debhelper devscripts
  dbus-daemon dbus-bin at-spi2-core python3-gi gir1.2-atspi-2.0 python3-pyatspi
  orca speech-dispatcher speech-dispatcher-audio-plugins libasound2
  # The game on a Wayland compositor: a headless sway, keys, pixels, and the client library and
  # protocol compiler of the tests' pointer.
  sway wtype grim libwayland-dev
)

windows_why="for make windows and make test-windows"
windows=(
  # The mingw-w64 cross compiler with POSIX threads, which Qt needs, and what Qt's own build from
  # Debian's source package takes (dpkg-source, Perl for its header tool).
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix dpkg-dev perl xz-utils
  # GoogleTest's sources, built for Windows; NSIS for the installer.
  googletest nsis
  # Wine, and the private X server the tests run it on, its window manager and its eyes.
  wine64 xvfb openbox xdotool imagemagick python3
)

[ $# -gt 0 ] || { echo "usage: setup.sh LIST..." >&2; exit 2; }

missing=()
plan=()
for list in "$@"; do
  declare -n packages="$list" why="${list}_why"
  wanted=()
  for p in "${packages[@]}"; do
    status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
    [ "$status" = "install ok installed" ] || wanted+=("$p")
  done
  if [ ${#wanted[@]} -gt 0 ]; then
    missing+=("${wanted[@]}")
    plan+=("setup: $why: ${wanted[*]}")
  fi
  unset -n packages why
done
[ ${#missing[@]} -eq 0 ] && exit 0

line="apt-get install -y --no-install-recommends ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1 && { sudo -n true 2>/dev/null || [ -t 0 ]; }; then
  # At a terminal sudo may ask for the password; without one it may not.
  sudo=(sudo)
else
  echo "setup: these packages are missing:" >&2
  printf '%s\n' "${plan[@]}" >&2
  echo "setup: install them as root with:" >&2
  echo "  apt-get update && $line" >&2
  exit 1
fi

echo "setup: installing with apt-get${sudo:+ through sudo}:"
printf '%s\n' "${plan[@]}"
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
"${sudo[@]}" env DEBIAN_FRONTEND=noninteractive $line
