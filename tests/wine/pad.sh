#!/usr/bin/env bash
# A pad plays the real Windows program under Wine as the keyboard plays the
# Linux one: a copy of the Wine prefix gets a stand-in xinput1_4.dll
# (padprefix.sh), whose one pad plays the commands this script appends to a
# file. The moves made with it leave the same heap, counters, preview and
# tile set on the screen, pixel for pixel, as the same moves made with real
# keys in the Linux program with the same seed; pulled out and plugged in
# again during a pause, it resumes the game; the held stick carries a piece
# to the wall; Back held for a second ends the game, and held again quits
# with status 0. The pad is plugged in before the program starts; Wine
# tells a program of no device that comes later, so the stand-in sends the
# word (WM_DEVICECHANGE) itself.
# Usage: pad.sh GAME LINUX-GAME XPROBE XINPUT-DLL
set -uo pipefail
game=$1
linux_game=$2
E2E_PROBE=$3
dll=$4
source "$(dirname "$0")/../e2e/harness.sh"
e2e_need Xvfb xdotool wine wineserver
source "$(dirname "$0")/../e2e/screen.sh"
source "$(dirname "$0")/../e2e/padsteps.sh"
source "$(dirname "$0")/padprefix.sh"

pad_start || exit 1
# The falling piece's shadow lands in the lower rows too, in a grey that
# tells how high the piece is: the well's lower rows are compared cell by
# cell, with any shadow's grey as "shade", and the screen outside the well
# pixel for pixel.
well=("$top_x" "$top_y" 250 500)
heap() {
  local r c points=() colour
  for ((r = 10; r < 20; ++r)); do
    for ((c = 0; c < 10; ++c)); do points+=($(e2e_cell $c $r)); done
  done
  e2e_pixel "${points[@]}" | while read -r colour; do
    if [[ ${colour:0:2} == "${colour:2:2}" && ${colour:2:2} == "${colour:4:2}" ]] && ((16#${colour:0:2} < 16#69)); then
      echo shade
    else
      echo "$colour"
    fi
  done | tr '\n' ' '
}

# The keyboard's run, in the Linux program.
E2E_GAME=$linux_game
E2E_ARGS=(--seed "$seed")
e2e_launch
e2e_wait_frame 309 165 $E2E_WELL 725 675 535353 >/dev/null || exit 1
e2e_key Return
e2e_wait_caption none || exit 1
e2e_key Left Left Up space Right Up Up space 3 p
e2e_wait_caption Paused || exit 1
keys=$E2E_DIR/keys.png
e2e_screenshot "$keys"
keys_heap=$(heap)
[[ $keys_heap == *shade* ]] || e2e_fail "no shadow in the well's lower rows: $keys_heap"
e2e_key Escape Escape
e2e_wait_exit 10 >/dev/null

pad_prefix "$dll" || exit 1

E2E_GAME=$game
e2e_launch "$E2E_DIR/pad.err"
e2e_wait_frame 309 165 $E2E_WELL 725 675 535353 >/dev/null || exit 1

# Start leaves the plate. Left twice, turn with A, drop with B; right, turn
# with X and with the D-pad's up, drop with Y; the left shoulder steps from
# the first tile set back to the third; Back tapped pauses.
pad tap start
e2e_wait_caption none || { e2e_fail "Start on the pad did not start the game (played: $(played))"; exit 1; }
for b in left left a b right x up y leftshoulder back; do pad tap $b; done
e2e_until 10 caught_up || e2e_fail "the pad played $(played) of $(wc -l <"$pad_script") commands"
e2e_wait_caption Paused || exit 1
same_heap() {
  local now
  now=$(heap)
  [[ $now == "$keys_heap" ]] || { echo "$now"; return 1; }
}
if ! e2e_until 5 same_heap; then
  e2e_fail "the pad's moves left other lower rows than the keys': $E2E_OUT, not $keys_heap"
fi
if ! e2e_until 5 "$E2E_PROBE" same "$keys" "${well[@]}"; then
  e2e_fail "outside the well, the pad's moves left another screen than the keys': $E2E_OUT"
  cp "$keys" "${TMPDIR:-/tmp}/stakora-wine-pad-keys.png"
  e2e_screenshot "${TMPDIR:-/tmp}/stakora-wine-pad.png"
  echo "the two screens are in ${TMPDIR:-/tmp}/stakora-wine-pad-keys.png and stakora-wine-pad.png" >&2
fi

# Pulled out and plugged in again during the pause, the pad resumes the game
# with Start: the game read it again on the word of a new device.
pad detach
pad attach
pad tap start
if ! e2e_wait_caption none; then
  e2e_fail "Start on a pad plugged in again during the pause did not resume (played: $(played))"
  exit 1
fi

pad_stick_to_the_wall
pad_back_ends_then_quits 15
[[ $(played) != *bad* ]] || e2e_fail "the pad could not read a command"
said=$(grep '^stakora:' "$E2E_DIR/pad.err" | tr -d '\r')
[[ -z $said ]] || e2e_fail "the game said: $said"
exit $E2E_FAILED
