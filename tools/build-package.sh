#!/usr/bin/env bash
# Builds the Debian source package and the binary package, unsigned, with dpkg-buildpackage,
# from a copy of the project's files (those git tracks or would track) in
# OUT_DIR/twinlark-VERSION; the .dsc, .tar.xz, .deb, .buildinfo and .changes land in OUT_DIR.
# Temporary files and the build's home stay in OUT_DIR too.
#   build-package.sh SOURCE_DIR OUT_DIR [JOBS]
set -euo pipefail
source_dir=${1:?usage: build-package.sh SOURCE_DIR OUT_DIR [JOBS]}
out=${2:?}
jobs=${3:-auto}

version=$(dpkg-parsechangelog -l "$source_dir/debian/changelog" -S Version)
mkdir -p "$out"
out=$(cd "$out" && pwd)
tree="$out/twinlark-$version"
rm -rf "$tree" "${out:?}/tmp" "${out:?}/home" "${out:?}"/twinlark_*
mkdir -p "$tree" "$out/tmp" "$out/home"

# Files removed from the work tree but not yet from git's index are left out.
git -C "$source_dir" ls-files -z --cached --others --exclude-standard |
  while IFS= read -r -d '' file; do
    [ -e "$source_dir/$file" ] && printf '%s\0' "$file"
  done |
  tar -C "$source_dir" --null --no-recursion -T - -cf - | tar -C "$tree" -xf -

cd "$tree"
HOME="$out/home" TMPDIR="$out/tmp" dpkg-buildpackage -us -uc -j"$jobs"
