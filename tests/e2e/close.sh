#!/usr/bin/env bash
# A close request from the window system ends the program with status 0.
# Usage: close.sh GAME XPROBE
set -uo pipefail
E2E_GAME=$1
E2E_PROBE=$2
source "$(dirname "$0")/harness.sh"
e2e_need Xvfb

e2e_start 1024x768 || exit 1
e2e_launch
e2e_wait_frame 309 165 696969 725 675 535353 || exit 1
e2e_close Stakora || e2e_fail "no window titled Stakora"
e2e_wait_exit 10
rc=$?
((rc == 0)) || e2e_fail "exit status $rc after the close request"
exit $E2E_FAILED
