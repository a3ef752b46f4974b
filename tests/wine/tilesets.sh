#!/usr/bin/env bash
# The keys 3, 2 and 1 at the start plate redraw the dealt pieces in tile sets
# 2, 1 and 0, on the Windows program exactly as on the Linux one. With seed 6
# the well holds a piece of kind 9, whose tile in set 2 differs from sets 0
# and 1, so the screen changes with 3 and changes back with 2.
# Usage: tilesets.sh WINE_GAME LINUX_GAME XPROBE OUTDIR
set -uo pipefail
wine_game=$1
linux_game=$2
E2E_PROBE=$3
out=$4
source "$(dirname "$0")/../e2e/harness.sh"
e2e_need Xvfb xdotool
mkdir -p "$out"

differs() { ! "$E2E_PROBE" same "$1" >/dev/null; }

# Plays the keys on one program and leaves its screens as NAME-start.png,
# NAME-3.png, NAME-2.png and NAME-1.png; with REFERENCE, each screen must
# also equal the reference program's.
run() {
  local name=$1 game=$2 ref=${3:-} key shot rc
  e2e_start 1024x768 || return 1
  E2E_LAUNCHED=$(e2e_now_us)
  "$game" --seed 6 &
  E2E_PID=$!
  e2e_wait_frame 309 165 696969 725 675 535353 || return 1
  if [[ -n $ref ]]; then
    e2e_until 5 "$E2E_PROBE" same "$out/$ref-start.png" || e2e_fail "$name start screen differs from $ref's: $E2E_OUT"
  fi
  e2e_screenshot "$out/$name-start.png"
  for key in 3 2 1; do
    e2e_key $key
    if [[ $key == 3 ]]; then
      e2e_until 5 differs "$out/$name-start.png" || e2e_fail "$name: key 3 did not redraw the pieces"
    fi
    if [[ -n $ref ]]; then
      e2e_until 5 "$E2E_PROBE" same "$out/$ref-$key.png" || e2e_fail "$name after key $key differs from $ref's: $E2E_OUT"
    else
      sleep 0.5
    fi
    e2e_screenshot "$out/$name-$key.png"
  done
  "$E2E_PROBE" same "$out/$name-start.png" >/dev/null || e2e_fail "$name: key 1 did not bring back the start screen"
  e2e_key Escape
  e2e_wait_exit 10
  rc=$?
  ((rc == 0)) || e2e_fail "$name exit status $rc after Escape"
  e2e_cleanup
}

run linux "$linux_game" || exit 1
run windows "$wine_game" linux || exit 1
exit $E2E_FAILED
