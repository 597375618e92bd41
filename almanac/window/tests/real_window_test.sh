#!/usr/bin/env bash
# Starts the real tavrel in its own X server with a stored place, waits for
# the window and DATA.TXT, types a new zone, closes the window as a window
# manager would, and checks the bytes of both files.
# Usage: real_window_test.sh TAVREL SEND_WM_DELETE XVFB_SESSION_SCRIPT
set -euo pipefail
tavrel=$1 send_wm_delete=$2
source "$3"

work=$(mktemp -d)
cleanup() { [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null; stop_xvfb; rm -rf "$work"; }
trap cleanup EXIT
mkdir "$work/bin" "$work/run"
cp "$tavrel" "$work/bin/tavrel"
printf '[main]\r\nlong=55\r\nampl=37\r\nhour=-3\r\n' >"$work/bin/config.txt"

start_xvfb
(cd "$work/run" && exec "$work/bin/tavrel") >"$work/log" 2>&1 &
app_pid=$!

window=$(timeout 20 xdotool search --sync --name '^Sun$' | head -n 1)
wait_for test -s "$work/run/DATA.TXT"
# For a task bar on any screen, from 16 to 256 pixels.
has_icon_sizes "$window" 16 22 24 32 48 64 128 256 || { echo "the icon is not given at every size" >&2; exit 1; }
header=$(printf '\xd8\xe8\xf0\xee\xf2\xe0: 55 \xc4\xee\xeb\xe3\xee\xf2\xe0: 37 \xc7\xee\xed\xe0: -3 \xc4\xe0\xf2\xe0: ')
starts_with "$work/run/DATA.TXT" "$header" || { echo "DATA.TXT starts wrong" >&2; exit 1; }
[ "$(grep -c $'\r$' "$work/run/DATA.TXT")" -ge 8 ] || { echo "DATA.TXT has too few lines" >&2; exit 1; }
[ ! -e "$work/bin/DATA.TXT" ] || { echo "DATA.TXT went beside the program" >&2; exit 1; }

# The zone field has the focus with its text selected: typing replaces it.
xdotool windowfocus --sync "$window"
xdotool type --delay 50 "5"
"$send_wm_delete" "$window"
wait_for ended "$app_pid"
status=0
wait "$app_pid" || status=$?
app_pid=
[ "$status" -eq 0 ] || { echo "tavrel ended with status $status" >&2; cat "$work/log" >&2; exit 1; }

expected=$(printf '[main]\r\nlong=55\r\nampl=37\r\nhour=5\r\n' | od -An -tx1)
actual=$(od -An -tx1 "$work/bin/config.txt")
if [ "$actual" != "$expected" ]; then
  echo "config.txt holds:" >&2
  od -c "$work/bin/config.txt" >&2
  cat "$work/log" >&2
  exit 1
fi
echo "real window test passed"
