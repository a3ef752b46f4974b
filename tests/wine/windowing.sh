#!/usr/bin/env bash
# Unmapping and mapping the window, as minimising and restoring do, at the
# start plate and with a game paused: the picture comes back whole and the
# paused game stays as it was. A close request then ends the program with
# status 0.
# Usage: windowing.sh GAME XPROBE
set -uo pipefail
E2E_GAME=$1
E2E_PROBE=$2
source "$(dirname "$0")/../e2e/harness.sh"
e2e_need Xvfb xdotool
source "$(dirname "$0")/../e2e/screen.sh"
source "$(dirname "$0")/../e2e/windowing.sh"

e2e_boot || exit 1
start=$E2E_DIR/start.png
e2e_screenshot "$start"
e2e_remap_repaints "$start"

e2e_key Return
e2e_wait_caption none || exit 1
e2e_key p
e2e_wait_caption Paused || exit 1
paused=$E2E_DIR/paused.png
e2e_screenshot "$paused"
e2e_remap_repaints "$paused"
# Longer than a fall interval: a paused game does not move.
sleep 1.3
out=$("$E2E_PROBE" same "$paused") || e2e_fail "the paused game changed after it was mapped again: $out"

e2e_close Stakora || e2e_fail "no window titled Stakora"
e2e_wait_exit 10
rc=$?
((rc == 0)) || e2e_fail "exit status $rc after the close request"
exit $E2E_FAILED
