#!/usr/bin/env bash
# Starts a real window at twice the size (QT_SCALE_FACTOR=2) on a 1280 x 1024
# X screen and checks where it stands: wholly on the screen, at twice its own
# position where it fits there, or else moved onto it.
# Usage: scaled_screen_test.sh PROGRAM X Y XVFB_SESSION_SCRIPT
#   X, Y: where the window must stand, in the screen's pixels
set -euo pipefail
program=$1 x=$2 y=$3
source "$4"

work=$(mktemp -d)
cleanup() { [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null; stop_xvfb; rm -rf "$work"; }
trap cleanup EXIT
fail() { echo "$1" >&2; cat "$work/log" >&2; exit 1; }
mkdir "$work/bin"
cp "$program" "$work/bin/"

XVFB_SCREEN=1280x1024x24 start_xvfb
(cd "$work" && QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=2 exec "$work/bin/$(basename "$program")") >"$work/log" 2>&1 &
app_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$app_pid" | head -n 1)
[ -n "$window" ] || fail "no window"
eval "$(xdotool getwindowgeometry --shell "$window")"
echo "window at $X,$Y, $WIDTH x $HEIGHT"
[ "$X" -ge 0 ] && [ "$Y" -ge 0 ] && [ $((X + WIDTH)) -le 1280 ] && [ $((Y + HEIGHT)) -le 1024 ] ||
  fail "the window at $X,$Y, $WIDTH x $HEIGHT is not wholly on the 1280 x 1024 screen"
[ "$X,$Y" = "$x,$y" ] || fail "the window stands at $X,$Y, not at $x,$y"
echo "scaled screen test passed"
