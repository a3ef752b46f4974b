#!/usr/bin/env bash
# Big screens. At 3840 x 2160 the game chooses scale 2 and shows the
# 1920 x 1080 start-up screen with each pixel as a 2 x 2 block, pixel for
# pixel, with the same pieces dealt from the same seed. With --scale 1 it lays
# itself out unscaled on the whole big screen: frames of 5 pixels around the
# board at its unscaled place. Esc twice ends each run with status 0. A scale
# that leaves no room for the frames is refused.
# Usage: scale.sh GAME XPROBE
set -uo pipefail
E2E_GAME=$1
E2E_PROBE=$2
source "$(dirname "$0")/harness.sh"
e2e_need Xvfb xdotool
source "$(dirname "$0")/screen.sh"

seed=20261215
E2E_ARGS=(--seed $seed)
black=000000
fade=535353
shots=$(mktemp -d)
trap 'e2e_cleanup; rm -rf "$shots"' EXIT

quit() {
  e2e_key Escape Escape
  e2e_wait_exit 5
  local rc=$?
  ((rc == 0)) || e2e_fail "$1: Esc twice gave status $rc"
  e2e_cleanup
}

# The 1920 x 1080 screen: board at (757, 321), shadow frame's far corner at (1173, 831).
e2e_start 1920x1080 || exit 1
e2e_launch
e2e_wait_frame 757 321 $E2E_WELL 1173 831 $fade || exit 1
e2e_layout 1920x1080
kind=$(e2e_current_kind) next=$(e2e_next_kind)
e2e_screenshot "$shots/1080.png" || e2e_fail "no screenshot at 1920x1080"
quit "1920x1080"

e2e_start 3840x2160 || exit 1
e2e_launch
e2e_wait_frame 1514 642 $E2E_WELL 2347 1663 $fade || exit 1
if ! out=$("$E2E_PROBE" scaled 2 "$shots/1080.png"); then
  e2e_fail "3840x2160 is not the 1920x1080 screen at scale 2 (seed $seed): $out"
  e2e_screenshot "$shots/2160.png" && cp "$shots/2160.png" "$shots/1080.png" "${TMPDIR:-/tmp}/" 2>/dev/null
fi
quit "3840x2160"

E2E_ARGS=(--seed $seed --scale 1)
e2e_start 3840x2160 || exit 1
e2e_launch
e2e_layout 3840x2160
fx=$((E2E_BX + 416)) fy=$((E2E_BY + 510))
e2e_wait_frame $E2E_BX $E2E_BY $E2E_WELL $fx $fy $fade || exit 1
points=()
# Black frame rows and columns 5 pixels wide round the board, the shadow 5 more.
for ((i = 1; i <= 5; ++i)); do
  points+=($((E2E_BX - i)) $((E2E_BY + 200)) $black $((E2E_BX + 406 + i)) $((E2E_BY + 200)) $black)
  points+=($((E2E_BX + 200)) $((E2E_BY - i)) $black $((E2E_BX + 200)) $((E2E_BY + 500 + i)) $black)
  points+=($((E2E_BX + 411 + i)) $((E2E_BY + 200)) $fade $((E2E_BX + 200)) $((E2E_BY + 505 + i)) $fade)
done
e2e_expect "${points[@]}"
[[ $(e2e_pixel $((E2E_BX - 6)) $((E2E_BY + 200))) != "$black" ]] || e2e_fail "the black frame is wider than 5 pixels"
[[ $(e2e_current_kind) == "$kind" && $(e2e_next_kind) == "$next" ]] ||
  e2e_fail "seed $seed dealt $(e2e_current_kind), $(e2e_next_kind) unscaled but $kind, $next at 1920x1080"
[[ $(e2e_caption) == "Start Game" ]] || e2e_fail "plate caption at --scale 1: $(e2e_caption)"
quit "3840x2160 at --scale 1"

# At 1024 x 768, scale 2 leaves 512 x 384: no room for the frames. The game
# says so in one line and ends with status 2 without opening a window.
E2E_ARGS=(--scale 2)
e2e_start 1024x768 || exit 1
e2e_launch "$shots/stderr"
e2e_wait_exit 5
rc=$?
((rc == 2)) || e2e_fail "--scale 2 at 1024x768 gave status $rc"
want="stakora: scale 2 leaves 512 x 384 pixels of the 1024 x 768 screen; the game needs 427 x 583"
[[ $(cat "$shots/stderr") == "$want" ]] || e2e_fail "--scale 2 at 1024x768 said: $(cat "$shots/stderr")"
[[ -z $(e2e_window) ]] || e2e_fail "--scale 2 at 1024x768 left a window"
e2e_cleanup
exit $E2E_FAILED
