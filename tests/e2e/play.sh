#!/usr/bin/env bash
# Play through the X server: Enter starts with the piece dealt at start-up,
# which falls a row at a time; Left and Right move it; Space drops it to the
# floor and the previewed piece enters; P pauses and holds everything still,
# Enter resumes; Esc ends the game, Enter shows "Game Start" and Enter again
# deals a new game in an empty well; Q ends that game and Q closes the
# program with status 0.
# Usage: play.sh GAME XPROBE
set -uo pipefail
E2E_GAME=$1
E2E_PROBE=$2
source "$(dirname "$0")/harness.sh"
e2e_need Xvfb xdotool
source "$(dirname "$0")/screen.sh"

e2e_boot || exit 1

kind=$(e2e_current_kind)
next=$(e2e_next_kind)
((kind >= 0 && next >= 0)) || { e2e_fail "no piece dealt (current $kind, next $next)"; exit 1; }
colour=${E2E_KIND_COLOURS[$kind]}
col=$(e2e_spawn_column $kind)
read -r width height < <(e2e_kind_size $kind)

e2e_key Return
e2e_wait_caption none || exit 1
# Every kind covers cell (5, 0) at its spawn place, and after one row the
# brick that stood there has moved to (5, 1). The shadow stays on the floor,
# now 19 rows below the piece's top: 105 - 2 * (19 - 10) = 87.
"$E2E_PROBE" wait 5000 $(e2e_cell 5 0) $E2E_WELL $(e2e_cell 5 1) $colour $(e2e_piece_points $kind $col $((20 - height)) 575757) >/dev/null ||
  e2e_fail "the piece of kind $kind did not fall from row 0 to row 1 above a shadow of grey 87"

e2e_column_has $((col - 1)) $colour && e2e_fail "column $((col - 1)) shows the piece before Left"
e2e_key Left
e2e_until 5 e2e_column_has $((col - 1)) $colour || e2e_fail "Left did not move the piece to column $((col - 1))"
e2e_key Right Right
e2e_until 5 e2e_column_has $((col + width)) $colour || e2e_fail "Right did not move the piece to column $((col + width))"
e2e_column_has $((col - 1)) $colour && e2e_fail "column $((col - 1)) still shows the piece after Right"

e2e_key space
"$E2E_PROBE" wait 5000 $(e2e_piece_points $kind $((col + 1)) $((20 - height))) >/dev/null ||
  e2e_fail "Space did not drop the piece onto the floor at column $((col + 1))"
e2e_until 5 e2e_fresh_piece $next || e2e_fail "the previewed kind $next did not enter the well"
(($(e2e_next_kind) >= 0)) || e2e_fail "no piece in the preview box after the drop"
counters=$(e2e_counters)
[[ $counters == "0 1 0" ]] || e2e_fail "counters read $counters after a drop that fills no row"

e2e_key p
e2e_wait_caption Paused || exit 1
# While paused neither the clock nor the keys move anything. The test
# watches for three fall intervals, so that a loaded machine still gives a
# running clock the time to show.
still=()
for ((r = 0; r < 20; ++r)); do
  for ((c = 0; c < 10; ++c)); do
    ((c >= 1 && r >= 7 && r <= 11)) || still+=($((E2E_BX + 25 * c)) $((E2E_BY + 25 * r)))
  done
done
before=$(e2e_pixel "${still[@]}")
e2e_key Left space
e2e_steady 3 "$before" e2e_pixel "${still[@]}" || e2e_fail "the well changed while paused"
[[ $(e2e_caption) == Paused ]] || e2e_fail "the pause plate went away without Enter"

e2e_key Return
e2e_wait_caption none
# Only a game in play turns Esc into "Game Over"; a stopped one would close.
e2e_key Escape
e2e_wait_caption "Game Over"
kill -0 "$E2E_PID" 2>/dev/null || { e2e_fail "Esc after the resumed pause closed the program"; exit 1; }

e2e_key Return
e2e_wait_caption "Game Start"
e2e_key Return
e2e_wait_caption none
# A tick may fall between the reads of one look, so look again until it holds.
e2e_until 5 e2e_lone_piece || e2e_fail "the new game's well holds more than a new piece"
counters=$(e2e_counters)
[[ $counters == "0 1 0" ]] || e2e_fail "a new game's counters read $counters"

e2e_key q
e2e_wait_caption "Game Over"
kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "Q in play closed the program"
e2e_key q
e2e_wait_exit 10
rc=$?
((rc == 0)) || e2e_fail "exit status $rc after Q with the game over"
exit $E2E_FAILED
