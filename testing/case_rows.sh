# Sourced by the test scripts whose table rows name, second, who runs each case:
# the tester ("self"), "nobody" where permissions must count, since root
# ignores them, or "root" where only root can set the case up (another user's
# links). Without a case named, the tester's cases run; a case of nobody or of
# root is run alone, as a test of its own, and is skipped (exit 77) where no
# one here can become nobody, or the tester is not root.

can_become_nobody() {
  [ "$(id -u)" -eq 0 ] && setpriv --reuid=nobody --regid=nogroup --clear-groups true 2>/dev/null
}

# select_cases CASE ROW...: sets selected to the rows to run; CASE may be empty.
select_cases() {
  local only=$1 row name user
  shift
  selected=()
  for row in "$@"; do
    read -r name user _ <<<"$row"
    if [ -n "$only" ]; then
      [ "$name" = "$only" ] || continue
      if [ "$user" = nobody ] && ! can_become_nobody; then
        echo "skipped: only root can run the program as nobody, for whom permissions count"
        exit 77
      fi
      if [ "$user" = root ] && [ "$(id -u)" -ne 0 ]; then
        echo "skipped: only root can make another user's links"
        exit 77
      fi
    elif [ "$user" = nobody ] || [ "$user" = root ]; then
      continue
    fi
    selected+=("$row")
  done
  [ ${#selected[@]} -gt 0 ] || { echo "no case named $only" >&2; exit 2; }
}
