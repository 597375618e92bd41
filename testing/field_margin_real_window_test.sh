#!/usr/bin/env bash
# Starts a real window in its own X server at the scales 1, 2 and 3
# (QT_SCALE_FACTOR), types the longest value of each spin edit into it, leaves
# it, and reads the field's pixels: the column just inside the frame on either
# side is the field's own background, one scaled pixel wide, so that no glyph
# touches the frame and the whole value stands within the field.
# Fields file, in the order the keyboard reaches them from the first; "keys:" lines are pressed in turn:
#   NAME: X Y WIDTH HEIGHT TEXT     (the spin edit's bounds in the window at scale 1, and its longest value)
#   keys: KEY...
# Usage: field_margin_real_window_test.sh PROGRAM FIELDS_FILE WINDOW_PIXELS XVFB_SESSION_SCRIPT [CONFIG_TXT]
set -euo pipefail
fields=$2 window_pixels=$3
source "$4"
source "$(dirname "$0")/program_window.sh"
program_folder "$1" "${5:-}"

# The spin edit's frame and arrow buttons, in pixels at scale 1.
frame=2 arrows=15

# plain X Y WIDTH HEIGHT: the part holds one colour.
plain() { [ "$("$window_pixels" "$window" "$@" | cut -d' ' -f1)" = 1 ]; }
# inked X Y WIDTH HEIGHT: the part holds more than one colour.
inked() { ! plain "$@"; }

XVFB_SCREEN=1920x1080x24 start_xvfb
for scale in 1 2 3; do
  start_window QT_SCALE_FACTOR="$scale"
  while IFS=: read -r name place; do
    case $name in
      '#'* | '') ;;
      # shellcheck disable=SC2086 # the keys are words
      keys) xdotool key --delay 20 $place ;;
      *)
        read -r _ _ _ _ text <<<"$place"
        xdotool type --delay 20 -- "$text"
        xdotool key Tab
        ;;
    esac
  done <"$fields"
  while IFS=: read -r name place; do
    case $name in
      '#'* | '' | keys) continue ;;
    esac
    read -r x y width height text <<<"$place"
    inner_height=$(((height - 2 * frame) * scale))
    top=$(((y + frame) * scale))
    left=$(((x + frame) * scale))
    right=$(((x + width - arrows - frame - 1) * scale))
    wait_for inked "$left" "$top" $((right - left)) "$inner_height" 2>/dev/null ||
      fail "scale $scale: $name shows no text"
    wait_for plain "$left" "$top" "$scale" "$inner_height" 2>/dev/null ||
      fail "scale $scale: $name, holding \"$text\", has ink in the column inside its frame's left"
    # Until the field is left, its cursor may stand in the right column.
    wait_for plain "$right" "$top" "$scale" "$inner_height" 2>/dev/null ||
      fail "scale $scale: $name, holding \"$text\", has ink in the column inside its frame's right:
$("$window_pixels" "$window" $((x * scale)) $((y * scale)) $((width * scale)) $((height * scale)) ink)"
    echo "ok: scale $scale: $name holds \"$text\" with a column of background inside its frame on either side"
  done <"$fields"
  stop_window
done
echo "field margin real window test passed"
