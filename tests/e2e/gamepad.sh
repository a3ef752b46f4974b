#!/usr/bin/env bash
# A gamepad plays the game as the keyboard does: the same moves made with a
# pad made in software (SDL's virtual joystick, plugged in while the game
# runs) and with real keys leave the same heap, counters, preview and tile
# set on the screen, pixel for pixel. Paused with the pad at rest, the game
# does not wake. A pad pulled out and plugged in again during a pause resumes
# the game, Back held for a second ends it, and held again on "Game Over"
# quits.
# Usage: gamepad.sh GAME PADGAME XPROBE
set -uo pipefail
game=$1
padgame=$2
E2E_PROBE=$3
source "$(dirname "$0")/harness.sh"
e2e_need Xvfb xdotool
source "$(dirname "$0")/screen.sh"
source "$(dirname "$0")/padsteps.sh"

pad_start || exit 1

launch() {
  printf '#!/bin/sh\nexec "%s" --seed "%s" "$@"\n' "$1" "$seed" >"$E2E_DIR/game"
  chmod +x "$E2E_DIR/game"
  E2E_GAME=$E2E_DIR/game
  e2e_launch "$2"
  e2e_wait_frame 309 165 $E2E_WELL 725 675 535353 >/dev/null
}

# The keyboard's run.
launch "$game" "$E2E_DIR/keys.err" || exit 1
e2e_key Return
e2e_wait_caption none || exit 1
e2e_key Left Left Up space Right Up Up space 3 p
e2e_wait_caption Paused || exit 1
keys=$E2E_DIR/keys.png
e2e_screenshot "$keys"
e2e_key Escape Escape
e2e_wait_exit 10 >/dev/null

# The pad's run: the game reads the pad's commands from a pipe.
mkfifo "$E2E_DIR/pad"
exec 5<>"$E2E_DIR/pad"
printf '#!/bin/sh\nexec "%s" --seed "%s" <"%s"\n' "$padgame" "$seed" "$E2E_DIR/pad" >"$E2E_DIR/game"
E2E_GAME=$E2E_DIR/game
e2e_launch "$E2E_DIR/pad.err"
e2e_wait_frame 309 165 $E2E_WELL 725 675 535353 >/dev/null || exit 1
pad() { echo "$*" >&5; }

# Plugged in at the start plate, the pad works at its first press.
pad attach
pad tap start
e2e_wait_caption none || { cat "$E2E_DIR/pad.err" >&2; exit 1; }
# Left twice, turn with A, drop with B; right, turn with X and with the
# D-pad's up, drop with Y; the left shoulder steps from the first tile set
# back to the third; Back tapped pauses.
for b in dpleft dpleft a b dpright x dpup y leftshoulder back; do pad tap $b; done
e2e_wait_caption Paused || exit 1
e2e_until 5 "$E2E_PROBE" same "$keys" "${outside_top[@]}" ||
  e2e_fail "the pad's moves left another screen than the keys': $E2E_OUT"
e2e_screenshot "$E2E_DIR/pad.png"

# Paused with the pad plugged in and at rest, the game sleeps until the pad
# or the X server has something for it, as it does with the keyboard: it
# does not wake to read the pad on a timer.
wakeups() { awk '/^voluntary_ctxt_switches/ { n += $2 } END { print n }' /proc/"$E2E_PID"/task/*/status; }
sleep 0.5
before=$(wakeups)
sleep 3
after=$(wakeups)
((after - before <= 1)) || e2e_fail "paused with a pad plugged in, the game woke $((after - before)) times in 3 s"

# Pulled out and plugged in again during the pause, the pad resumes the game.
pad detach
pad attach
pad tap start
e2e_wait_caption none || e2e_fail "Start on a pad plugged in during the pause did not resume"

pad_stick_to_the_wall
pad_back_ends_then_quits 10
grep -v '^pad: .*: ok$' "$E2E_DIR/pad.err" >&2 && e2e_fail "the pad complained"
exit $E2E_FAILED
