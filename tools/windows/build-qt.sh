#!/usr/bin/env bash
# Cross-builds Debian's own qtbase for 64-bit Windows with mingw-w64, once, into a cache folder
# outside the checkout, and prints that folder. The folder's name carries the Qt version and a
# key of the configure options and this script, so a change of either builds afresh and a second
# run reuses the first. The host's Qt of the same version supplies moc, rcc and uic.
#   build-qt.sh [JOBS]        builds it unless it is there
#   build-qt.sh --print-prefix  prints the folder only
#   build-qt.sh --built         prints the folder and succeeds only when the build is there
set -euo pipefail

# The source is the one the host's Qt was built from, so the host tools and the libraries agree.
version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
upstream=${version%%+*}

options=(
  -release -shared
  -xplatform win32-g++ -device-option CROSS_COMPILE=x86_64-w64-mingw32-
  -qt-host-path /usr
  # Qt's own copies of the libraries: the host's would bring /usr/include into the cross build.
  -qt-zlib -qt-libpng -qt-libjpeg -qt-freetype -qt-harfbuzz -qt-pcre -no-openssl
  -opengl no -no-feature-vulkan -no-dbus
  -nomake examples -nomake tests
  # The game uses Core, Gui and Widgets; accessibility stays, for Windows' screen readers.
  -no-feature-network -no-feature-sql -no-feature-xml -no-feature-testlib
  -no-feature-printsupport -no-feature-concurrent
  --
  -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake
  -DCMAKE_SYSTEM_NAME=Windows
  -DCMAKE_C_COMPILER=x86_64-w64-mingw32-gcc -DCMAKE_CXX_COMPILER=x86_64-w64-mingw32-g++
  -DCMAKE_RC_COMPILER=x86_64-w64-mingw32-windres
  -DCMAKE_FIND_ROOT_PATH=/usr/x86_64-w64-mingw32
  -DCMAKE_FIND_ROOT_PATH_MODE_INCLUDE=ONLY -DCMAKE_FIND_ROOT_PATH_MODE_LIBRARY=ONLY
  -DCMAKE_FIND_ROOT_PATH_MODE_PACKAGE=ONLY -DCMAKE_FIND_ROOT_PATH_MODE_PROGRAM=NEVER
  # Debian's source lacks the Wintab headers the tablet events need.
  -DFEATURE_tabletevent=OFF
)

key=$( { echo "$version"; printf '%s\n' "${options[@]}"; } | sha256sum | cut -c1-12)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/twinlark
prefix=$cache/qt-$upstream-mingw-$key
stamp=$prefix/twinlark-built

case "${1:-}" in
  --print-prefix)
    echo "$prefix"
    exit 0
    ;;
  --built)
    echo "$prefix"
    [ -f "$stamp" ]
    exit
    ;;
esac
jobs=${1:-$(nproc)}

if [ -f "$stamp" ]; then
  echo "$prefix"
  exit 0
fi

work=$cache/qt-$upstream-mingw-$key.work
rm -rf "$prefix" "$work"
mkdir -p "$work/sources.list.d" "$work/lists/partial" "$work/src"

# A private source list and package lists: the system's apt state stays as it is.
cat >"$work/sources.list.d/qt-source.sources" <<SOURCES
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
apt_private=(-o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$work/sources.list.d"
             -o "Dir::State::Lists=$work/lists" -o Dir::Cache::pkgcache= -o Dir::Cache::srcpkgcache=)
echo "build-qt: fetching qt6-base $version source" >&2
apt-get -q "${apt_private[@]}" update >&2
(cd "$work/src" && apt-get -q "${apt_private[@]}" source --download-only "qt6-base=$version" >&2)
# Debian's patches applied, as for the host's Qt.
(cd "$work/src" && dpkg-source --no-check -x ./*.dsc qtbase >&2)

mkdir -p "$work/build"
cd "$work/build"
echo "build-qt: configuring into $prefix" >&2
"$work/src/qtbase/configure" -prefix "$prefix" "${options[@]}" >&2
echo "build-qt: building with $jobs jobs" >&2
cmake --build . --parallel "$jobs" >&2
cmake --install . >&2
# The licences ship beside the DLLs: Qt's own and the copyright file for the bundled libraries.
mkdir -p "$prefix/licences"
cp -r "$work/src/qtbase/LICENSES" "$prefix/licences/qtbase"
cp "$work/src/qtbase/debian/copyright" "$prefix/licences/qtbase/debian-copyright"
touch "$stamp"
cd /
rm -rf "$work"
echo "$prefix"
