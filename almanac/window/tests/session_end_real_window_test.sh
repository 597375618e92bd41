#!/usr/bin/env bash
# Starts the real tavrel in its own X server with a stored place, types a new
# zone, waits until the field shows it, then ends the session with a signal (or
# two at once) and checks that the program ended with status 0 and that
# config.txt holds the typed zone, byte for byte.
# Usage: session_end_real_window_test.sh TAVREL WINDOW_PIXELS XVFB_SESSION_SCRIPT
set -euo pipefail
tavrel=$1 window_pixels=$2
source "$3"

work=$(mktemp -d)
cleanup() { [ -n "${app_pid:-}" ] && kill -KILL "$app_pid" 2>/dev/null; stop_xvfb; rm -rf "$work"; }
trap cleanup EXIT
fail() { echo "$1" >&2; cat "$work/log" >&2; exit 1; }
mkdir "$work/bin" "$work/run"
cp "$tavrel" "$work/bin/tavrel"
start_xvfb

# The edit part of the latitude field: the input group at 312, 8, the field at 80, 32 inside it.
latitude_pixels() { "$window_pixels" "$window" 392 40 26 22; }
latitude_changed() { [ "$(latitude_pixels)" != "$1" ]; }

# end_session NAME SIGNAL...: one run, ended by the signals sent at once.
end_session() {
  local name=$1 status=0
  shift
  printf '[main]\r\nlong=55\r\nampl=37\r\nhour=-3\r\n' >"$work/bin/config.txt"
  (cd "$work/run" && exec "$work/bin/tavrel") >"$work/log" 2>&1 &
  app_pid=$!
  window=$(timeout 20 xdotool search --sync --pid "$app_pid" --name '^Sun$' | head -n 1)
  wait_for test -s "$work/run/DATA.TXT" || fail "$name: no DATA.TXT"
  local before
  before=$(latitude_pixels)
  # The zone field has the focus with its text selected: typing replaces it. Tab
  # then selects the latitude: once that shows, the keys before it were taken.
  xdotool windowfocus --sync "$window"
  xdotool type --delay 50 -- "-11"
  xdotool key Tab
  wait_for latitude_changed "$before" || fail "$name: the keys did not reach the window"
  for signal in "$@"; do kill "-$signal" "$app_pid" 2>/dev/null || true; done
  wait_for ended "$app_pid" || fail "$name: tavrel did not end"
  wait "$app_pid" || status=$?
  app_pid=
  [ "$status" -eq 0 ] || fail "$name: tavrel ended with status $status"
  local expected actual
  expected=$(printf '[main]\r\nlong=55\r\nampl=37\r\nhour=-11\r\n' | od -An -tx1)
  actual=$(od -An -tx1 "$work/bin/config.txt")
  [ "$actual" = "$expected" ] || { od -c "$work/bin/config.txt" >&2; fail "$name: config.txt is wrong"; }
  rm -f "$work/run/DATA.TXT"
}

end_session "SIGTERM" TERM
end_session "SIGHUP" HUP
end_session "two signals at once" TERM TERM
echo "session end real window test passed"
