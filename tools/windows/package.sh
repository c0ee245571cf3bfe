#!/usr/bin/env bash
# The Windows packages from a cross build: the portable zip and the NSIS installer.
#   package.sh SOURCE QT_PREFIX CROSS_BUILD OUT
# The folder twinlark-<version>-windows-x86_64 in OUT holds what both ship: the game, the Qt and
# mingw runtime DLLs it loads, the platform and style plugins, Qt's Russian texts and the
# licences.
set -euo pipefail

src=$1 qt=$2 cross=$3
out=$(mkdir -p "$4" && cd "$4" && pwd)
version=$(cat "$cross/packaging/windows/version")
name=twinlark-$version-windows-x86_64
stage=$out/$name
gcc_runtime=/usr/lib/gcc/x86_64-w64-mingw32/12-posix

rm -rf "$stage"
mkdir -p "$stage/platforms" "$stage/styles" "$stage/translations" "$stage/licences"
cp "$cross/twinlark.exe" "$stage/"
cp "$qt/bin/Qt6Core.dll" "$qt/bin/Qt6Gui.dll" "$qt/bin/Qt6Widgets.dll" "$stage/"
cp "$gcc_runtime/libstdc++-6.dll" "$gcc_runtime/libgcc_s_seh-1.dll" \
  /usr/x86_64-w64-mingw32/lib/libwinpthread-1.dll "$stage/"
cp "$qt/plugins/platforms/qwindows.dll" "$stage/platforms/"
cp "$qt/plugins/styles/qwindowsvistastyle.dll" "$stage/styles/"
cp /usr/share/qt6/translations/qtbase_ru.qm "$stage/translations/"
cp "$src/packaging/windows/qt.conf" "$stage/"
# Debugging symbols stay behind: they would make the download several times larger.
for binary in "$stage"/*.exe "$stage"/*.dll "$stage"/*/*.dll; do
  x86_64-w64-mingw32-strip --strip-unneeded "$binary"
done

cp "$src/LICENSE" "$stage/licences/twinlark-GPL-3.0.txt"
cp "$src/debian/copyright" "$stage/licences/twinlark-copyright.txt"
cp -r "$qt/licences/qtbase" "$stage/licences/qtbase"
cp /usr/share/doc/gcc-mingw-w64-base/copyright "$stage/licences/gcc-runtime-copyright.txt"
cp /usr/share/doc/mingw-w64-common/copyright "$stage/licences/mingw-w64-copyright.txt"

# Every DLL the game and its DLLs load ships here or comes with Windows.
for dll in "$stage"/*.exe "$stage"/*.dll "$stage"/*/*.dll; do
  x86_64-w64-mingw32-objdump -p "$dll" | sed -n 's/^\tDLL Name: //p'
done | sort -u >"$out/imported-dlls.txt"

zip=$out/$name.zip
rm -f "$zip"
(cd "$out" && cmake -E tar cf "$zip" --format=zip "$name")

setup=$out/twinlark-$version-setup.exe
makensis -V2 -NOCD -DVERSION="$version" -DSTAGE="$stage" -DICON="$cross/app/twinlark.ico" \
  -DOUTFILE="$setup" \
  "$src/packaging/windows/twinlark.nsi"
ls -l "$zip" "$setup"
