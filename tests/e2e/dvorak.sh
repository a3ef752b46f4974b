#!/usr/bin/env bash
# Letter keys follow the layout set on the X server. With Dvorak, the key
# where a US board has Q carries the apostrophe: in play it must not end the
# game, and on a stopped game it must not quit. The key Dvorak labels Q, where
# a US board has X, ends the game and then quits.
# Usage: dvorak.sh GAME XPROBE
set -uo pipefail
E2E_GAME=$1
E2E_PROBE=$2
source "$(dirname "$0")/harness.sh"
e2e_need Xvfb xdotool setxkbmap xkbcomp
source "$(dirname "$0")/screen.sh"
source "$(dirname "$0")/keyboard.sh"

e2e_start 1024x768 || exit 1
e2e_layout 1024x768
e2e_set_layout us dvorak || { e2e_fail "setxkbmap could not set the Dvorak layout"; exit 1; }
apostrophe=$(e2e_keycode AD01)
q=$(e2e_keycode AB02)
# The test is worth something only if the keys carry what Dvorak prints on them.
[[ $(e2e_keysym AD01) == apostrophe && $(e2e_keysym AB02) == q ]] ||
  { e2e_fail "the layout puts $(e2e_keysym AD01) on AD01 and $(e2e_keysym AB02) on AB02"; exit 1; }

e2e_launch
e2e_wait_frame 309 165 $E2E_WELL 725 675 535353 || exit 1
kind=$(e2e_current_kind)
((kind >= 0)) || { e2e_fail "no piece dealt"; exit 1; }
colour=${E2E_KIND_COLOURS[$kind]}
col=$(e2e_spawn_column $kind)

e2e_key Return
e2e_wait_caption none || exit 1
# Left after the apostrophe moves the piece only while the game runs.
e2e_press_codes "$apostrophe"
e2e_key Left
e2e_until 5 e2e_column_has $((col - 1)) $colour || e2e_fail "the apostrophe key stopped the game: Left did not move the piece"
[[ $(e2e_caption) == none ]] || e2e_fail "the plate shows \"$(e2e_caption)\" after the apostrophe key in play"

e2e_press_codes "$q"
e2e_wait_caption "Game Over" || exit 1
kill -0 "$E2E_PID" 2>/dev/null || { e2e_fail "Dvorak's Q in play closed the program"; exit 1; }

# On the stopped game the apostrophe must leave the program running for Enter.
e2e_press_codes "$apostrophe"
e2e_key Return
e2e_wait_caption "Game Start" || { e2e_fail "the apostrophe key on a stopped game quit"; exit 1; }
e2e_press_codes "$q"
e2e_wait_exit 10
rc=$?
((rc == 0)) || e2e_fail "exit status $rc after Dvorak's Q on a stopped game"
exit $E2E_FAILED
