#!/usr/bin/env bash
# Starts the real tavrel in its own X server once per case of a damaged or
# unwritable config.txt or DATA.TXT, types a new zone, closes the window as a
# window manager would, and checks what the user saw (the window, one error
# box) and the bytes left on the disk.
# Usage: bad_files_real_window_test.sh TAVREL SEND_WM_DELETE XVFB_SESSION_SCRIPT [CASE]
# CASE: one case alone (testing/case_rows.sh says which run without one).
set -uo pipefail
tavrel=$1 send_wm_delete=$2 only=${4:-}
source "$3"
source "$(dirname "$0")/../../../testing/case_rows.sh"

# One row a case: who runs the program (the tester, or nobody where permissions
# must count, since root ignores them), when the one error box is expected
# (none, start or close), and what DATA.TXT is after the run (file, folder or none).
cases=(
  # case                                               user    box    DATA.TXT
  "binary_bytes_read_as_no_settings                    self    none   file"
  "one_line_of_100_kb_read_as_no_settings              self    none   file"
  "value_beyond_2047_characters_is_cut                 self    none   file"
  "lf_only_lines_read_and_kept                         self    none   file"
  "byte_order_mark_read_and_kept                       self    none   file"
  "spaces_around_equals_read_and_kept                  self    none   file"
  "settings_that_are_a_folder_report_once_at_close     self    close  file"
  "settings_in_read_only_folder_and_home_report_at_close nobody close file"
  "read_only_settings_report_once_at_close             nobody  close  file"
  "results_that_are_a_folder_report_once_at_start      self    start  folder"
  "results_in_a_read_only_folder_report_once_at_start  nobody  start  none"
)

# Each case_ function prepares $bin/config.txt and whatever else it needs, sets
# place, the latitude, longitude and zone texts that start DATA.TXT's header,
# and writes $work/expected.config, the bytes of config.txt after the close, or
# sets settings=folder when config.txt is an empty folder before and after.
stored='[main]\r\nlong=55\r\nampl=37\r\nhour=-3\r\n'
stored_with_typed_zone='[main]\r\nlong=55\r\nampl=37\r\nhour=5\r\n'

# Bytes of every value, NUL and line ends among them; the same ones each run.
random_bytes() {
  local i octal escaped=
  RANDOM=$2
  for ((i = 0; i < $1; i++)); do
    printf -v octal '\\0%03o' $((RANDOM % 256))
    escaped+=$octal
  done
  printf %b "$escaped"
}

# A file without section main, after the close: the section is added at its end.
with_place_appended() {
  cat "$1"
  [ "$(tail -c 1 "$1" | od -An -tx1 | tr -d ' ')" = 0a ] || printf '\r\n'
  printf '[main]\r\nlong=0\r\nampl=0\r\nhour=5\r\n'
}

case_binary_bytes_read_as_no_settings() {
  random_bytes 16384 1 >"$bin/config.txt"
  place=(0 0 0)
  with_place_appended "$bin/config.txt" >"$work/expected.config"
}

case_one_line_of_100_kb_read_as_no_settings() {
  printf 'long=55;%.0s' {1..12500} >"$bin/config.txt"
  place=(0 0 0)
  with_place_appended "$bin/config.txt" >"$work/expected.config"
}

case_value_beyond_2047_characters_is_cut() {
  local kept
  kept=$(printf '7%.0s' {1..2040})ABCDEFG
  printf "[main]\r\nlong=%s$(printf 'X%.0s' {1..1000})\r\nampl=37\r\nhour=-3\r\n" "$kept" >"$bin/config.txt"
  place=("$kept" 37 -3)
  printf '[main]\r\nlong=%s\r\nampl=37\r\nhour=5\r\n' "$kept" >"$work/expected.config"
}

case_lf_only_lines_read_and_kept() {
  printf '[main]\nlong=55\nampl=37\nhour=-3\n' >"$bin/config.txt"
  place=(55 37 -3)
  printf '[main]\nlong=55\nampl=37\nhour=5\n' >"$work/expected.config"
}

case_byte_order_mark_read_and_kept() {
  printf %b "\xEF\xBB\xBF$stored" >"$bin/config.txt"
  place=(55 37 -3)
  printf %b "\xEF\xBB\xBF$stored_with_typed_zone" >"$work/expected.config"
}

case_spaces_around_equals_read_and_kept() {
  printf '[main]\r\nlong = 55\r\nampl = 37\r\nhour = -3\r\n' >"$bin/config.txt"
  place=(55 37 -3)
  printf '[main]\r\nlong = 55\r\nampl = 37\r\nhour = 5\r\n' >"$work/expected.config"
}

case_settings_that_are_a_folder_report_once_at_close() {
  mkdir "$bin/config.txt"
  settings=folder place=(0 0 0)
}

# A program folder the user cannot write sends the place to the user's own
# file, which cannot be written either; the file beside the program is not read.
case_settings_in_read_only_folder_and_home_report_at_close() {
  printf %b "$stored" | tee "$bin/config.txt" >"$work/expected.config"
  chmod 555 "$bin" "$home"
  place=(0 0 0)
}

case_read_only_settings_report_once_at_close() {
  printf %b "$stored" | tee "$bin/config.txt" >"$work/expected.config"
  chmod 444 "$bin/config.txt"
  place=(55 37 -3)
}

case_results_that_are_a_folder_report_once_at_start() {
  printf %b "$stored" >"$bin/config.txt"
  printf %b "$stored_with_typed_zone" >"$work/expected.config"
  mkdir "$run/DATA.TXT"
}

case_results_in_a_read_only_folder_report_once_at_start() {
  printf %b "$stored" >"$bin/config.txt"
  printf %b "$stored_with_typed_zone" >"$work/expected.config"
  chmod 555 "$run"
}

# Permissions mean nothing to root, so those cases need to become nobody.
header_of() {
  printf 'Широта: %s Долгота: %s Зона: %s Дата: ' "$1" "$2" "$3" | iconv -f UTF-8 -t CP1251
}

visible() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null; }
# The error boxes carry the application's name; its hidden leader window does too.
boxes() { visible tavrel | wc -l; }
alive() { kill -0 "$app_pid" 2>/dev/null; }
# Usage: box_count OPERATOR NUMBER, as test compares them.
box_count() { [ "$(boxes)" "$1" "$2" ]; }
window_shown() { [ -n "$(visible Sun)" ]; }
window_or_end() { window_shown || ! alive; }
window_box_or_end() { window_shown || box_count -gt 0 || ! alive; }
box_or_end() { box_count -gt 0 || ! alive; }
fail() {
  echo "FAIL $name: $1" >&2
  cat "$work/log" >&2
  exit 1
}

dismiss_the_one_box() {
  wait_for box_count -ge 1 || fail "no error box"
  [ "$(boxes)" -eq 1 ] || fail "$(boxes) error boxes at once"
  local id
  id=$(visible tavrel)
  xdotool windowfocus --sync "$id" key Return
  wait_for box_count -eq 0 || fail "the error box stayed"
}

start_program() {
  local runtime="$work/runtime"
  mkdir -m 700 "$runtime"
  local as=()
  if [ "$user" = nobody ]; then
    chown nobody "$runtime"
    as=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
  fi
  # The user's own settings go to an empty home of the case, the system's are none.
  (cd "$run" && exec env -u XDG_CONFIG_HOME HOME="$home" XDG_CONFIG_DIRS="$work/xdg" XDG_RUNTIME_DIR="$runtime" \
    "${as[@]}" "$bin/tavrel") >"$work/log" 2>&1 &
  app_pid=$!
}

check_results() {
  case "$results" in
    file)
      starts_with "$run/DATA.TXT" "$(header_of "${place[@]}")" ||
        fail "DATA.TXT starts with $(head -c 120 "$run/DATA.TXT" | od -c | head -n 8)"
      ;;
    folder) [ -d "$run/DATA.TXT" ] && [ -z "$(ls -A "$run/DATA.TXT")" ] || fail "DATA.TXT is no longer an empty folder" ;;
    none) [ -z "$(ls -A "$run")" ] || fail "the read-only folder holds $(ls -A "$run")" ;;
  esac
}

check_settings() {
  [ "$(ls -A "$bin" | tr '\n' ' ')" = "config.txt tavrel " ] || fail "beside the program: $(ls -A "$bin")"
  if [ "$settings" = folder ]; then
    [ -d "$bin/config.txt" ] && [ -z "$(ls -A "$bin/config.txt")" ] || fail "config.txt is no longer an empty folder"
  elif ! cmp -s "$bin/config.txt" "$work/expected.config"; then
    fail "config.txt holds $(od -c "$bin/config.txt" | head -n 20)"
  fi
}

run_case() {
  read -r name user box results <<<"$1"
  place=() settings=file app_pid=''
  work=$(mktemp -d)
  trap '[ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null; rm -rf "$work"' EXIT
  # nobody must reach the program and its folders.
  chmod 755 "$work"
  bin=$work/bin run=$work/run home=$work/home
  mkdir "$bin" "$run" "$home" "$work/xdg"
  cp "$tavrel" "$bin/tavrel"
  : >"$work/log"
  "case_$name"
  [ "$user" = self ] || chown -R "$user" "$bin" "$run" "$home"
  start_program

  wait_for window_box_or_end || fail "no window"
  if [ "$box" = start ]; then
    dismiss_the_one_box
    wait_for window_or_end || fail "no window after the box"
  fi
  alive || fail "the program ended at start"
  [ "$(boxes)" -eq 0 ] || fail "an error box at start"
  check_results

  # The zone field has the focus with its text selected: typing replaces it.
  local window
  window=$(visible Sun)
  xdotool windowfocus --sync "$window" type "5"
  "$send_wm_delete" "$window"
  wait_for box_or_end || fail "the window did not close"
  if [ "$box" = close ]; then
    dismiss_the_one_box
    wait_for box_or_end || fail "the program did not end"
  fi
  [ "$(boxes)" -eq 0 ] || fail "an error box at close"
  wait_for ended "$app_pid" || fail "the program did not end"
  local status=0
  wait "$app_pid" || status=$?
  app_pid=
  [ "$status" -eq 0 ] || fail "tavrel ended with status $status"
  check_settings
  check_results
  echo "ok $name"
}

select_cases "$only" "${cases[@]}"

# No reset between cases: a server that resets when its last client leaves
# refuses the next one for a moment.
start_xvfb -ac -noreset || exit 1
trap stop_xvfb EXIT
failed=0
for row in "${selected[@]}"; do
  (run_case "$row") || failed=$((failed + 1))
done
[ "$failed" -eq 0 ] || { echo "$failed of ${#selected[@]} cases failed" >&2; exit 1; }
echo "bad files real window test passed"
