#!/usr/bin/env bash
# A whole game through the X server: Enter starts it, Space drops every
# piece where it enters until the heap tops out and "Game Over" shows; Enter
# gives "Game Start", Enter deals a new game in an empty well, Esc ends it
# and a second Esc closes the program with status 0.
# Usage: fullgame.sh GAME XPROBE
set -uo pipefail
E2E_GAME=$1
E2E_PROBE=$2
source "$(dirname "$0")/harness.sh"
e2e_need Xvfb xdotool
source "$(dirname "$0")/screen.sh"

e2e_boot || exit 1
e2e_key Return
e2e_wait_caption none || exit 1

# Every piece covers column 5 where it enters, so each drop raises the heap
# there by at least a row: twenty drops top out even with single bricks.
# Once the game is over Space does nothing, so pressing on while the last
# drop is still being drawn does no harm.
for ((drops = 1; drops <= 25; ++drops)); do
  e2e_key space
  sleep 0.1
  [[ $(e2e_caption) == "Game Over" ]] && break
done
e2e_wait_caption "Game Over" || exit 1
echo "game over after $drops drops"
# The pieces enter in columns 3 to 6 and never fill a row.
counters=$(e2e_counters)
[[ $counters == "0 1 0" ]] || e2e_fail "counters read $counters after a game without full rows"
e2e_heap_free 19 19 && e2e_fail "no brick on the floor after the game"
# The piece that topped out stays drawn at the top of the well.
e2e_heap_free 0 1 && e2e_fail "no brick in the top rows after topping out"

e2e_key Return
e2e_wait_caption "Game Start"
e2e_key Return
e2e_wait_caption none
# A tick may fall between the reads of one look, so look again until it holds.
e2e_until 5 e2e_lone_piece || e2e_fail "the new game's well holds more than a new piece"

e2e_key Escape
e2e_wait_caption "Game Over"
kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "Esc in play closed the program"
e2e_key Escape
e2e_wait_exit 10
rc=$?
((rc == 0)) || e2e_fail "exit status $rc after Esc with the game over"
exit $E2E_FAILED
