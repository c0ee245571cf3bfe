#!/usr/bin/env bash
# Reads the dynamic section of every ELF file in a build folder: an empty RPATH or RUNPATH entry,
# or one that is neither absolute nor under $ORIGIN, makes the loader search the folder the
# program was started from, so a library planted there would be loaded.
#   runpath_test.sh BUILD_DIR GAME [SKIPPED_DIR]
# GAME must be among the files read, so that a search that finds nothing cannot pass.
set -u
build=${1:?usage: runpath_test.sh BUILD_DIR GAME [SKIPPED_DIR]}
game=${2:?}
skipped=${3:-}

failures=0
checked=0
game_checked=no
while IFS= read -r -d '' file; do
  [ "$(head -c 4 "$file" | od -An -tx1 | tr -d ' ')" = 7f454c46 ] || continue
  checked=$((checked + 1))
  [ "$file" -ef "$game" ] && game_checked=yes
  while IFS= read -r list; do
    # The ':' added keeps an empty last entry, which read -a would drop.
    IFS=: read -r -a entries <<<"$list:"
    bad=()
    for entry in "${entries[@]}"; do
      case $entry in
        /* | '$ORIGIN' | '$ORIGIN/'* | '${ORIGIN}' | '${ORIGIN}/'*) ;;
        *) bad+=("'$entry'") ;;
      esac
    done
    if [ ${#bad[@]} -gt 0 ]; then
      echo "FAIL: ${file#"$build"/}: [$list] holds ${bad[*]}" >&2
      failures=$((failures + 1))
    fi
  done < <(readelf -d "$file" 2>/dev/null | sed -n 's/.*Library r\(un\)\{0,1\}path: \[\(.*\)\]$/\2/p')
done < <(find "$build" \( -path "$skipped" -prune \) -o -type f -perm -u+x -print0)

[ "$game_checked" = yes ] || { echo "FAIL: $game was not among the files read" >&2; exit 1; }
[ "$failures" = 0 ] && echo "$checked ELF files, none searches the current folder"
exit $((failures > 0))
