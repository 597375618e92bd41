#!/usr/bin/env bash
# Two real tavrel windows beside one config.txt, each started on a place of
# its own, closed at the same moment as a window manager would close them:
# the file must hold one window's place whole, never a mix of the two, with
# its other lines kept. Then a window whose folder was deleted while it was
# open closes with an error box, and the folder is not made again.
# Usage: two_windows_real_window_test.sh TAVREL SEND_WM_DELETE XVFB_SESSION_SCRIPT
set -uo pipefail
tavrel=$1 send_wm_delete=$2
source "$3"

work=$(mktemp -d)
pids=()
cleanup() {
  local pid
  # A window killed still saves its place: its files go only once it has ended.
  for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null; done
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
fail() {
  echo "FAIL: $1" >&2
  cat "$work/log" >&2
  exit 1
}
mkdir "$work/bin" "$work/run"
cp "$tavrel" "$work/bin/tavrel"
: >"$work/log"

rounds=6
place_file() { printf '; kept\r\n[main]\r\nlong=%s\r\nampl=%s\r\nhour=%s\r\n[other]\r\nkey=kept\r\n' "$@"; }
window_of() { xdotool search --all --onlyvisible --pid "$1" --name '^Sun$' 2>/dev/null | head -n 1; }
shown() { [ -n "$(window_of "$1")" ]; }
both_ended() { ended "${pids[0]}" && ended "${pids[1]}"; }

# Starts a window on the place the file holds now; its pid goes to pids.
start_on() {
  place_file "$@" >"$work/bin/config.txt"
  (cd "$work/run" && exec "$work/bin/tavrel") >>"$work/log" 2>&1 &
  pids+=($!)
  wait_for shown "$!" || fail "no window for the place $*"
}

start_xvfb -ac -noreset || exit 1
first=$(place_file 11 12 1 | od -An -tx1)
second=$(place_file 21 22 2 | od -An -tx1)
for round in $(seq "$rounds"); do
  pids=()
  start_on 11 12 1
  start_on 21 22 2
  a=$(window_of "${pids[0]}") b=$(window_of "${pids[1]}")
  "$send_wm_delete" "$a" &
  closing_a=$!
  "$send_wm_delete" "$b" &
  wait "$closing_a" "$!"
  wait_for both_ended || fail "round $round: the windows did not close"
  for pid in "${pids[@]}"; do
    wait "$pid" || fail "round $round: tavrel ended with status $?"
  done
  held=$(od -An -tx1 "$work/bin/config.txt")
  [ "$held" = "$first" ] || [ "$held" = "$second" ] ||
    fail "round $round: config.txt holds neither window's place: $(od -c "$work/bin/config.txt")"
done

# The folder deleted under an open window: the close says so and makes nothing.
mkdir "$work/gone"
cp "$tavrel" "$work/gone/tavrel"
(cd "$work/run" && exec "$work/gone/tavrel") >>"$work/log" 2>&1 &
pids=($!)
wait_for shown "${pids[0]}" || fail "no window from the folder to delete"
rm -rf "$work/gone"
"$send_wm_delete" "$(window_of "${pids[0]}")"
box() { xdotool search --all --onlyvisible --pid "${pids[0]}" --name '^tavrel$' 2>/dev/null | head -n 1; }
box_shown() { [ -n "$(box)" ]; }
wait_for box_shown || fail "no error box for the save into a deleted folder"
xdotool windowfocus --sync "$(box)" key Return
wait_for ended "${pids[0]}" || fail "the window did not close after its error box"
[ ! -e "$work/gone" ] || fail "the deleted folder was made again: $(ls -la "$work/gone")"
echo "two windows real window test passed"
