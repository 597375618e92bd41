#!/usr/bin/env bash
# Runs `tools/dev missing` against stand-ins of dpkg and dpkg-query that answer
# from a table of installed copies, so that no real package is looked at or
# changed: a copy of another architecture must not stand for the machine's own.
# Usage: dev_missing_packages_test.sh TOOLS_DEV
set -uo pipefail
dev=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# package architecture status: what the stand-in dpkg-query knows of.
cat >"$work/status" <<'TABLE'
libmpfr-dev arm64 ii
libgtest-dev amd64 ii
libgtest-dev arm64 ii
libabsl-dev amd64 ii
tzdata all ii
nlohmann-json3-dev all ii
cmake amd64 iU
libpng-dev amd64 rc
TABLE
mkdir "$work/bin"
cat >"$work/bin/dpkg" <<'STANDIN'
#!/bin/sh
[ "$1" = --print-architecture ] && echo amd64 && exit 0
echo "stand-in dpkg: $*" >&2
exit 2
STANDIN
cat >"$work/bin/dpkg-query" <<'STANDIN'
#!/usr/bin/env python3
# dpkg-query -W -f=FORMAT NAME...: each known copy of each name in FORMAT, as dpkg-query does.
import os, sys
args = sys.argv[1:]
form = next(a[3:] for a in args if a.startswith("-f="))
names = [a for a in args if not a.startswith("-")]
table = [line.split() for line in open(os.environ["STANDIN_STATUS"])]
status = 0
for name in names:
    copies = [row for row in table if row[0] == name]
    if not copies:
        print(f"dpkg-query: no packages found matching {name}", file=sys.stderr)
        status = 1
    for package, architecture, abbrev in copies:
        text = form.replace("${Package}", package).replace("${Architecture}", architecture)
        sys.stdout.write(text.replace("${db:Status-Abbrev}", abbrev + " ").replace("\\n", "\n"))
sys.exit(status)
STANDIN
chmod +x "$work/bin/dpkg" "$work/bin/dpkg-query"

# asked: expected answer (missing or installed)
rows=(
  "libmpfr-dev:missing"                 # only the arm64 copy is there
  "libmpfr-dev:arm64:installed"
  "libgtest-dev:installed"
  "libgtest-dev:arm64:installed"
  "libabsl-dev:arm64:missing"           # only the machine's own copy is there
  "libabsl-dev:amd64:installed"
  "tzdata:installed"                    # architecture all serves any
  "nlohmann-json3-dev:arm64:installed"
  "cmake:missing"                       # unpacked, not configured
  "libpng-dev:missing"                  # removed, its configuration kept
  "liberfa-dev:missing"                 # unknown to dpkg
)
asked=() expected=()
for row in "${rows[@]}"; do
  asked+=("${row%:*}")
  [ "${row##*:}" = missing ] && expected+=("${row%:*}")
done
failed=0
answer=$(PATH="$work/bin:$PATH" STANDIN_STATUS="$work/status" "$dev" missing "${asked[@]}") ||
  { echo "tools/dev missing failed" >&2; failed=1; }
if [ "$answer" != "$(printf '%s\n' "${expected[@]}")" ]; then
  echo "tools/dev missing answered:" >&2
  echo "$answer" >&2
  echo "where these are missing:" "${expected[@]}" >&2
  failed=1
fi
[ "$failed" -eq 0 ] && echo "dev missing packages test passed"
exit "$failed"
