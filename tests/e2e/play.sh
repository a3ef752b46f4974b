#!/usr/bin/env bash
# Keys reach the game through the X server and every key shows at once:
# Enter starts play and takes the plate away, Esc ends the game and puts
# the plate back, a second Esc closes the program with status 0.
# Usage: play.sh GAME XPROBE
set -uo pipefail
E2E_GAME=$1
E2E_PROBE=$2
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "Xvfb or xdotool missing"; exit 77; }
source "$(dirname "$0")/harness.sh"

well=696969
# On 1024 x 768 the board's corner is (309, 165) and the plate covers board
# x 10-229, y 160-279; this point lies inside it, below the rows a new piece
# reaches in the first seconds.
px=330 py=430
e2e_start 1024x768 || exit 1
e2e_launch
e2e_wait_frame 309 165 $well 725 675 535353 || exit 1
plate=$(e2e_pixel $px $py)
[[ $plate != "$well" ]] || e2e_fail "no plate at start-up"

e2e_key Return
"$E2E_PROBE" wait 5000 $px $py $well >/dev/null || e2e_fail "Enter left the plate up"
e2e_key Escape
"$E2E_PROBE" wait 5000 $px $py "$plate" >/dev/null || e2e_fail "Esc in play showed no plate"
kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "the first Esc closed the program"

e2e_key Escape
e2e_wait_exit 10
rc=$?
((rc == 0)) || e2e_fail "exit status $rc after the second Escape"
exit $E2E_FAILED
