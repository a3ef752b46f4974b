#!/usr/bin/env bash
# The X server going away, at the start-up screen, in play and with a game
# paused, shut down or killed outright: the program ends by itself within
# seconds, with status 1 and not by a signal, and says so in exactly one line
# on stderr.
# Usage: displayloss.sh GAME XPROBE
set -uo pipefail
E2E_GAME=$1
E2E_PROBE=$2
source "$(dirname "$0")/harness.sh"
e2e_need Xvfb xdotool
source "$(dirname "$0")/screen.sh"

want="stakora: lost the connection to the display"

for run in "start TERM" "play TERM" "paused TERM" "play KILL"; do
  read -r state signal <<<"$run"
  e2e_start 1024x768 || exit 1
  e2e_layout 1024x768
  errors=$E2E_DIR/stderr
  e2e_launch "$errors"
  e2e_wait_frame 309 165 $E2E_WELL 725 675 535353 || exit 1
  case $state in
  play)
    e2e_key Return
    e2e_wait_caption none || exit 1
    ;;
  paused)
    e2e_key Return p
    e2e_wait_caption Paused || exit 1
    ;;
  esac
  kill -"$signal" "$E2E_XVFB_PID"
  wait "$E2E_XVFB_PID" 2>/dev/null
  E2E_XVFB_PID=
  e2e_wait_exit 10
  rc=$?
  if ((rc == 124)); then
    e2e_fail "$state, $signal: still running 10 s after the X server went away"
  elif ((rc > 128)); then
    e2e_fail "$state, $signal: ended by signal $((rc - 128)) after the X server went away"
  elif ((rc != 1)); then
    e2e_fail "$state, $signal: exit status $rc after the X server went away"
  fi
  got=$(cat "$errors")
  [[ $got == "$want" ]] || e2e_fail "$state, $signal: stderr was \"$got\", not the one line \"$want\""
  e2e_cleanup
done
exit $E2E_FAILED
