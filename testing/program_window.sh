# Sourced beside xvfb_session.sh by the scripts that drive a real window: the
# program copied into a folder of its own (bin/, a settings file beside it if
# given, run/ to start it from), started and stopped; the folder, the program
# and the X server go when the script ends.

# program_folder PROGRAM [CONFIG_TXT]: sets work and program_copy.
program_folder() {
  work=$(mktemp -d)
  trap program_folder_cleanup EXIT
  mkdir "$work/bin" "$work/run"
  cp "$1" "$work/bin/"
  program_copy=$work/bin/$(basename "$1")
  if [ -n "${2:-}" ]; then cp "$2" "$work/bin/config.txt"; fi
}

program_folder_cleanup() {
  stop_window
  stop_xvfb
  rm -rf "$work"
}

# fail MESSAGE: says it, with the program's output, and ends the script with status 1.
fail() {
  echo "$1" >&2
  [ -f "$work/log" ] && cat "$work/log" >&2
  exit 1
}

# start_window [NAME=VALUE...]: starts the program from run/ with the variables
# on the xcb platform, and waits until its window is shown and has the keyboard
# (no window manager gives it); sets app_pid and window.
start_window() {
  (cd "$work/run" && env QT_QPA_PLATFORM=xcb "$@" "$program_copy") >"$work/log" 2>&1 &
  app_pid=$!
  window=$(timeout 20 xdotool search --sync --onlyvisible --pid "$app_pid" | head -n 1) || true
  [ -n "$window" ] || fail "no window of $(basename "$program_copy")"
  # Until the window is mapped it cannot take the focus.
  wait_for xdotool windowfocus --sync "$window" 2>/dev/null || fail "the window took no focus"
}

# Ends the program started last, and waits for it, so that its files are closed.
stop_window() {
  if [ -n "${app_pid:-}" ]; then
    kill "$app_pid" 2>/dev/null
    wait "$app_pid" 2>/dev/null || true
  fi
  app_pid=
}
