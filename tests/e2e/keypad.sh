#!/usr/bin/env bash
# The keypad with NumLock off gives the arrow keys' codes, so its 4 and 6
# move the piece; with NumLock on its 4 is a digit and moves nothing.
# Usage: keypad.sh GAME XPROBE
set -uo pipefail
E2E_GAME=$1
E2E_PROBE=$2
source "$(dirname "$0")/harness.sh"
e2e_need Xvfb xdotool setxkbmap xkbcomp xset
source "$(dirname "$0")/screen.sh"
source "$(dirname "$0")/keyboard.sh"

e2e_start 1024x768 || exit 1
e2e_layout 1024x768
e2e_set_layout us || { e2e_fail "setxkbmap could not set the US layout"; exit 1; }
kp4=$(e2e_keycode KP4)
kp6=$(e2e_keycode KP6)
[[ -n $kp4 && -n $kp6 && -n $(e2e_keycode NMLK) ]] || { e2e_fail "the keymap names no keypad 4, 6 or NumLock"; exit 1; }
# NumLock is on before the game starts, as on most desktops, so the game
# must read its state rather than count presses of the key.
e2e_set_numlock on || { e2e_fail "NumLock did not come on"; exit 1; }

e2e_launch
e2e_wait_frame 309 165 $E2E_WELL 725 675 535353 || exit 1
kind=$(e2e_current_kind)
((kind >= 0)) || { e2e_fail "no piece dealt"; exit 1; }
colour=${E2E_KIND_COLOURS[$kind]}
col=$(e2e_spawn_column $kind)
read -r width height < <(e2e_kind_size $kind)
e2e_key Return
e2e_wait_caption none || exit 1

lacks() { ! e2e_column_has "$@"; }

# Keypad 4 and then Right: had the 4 moved the piece left, Right would only
# bring it back, and column col + width would never show it.
e2e_press_codes "$kp4"
e2e_key Right
e2e_until 5 e2e_column_has $((col + width)) $colour || e2e_fail "keypad 4 with NumLock on moved the piece"

e2e_set_numlock off || { e2e_fail "NumLock did not go off"; exit 1; }
e2e_press_codes "$kp4"
e2e_until 5 lacks $((col + width)) $colour || e2e_fail "keypad 4 with NumLock off did not move the piece left"
e2e_press_codes "$kp4"
e2e_until 5 e2e_column_has $((col - 1)) $colour || e2e_fail "keypad 4 with NumLock off did not move the piece to column $((col - 1))"
e2e_press_codes "$kp6"
e2e_until 5 lacks $((col - 1)) $colour || e2e_fail "keypad 6 with NumLock off did not move the piece right"
[[ $(e2e_numlock) == off ]] || e2e_fail "NumLock came on again during the test"
[[ $(e2e_caption) == none ]] || e2e_fail "the plate shows \"$(e2e_caption)\" after keypad keys in play"
exit $E2E_FAILED
