#!/usr/bin/env bash
# Start-up time and peak memory of a game program, measured the same way for
# the Linux program and the Windows one under Wine: over RUNS runs on Xvfb at
# 1024x768, the time from launch to the first frame and the peak resident
# memory (VmHWM, for Wine the whole process with Wine's own libraries) after
# 5 s at the start plate. Prints each run and the medians.
# Usage: measure.sh GAME XPROBE [RUNS]
set -uo pipefail
E2E_GAME=$1
E2E_PROBE=$2
runs=${3:-5}
source "$(dirname "$0")/../e2e/harness.sh"

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

starts=() peaks=()
for ((run = 1; run <= runs; ++run)); do
  e2e_start 1024x768 || exit 2
  e2e_launch
  line=$(e2e_wait_frame 309 165 696969 725 675 535353) || exit 2
  ms=${line//[^0-9]/}
  sleep 5
  kib=$(awk '/^VmHWM:/ { print $2 }' "/proc/$E2E_PID/status")
  echo "run $run: first frame after $ms ms, peak memory $((kib / 1024)) MiB"
  starts+=("$ms")
  peaks+=("$kib")
  e2e_key Escape
  e2e_wait_exit 10
  e2e_cleanup
done
echo "median start-up: $(printf '%s\n' "${starts[@]}" | median) ms"
echo "median peak memory: $(printf '%s\n' "${peaks[@]}" | median | awk '{ printf "%.2f", $1 / 1024 }') MiB"
