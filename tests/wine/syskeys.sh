#!/usr/bin/env bash
# Alt and F10 open no window menu and do not stall the game: Enter right after
# them starts play. Alt+F4 in play closes the program with status 0.
# Usage: syskeys.sh GAME XPROBE
set -uo pipefail
E2E_GAME=$1
E2E_PROBE=$2
source "$(dirname "$0")/../e2e/harness.sh"
e2e_need Xvfb xdotool
source "$(dirname "$0")/../e2e/screen.sh"

e2e_boot || exit 1
e2e_key alt F10 alt+x
e2e_key Return
e2e_wait_caption none || e2e_fail "Enter after Alt and F10 did not start the game"
e2e_key alt+F4
e2e_wait_exit 10
rc=$?
((rc == 0)) || e2e_fail "exit status $rc after Alt+F4"
exit $E2E_FAILED
