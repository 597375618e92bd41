#!/usr/bin/env bash
# Starts a real window at a scale (QT_SCALE_FACTOR) on an X screen of a size
# and checks where it stands: without a window manager at the place given
# (its own, scaled, where it fits, else moved onto the screen, or at the
# screen's top left where it cannot fit), and under openbox, frame and title
# bar included, wholly on the screen, or with the frame's top left corner at
# the screen's where it cannot fit.
# Usage: scaled_screen_test.sh PROGRAM SCALE WIDTHxHEIGHT X Y XVFB_SESSION_SCRIPT
#   X, Y: where the window must stand without a window manager, in the screen's pixels
set -euo pipefail
program=$1 scale=$2 screen=$3 x=$4 y=$5
source "$6"
screen_width=${screen%x*} screen_height=${screen#*x}

work=$(mktemp -d)
cleanup() {
  [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null
  [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "$1" >&2; cat "$work/log" >&2; exit 1; }
mkdir "$work/bin"
cp "$program" "$work/bin/"

# Whether the window manager has framed a window of the program; sets window.
framed_window() {
  local candidate
  for candidate in $(xdotool search --pid "$app_pid" 2>/dev/null); do
    xprop -id "$candidate" _NET_FRAME_EXTENTS | grep -q '=' && { window=$candidate; return 0; }
  done
  return 1
}

# Sets X, Y (the window's top left on the screen, without its frame), WIDTH and HEIGHT.
window_place() {
  local info
  info=$(xwininfo -id "$window")
  X=$(awk '/Absolute upper-left X/ { print $NF }' <<<"$info")
  Y=$(awk '/Absolute upper-left Y/ { print $NF }' <<<"$info")
  WIDTH=$(awk '/Width:/ { print $NF }' <<<"$info")
  HEIGHT=$(awk '/Height:/ { print $NF }' <<<"$info")
}

# placed LEFT RIGHT TOP BOTTOM: the frame of these extents is wholly on the
# screen, or, wider or taller than it, has its top left corner at the screen's.
placed() {
  window_place
  local left=$((X - $1)) top=$((Y - $3)) width=$((WIDTH + $1 + $2)) height=$((HEIGHT + $3 + $4))
  if [ "$width" -gt "$screen_width" ] || [ "$height" -gt "$screen_height" ]; then
    [ "$left" -eq 0 ] && [ "$top" -eq 0 ]
  else
    [ "$left" -ge 0 ] && [ "$top" -ge 0 ] && [ $((left + width)) -le "$screen_width" ] &&
      [ $((top + height)) -le "$screen_height" ]
  fi
}

# run NAME: starts the program and checks that it stands as placed() says.
run() {
  (cd "$work" && QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale exec "$work/bin/$(basename "$program")") >"$work/log" 2>&1 &
  app_pid=$!
  local left=0 right=0 top=0 bottom=0
  if [ -n "${wm_pid:-}" ]; then
    wait_for framed_window || fail "$1: the window manager did not frame the window"
    IFS=', ' read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS | cut -d= -f2)
  else
    window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$app_pid" | head -n 1) || true
    [ -n "$window" ] || fail "$1: no window"
  fi
  # Once framed, the window may still move onto the screen: the last place counts.
  wait_for placed "$left" "$right" "$top" "$bottom" ||
    fail "$1: the window at $X,$Y, $WIDTH x $HEIGHT (frame $left $right $top $bottom) is not placed on the $screen screen"
  echo "$1: the window at $X,$Y, $WIDTH x $HEIGHT, frame $left $right $top $bottom"
}

wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }

stop_program() { kill "$app_pid"; wait "$app_pid" 2>/dev/null || true; app_pid=; }

XVFB_SCREEN=${screen}x24 start_xvfb -noreset
run "without a window manager"
[ "$X,$Y" = "$x,$y" ] || fail "the window stands at $X,$Y, not at $x,$y"
stop_program

if command -v openbox >/dev/null; then
  openbox >/dev/null 2>&1 &
  wm_pid=$!
  wait_for wm_ready || fail "openbox did not start"
  run "under openbox"
  stop_program
else
  echo "openbox is missing (Debian's openbox): checked without a window manager only"
fi
echo "scaled screen test passed"
