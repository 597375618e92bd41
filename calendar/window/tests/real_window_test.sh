#!/usr/bin/env bash
# Starts the real ombrin in its own X server, waits for the lines of the first
# activation, clicks a day (the lines change), moves the date with a key (the
# calendar and the lines change), and closes the window as a window manager
# would.
# Usage: real_window_test.sh OMBRIN WINDOW_PIXELS SEND_WM_DELETE XVFB_SESSION_SCRIPT
set -euo pipefail
ombrin=$1 window_pixels=$2 send_wm_delete=$3
source "$4"

log=$(mktemp)
cleanup() { [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null; stop_xvfb; rm -f "$log"; }
trap cleanup EXIT
fail() { echo "$1" >&2; cat "$log" >&2; exit 1; }

# Inside the bevels of StaticText1 and StaticText2, and the whole calendar.
lines() { "$window_pixels" "$window" 10 10 173 41; }
calendar() { "$window_pixels" "$window" 0 56 191 154; }
colours() { lines | cut -d' ' -f1; }
drew_lines() { [ "$(colours)" -gt 4 ]; }
# Whether what the function $1 reads differs from $2.
differs() { [ "$("$1")" != "$2" ]; }

start_xvfb
"$ombrin" >"$log" 2>&1 &
app_pid=$!
# By its process, not by its Cyrillic caption, which xdotool matches only under a UTF-8 locale.
window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$app_pid" | head -n 1)
[ -n "$window" ] || fail "no window"
# The caption's bytes, which xdotool prints as they are.
[ "$(xdotool getwindowname "$window" | od -An -tx1)" = "$(printf '%s\n' 'Немного о солнышке' | od -An -tx1)" ] ||
  fail "caption $(xdotool getwindowname "$window")"

geometry=$(xdotool getwindowgeometry "$window")
# For a task bar on any screen, from 16 to 256 pixels.
has_icon_sizes "$window" 16 22 24 32 48 64 128 256 || fail "the icon is not given at every size"
grep -q 'Position: 192,114' <<<"$geometry" || fail "window not at 192,114: $geometry"
grep -q 'Geometry: 192x267' <<<"$geometry" || fail "window not 192x267: $geometry"

# Empty lines show only the panel and its bevels; the computed ones add glyphs.
wait_for drew_lines || fail "the first activation drew no lines"
before=$(lines)

# Day 15 of September 2003: first column, fourth row of days.
xdotool mousemove --window "$window" 13 164 click 1
wait_for differs lines "$before" || fail "a click on a day did not recompute"

after_click=$(lines)
calendar_before=$(calendar)
xdotool key Right
wait_for differs calendar "$calendar_before" || fail "the key did not move the date"
wait_for differs lines "$after_click" || fail "a keyboard date change left the lines of the day before"

"$send_wm_delete" "$window"
wait_for ended "$app_pid" || fail "the window did not close"
status=0
wait "$app_pid" || status=$?
app_pid=
[ "$status" -eq 0 ] || fail "ombrin ended with status $status"
echo "real window test passed"
