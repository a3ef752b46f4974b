#!/usr/bin/env bash
# A held key acts as the X server's repeated presses: held shorter than the
# server's repeat delay (660 ms by default) Left moves the piece one column;
# held for 1.2 s, Left or Right carries it to the wall. The keys that end and
# start games act once however long they are held: Esc or Q held in play ends
# the game and not the program, Enter held on "Game Over" shows "Game Start"
# and deals no game.
# Usage: heldkeys.sh GAME XPROBE
set -uo pipefail
E2E_GAME=$1
E2E_PROBE=$2
source "$(dirname "$0")/harness.sh"
e2e_need Xvfb xdotool xset
source "$(dirname "$0")/screen.sh"
source "$(dirname "$0")/windowing.sh"

hold() { xdotool keydown "$1" sleep "$2" keyup "$1"; }
not_in_column() { ! e2e_column_has "$1" "$colour"; }

e2e_boot || exit 1
# The test is about the server's repeats, so they must be on whatever the
# server's defaults.
xset r on
kind=$(e2e_current_kind)
((kind >= 0)) || { e2e_fail "no piece dealt"; exit 1; }
colour=${E2E_KIND_COLOURS[$kind]}
col=$(e2e_spawn_column $kind)
read -r width _ < <(e2e_kind_size $kind)
e2e_key Return
e2e_wait_caption none || exit 1

# Held 0.1 s, the key-up leaves the repeat delay a margin of more than half
# a second; a repeat would show within the second after that.
hold Left 0.1
e2e_until 5 e2e_column_has $((col - 1)) $colour || e2e_fail "Left held 0.1 s did not move the piece"
e2e_steady 1 "" not_in_column $((col - 2)) || e2e_fail "Left held 0.1 s moved the piece more than one column"

# Every kind enters at most five columns from either wall.
hold Left 1.2
e2e_until 5 e2e_column_has 0 $colour || e2e_fail "Left held 1.2 s did not carry the piece to the left wall"
hold Right 1.2
e2e_until 5 e2e_column_has 9 $colour || e2e_fail "Right held 1.2 s did not carry the piece to the right wall"
e2e_column_has $((9 - width)) $colour && e2e_fail "the piece is wider than its kind after Right held"

# Held three times the repeat delay, a key that ends or starts a game acts
# once: the program must still run and show the state of one press.
hold_once() {
  local key=$1 want=$2
  hold "$key" 2
  e2e_until 5 e2e_caption_is "$want"
  kill -0 "$E2E_PID" 2>/dev/null || { e2e_fail "$key held 2 s ended the program"; exit 1; }
  [[ $E2E_OUT == "$want" ]] || e2e_fail "$key held 2 s: the plate shows \"$E2E_OUT\", not \"$want\""
  e2e_steady 1 "$want" e2e_caption || e2e_fail "after $key held 2 s the plate changed to \"$E2E_OUT\""
}
hold_once Escape "Game Over"
hold_once Return "Game Start"
e2e_key Return
e2e_wait_caption none || exit 1
hold_once q "Game Over"
hold_once Return "Game Start"
e2e_key Escape
e2e_wait_exit 10
rc=$?
((rc == 0)) || e2e_fail "exit status $rc after Esc on \"Game Start\""
exit $E2E_FAILED
