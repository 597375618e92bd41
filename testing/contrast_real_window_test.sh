#!/usr/bin/env bash
# Starts a real window in its own X server under each colour scheme of
# qt6ct_session.sh and measures its drawn pixels, part by part, as a parts
# file lists them: each part's ink (its pixel furthest from the background)
# stands at least the given ratio from the background (the colour most of its
# pixels show). Text needs 4.5:1; marks and focus indications 3:1.
# Parts file, one line each, in the window's pixels; "keys" lines are typed in
# turn, and waited for until the part named by its place changes:
#   NAME: X Y WIDTH HEIGHT LEAST
#   keys X Y WIDTH HEIGHT: KEY...
# Usage: contrast_real_window_test.sh PROGRAM PARTS_FILE WINDOW_PIXELS XVFB_SESSION_SCRIPT QT6CT_SESSION_SCRIPT [CONFIG_TXT]
#   CONFIG_TXT: a settings file put beside the program
set -euo pipefail
parts=$2 window_pixels=$3
source "$4"
source "$5"
source "$(dirname "$0")/program_window.sh"
program_folder "$1" "${6:-}"

# measure SCHEME NAME X Y WIDTH HEIGHT LEAST
measure() {
  local ratio
  ratio=$("$window_pixels" "$window" "$3" "$4" "$5" "$6" contrast)
  awk -v r="$ratio" -v least="$7" 'BEGIN { exit !(r >= least) }' ||
    fail "$1: $2 stands $ratio:1 from its background, less than $7:1"
  echo "ok: $1: $2 $ratio:1"
}

# changed X Y WIDTH HEIGHT BEFORE: the part's pixels differ from BEFORE.
changed() { [ "$("$window_pixels" "$window" "$1" "$2" "$3" "$4")" != "$5" ]; }

start_xvfb
for scheme in "${QT6CT_SCHEMES[@]}"; do
  name=$(basename "$scheme" .conf)
  use_qt6ct_scheme "$scheme" "$work/config"
  start_window
  while IFS=: read -r part place; do
    case $part in
      '#'* | '') ;;
      keys\ *)
        read -r -a watched <<<"${part#keys }"
        before=$("$window_pixels" "$window" "${watched[@]}")
        # shellcheck disable=SC2086 # the keys are words
        xdotool key --delay 50 $place
        wait_for changed "${watched[@]}" "$before" || fail "$name: the keys $place changed nothing"
        ;;
      # shellcheck disable=SC2086 # the numbers are words
      *) measure "$name" "$part" $place ;;
    esac
  done <"$parts"
  stop_window
done
echo "contrast real window test passed"
