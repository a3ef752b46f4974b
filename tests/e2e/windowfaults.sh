#!/usr/bin/env bash
# What a desktop does to the window: unmapping and mapping it again, at the
# start-up screen and with a game paused, repaints it whole; losing the
# keyboard focus, to no window or to another program's window, pauses a game
# in play as P does, and nothing falls while the focus is away; with the game
# paused, losing the focus and getting it back changes nothing. Keys pressed
# meanwhile do not reach the game, and keys work again afterwards.
# Usage: windowfaults.sh GAME XPROBE
set -uo pipefail
E2E_GAME=$1
E2E_PROBE=$2
source "$(dirname "$0")/harness.sh"
e2e_need Xvfb xdotool xmessage
source "$(dirname "$0")/screen.sh"
source "$(dirname "$0")/windowing.sh"

OTHER_PID=
trap 'close_other; e2e_cleanup' EXIT

# Another program's window over the top-left corner of the wall; with its
# border it stays inside 220 x 80.
open_other() {
  xmessage -geometry 200x60+0+0 -title Elsewhere "another program" &
  OTHER_PID=$!
  e2e_until 5 "$E2E_PROBE" focus Elsewhere || e2e_fail "no window titled Elsewhere to focus"
}
close_other() {
  [[ -n $OTHER_PID ]] || return 0
  kill "$OTHER_PID" 2>/dev/null
  wait "$OTHER_PID" 2>/dev/null
  OTHER_PID=
}

# One fall interval is a second: what must move is waited for, and what
# must not is watched for three intervals.
still=3

e2e_boot || exit 1
start=$E2E_DIR/start.png
e2e_screenshot "$start"
e2e_remap_repaints "$start"

e2e_key Return
e2e_wait_caption none || exit 1
# In play the game pauses as soon as the focus goes, and stays paused: Enter,
# pressed into the other window, does not resume it, nor does the focus
# coming back. Enter in the game does.
for target in none Elsewhere; do
  [[ $target == Elsewhere ]] && open_other
  "$E2E_PROBE" focus $target || e2e_fail "could not give the focus to $target"
  e2e_wait_caption Paused || e2e_fail "losing the focus to $target in play did not pause the game"
  shot=$E2E_DIR/away-$target.png
  e2e_screenshot "$shot"
  e2e_key Return
  e2e_steady $still "" "$E2E_PROBE" same "$shot" || e2e_fail "the game moved with the focus on $target: $E2E_OUT"
  [[ $target == Elsewhere ]] && close_other
  "$E2E_PROBE" focus Stakora || e2e_fail "could not give the focus back to the game"
  e2e_steady $still Paused e2e_caption || e2e_fail "the focus back from $target changed the plate to \"$E2E_OUT\""
  e2e_key Return
  e2e_wait_caption none || exit 1
done

e2e_key p
e2e_wait_caption Paused || exit 1
paused=$E2E_DIR/paused.png
e2e_screenshot "$paused"
# Paused with the focus elsewhere: Enter would resume and 2 would change the
# tile set if they reached the game; nothing may change, not even when the
# focus comes back.
for target in none Elsewhere; do
  [[ $target == Elsewhere ]] && open_other
  "$E2E_PROBE" focus $target || e2e_fail "could not give the focus to $target"
  e2e_key Return 2
  e2e_steady $still "" "$E2E_PROBE" same "$paused" 0 0 220 80 ||
    e2e_fail "the paused screen changed with the focus on $target: $E2E_OUT"
  [[ $target == Elsewhere ]] && close_other
  "$E2E_PROBE" focus Stakora || e2e_fail "could not give the focus back to the game"
  # The other window's corner must be painted again, and then nothing moves.
  e2e_until 5 "$E2E_PROBE" same "$paused" || e2e_fail "the screen differs after the focus came back from $target: $E2E_OUT"
  e2e_steady $still "" "$E2E_PROBE" same "$paused" ||
    e2e_fail "the paused game changed after the focus came back from $target: $E2E_OUT"
done
# The 2 kept from the game above changes the tiles when it reaches the game,
# as the second set differs from the first; 1 brings the first one back.
e2e_key 2
e2e_until 5 bash -c '! "$0" same "$1" >/dev/null' "$E2E_PROBE" "$paused" || e2e_fail "2 did not change the tile set"
e2e_key 1
e2e_until 5 "$E2E_PROBE" same "$paused" || e2e_fail "1 did not bring back the first tile set: $E2E_OUT"
e2e_remap_repaints "$paused"

# Keys reach the game again: Enter resumes, Esc ends the game, Esc quits.
e2e_key Return
e2e_wait_caption none || exit 1
e2e_end_game
exit $E2E_FAILED
