#!/usr/bin/env bash
# Runs tavrel from a folder its user cannot write, as an installed program runs,
# by a user who is not root, with an empty home, no locale and a system-wide
# default place: types a zone and closes (no error box, the program ends),
# starts again and finds the zone back, kept in the user's own config.txt.
# Usage: per_user_settings_real_window_test.sh TAVREL SEND_WM_DELETE XVFB_SESSION_SCRIPT [installed]
# With "installed", TAVREL is run where it is; otherwise a copy in a read-only folder.
set -uo pipefail
tavrel=$1 send_wm_delete=$2 installed=${4:-}
source "$3"

work=$(mktemp -d)
# The user who runs the program must reach it and its folders.
chmod 755 "$work"
app_pid=''
trap '[ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null; stop_xvfb; rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $1" >&2
  cat "$work/log" >&2
  exit 1
}

as=()
if [ "$(id -u)" -eq 0 ]; then
  # Permissions mean nothing to root.
  if ! setpriv --reuid=nobody --regid=nogroup --clear-groups true 2>/dev/null; then
    echo "skipped: root cannot become nobody here, for whom permissions count"
    exit 77
  fi
  as=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
fi

home=$work/home run=$work/run defaults=$work/xdg
mkdir "$home" "$run" "$work/runtime" "$defaults" "$defaults/tavrel"
chmod 700 "$work/runtime"
printf '[main]\r\nlong=55\r\nampl=37\r\nhour=-3\r\n' >"$defaults/tavrel/config.txt"
if [ "$installed" != installed ]; then
  mkdir "$work/bin"
  cp "$tavrel" "$work/bin/tavrel"
  tavrel=$work/bin/tavrel
  chmod 555 "$work/bin"
fi
[ ${#as[@]} -eq 0 ] || chown nobody "$home" "$run" "$work/runtime"
: >"$work/log"

header_of() {
  printf 'Широта: %s Долгота: %s Зона: %s Дата: ' "$1" "$2" "$3" | iconv -f UTF-8 -t CP1251
}
visible() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null; }
box_or_end() { [ -n "$(visible tavrel)" ] || ended "$app_pid"; }
window_box_or_end() { [ -n "$(visible Sun)" ] || box_or_end; }

# One run: the place it must show at start, then the zone typed before the close.
run_once() {
  rm -f "$run/DATA.TXT"
  local locale_variables
  locale_variables=$(env | sed -n 's/^\(LC_[A-Z_]*\|LANG\|LANGUAGE\)=.*/-u \1/p')
  # shellcheck disable=SC2086 # one word per option
  (cd "$run" && exec env $locale_variables -u XDG_CONFIG_HOME HOME="$home" XDG_CONFIG_DIRS="$defaults" \
    XDG_RUNTIME_DIR="$work/runtime" "${as[@]}" "$tavrel") >>"$work/log" 2>&1 &
  app_pid=$!
  wait_for window_box_or_end || fail "no window"
  [ -z "$(visible tavrel)" ] || fail "an error box at start"
  wait_for test -s "$run/DATA.TXT" || fail "no DATA.TXT"
  starts_with "$run/DATA.TXT" "$(header_of "$@")" || fail "DATA.TXT starts with $(head -c 60 "$run/DATA.TXT" | od -c)"

  local window
  window=$(visible Sun)
  xdotool windowfocus --sync "$window" type 5
  "$send_wm_delete" "$window"
  wait_for box_or_end || fail "the window did not close"
  [ -z "$(visible tavrel)" ] || fail "an error box at close"
  local status=0
  wait "$app_pid" || status=$?
  app_pid=''
  [ "$status" -eq 0 ] || fail "tavrel ended with status $status"
}

start_xvfb -ac -noreset || exit 1
run_once 55 37 -3
own=$home/.config/tavrel/config.txt
expected=$(printf '[main]\r\nlong=55\r\nampl=37\r\nhour=5\r\n' | od -An -tx1)
[ "$(od -An -tx1 "$own" 2>/dev/null)" = "$expected" ] || fail "the user's config.txt holds $(od -c "$own" 2>&1)"
[ "$(stat -c %a "$home/.config/tavrel")" = 700 ] || fail "the user's settings folder is open to others"
[ "$(od -An -tx1 "$defaults/tavrel/config.txt")" = "$(printf '[main]\r\nlong=55\r\nampl=37\r\nhour=-3\r\n' | od -An -tx1)" ] ||
  fail "the system default changed"
[ "$installed" = installed ] || [ "$(ls -A "$work/bin")" = tavrel ] || fail "beside the program: $(ls -A "$work/bin")"
run_once 55 37 5
echo "per-user settings real window test passed"
