#!/usr/bin/env bash
# Compares two releases of one commit (two folders tools/release.sh made),
# file by file: they must hold the same files with the same bytes.
#
#   tools/release-compare.sh FOLDER_A FOLDER_B
#
# Each file that is missing from one or differs is named, with what differs:
# diffoscope's report where Debian's diffoscope is installed, else the sizes
# and the first differing byte. Exits 1 on any difference.
set -uo pipefail
[ $# -eq 2 ] && [ -d "$1" ] && [ -d "$2" ] || { echo "usage: $0 FOLDER_A FOLDER_B" >&2; exit 2; }
a=$1 b=$2

names() { find "$1" -maxdepth 1 -type f -printf '%f\n'; }
differences=0
while IFS= read -r name; do
  if ! [ -f "$a/$name" ] || ! [ -f "$b/$name" ]; then
    echo "DIFFERS: $name is only in $([ -f "$a/$name" ] && echo "$a" || echo "$b")"
  elif cmp -s "$a/$name" "$b/$name"; then
    echo "same: $name ($(stat -c %s "$a/$name") bytes)"
    continue
  else
    first=$(cmp "$a/$name" "$b/$name" 2>&1 | sed -n 's/.*differ: \(byte\|char\) \([0-9]*\).*/\2/p')
    echo "DIFFERS: $name: $(stat -c %s "$a/$name") and $(stat -c %s "$b/$name") bytes," \
      "first difference at byte ${first:-?} (offset $(( ${first:-1} - 1 )))"
    if command -v diffoscope >/dev/null; then
      diffoscope --text - --text-color never --max-text-report-size 200000 \
        "$a/$name" "$b/$name" | sed 's/^/  /'
    else
      echo "  (install diffoscope for a report of what differs inside it)"
    fi
  fi
  differences=$((differences + 1))
done < <( (names "$a"; names "$b") | LC_ALL=C sort -u)

if [ "$differences" -gt 0 ]; then
  echo "FAIL: $differences file(s) differ between $a and $b" >&2
  exit 1
fi
echo "The two releases are the same, byte for byte"
