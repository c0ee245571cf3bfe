#!/bin/sh
# Every text of the game has a finished translation in every catalogue: lupdate brings a copy of
# each catalogue up to the sources, and any text it then holds unfinished (new, or left
# untranslated) fails the test, named with its catalogue.
#
#   catalogues_test.sh LUPDATE SOURCES_LIST CATALOGUE...
set -eu
lupdate=$1
sources=$2
shift 2
[ $# -gt 0 ] || { echo "no catalogue given" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0
for catalogue in "$@"; do
  copy="$work/$(basename "$catalogue")"
  cp "$catalogue" "$copy"
  "$lupdate" -silent -locations none -no-obsolete "@$sources" -ts "$copy"
  # lupdate writes one message's source on one line, its translation on a line after it.
  unfinished=$(awk '/<source>/ { source = $0 } /type="unfinished"/ { print source }' "$copy" |
    sed 's/^ *<source>//; s/<\/source>$//')
  if [ -n "$unfinished" ]; then
    echo "$(basename "$catalogue"): not translated:"
    printf '%s\n' "$unfinished" | sed 's/^/  /'
    failed=1
  fi
done
exit $failed
