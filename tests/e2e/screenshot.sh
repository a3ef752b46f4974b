#!/usr/bin/env bash
# docs/screenshot.png is the program's own start-up screen at 1024 x 768 with
# seed 1: with "check" the screen must equal the picture pixel for pixel;
# with "write" the picture is made again from the screen (the CMake target
# "screenshot" does that).
# Usage: screenshot.sh GAME XPROBE PNG check|write
set -uo pipefail
E2E_GAME=$1
E2E_PROBE=$2
png=$3
mode=$4
source "$(dirname "$0")/harness.sh"
e2e_need Xvfb xdotool
source "$(dirname "$0")/screen.sh"

E2E_ARGS=(--seed 1)
e2e_boot || exit 1
e2e_wait_caption "Start Game" || exit 1
case $mode in
write)
  e2e_screenshot "$png" || e2e_fail "could not write $png"
  echo "wrote $png"
  ;;
check)
  if ! e2e_until 10 "$E2E_PROBE" same "$png"; then
    e2e_screenshot "${TMPDIR:-/tmp}/stakora-startup.png"
    e2e_fail "$png is not the start-up screen ($E2E_OUT); the screen is in ${TMPDIR:-/tmp}/stakora-startup.png, and the target \"screenshot\" makes the picture again"
  fi
  ;;
*)
  e2e_fail "no mode \"$mode\" (check, write)"
  ;;
esac
e2e_key Escape
e2e_wait_exit 10 || e2e_fail "the game did not close on Escape"
exit $E2E_FAILED
