#!/usr/bin/env bash
# Starts a real window at twice the size (QT_SCALE_FACTOR=2) on a 1280 x 1024
# X screen and checks where it stands: without a window manager at the place
# given (twice its own where it fits, or else moved onto the screen), and
# under openbox, frame and all, wholly on the screen.
# Usage: scaled_screen_test.sh PROGRAM X Y XVFB_SESSION_SCRIPT [openbox]
#   X, Y: where the window must stand without a window manager, in the screen's pixels
#   openbox: the case under openbox instead, skipped (exit 77) where openbox is missing
set -euo pipefail
program=$1 x=$2 y=$3 manager=${5:-}
source "$4"
if [ "$manager" = openbox ] && ! command -v openbox >/dev/null; then
  echo "skipped: openbox is missing (Debian's openbox)"
  exit 77
fi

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

# run NAME: starts the program and checks that it stands wholly on the screen; sets X, Y.
run() {
  (cd "$work" && QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=2 exec "$work/bin/$(basename "$program")") >"$work/log" 2>&1 &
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
  wait_for on_screen "$left" "$right" "$top" "$bottom" ||
    fail "$1: the window at $X,$Y, $WIDTH x $HEIGHT (frame $left $right $top $bottom) is not wholly on the 1280 x 1024 screen"
  echo "$1: the window at $X,$Y, $WIDTH x $HEIGHT, frame $left $right $top $bottom"
}

on_screen() {
  eval "$(xdotool getwindowgeometry --shell "$window")"
  [ $((X - $1)) -ge 0 ] && [ $((Y - $3)) -ge 0 ] && [ $((X + WIDTH + $2)) -le 1280 ] &&
    [ $((Y + HEIGHT + $4)) -le 1024 ]
}

wm_ready() { xprop -root _NET_SUPPORTING_WM_CHECK | grep -q 'window id'; }

stop_program() { kill "$app_pid"; wait "$app_pid" 2>/dev/null || true; app_pid=; }

XVFB_SCREEN=1280x1024x24 start_xvfb -noreset
if [ "$manager" = openbox ]; then
  openbox >/dev/null 2>&1 &
  wm_pid=$!
  wait_for wm_ready || fail "openbox did not start"
  run "under openbox"
else
  run "without a window manager"
  [ "$X,$Y" = "$x,$y" ] || fail "the window stands at $X,$Y, not at $x,$y"
fi
stop_program
echo "scaled screen test passed"
