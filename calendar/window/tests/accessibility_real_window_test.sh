#!/usr/bin/env bash
# Starts the real ombrin with the accessibility bus on, in its own session bus,
# and reads its window as a screen reader would (accessibility_check.py):
#   x11      in its own X server: the first lines, the keyboard reaching the
#            calendar, and each date the keyboard chooses with its own lines
#   wayland  under a headless weston, which activates no window: the first lines
# Usage: accessibility_real_window_test.sh x11|wayland OMBRIN XVFB_SESSION_SCRIPT ATSPI_SESSION_SCRIPT
set -euo pipefail
source "$3"
source "$4"
own_session_bus "$0" "$@"
mode=$1 ombrin=$2

log=$(mktemp)
cleanup() {
  [ -n "${app_pid:-}" ] && kill "$app_pid" 2>/dev/null
  stop_atspi
  stop_xvfb
  stop_weston
  rm -f "$log"
}
trap cleanup EXIT

case $mode in
  x11)
    require_xclip
    start_xvfb
    export QT_QPA_PLATFORM=xcb
    check=keyboard
    ;;
  wayland)
    compgen -G '/usr/lib/*/qt6/plugins/platforms/libqwayland-generic.so' >/dev/null ||
      skip "Qt's Wayland platform is missing (Debian's qt6-wayland)"
    start_weston
    unset DISPLAY
    export QT_QPA_PLATFORM=wayland
    check=lines
    ;;
  *)
    echo "usage: $0 x11|wayland OMBRIN XVFB_SESSION_SCRIPT ATSPI_SESSION_SCRIPT" >&2
    exit 2
    ;;
esac
start_atspi
"$ombrin" >"$log" 2>&1 &
app_pid=$!
if [ "$mode" = x11 ]; then
  window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$app_pid" | head -n 1)
  # Until the window is mapped it cannot take the focus.
  wait_for xdotool windowfocus --sync "$window" 2>/dev/null || { echo "the window took no focus" >&2; exit 1; }
fi
/usr/bin/python3 "$(dirname "$0")/accessibility_check.py" "$check" "$app_pid" || { cat "$log" >&2; exit 1; }
echo "accessibility real window test ($mode) passed"
