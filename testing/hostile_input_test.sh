#!/usr/bin/env bash
# Runs the two command-line programs as a hostile or unlucky user would: a full
# disk, FIFOs where files are expected, numbers beyond a double, a zone table's
# place off the globe, planted links (last in the path or in its middle), other
# users' files, control characters in arguments, bytes that are no UTF-8 in
# names and folders, lists that cannot be read or are huge, damaged zone files,
# long file names, the C library's forms of TZ, and the memory --output takes.
# Each case checks the exit status, the one line on standard error and the
# files left. A program that hangs is stopped by `timeout` and fails its case.
# Usage: hostile_input_test.sh TAVREL_CLI OMBRIN_CLI [CASE]
# CASE: one case alone (testing/case_rows.sh says which run without one).
set -uo pipefail
tavrel=$1 ombrin=$2 only=${3:-}
source "$(dirname "$0")/case_rows.sh"

# One row a case: who runs it (the tester; nobody where permissions must
# count, since root ignores them; root where the case plants another user's
# links, with root as their victim).
cases=(
  # case                                          user
  "stdout_on_a_full_disk_is_an_error              self"
  "ombrin_stdout_on_a_full_disk_is_an_error       self"
  "wait_print_on_a_full_disk_is_an_error          self"
  "zone_table_that_is_a_fifo_is_refused           self"
  "zone_table_place_off_the_globe_is_none         self"
  "zone_file_that_is_a_fifo_is_refused            self"
  "latitude_beyond_a_double_is_refused            self"
  "wait_latitude_beyond_a_double_is_refused       self"
  "control_characters_of_an_argument_escaped      self"
  "tz_as_a_path_in_the_database                   self"
  "tz_as_etc_localtime                            self"
  "tz_refused_says_why                            self"
  "ombrin_bad_date_says_what_is_wrong             self"
  "output_through_a_dangling_link_creates_target  self"
  "output_through_a_link_to_a_file                self"
  "output_keeps_the_owner_and_mode                self"
  "output_to_dev_stdout_and_dash_written_directly self"
  "output_to_a_fifo_without_reader_does_not_hang  self"
  "output_on_a_full_disk_names_the_reason         self"
  "output_streams_without_holding_the_text        self"
  "output_planted_link_in_sticky_folder_refused   nobody"
  "output_of_another_users_file_refused           nobody"
  "output_in_a_read_only_folder_names_the_reason  nobody"
  "json_of_names_and_folders_no_utf8_is_valid     self"
  "csv_quotes_a_list_folder_of_comma_and_quote    self"
  "text_of_names_and_folders_no_utf8_is_utf8      self"
  "output_link_in_the_middle_of_the_path_refused  root"
  "config_home_link_in_the_middle_refused         root"
  "unreadable_places_list_is_an_error             self"
  "places_list_without_permission_is_an_error     nobody"
  "places_list_byte_order_mark_skipped            self"
  "places_list_bad_line_noted_good_lines_serve    self"
  "places_list_long_line_and_duplicate_noted      self"
  "places_list_large_costs_one_reading            self"
  "relative_home_is_ignored                       self"
  "output_takes_the_longest_name_the_folder_does  self"
  "short_help_and_the_shape_of_a_usage_error      self"
  "damaged_zone_file_says_so_and_names_it         self"
)

# The program with a time limit, as the user in $as; its stdout in $work/out,
# its stderr in $work/err, its status in $status.
run() {
  timeout 20 "${as[@]}" "$@" >"$work/out" 2>"$work/err"
  status=$?
}

fail() {
  echo "    $*"
  echo "    status $status, stderr: $(head -c 400 "$work/err")"
  return 1
}

# Exit status $1 with the fault on one line of stderr that holds each of the
# other texts; bad usage (2) then says where the usage is, as coreutils do.
expect_error() {
  local wanted=$1 text lines=1
  shift
  [ "$status" -eq "$wanted" ] || fail "exit status $status, not $wanted" || return 1
  if [ "$wanted" -eq 2 ]; then
    lines=2
    tail -n 1 "$work/err" | grep -qxE "Try '(tavrel|ombrin)-cli --help'\." ||
      fail "the last line does not point to --help" || return 1
  fi
  [ "$(wc -l <"$work/err")" -eq "$lines" ] || fail "not $lines line(s) on stderr" || return 1
  for text in "$@"; do
    head -n 1 "$work/err" | grep -qF -- "$text" || fail "stderr lacks: $text" || return 1
  done
}

# A copy of the zone database with what the case puts in it.
zone_folder() {
  mkdir -p "$work/zoneinfo/Europe"
  cp /usr/share/zoneinfo/Europe/Moscow "$work/zoneinfo/Europe/Moscow"
  cp /usr/share/zoneinfo/zone.tab "$work/zoneinfo/zone.tab"
}

case_stdout_on_a_full_disk_is_an_error() {
  timeout 20 "$tavrel" --tz Europe/Moscow --date 2026-01-01 --days 366 --format ics >/dev/full 2>"$work/err"
  status=$?
  expect_error 1 "tavrel-cli: write error: No space left on device"
}

case_ombrin_stdout_on_a_full_disk_is_an_error() {
  timeout 20 "$ombrin" 11.09.2003 69 0 N 32 0 E >/dev/full 2>"$work/err"
  status=$?
  expect_error 1 "ombrin-cli: write error: No space left on device"
}

case_wait_print_on_a_full_disk_is_an_error() {
  timeout 20 "$tavrel" wait set --tz Europe/Moscow --now 2026-12-22T12:00+03:00 --print >/dev/full 2>"$work/err"
  status=$?
  expect_error 1 "No space left on device"
}

case_zone_table_that_is_a_fifo_is_refused() {
  zone_folder
  mkfifo "$work/zoneinfo/zone1970.tab"
  TZDIR=$work/zoneinfo run "$tavrel" --tz Europe/Moscow --date 2026-01-01
  expect_error 2 "zone1970.tab" "FIFO"
}

case_zone_file_that_is_a_fifo_is_refused() {
  zone_folder
  cp /usr/share/zoneinfo/zone1970.tab "$work/zoneinfo/zone1970.tab"
  rm "$work/zoneinfo/Europe/Moscow"
  mkfifo "$work/zoneinfo/Europe/Moscow"
  TZDIR=$work/zoneinfo run "$tavrel" --tz Europe/Moscow --date 2026-01-01
  expect_error 2 "Europe/Moscow" "FIFO" || return 1
  # TZ set for the program alone: this shell's own C library would wait on the FIFO too.
  run env TZDIR="$work/zoneinfo" TZ=Europe/Moscow "$tavrel" --lat 0 --lon 0 --date 2026-01-01
  expect_error 2 "Europe/Moscow" "FIFO"
}

case_zone_table_place_off_the_globe_is_none() {
  zone_folder
  printf 'RU\t+9999+99999\tEurope/Moscow\n' >"$work/zoneinfo/zone1970.tab"
  printf 'RU\t+5545+03735\tEurope/Moscow\n' >"$work/zoneinfo/zone.tab"
  # The line off the globe is no place; zone.tab's is the one used.
  TZDIR=$work/zoneinfo run "$tavrel" --tz Europe/Moscow --date 2026-01-01 --format csv
  [ "$status" -eq 0 ] || fail "the place of zone.tab was not used" || return 1
  grep -q ',zone.tab$' "$work/out" || fail "not the place of zone.tab: $(tail -1 "$work/out")" || return 1
  printf 'RU\t+9999+99999\tEurope/Moscow\n' >"$work/zoneinfo/zone.tab"
  TZDIR=$work/zoneinfo run "$tavrel" --tz Europe/Moscow --date 2026-01-01
  expect_error 2 "has no place"
}

nines=$(printf '9%.0s' {1..310})

case_latitude_beyond_a_double_is_refused() {
  run "$tavrel" --lat "$nines" --lon 0 --utc-offset +00:00 --date 2026-01-01
  expect_error 2 "--lat takes degrees from -90 to 90"
}

case_wait_latitude_beyond_a_double_is_refused() {
  run "$tavrel" wait set --lat "0.5" --lon "$nines.5E" --utc-offset +00:00 --now 2026-12-22T12:00Z --print
  expect_error 2 "--lon takes degrees from -180 to 180"
}

case_control_characters_of_an_argument_escaped() {
  run "$tavrel" --lat $'1\e[2J\n2' --lon 0 --utc-offset +00:00
  expect_error 2 '"1\x1b[2J\n2"' || return 1
  ! grep -q $'\e' "$work/err" || fail "an escape byte reached stderr"
  run "$ombrin" $'\e]0;title\a' 69 0 N 32 0 E
  expect_error 2 '"\x1b]0;title\x07"'
}

case_tz_as_a_path_in_the_database() {
  TZ=:/usr/share/zoneinfo/Europe/Moscow run "$tavrel" --lat 55.75 --lon 37.62 --date 2026-06-21 --format csv
  [ "$status" -eq 0 ] || fail "refused" || return 1
  grep -q ',Europe/Moscow,' "$work/out" || fail "not the zone Europe/Moscow"
}

case_tz_as_etc_localtime() {
  [ -e /etc/localtime ] || { echo "    (no /etc/localtime here)"; return 0; }
  TZ=:/etc/localtime run "$tavrel" --lat 55.75 --lon 37.62 --date 2026-06-21
  [ "$status" -eq 0 ] || fail "refused"
}

case_tz_refused_says_why() {
  TZ=Nowhere/Atlantis run "$tavrel" --lat 0 --lon 0 --date 2026-06-21
  expect_error 2 'TZ="Nowhere/Atlantis" is no zone of the time zone database' || return 1
  TZ='<+03>-3' run "$tavrel" --lat 0 --lon 0 --date 2026-06-21
  expect_error 2 "is a rule of its own" || return 1
  TZ=:$work/no-such-file run "$tavrel" --lat 0 --lon 0 --date 2026-06-21
  expect_error 2 "No such file or directory"
}

case_ombrin_bad_date_says_what_is_wrong() {
  run "$ombrin" 31.02.2003 69 0 N 32 0 E
  expect_error 2 'ombrin-cli: DATE takes a real date' '"31.02.2003"'
}

place=(--lat 55.7558 --lon 37.6173 --tz Europe/Moscow --date 2026-01-01 --format csv)

case_output_through_a_dangling_link_creates_target() {
  ln -s target.csv "$work/out.csv"
  run "$tavrel" "${place[@]}" --output "$work/out.csv"
  [ "$status" -eq 0 ] || fail "refused" || return 1
  [ -L "$work/out.csv" ] || fail "the link was replaced" || return 1
  [ -f "$work/target.csv" ] && grep -q '^date,' "$work/target.csv" || fail "the target was not made"
}

case_output_through_a_link_to_a_file() {
  echo old >"$work/target.csv"
  ln -s target.csv "$work/out.csv"
  run "$tavrel" "${place[@]}" --output "$work/out.csv"
  [ "$status" -eq 0 ] || fail "refused" || return 1
  [ -L "$work/out.csv" ] || fail "the link was replaced" || return 1
  grep -q '^date,' "$work/target.csv" || fail "the target was not written"
}

case_output_keeps_the_owner_and_mode() {
  [ "$(id -u)" -eq 0 ] || { echo "    (only root can give a file to another user)"; return 0; }
  echo old >"$work/out.csv"
  chown nobody:nogroup "$work/out.csv"
  chmod 0640 "$work/out.csv"
  run "$tavrel" "${place[@]}" --output "$work/out.csv"
  [ "$status" -eq 0 ] || fail "refused" || return 1
  [ "$(stat -c '%U:%G %a' "$work/out.csv")" = "nobody:nogroup 640" ] ||
    fail "now $(stat -c '%U:%G %a' "$work/out.csv")"
}

case_output_to_dev_stdout_and_dash_written_directly() {
  timeout 20 "$tavrel" "${place[@]}" >"$work/expected"
  local target
  for target in /dev/stdout -; do
    timeout 20 "$tavrel" "${place[@]}" --output "$target" 2>"$work/err" | cat >"$work/out"
    status=${PIPESTATUS[0]}
    [ "$status" -eq 0 ] || fail "--output $target refused" || return 1
    cmp -s "$work/out" "$work/expected" || fail "--output $target printed other bytes" || return 1
  done
  # Standard output that is a file the shell appends to: written on, not replaced behind its back.
  echo earlier >"$work/appended"
  timeout 20 "$tavrel" "${place[@]}" --output /dev/stdout >>"$work/appended" 2>"$work/err"
  status=$?
  { echo earlier; cat "$work/expected"; } | cmp -s - "$work/appended" || fail "/dev/stdout did not append"
}

case_output_to_a_fifo_without_reader_does_not_hang() {
  mkfifo "$work/fifo"
  run "$tavrel" "${place[@]}" --output "$work/fifo"
  expect_error 1 "fifo" "No such device or address"
}

case_output_on_a_full_disk_names_the_reason() {
  run "$tavrel" "${place[@]}" --output /dev/full
  expect_error 1 'cannot write "/dev/full": No space left on device'
}

# The largest resident size of a run, in kB.
largest_resident_kb() {
  python3 -c 'import resource, subprocess, sys
subprocess.run(sys.argv[1:], stdout=subprocess.DEVNULL, check=True)
print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)' "$@"
}

case_output_streams_without_holding_the_text() {
  local days=(--tz Europe/Moscow --date 2026-01-01 --days 100000 --format json)
  local printed written
  printed=$(largest_resident_kb "$tavrel" "${days[@]}") || fail "the run to stdout failed" || return 1
  written=$(largest_resident_kb "$tavrel" "${days[@]}" --output "$work/days.json") ||
    fail "the run to a file failed" || return 1
  # The text itself is some 37 MB; holding it would show many times the margin.
  [ "$written" -le $((printed + 8192)) ] || fail "--output took $written kB against $printed kB to stdout"
}

case_output_planted_link_in_sticky_folder_refused() {
  mkdir -m 1777 "$work/shared"
  echo precious >"$work/precious.txt"
  chown nobody "$work/precious.txt"
  ln -s ../precious.txt "$work/shared/out.csv"
  # Another user's link: neither the runner's nor the folder owner's.
  chown -h daemon "$work/shared/out.csv"
  run "$tavrel" "${place[@]}" --output "$work/shared/out.csv"
  expect_error 1 "Permission denied" "sticky" || return 1
  [ "$(cat "$work/precious.txt")" = precious ] || fail "the link was written through" || return 1
  [ -L "$work/shared/out.csv" ] || fail "the link is gone"
}

case_output_of_another_users_file_refused() {
  mkdir -m 0777 "$work/open"
  echo kept >"$work/open/out.csv"
  chmod 0666 "$work/open/out.csv"
  run "$tavrel" "${place[@]}" --output "$work/open/out.csv"
  expect_error 1 "its owner cannot be kept" || return 1
  [ "$(cat "$work/open/out.csv")" = kept ] || fail "the file changed" || return 1
  [ "$(stat -c %U "$work/open/out.csv")" = root ] || fail "the file changed owner"
}

case_output_in_a_read_only_folder_names_the_reason() {
  mkdir -m 0755 "$work/closed"
  run "$tavrel" "${place[@]}" --output "$work/closed/out.csv"
  expect_error 1 "Permission denied" || return 1
  [ -z "$(ls -A "$work/closed")" ] || fail "something was left in the folder"
}

# Whether the file is valid JSON; a byte that is no UTF-8 makes it invalid.
valid_json() { python3 -c 'import json, sys; json.loads(open(sys.argv[1], "rb").read().decode("utf-8"))' "$1"; }

# The places list of a folder named by bytes that are no UTF-8, with a name of Latin-1 bytes.
latin1_list() {
  config=$work/$'x\xe9dg'
  mkdir -p "$config/tavrel"
  printf 'H\xffut, 46:33N, 7:58E, Europe/Zurich\n' >"$config/tavrel/places.txt"
}

case_json_of_names_and_folders_no_utf8_is_valid() {
  latin1_list
  XDG_CONFIG_HOME=$config run "$tavrel" now --place $'H\xffut' --at 2026-06-21T12:00Z --format json
  [ "$status" -eq 0 ] || fail "now refused" || return 1
  valid_json "$work/out" || fail "now's json is not JSON: $(head -c 300 "$work/out")" || return 1
  grep -qF $'H\xef\xbf\xbdut' "$work/out" || fail "the name's byte is not U+FFFD" || return 1
  XDG_CONFIG_HOME=$config run "$tavrel" --place $'H\xffut' --date 2026-06-21 --days 3 --format json \
    --output "$work/j.json"
  [ "$status" -eq 0 ] || fail "the days refused" || return 1
  valid_json "$work/j.json" || fail "the days' json is not JSON: $(head -c 300 "$work/j.json")" || return 1
  python3 -c 'import json, sys
days = json.load(open(sys.argv[1], encoding="utf-8"))
assert all("x\ufffddg" in day["place"] for day in days), days[0]["place"]' "$work/j.json" ||
    fail "the list's path is not written with U+FFFD"
}

case_text_of_names_and_folders_no_utf8_is_utf8() {
  latin1_list
  local utf8='import sys; open(sys.argv[1], "rb").read().decode("utf-8")'
  XDG_CONFIG_HOME=$config run "$tavrel" now --place $'H\xffut' --at 2026-06-21T12:00Z
  [ "$status" -eq 0 ] || fail "now refused" || return 1
  python3 -c "$utf8" "$work/out" || fail "now's text is not UTF-8: $(head -c 300 "$work/out")" || return 1
  grep -qF $'H\xef\xbf\xbdut: ' "$work/out" || fail "the name's byte is not U+FFFD" || return 1
  XDG_CONFIG_HOME=$config run "$tavrel" --place $'H\xffut' --date 2026-06-21 --days 2
  [ "$status" -eq 0 ] || fail "the days refused" || return 1
  python3 -c "$utf8" "$work/out" || fail "the days' text is not UTF-8: $(head -c 300 "$work/out")" || return 1
  grep -qF "x"$'\xef\xbf\xbd'"dg/tavrel/places.txt" "$work/out" || fail "the list's path is not written with U+FFFD"
}

# Every row of the csv has the header's number of fields, read as RFC 4180 reads them, and ends in
# the place's source $2.
csv_rows_whole() {
  python3 -c 'import csv, sys
rows = list(csv.reader(open(sys.argv[1], encoding="utf-8", newline="")))
assert len(rows) > 1 and all(len(row) == len(rows[0]) for row in rows), rows[:3]
assert all(row[-1] == sys.argv[2] for row in rows[1:]), (rows[1][-1], sys.argv[2])' "$1" "$2"
}

case_csv_quotes_a_list_folder_of_comma_and_quote() {
  local folder=$work/'my,"places'
  mkdir -p "$folder/tavrel"
  echo 'Hut, 46.55, 7.97, Europe/Zurich' >"$folder/tavrel/places.txt"
  XDG_CONFIG_HOME=$folder run "$tavrel" --place Hut --date 2026-06-21 --days 2 --format csv
  [ "$status" -eq 0 ] || fail "refused" || return 1
  csv_rows_whole "$work/out" "$folder/tavrel/places.txt" || fail "the rows split: $(head -3 "$work/out")" ||
    return 1
  latin1_list
  XDG_CONFIG_HOME=$config run "$tavrel" --place $'H\xffut' --date 2026-06-21 --format csv
  [ "$status" -eq 0 ] || fail "refused the Latin-1 list" || return 1
  csv_rows_whole "$work/out" "$work/x"$'\xef\xbf\xbd'"dg/tavrel/places.txt" || fail "not UTF-8 with U+FFFD"
}

# A sticky folder anybody may write, and in it nobody's link to a folder of theirs.
plant_folder_link() {
  mkdir -m 1777 "$work/S"
  mkdir "$work/theirs"
  ln -s ../theirs "$work/S/tavrel"
  chown -h nobody "$work/S/tavrel"
  chown nobody "$work/theirs"
}

case_output_link_in_the_middle_of_the_path_refused() {
  plant_folder_link
  echo precious >"$work/precious.txt"
  ln -s ../precious.txt "$work/theirs/out.txt"
  chown -h nobody "$work/theirs/out.txt"
  run "$tavrel" "${place[@]}" --output "$work/S/tavrel/out.txt"
  expect_error 1 "Permission denied" "S/tavrel\" is another user's link in a sticky" || return 1
  [ "$(cat "$work/precious.txt")" = precious ] || fail "the file behind the links was replaced"
}

case_config_home_link_in_the_middle_refused() {
  plant_folder_link
  echo 'Paris, 10N, 10E, Africa/Lagos' >"$work/theirs/places.txt"
  XDG_CONFIG_HOME=$work/S run "$tavrel" now --place Paris --at 2026-06-21T12:00Z
  expect_error 2 "places.txt" "S/tavrel\" is another user's link in a sticky"
}

case_unreadable_places_list_is_an_error() {
  mkdir -p "$work/config/tavrel"
  local list=$work/config/tavrel/places.txt kind
  for kind in fifo device folder; do
    rm -rf "$list"
    case $kind in
      fifo) mkfifo "$list" ;;
      device) ln -s /dev/zero "$list" ;;
      folder) mkdir "$list" ;;
    esac
    XDG_CONFIG_HOME=$work/config run "$tavrel" now --place Paris --at 2026-06-21T12:00Z
    expect_error 2 "cannot read \"$list\"" || { echo "    (as a $kind)"; return 1; }
  done
}

case_places_list_without_permission_is_an_error() {
  mkdir -p "$work/config/tavrel"
  echo 'Paris, 33.66N, 95.55W, America/Chicago' >"$work/config/tavrel/places.txt"
  chmod -R a+rX "$work/config"
  chmod 000 "$work/config/tavrel/places.txt"
  XDG_CONFIG_HOME=$work/config run "$tavrel" now --place Paris --at 2026-06-21T12:00Z
  expect_error 2 "places.txt\": Permission denied"
}

case_places_list_byte_order_mark_skipped() {
  mkdir -p "$work/config/tavrel"
  printf '\xef\xbb\xbfParis, 33.66N, 95.55W, America/Chicago\n' >"$work/config/tavrel/places.txt"
  XDG_CONFIG_HOME=$work/config run "$tavrel" now --place Paris --at 2026-06-21T12:00Z --format json
  [ "$status" -eq 0 ] || fail "refused" || return 1
  grep -q '"zone":"America/Chicago"' "$work/out" || fail "not the list's first line: $(cat "$work/out")"
}

case_places_list_bad_line_noted_good_lines_serve() {
  mkdir -p "$work/config/tavrel"
  printf 'Cabin, 95, 25, UTC\nLondon, 51.5N, 0.13W, Europe/London\n' >"$work/config/tavrel/places.txt"
  XDG_CONFIG_HOME=$work/config run "$tavrel" now --place London --at 2026-06-21T12:00Z
  [ "$status" -eq 0 ] || fail "a good line did not serve" || return 1
  grep -qF 'places.txt:1: the place "Cabin, 95, 25, UTC" latitude' "$work/err" ||
    fail "the bad line is not named" || return 1
  XDG_CONFIG_HOME=$work/config run "$tavrel" now --place Cabin --at 2026-06-21T12:00Z
  expect_error 2 'places.txt:1: the place "Cabin, 95, 25, UTC" latitude "95"'
}

case_places_list_long_line_and_duplicate_noted() {
  mkdir -p "$work/config/tavrel"
  {
    printf 'Long, 1, 2, %s\n' "$(head -c 60000 /dev/zero | tr '\0' x)"
    echo 'Hut, 46.55, 7.97, Europe/Zurich'
    echo 'Hut, 10, 10, UTC'
  } >"$work/config/tavrel/places.txt"
  XDG_CONFIG_HOME=$work/config run "$tavrel" now --place Hut --at 2026-06-21T12:00Z --format json
  [ "$status" -eq 0 ] || fail "refused" || return 1
  grep -q '"zone":"Europe/Zurich"' "$work/out" || fail "the first line of the name did not win" || return 1
  grep -qF "places.txt:1: the line is longer than 4096 bytes" "$work/err" ||
    fail "the long line is not named" || return 1
  grep -qF 'places.txt:3: the place "Hut" is listed before, at line 2' "$work/err" ||
    fail "the duplicate is not named" || return 1
  [ "$(wc -c <"$work/err")" -lt 1000 ] || fail "the notes quote too much: $(wc -c <"$work/err") bytes"
}

case_places_list_large_costs_one_reading() {
  mkdir -p "$work/config/tavrel"
  python3 -c 'import sys
with open(sys.argv[1], "w") as f:
    for k in range(0, 2000000, 1000):
        f.write("".join("Place %d, %d.5, %d.25, Europe/Zurich\n" % (n, n % 90, n % 180) for n in range(k, k + 1000)))
    f.write("Hut, 46.55, 7.97, Europe/Zurich\n")' "$work/config/tavrel/places.txt"
  local small large
  small=$(largest_resident_kb "$tavrel" now --lat 1 --lon 2 --utc-offset +00:00) ||
    fail "a run without the list failed" || return 1
  large=$(XDG_CONFIG_HOME=$work/config largest_resident_kb "$tavrel" now --place Hut --utc-offset +00:00) ||
    fail "the run on the list failed" || return 1
  # The list is some 80 MB: holding it, or a zone for each line, would show many times the margin.
  [ "$large" -le $((small + 8192)) ] || fail "the list took $large kB against $small kB without it"
}

case_relative_home_is_ignored() {
  mkdir -p "$work/home/.config/tavrel"
  echo 'Paris, 33.66N, 95.55W, America/Chicago' >"$work/home/.config/tavrel/places.txt"
  (cd "$work" && HOME=home timeout 20 env -u XDG_CONFIG_HOME "$tavrel" now --place Paris --at 2026-06-21T12:00Z \
    --format json >"$work/out" 2>"$work/err")
  status=$?
  [ "$status" -eq 0 ] || fail "refused" || return 1
  grep -q '"zone":"Europe/Paris"' "$work/out" || fail "the list of a relative HOME was read: $(cat "$work/out")"
}

case_output_takes_the_longest_name_the_folder_does() {
  local length name
  for length in 243 250 255; do
    name=$(head -c "$length" /dev/zero | tr '\0' n)
    run "$tavrel" "${place[@]}" --output "$work/$name"
    [ "$status" -eq 0 ] || fail "a name of $length bytes refused" || return 1
    grep -q '^date,' "$work/$name" || fail "a name of $length bytes not written" || return 1
  done
  [ "$(ls -A "$work" | grep -c '\.tmp$')" -eq 0 ] || fail "a temporary was left"
}

case_short_help_and_the_shape_of_a_usage_error() {
  local program
  for program in "$tavrel" "$ombrin"; do
    run "$program" -h
    [ "$status" -eq 0 ] && grep -q '^usage: ' "$work/out" || fail "$program -h is not --help" || return 1
    run "$program" --no-such-option
    expect_error 2 "$(basename "$program"): unknown option --no-such-option" || return 1
  done
}

case_damaged_zone_file_says_so_and_names_it() {
  zone_folder
  cp /usr/share/zoneinfo/zone1970.tab "$work/zoneinfo/zone1970.tab"
  local moscow=$work/zoneinfo/Europe/Moscow damage
  cp "$moscow" "$work/whole"
  for damage in truncated magic empty; do
    case $damage in
      truncated) head -c 300 "$work/whole" >"$moscow" ;;
      magic) { printf 'XXif'; tail -c +5 "$work/whole"; } >"$moscow" ;;
      empty) : >"$moscow" ;;
    esac
    TZDIR=$work/zoneinfo run "$tavrel" --tz Europe/Moscow --date 2026-01-01
    expect_error 2 "the zone's file \"$moscow\" is damaged" || { echo "    ($damage)"; return 1; }
  done
}

select_cases "$only" "${cases[@]}"
failed=0
for row in "${selected[@]}"; do
  read -r name user <<<"$row"
  work=$(mktemp -d "${TMPDIR:-/tmp}/hostile-input-XXXXXX")
  as=()
  if [ "$user" = nobody ]; then
    chmod 0755 "$work"
    as=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
  fi
  if "case_$name"; then
    echo "ok     $name"
  else
    echo "FAILED $name"
    failed=1
  fi
  rm -rf "$work"
done
exit "$failed"
