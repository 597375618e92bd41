#!/usr/bin/env bash
# Starts a windowed program where no display can be opened, once with DISPLAY
# unset and once naming a display no server holds, and once on a platform Qt
# does not have: it must end with status 1 and one line on stderr that says
# which (the display, or the platform and Qt's reason) and names its
# command-line twin, and not abort.
# Usage: no_display_test.sh PROGRAM COMMAND_LINE_TWIN
set -uo pipefail
program=$1 twin=$2
name=$(basename "$program")

number=4000
while [ -e "/tmp/.X11-unix/X$number" ]; do number=$((number + 1)); done
failed=0
for display in "" ":$number"; do
  errors=$(mktemp)
  status=0
  output=$(env -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb DISPLAY="$display" "$program" 2>"$errors") || status=$?
  if [ -n "$display" ]; then shown="\"$display\""; else shown="not set"; fi
  expected="$name: cannot open a display (DISPLAY is $shown); $twin works without one"
  if [ "$status" -ne 1 ] || [ -n "$output" ] || [ "$(cat "$errors")" != "$expected" ]; then
    echo "FAIL with DISPLAY $shown: status $status, stdout \"$output\", stderr:" >&2
    cat "$errors" >&2
    failed=1
  fi
  rm -f "$errors"
done
# A platform that cannot start is named with Qt's reason, whatever the display: one Qt does not
# have, and wayland without a compositor.
runtime=$(mktemp -d)
chmod 700 "$runtime"
for platform in nonesuch wayland; do
  errors=$(mktemp)
  status=0
  output=$(env WAYLAND_DISPLAY=nonesuch-wayland XDG_RUNTIME_DIR="$runtime" "QT_QPA_PLATFORM=$platform" \
    "$program" 2>"$errors") || status=$?
  # A compositor's library may say a word of its own before Qt: the program's line is the last.
  line=$(tail -n 1 "$errors")
  expected="$name: cannot start the platform \"$platform\" of QT_QPA_PLATFORM ("
  reason=
  [ "$platform" = nonesuch ] && reason='Could not find the Qt platform plugin "nonesuch"'
  if [ "$status" -ne 1 ] || [ -n "$output" ] || [[ "$line" != "$expected"* ]] ||
    [[ "$line" != *"; $twin works without one" ]] || [[ "$line" != *"$reason"* ]]; then
    echo "FAIL on the platform $platform: status $status, stdout \"$output\", stderr:" >&2
    cat "$errors" >&2
    failed=1
  fi
  rm -f "$errors"
done
rm -rf "$runtime"
[ "$failed" -eq 0 ] && echo "no display test passed"
exit "$failed"
