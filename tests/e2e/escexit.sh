#!/usr/bin/env bash
# Esc twice, many times over: each run ends with status 0 and nothing on
# stderr. SDL wakes its own wait for events by sending an event to the window
# over a second connection to the X server, and that event can reach the
# server only after the window is gone; the error it earns comes back while
# SDL shuts down. That happened in one exit of ten or so, so one run proves
# little and the test makes many.
# Usage: escexit.sh GAME XPROBE [RUNS]
set -uo pipefail
E2E_GAME=$1
E2E_PROBE=$2
runs=${3:-60}
source "$(dirname "$0")/harness.sh"
e2e_need Xvfb xdotool

e2e_start 1024x768 || exit 1
errors=$E2E_DIR/stderr
failed=0
for ((run = 1; run <= runs; ++run)); do
  e2e_launch "$errors"
  e2e_wait_frame 309 165 696969 725 675 535353 >/dev/null || exit 1
  e2e_key Escape Escape
  e2e_wait_exit 10
  rc=$?
  got=$(cat "$errors")
  if ((rc != 0)) || [[ -n $got ]]; then
    e2e_fail "run $run: exit status $rc, stderr \"$got\""
    ((++failed))
  fi
done
echo "$failed of $runs runs failed"
exit $E2E_FAILED
