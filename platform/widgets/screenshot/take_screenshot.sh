#!/usr/bin/env bash
# Starts a windowed program in an X server of its own, from a folder of its
# own with a settings file beside it if one is given, and saves its window,
# once drawn, as a PNG file: the screenshot its metainfo names.
# Usage: take_screenshot.sh PROGRAM WINDOW_SHOT OUTPUT.png XVFB_SESSION_SCRIPT [CONFIG_TXT]
set -euo pipefail
program=$1 window_shot=$2 output=$3
source "$4"

work=$(mktemp -d)
cleanup() {
  if [ -n "${app_pid:-}" ]; then
    kill "$app_pid" 2>/dev/null
    # Its files gone only once it is.
    wait "$app_pid" 2>/dev/null || true
  fi
  stop_xvfb
  rm -rf "$work"
}
trap cleanup EXIT
mkdir "$work/bin" "$work/run"
cp "$program" "$work/bin/"
[ -n "${5:-}" ] && cp "$5" "$work/bin/config.txt"

start_xvfb
(cd "$work/run" && HOME=$work QT_QPA_PLATFORM=xcb exec "$work/bin/$(basename "$program")") >"$work/log" 2>&1 &
app_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$app_pid" | head -n 1) || true
[ -n "$window" ] || { echo "take_screenshot: no window of $program" >&2; cat "$work/log" >&2; exit 1; }
# The same window twice alike: it is drawn and no longer changing.
previous= shot=$work/shot.png
for _ in $(seq 50); do
  "$window_shot" "$window" "$shot"
  current=$(cksum <"$shot")
  [ "$current" = "$previous" ] && break
  previous=$current
  sleep 0.2
done
mv "$shot" "$output"
