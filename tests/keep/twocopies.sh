#!/usr/bin/env bash
# Two programs keep games in the same folder at the same moment, round after
# round; every game of both must be in the table afterwards.
#   twocopies.sh KEEP_TOOL
set -uo pipefail
tool=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failed=0
for ((round = 0; round < 20; ++round)); do
  folder=$dir/$round
  # Five games each, ten in all: the table holds every one.
  "$tool" record "$folder" 11 13 15 17 19 >/dev/null 2>"$dir/a.err" &
  a=$!
  "$tool" record "$folder" 12 14 16 18 20 >/dev/null 2>"$dir/b.err" &
  b=$!
  wait "$a" || { echo "FAIL: round $round: the first copy failed: $(cat "$dir/a.err")" >&2; failed=1; }
  wait "$b" || { echo "FAIL: round $round: the second copy failed: $(cat "$dir/b.err")" >&2; failed=1; }
  got=$("$tool" list "$folder" | tr '\n' ' ')
  if [[ $got != "20 19 18 17 16 15 14 13 12 11 " ]]; then
    echo "FAIL: round $round: the table holds $got" >&2
    failed=1
  fi
done
exit $failed
