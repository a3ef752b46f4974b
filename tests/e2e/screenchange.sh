#!/usr/bin/env bash
# The screen changes while the game runs: Xorg on the dummy video driver
# switches modes with xrandr as a monitor's resolution changes, and after each
# switch the whole screen must be what a fresh start on Xvfb of the new size
# shows with the same seed and keys. What compares: the start-up screen, and
# a game paused with P at once after a drop, which no tick of the clock can
# change (the keys take a fraction of the second the first tick waits). At
# 3840 x 2160 the game is the 1920 x 1080 one at scale 2, as on Xvfb. Then
# --scale 2 on a screen that shrinks below room for it: the game goes on at
# the default scale, says so in one line, and shows the fresh start-up screen.
# Usage: screenchange.sh GAME XPROBE [SETMODE...]
# where SETMODE, given WxH, switches the mode in place of xrandr -s.
set -uo pipefail
E2E_GAME=$1
E2E_PROBE=$2
E2E_SETMODE=("${@:3}")
source "$(dirname "$0")/harness.sh"
e2e_need Xvfb xdotool
source "$(dirname "$0")/xorg.sh"
e2e_xorg_need
source "$(dirname "$0")/screen.sh"

seed=20261215
E2E_ARGS=(--seed $seed)
# Tile set 2, a game started, a piece moved and dropped, and a pause.
keys=(2 Return Left Left space p)
fade=535353
shots=$(mktemp -d)
trap 'e2e_cleanup; rm -rf "$shots"' EXIT

# Waits for the frames of the layout at this size (unscaled).
frame() {
  e2e_layout "$1"
  e2e_wait_frame $E2E_BX $E2E_BY $E2E_WELL $((E2E_BX + 416)) $((E2E_BY + 510)) $fade
}

# Plays the keys at the current layout and waits for the pause's plate.
play() {
  e2e_key "${keys[@]}"
  e2e_wait_caption Paused
}

# Ending with Esc is the business of other tests; here the game is stopped.
# Under Wine the server and its desktop process hold on to the X server that
# has just gone, and the next program would wait for it: they go too, and
# come back by themselves with the next program.
quit() {
  e2e_cleanup
  if ((${#E2E_SETMODE[@]})); then
    wineserver -k 2>/dev/null
    wineserver -w 2>/dev/null
  fi
  return 0
}

# Waits until the screen is the picture, enlarged by the scale if one is given.
shows() {
  local what=$1 file=$2 scale=${3:-} limit=$((${E2E_FRAME_MS:-10000} / 1000))
  if [[ -n $scale ]]; then
    e2e_until $limit "$E2E_PROBE" scaled "$scale" "$file" && return 0
  else
    e2e_until $limit "$E2E_PROBE" same "$file" && return 0
  fi
  e2e_fail "$what is not a fresh start's picture (seed $seed): $E2E_OUT"
  e2e_screenshot "${TMPDIR:-/tmp}/screenchange-$$.png" && cp "$file" "${TMPDIR:-/tmp}/screenchange-$$-want.png"
  return 1
}

# The fresh starts on Xvfb.
e2e_start 1024x768 || exit 1
e2e_launch
frame 1024x768 || exit 1
e2e_screenshot "$shots/start-1024x768.png" || e2e_fail "no screenshot at 1024x768"
quit

e2e_start 1920x1080 || exit 1
e2e_launch
frame 1920x1080 || exit 1
play
e2e_screenshot "$shots/paused-1920x1080.png" || e2e_fail "no screenshot at 1920x1080"
quit

# One game through three modes.
e2e_xorg_start 1920x1080 1024x768 3840x2160 || exit 1
e2e_launch "$shots/stderr"
frame 1920x1080 || exit 1
e2e_mode 1024x768 && shows "the start-up screen after 1920x1080 -> 1024x768" "$shots/start-1024x768.png"
e2e_layout 1024x768
play
e2e_mode 3840x2160 && shows "the paused game after 1024x768 -> 3840x2160" "$shots/paused-1920x1080.png" 2
e2e_mode 1920x1080 && shows "the paused game after 3840x2160 -> 1920x1080" "$shots/paused-1920x1080.png"
quit
# Only the game's own lines: Wine's services may outlive the game and speak.
said() { grep '^stakora:' "$shots/stderr" | tr -d '\r'; }
# A sanitizer's report, in a build with them.
unsound() { grep -E 'Sanitizer|runtime error' "$shots/stderr" && e2e_fail "a sanitizer reported the above"; }
[[ -z $(said) ]] || e2e_fail "the game said: $(said)"
unsound

# A scale asked for gives way while the screen has no room for it.
E2E_ARGS=(--seed $seed --scale 2)
e2e_xorg_start 3840x2160 1024x768 || exit 1
e2e_launch "$shots/stderr"
e2e_wait_frame 1514 642 $E2E_WELL 2347 1663 $fade || exit 1
e2e_mode 1024x768 && shows "the start-up screen at --scale 2 after 3840x2160 -> 1024x768" "$shots/start-1024x768.png"
quit
want="stakora: scale 2 leaves 512 x 384 pixels of the 1024 x 768 screen; the game needs 427 x 583, so the game goes on at the default scale"
[[ $(said) == "$want" ]] || e2e_fail "--scale 2 after 3840x2160 -> 1024x768 said: $(said)"
unsound
exit $E2E_FAILED
