# Sourced by the real-window tests: starts a private Xvfb on a free display,
# exports DISPLAY, and stops it when the test's shell exits.
# Usage: start_xvfb [XVFB_ARGUMENT...], e.g. -ac to let in clients of other users,
# -noreset to keep the server as it is when its last client leaves. The screen
# is 1024 x 768 unless XVFB_SCREEN gives another (WIDTHxHEIGHTxDEPTH).
start_xvfb() {
  local number_file number tries
  number_file=$(mktemp)
  # Xvfb takes a display no other server holds and then writes its number, so
  # tests running in parallel never share a display, nor stop another's.
  Xvfb -displayfd 3 -screen 0 "${XVFB_SCREEN:-1024x768x24}" -nolisten tcp "$@" 3>"$number_file" >/dev/null 2>&1 &
  XVFB_PID=$!
  for tries in $(seq 100); do
    # A whole line: the number is written once the server takes connections.
    if read -r number <"$number_file"; then
      rm -f "$number_file"
      export DISPLAY=":${number}"
      return 0
    fi
    kill -0 "$XVFB_PID" 2>/dev/null || break
    sleep 0.1
  done
  rm -f "$number_file"
  kill "$XVFB_PID" 2>/dev/null
  echo "no display for Xvfb" >&2
  return 1
}

stop_xvfb() {
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
  return 0
}

# Runs the command with its arguments until it succeeds, for up to 20 seconds.
# Usage: wait_for COMMAND [ARGUMENT...], e.g. wait_for test -s "$file"
wait_for() {
  local deadline=$((SECONDS + 20))
  until "$@"; do
    [ "$SECONDS" -ge "$deadline" ] && { echo "timed out waiting for: $*" >&2; return 1; }
    sleep 0.1
  done
}

# Whether the process has ended (a zombie not yet waited for counts as running).
ended() { ! kill -0 "$1" 2>/dev/null; }

# Whether FILE starts with the BYTES given, counted as bytes whatever the locale.
# Usage: starts_with FILE BYTES
starts_with() {
  cmp -s -n "$(printf '%s' "$2" | wc -c)" "$1" <(printf '%s' "$2")
}

# Whether the window gives the window manager its icon at each size given, in pixels.
# Usage: has_icon_sizes WINDOW SIZE...
has_icon_sizes() {
  local window=$1 icons size
  shift
  icons=$(xprop -len 2000000 -id "$window" _NET_WM_ICON | grep -o 'Icon ([0-9]* x [0-9]*)' | sort -u)
  for size in "$@"; do
    grep -qx "Icon ($size x $size)" <<<"$icons" || { echo "no $size px icon among: $(tr '\n' ' ' <<<"$icons")" >&2; return 1; }
  done
}
