#!/usr/bin/env bash
# Starts the real tavrel in its own X server, types texts into the zone field
# (the narrowest, and the one that takes a sign), leaves it, and reads the
# field's pixels: a text that starts with a minus shows that minus whole, as
# a lone minus is shown, not partly under the field's frame.
# Usage: field_text_real_window_test.sh TAVREL WINDOW_PIXELS XVFB_SESSION_SCRIPT
set -euo pipefail
tavrel=$1 window_pixels=$2
source "$3"

work=$(mktemp -d)
cleanup() { [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null; stop_xvfb; rm -rf "$work"; }
trap cleanup EXIT
fail() { echo "$1" >&2; cat "$work/log" >&2; exit 1; }
mkdir "$work/bin" "$work/run"
cp "$tavrel" "$work/bin/tavrel"
printf '[main]\r\nlong=55\r\nampl=37\r\nhour=3\r\n' >"$work/bin/config.txt"

start_xvfb
(cd "$work/run" && exec "$work/bin/tavrel") >"$work/log" 2>&1 &
app_pid=$!
window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$app_pid" --name '^Sun$' | head -n 1)
[ -n "$window" ] || fail "no window"
wait_for test -s "$work/run/DATA.TXT" || fail "no DATA.TXT"
# Until the window is mapped it cannot take the focus.
wait_for xdotool windowfocus --sync "$window" 2>/dev/null || { echo "the window took no focus" >&2; exit 1; }

# Inside the frame of the zone field's text: the input group at 312, 8, the
# field at 80, 72 in it, its frame 2 pixels, 15 pixels of arrows on its right.
zone_ink() { "$window_pixels" "$window" 394 82 14 18 ink; }
# The latitude field, which Tab selects and Shift+Tab leaves again.
latitude() { "$window_pixels" "$window" 392 40 26 22; }
latitude_is() { [ "$(latitude)" = "$1" ]; }
latitude_differs() { [ "$(latitude)" != "$1" ]; }

# shown TEXT: the zone field's ink once TEXT is typed and the field left. The
# field has the focus with its text selected (at start, and after Shift+Tab
# from the next field), so that typing replaces it. Each text differs from the
# one before it, so that the field must show a change.
shown() {
  local unselected before after
  unselected=$(latitude)
  before=$(zone_ink)
  xdotool type --delay 20 -- "$1"
  xdotool key Tab
  # Once the latitude shows its selection, the keys before Tab were taken too.
  wait_for latitude_differs "$unselected" || fail "\"$1\": Tab did not reach the window"
  after=$(zone_ink)
  [ "$after" != "$before" ] || fail "\"$1\" did not reach the zone field"
  printf '%s\n' "$after"
  xdotool key shift+Tab
  wait_for latitude_is "$unselected" || fail "\"$1\": Shift+Tab did not go back to the zone"
}

# The row and the columns of a lone minus, which the field shows whole.
minus=$(shown "-")
minus_row=$(grep -n '#' <<<"$minus" | head -n 1 | cut -d: -f1) || true
[ -n "$minus_row" ] || fail "a lone minus drew nothing:
$minus"
minus_ink=$(sed -n "${minus_row}p" <<<"$minus" | grep -o '^\.*#*') || true

# text NAME TEXT
check() {
  local text ink
  text=$(shown "$2")
  ink=$(sed -n "${minus_row}p" <<<"$text")
  [[ "$ink" == "$minus_ink"* ]] || fail "$1: \"$2\" shows its minus as ${ink}, a lone minus as ${minus_ink}
$text"
  echo "ok: $1"
}

check "the widest zone the tables hold" "-11"
check "the lowest zone of the world" "-12"
check "a text wider than the field shows its start" "-111"
# Ended as a session ends, it saves the place: its files are gone only once it is.
kill "$app_pid"
wait "$app_pid" 2>/dev/null || true
app_pid=
echo "field text real window test passed"
