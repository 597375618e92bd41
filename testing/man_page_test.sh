#!/usr/bin/env bash
# Checks that man reads a page without a warning and, given the program, that
# the page names every option its --help names, so that a new option cannot
# reach the help without reaching the page.
# Usage: man_page_test.sh PAGE [PROGRAM [ITS ARGUMENTS...]] (an emulator and the program, in a cross build)
# Exits 77 (skipped) where man is missing.
set -uo pipefail
page=$1
program=("${@:2}")
failed=0
help=
if [ ${#program[@]} -gt 0 ] && ! help=$("${program[@]}" --help); then
  echo "${program[*]} --help failed" >&2
  failed=1
fi
for option in $(grep -o -- '--[a-z][a-z0-9-]*' <<<"$help" | sort -u); do
  grep -qF -- "${option//-/\\-}" "$page" || { echo "$page does not name $option" >&2; failed=1; }
done
if [ "$failed" -eq 0 ] && ! command -v man >/dev/null; then
  echo "skipped: man is missing (Debian's man-db), so the page was not read; its options were checked"
  exit 77
fi
warnings=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$page" 2>&1 >/dev/null)
[ -z "$warnings" ] || { echo "$warnings" >&2; failed=1; }
[ "$failed" -eq 0 ] && echo "man page test passed"
exit "$failed"
