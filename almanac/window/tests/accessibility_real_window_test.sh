#!/usr/bin/env bash
# Starts the real tavrel in its own X server and session bus, with the
# accessibility bus on, and reads its window as a screen reader would
# (accessibility_check.py), and copies its list through the clipboard.
# Usage: accessibility_real_window_test.sh TAVREL XVFB_SESSION_SCRIPT ATSPI_SESSION_SCRIPT
set -euo pipefail
source "$2"
source "$3"
own_session_bus "$0" "$@"
tavrel=$1

work=$(mktemp -d)
cleanup() {
  if [ -n "${app_pid:-}" ]; then
    kill "$app_pid" 2>/dev/null
    # Ended as a session ends, it saves the place: its files are gone only once it is.
    wait "$app_pid" 2>/dev/null || true
  fi
  stop_atspi
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
mkdir "$work/bin" "$work/run"
cp "$tavrel" "$work/bin/tavrel"
printf '[main]\r\nlong=55\r\nampl=37\r\nhour=-3\r\n' >"$work/bin/config.txt"

require_xclip
start_xvfb
start_atspi
(cd "$work/run" && exec "$work/bin/tavrel") >"$work/log" 2>&1 &
app_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$app_pid" --name '^Sun$' | head -n 1)
# No window manager gives the window the keyboard.
# Until the window is mapped it cannot take the focus.
wait_for xdotool windowfocus --sync "$window" 2>/dev/null || { echo "the window took no focus" >&2; exit 1; }
/usr/bin/python3 "$(dirname "$0")/accessibility_check.py" "$app_pid" || { cat "$work/log" >&2; exit 1; }
echo "accessibility real window test passed"
