# Sourced by the real-window tests: starts a private Xvfb on a free display,
# exports DISPLAY, and stops it when the test's shell exits.
# Usage: start_xvfb [XVFB_ARGUMENT...], e.g. -ac to let in clients of other users.
start_xvfb() {
  local number tries
  # Tests run in parallel: when another one takes the same display first, its
  # Xvfb keeps it and this one moves on to the next.
  for number in $(seq $((90 + RANDOM % 50)) 199); do
    [ -e "/tmp/.X${number}-lock" ] && continue
    Xvfb ":${number}" -screen 0 1024x768x24 -nolisten tcp "$@" >/dev/null 2>&1 &
    XVFB_PID=$!
    export DISPLAY=":${number}"
    for tries in $(seq 100); do
      kill -0 "$XVFB_PID" 2>/dev/null || break
      xdpyinfo >/dev/null 2>&1 && return 0
      sleep 0.1
    done
    kill "$XVFB_PID" 2>/dev/null
  done
  echo "no display for Xvfb" >&2
  return 1
}

stop_xvfb() {
  [ -n "${XVFB_PID:-}" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null
  return 0
}

# Waits up to $2 seconds (default 20) until the command in $1 succeeds.
wait_for() {
  local deadline=$((SECONDS + ${2:-20}))
  until eval "$1"; do
    [ "$SECONDS" -ge "$deadline" ] && { echo "timed out waiting for: $1" >&2; return 1; }
    sleep 0.1
  done
}
