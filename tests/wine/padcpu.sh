#!/usr/bin/env bash
# What a connected gamepad costs the Windows program under Wine: the game
# starts with the stand-in XInput's pad plugged in (padprefix.sh), and this
# prints its CPU and wake-ups over 10 s at the "Start Game" plate and over
# 10 s of play started with the pad, and those of the prefix's Wine server,
# which every wait of the program passes through; then, for comparison, those
# of a loop that waits as the game's does and reads nothing (waitfloor.exe).
# scripts/windows perf runs it beside the figures without a pad.
# Usage: padcpu.sh GAME XPROBE XINPUT-DLL WAITFLOOR-EXE
set -uo pipefail
game=$1
E2E_PROBE=$2
dll=$3
floor=$4
root=$(cd "$(dirname "$0")/../.." && pwd)
source "$root/tests/e2e/harness.sh"
e2e_need Xvfb xdotool wine wineserver
source "$root/tests/wine/padprefix.sh"
source "$root/scripts/lib/proc.sh"
seconds=10
[[ -f $floor ]] || { echo "no $floor" >&2; exit 1; }

e2e_start 1024x768 || exit 1
pad_prefix "$dll" || exit 1
E2E_GAME=$game
e2e_launch "$E2E_DIR/pad.err"
e2e_wait_frame 309 165 696969 725 675 535353 >/dev/null || exit 1
sleep 1
server=$(pgrep -n wineserver) || { echo "no Wine server runs" >&2; exit 1; }
# A program and the server over the same seconds.
both() {
  measure_over "$1" "$seconds" "$2, ${seconds} s:" &
  measure_over "$server" "$seconds" "  its Wine server:" >"$E2E_DIR/server"
  wait $!
  cat "$E2E_DIR/server"
}
both "$E2E_PID" "a pad plugged in, at the plate"
pad tap start
"$E2E_PROBE" wait 5000 429 380 696969 >/dev/null || { echo "Start did not start play" >&2; exit 1; }
both "$E2E_PID" "a pad plugged in, playing"
kill "$E2E_PID" 2>/dev/null
wait "$E2E_PID" 2>/dev/null
wine "$floor" $((seconds + 3)) &
floor_pid=$!
sleep 2
both "$floor_pid" "waiting every 16 ms, reading nothing"
wait "$floor_pid"
