#!/usr/bin/env bash
# The Windows program's start-up screen at 1024x768 is the Linux program's,
# pixel for pixel, when both deal their pieces from the same seed; Esc then
# closes it with status 0. Both screenshots stay in OUTDIR.
# Usage: startup.sh WINE_GAME LINUX_GAME XPROBE SEED OUTDIR
set -uo pipefail
wine_game=$1
linux_game=$2
E2E_PROBE=$3
seed=$4
out=$5
source "$(dirname "$0")/../e2e/harness.sh"
e2e_need Xvfb xdotool
mkdir -p "$out"

launch() {
  E2E_LAUNCHED=$(e2e_now_us)
  "$1" --seed "$seed" &
  E2E_PID=$!
}

# Esc at start-up closes either program with status 0.
quit() {
  e2e_key Escape
  e2e_wait_exit 10
  local rc=$?
  ((rc == 0)) || e2e_fail "$1 exit status $rc after Escape"
}

e2e_start 1024x768 || exit 1
launch "$linux_game"
e2e_wait_frame 309 165 696969 725 675 535353 || exit 1
e2e_screenshot "$out/linux.png"
quit Linux
e2e_cleanup

e2e_start 1024x768 || exit 1
launch "$wine_game"
e2e_wait_frame 309 165 696969 725 675 535353 || exit 1
# Wine copies a window's pixels to the X server a little after they are
# drawn, so the whole picture may take a moment longer than the first ones.
if ! e2e_until 5 "$E2E_PROBE" same "$out/linux.png"; then
  e2e_fail "the Windows start-up screen differs from the Linux one: $E2E_OUT"
fi
e2e_screenshot "$out/windows.png"
quit Windows
exit $E2E_FAILED
