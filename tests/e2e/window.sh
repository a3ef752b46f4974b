#!/usr/bin/env bash
# Played in a window under a window manager (icewm): --window starts the game
# in a framed window of 1024 x 768 inside its frame, centred, titled Stakora.
# A game is paused there, and the window is resized with xdotool to several
# sizes: after each, the window's inner picture must equal the whole screen
# of the Linux program started full screen on a screen of that size, with the
# same seed and keys. F11 then makes it full screen, where the screen must be
# that program's on the whole screen, and Alt+Enter makes it a window again
# of the size it had, with the game still paused (so Alt+Enter did not act as
# Enter). A window made smaller than the frames need is held to 427 x 583.
# Before that, a game started full screen gets that centred window from F11.
# Usage: window.sh GAME XPROBE [LINUX-GAME]
# where LINUX-GAME, when GAME is another build (the Windows program under
# Wine), draws the pictures to compare with; KEYS=0 in the environment leaves
# out the keys, for a program that gets none under the window manager.
set -uo pipefail
E2E_GAME=$1
E2E_PROBE=$2
reference=${3:-$1}
source "$(dirname "$0")/harness.sh"
e2e_need Xvfb xdotool xwininfo xprop icewm
source "$(dirname "$0")/screen.sh"

seed=20261215
screen=1600x1200
sizes=(800x600 1100x700 640x640 427x583)
if [[ ${KEYS:-1} == 1 ]]; then
  keys=(2 Return Left Left space p)
else
  keys=()
fi
shots=$(mktemp -d)
wm=
stop_wm() {
  [[ -n $wm ]] && kill "$wm" 2>/dev/null && wait "$wm" 2>/dev/null
  wm=
}
trap 'stop_wm; e2e_cleanup; rm -rf "$shots"' EXIT

# The Linux program full screen at this size, after the keys.
picture() {
  local size=$1 game=$E2E_GAME
  E2E_GAME=$reference
  E2E_ARGS=(--seed $seed)
  e2e_start "$size" || return 1
  e2e_layout "$size"
  e2e_launch
  e2e_wait_frame $E2E_BX $E2E_BY $E2E_WELL >/dev/null || return 1
  if ((${#keys[@]})); then
    e2e_key "${keys[@]}"
    e2e_wait_caption Paused || e2e_fail "no pause at $size"
  fi
  e2e_screenshot "$shots/$size.png" || e2e_fail "no screenshot at $size"
  e2e_cleanup
  E2E_GAME=$game
}

for size in 1024x768 "${sizes[@]}" $screen; do
  picture $size || exit 1
done

e2e_start $screen || exit 1
mkdir -p "$shots/icewm"
cat >"$shots/icewm/preferences" <<'PREFS'
TaskBarShowClock=0
TaskBarShowAPMStatus=0
TaskBarShowCPUStatus=0
TaskBarShowMEMStatus=0
TaskBarShowNetStatus=0
TaskBarShowMailboxStatus=0
PREFS
ICEWM_PRIVCFG=$shots/icewm icewm >"$shots/icewm.log" 2>&1 &
wm=$!
if ! e2e_until 10 xprop -root _NET_SUPPORTING_WM_CHECK; then
  cat "$shots/icewm.log" >&2
  e2e_fail "icewm did not start"
  exit 1
fi

# The window's inner area: left, top, width and height on the screen.
inner() {
  xwininfo -id "$window" | awk '/Absolute upper-left X/ { x = $NF } /Absolute upper-left Y/ { y = $NF }
    /Width:/ { w = $NF } /Height:/ { h = $NF } END { print x, y, w, h }'
}
# Succeeds once the window is W x H inside and shows the picture of that size.
shows() {
  local size=$1 x y w h
  read -r x y w h < <(inner)
  [[ ${w}x$h == "$size" ]] || { echo "the window is ${w}x$h inside"; return 1; }
  "$E2E_PROBE" within "$x" "$y" "$shots/$size.png"
}

# Brings the window to the front with the keyboard's focus. A Wine window
# takes the focus only when the window manager offers it (WM_TAKE_FOCUS),
# and under icewm it never gets it that way, not even on a click; there X
# is asked for the focus outright, as the window itself would have.
front() {
  xdotool windowactivate --sync "$window" 2>/dev/null
  [[ $(xdotool getwindowfocus 2>/dev/null) == "$window" ]] || xdotool windowfocus --sync "$window" 2>/dev/null
}

# Centred, give or take the frame the window manager puts round it.
centred() {
  local x y w h
  read -r x y w h < <(inner)
  echo "${w}x$h at $x,$y"
  [[ ${w}x$h == 1024x768 ]] && ((x >= 288 - 10 && x <= 288 + 10 && y >= 216 - 40 && y <= 216 + 40))
}

# Started full screen, as on a first start, F11 makes the window --window
# would have made, centred: not in the screen's corner, where a window
# manager puts back a window that was never anywhere else.
if ((${#keys[@]})); then
  E2E_ARGS=(--seed $seed)
  e2e_launch "$shots/stderr-full"
  e2e_layout $screen
  if e2e_wait_frame $E2E_BX $E2E_BY $E2E_WELL >/dev/null && e2e_until 20 e2e_window; then
    window=$(e2e_window)
    front
    e2e_key F11
    e2e_until 10 centred || e2e_fail "started full screen, after F11 the window is $E2E_OUT, not 1024x768 centred"
    front
    e2e_key Escape
    e2e_wait_exit 10
    rc=$?
    ((rc == 0)) || e2e_fail "Esc at the start plate gave status $rc"
  fi
fi

E2E_ARGS=(--seed $seed --window)
e2e_launch "$shots/stderr"
if ! e2e_until 20 e2e_window; then
  e2e_fail "no window titled Stakora"
  exit 1
fi
window=$(e2e_window)
front
read -r x y w h < <(inner)
[[ ${w}x$h == 1024x768 ]] || e2e_fail "the window is ${w}x$h inside, not 1024x768"
# Centred, give or take the frame the window manager puts round it.
((x >= 288 - 10 && x <= 288 + 10 && y >= 216 - 40 && y <= 216 + 40)) ||
  e2e_fail "the window's inside is at $x,$y, not about 288,216"
state=$(xprop -id "$window" _NET_WM_STATE)
[[ $state != *FULLSCREEN* ]] || e2e_fail "the window is in the full-screen state: $state"

if ((${#keys[@]})); then
  e2e_until 10 shows 1024x768 >/dev/null
  e2e_key "${keys[@]}"
fi
e2e_until 10 shows 1024x768 || e2e_fail "at 1024x768 the window does not show the game's picture: $E2E_OUT"

for size in "${sizes[@]}"; do
  xdotool windowsize "$window" "${size%x*}" "${size#*x}"
  e2e_until 10 shows "$size" || e2e_fail "resized to $size, the window does not show that screen's picture: $E2E_OUT"
done

# Too small for the frames: the window is held to the least size.
xdotool windowsize "$window" 300 200
sleep 0.5
e2e_until 10 shows 427x583 || e2e_fail "made 300x200, the window is not held to 427x583: $E2E_OUT"
xdotool windowsize "$window" 640 640
e2e_until 10 shows 640x640 || e2e_fail "resized to 640x640 again: $E2E_OUT"

if ((${#keys[@]})); then
  front
  e2e_key F11
  e2e_until 10 "$E2E_PROBE" same "$shots/$screen.png" ||
    e2e_fail "after F11 the screen is not the game's full-screen picture: $E2E_OUT"
  state=$(xprop -id "$window" _NET_WM_STATE)
  [[ $state == *FULLSCREEN* ]] || e2e_fail "after F11 the window is not in the full-screen state: $state"
  e2e_key alt+Return
  e2e_until 10 shows 640x640 || e2e_fail "after Alt+Enter the window is not back at 640x640 with the game: $E2E_OUT"
  state=$(xprop -id "$window" _NET_WM_STATE)
  [[ $state != *FULLSCREEN* ]] || e2e_fail "after Alt+Enter the window is still full screen: $state"
fi

# Esc ends the paused game and Esc again the program.
if ((${#keys[@]})); then
  front
  e2e_key Escape
  sleep 0.5
  e2e_key Escape
  e2e_wait_exit 10
  rc=$?
  ((rc == 0)) || e2e_fail "Esc twice gave status $rc"
fi
grep -E 'Sanitizer|runtime error' "$shots/stderr" && e2e_fail "a sanitizer reported the above"
said=$(grep '^stakora:' "$shots/stderr" | tr -d '\r')
[[ -z $said ]] || e2e_fail "the game said: $said"
exit $E2E_FAILED
