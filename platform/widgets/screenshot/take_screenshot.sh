#!/usr/bin/env bash
# Starts a windowed program in an X server of its own, from a folder of its
# own with a settings file beside it if one is given, and saves its window,
# once drawn, as a PNG file: the screenshot its metainfo names.
# Usage: take_screenshot.sh PROGRAM WINDOW_SHOT OUTPUT.png XVFB_SESSION_SCRIPT [CONFIG_TXT]
set -euo pipefail
window_shot=$2 output=$3
source "$4"
source "$(dirname "$4")/program_window.sh"
program_folder "$1" "${5:-}"

start_xvfb
start_window HOME="$work"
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
