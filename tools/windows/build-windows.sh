#!/usr/bin/env bash
# `make windows`: the game for 64-bit Windows, cross-built with mingw-w64 against Qt built from
# Debian's own sources, as a portable zip and an NSIS installer.
#   build-windows.sh BUILD_FOLDER JOBS
# BUILD_FOLDER/host is a native build of the picture tools the cross build runs,
# BUILD_FOLDER/cross the cross build; the zip and the installer land in BUILD_FOLDER.
set -euo pipefail

src=$(cd "$(dirname "$0")/../.." && pwd)
out=$(mkdir -p "$1" && cd "$1" && pwd)
jobs=$2

qt=$("$src/tools/windows/build-qt.sh" "$jobs")

cmake -S "$src" -B "$out/host" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=OFF
cmake --build "$out/host" -j "$jobs" --target twinlark_prerender twinlark_icon_renderer

"$qt/bin/qt-cmake" -S "$src" -B "$out/cross" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$src/tools/windows/mingw-w64.cmake" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
  -DTWINLARK_HOST_TOOLS="$out/host/twinlark-host-tools.cmake"
cmake --build "$out/cross" -j "$jobs"

"$src/tools/windows/package.sh" "$src" "$qt" "$out/cross" "$out"
