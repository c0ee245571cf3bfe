#!/usr/bin/env bash
# Installs the Debian packages the game needs to build, run and test, and only those still missing.
# Needs no network when everything is already there.
set -eu

packages=(
  cmake ninja-build make g++ clang libclang-rt-14-dev
  qt6-base-dev qt6-base-private-dev qt6-svg-dev qt6-qpa-plugins qt6-translations-l10n libxcb1-dev
  # lupdate and lrelease, which build the game's catalogues of translated texts.
  qt6-l10n-tools qt6-tools-dev
  libxcb-xtest0-dev libxcb-damage0-dev
  libgtest-dev libgmock-dev libbenchmark-dev pkg-config
  # The panels' Liberation Sans, and DejaVu Sans, fontconfig's sans-serif on Debian: with
  # Liberation alone, the menus and tool tips would be drawn in Liberation Mono.
  fonts-liberation2 fonts-dejavu-core
  xvfb xdotool imagemagick x11-utils openbox
  dpkg-dev file desktop-file-utils appstream lintian man-db
  git build-essential debhelper devscripts
  dbus-daemon dbus-bin at-spi2-core python3-gi gir1.2-atspi-2.0 python3-pyatspi
  orca speech-dispatcher speech-dispatcher-audio-plugins libasound2
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [ "$status" = "install ok installed" ] || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

line="apt-get install -y --no-install-recommends ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  sudo=()
elif command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
  sudo=(sudo)
else
  echo "setup: these packages are missing: ${missing[*]}" >&2
  echo "setup: install them as root with:" >&2
  echo "  apt-get update && $line" >&2
  exit 1
fi

echo "setup: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
echo "setup: $line"
"${sudo[@]}" $line
