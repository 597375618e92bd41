# Sourced by the accessibility tests, beside xvfb_session.sh: a private session
# bus, the accessibility bus on it, and a headless Wayland compositor. A test
# that lacks a tool says which and ends with status 77, which CTest counts as
# skipped.

# skip REASON
skip() { echo "skipped: $1" >&2; exit 77; }

# Runs the calling script again inside a session bus of its own, so that no
# other program's accessibility bus is read; a no-op once inside.
# Usage: own_session_bus "$0" "$@"
own_session_bus() {
  [ -n "${SUNRISE_OWN_SESSION_BUS:-}" ] && return 0
  command -v dbus-run-session >/dev/null || skip "dbus-run-session is missing (Debian's dbus-daemon)"
  SUNRISE_OWN_SESSION_BUS=1 exec dbus-run-session -- "$@"
}

# Starts the accessibility bus and makes Qt programs publish their windows on it.
start_atspi() {
  local launcher=/usr/libexec/at-spi-bus-launcher
  [ -x "$launcher" ] || skip "$launcher is missing (Debian's at-spi2-core)"
  [ -x /usr/bin/python3 ] && /usr/bin/python3 -c 'import pyatspi' 2>/dev/null ||
    skip "Python's pyatspi is missing (Debian's python3-pyatspi)"
  "$launcher" --launch-immediately >/dev/null 2>&1 &
  ATSPI_PID=$!
  export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
  # Asked for before it answers, the address would be started a second time.
  wait_for dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null 2>&1
}

# Reading the clipboard, as a program that pastes does.
require_xclip() { command -v xclip >/dev/null || skip "xclip is missing (Debian's xclip)"; }

stop_atspi() {
  [ -n "${ATSPI_PID:-}" ] && kill "$ATSPI_PID" 2>/dev/null && wait "$ATSPI_PID" 2>/dev/null
  return 0
}

# Starts weston without any output device in a runtime folder of its own and
# exports WAYLAND_DISPLAY and XDG_RUNTIME_DIR for the program under test.
start_weston() {
  command -v weston >/dev/null || skip "weston is missing (Debian's weston)"
  WESTON_RUNTIME=$(mktemp -d)
  chmod 700 "$WESTON_RUNTIME"
  export XDG_RUNTIME_DIR=$WESTON_RUNTIME WAYLAND_DISPLAY=wayland-test
  weston --backend=headless-backend.so --socket="$WAYLAND_DISPLAY" --idle-time=0 --no-config \
    >"$WESTON_RUNTIME/weston.log" 2>&1 &
  WESTON_PID=$!
  wait_for test -S "$WESTON_RUNTIME/$WAYLAND_DISPLAY" || { cat "$WESTON_RUNTIME/weston.log" >&2; return 1; }
}

stop_weston() {
  [ -n "${WESTON_PID:-}" ] && kill "$WESTON_PID" 2>/dev/null && wait "$WESTON_PID" 2>/dev/null
  [ -n "${WESTON_RUNTIME:-}" ] && rm -rf "$WESTON_RUNTIME"
  return 0
}
