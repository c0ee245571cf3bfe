#!/usr/bin/env bash
# Builds the Debian source package and the binary package, unsigned, with dpkg-buildpackage,
# from the files of one commit (HEAD unless named) copied to OUT_DIR/twinlark-VERSION; the .dsc,
# .tar.xz, .deb, .buildinfo and .changes land in OUT_DIR. Temporary files and the build's home
# stay in OUT_DIR too. Nothing that no commit holds is packed.
#   build-package.sh SOURCE_DIR OUT_DIR [JOBS [COMMIT]]
set -euo pipefail
usage="usage: build-package.sh SOURCE_DIR OUT_DIR [JOBS [COMMIT]]"
source_dir=${1:?$usage}
out=${2:?$usage}
jobs=${3:-auto}
commit=${4:-HEAD}

if [ "$commit" = HEAD ] && [ -n "$(git -C "$source_dir" status --porcelain)" ]; then
  echo "build-package: the tree has changes no commit holds; packing HEAD," \
    "$(git -C "$source_dir" log -1 --format='%h %s' HEAD), without them" >&2
fi

version=$(git -C "$source_dir" show "$commit:debian/changelog" | dpkg-parsechangelog -l - -S Version)
mkdir -p "$out"
out=$(cd "$out" && pwd)
tree="$out/twinlark-$version"
rm -rf "$tree" "${out:?}/tmp" "${out:?}/home" "${out:?}"/twinlark_*
mkdir -p "$tree" "$out/tmp" "$out/home"

git -C "$source_dir" archive --format=tar "$commit" | tar -C "$tree" -xf -

cd "$tree"
HOME="$out/home" TMPDIR="$out/tmp" dpkg-buildpackage -us -uc -j"$jobs"
