#!/usr/bin/env bash
# --seed under Xvfb: two runs with the same seed deal the same pieces and show
# the same screen, pixel for pixel; another seed deals other pieces.
# Usage: seed.sh GAME XPROBE
set -uo pipefail
game=$1
E2E_PROBE=$2
source "$(dirname "$0")/harness.sh"
e2e_need Xvfb xdotool
source "$(dirname "$0")/screen.sh"

e2e_start 1024x768 || exit 1
e2e_layout 1024x768

# run SEED: starts the game with the seed, reads the kinds of the current and
# the next piece into KINDS, keeps a screenshot in seed-SEED-N.png and quits.
runs=0
run() {
  local rc
  printf '#!/bin/sh\nexec "%s" --seed "%s"\n' "$game" "$1" >"$E2E_DIR/game"
  chmod +x "$E2E_DIR/game"
  E2E_GAME=$E2E_DIR/game
  e2e_launch
  e2e_wait_frame 309 165 $E2E_WELL 725 675 535353 >/dev/null || return 1
  KINDS="$(e2e_current_kind) $(e2e_next_kind)"
  runs=$((runs + 1))
  e2e_screenshot "$E2E_DIR/seed-$1-$runs.png"
  e2e_key Escape
  e2e_wait_exit 10
  rc=$?
  ((rc == 0)) || e2e_fail "exit status $rc after Escape with --seed $1"
}

run 7 || exit 1
first=$KINDS
run 7 || exit 1
second=$KINDS
run 8 || exit 1
other=$KINDS
echo "--seed 7 deals '$first' and '$second', --seed 8 '$other'"
[[ $first != *-1* ]] || e2e_fail "no whole piece seen with --seed 7: '$first'"
[[ $first == "$second" ]] || e2e_fail "--seed 7 dealt '$first', then '$second'"
[[ $first != "$other" ]] || e2e_fail "--seed 8 dealt the same pieces as --seed 7: '$first'"
cmp -s "$E2E_DIR/seed-7-1.png" "$E2E_DIR/seed-7-2.png" || e2e_fail "two runs with --seed 7 show different screens"
exit $E2E_FAILED
