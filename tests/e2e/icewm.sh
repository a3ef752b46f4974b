#!/usr/bin/env bash
# Under a window manager with a taskbar (icewm): the game asks for the
# full-screen state, and the whole screen then shows exactly what it shows
# without a window manager, the bottom rows the wall and not the taskbar.
# Keys reach it. Another window taking the focus pauses a game in play, and
# nothing falls while it is away; back in front, Enter resumes. Esc twice
# ends it with status 0, and the desktop is then as it was before.
# Usage: icewm.sh GAME XPROBE
set -uo pipefail
E2E_GAME=$1
E2E_PROBE=$2
source "$(dirname "$0")/harness.sh"
e2e_need Xvfb xdotool xprop icewm xmessage
source "$(dirname "$0")/screen.sh"

seed=7
E2E_ARGS=(--seed $seed)
shots=$(mktemp -d)
wm=
other=
stop_wm() {
  [[ -n $other ]] && kill "$other" 2>/dev/null && wait "$other" 2>/dev/null
  [[ -n $wm ]] && kill "$wm" 2>/dev/null && wait "$wm" 2>/dev/null
  other=
  wm=
}
trap 'stop_wm; e2e_cleanup; rm -rf "$shots"' EXIT

# Succeeds once the screen has looked the same for half a second; the last
# look is in FILE.
settled() {
  local file=$1 i
  e2e_screenshot "$file.0" || return 1
  for ((i = 0; i < 40; ++i)); do
    sleep 0.5
    e2e_screenshot "$file" || return 1
    "$E2E_PROBE" same "$file.0" >/dev/null && return 0
    mv "$file" "$file.0"
  done
  return 1
}

# What the game shows without a window manager, from the same seed.
e2e_start 1024x768 || exit 1
e2e_launch
e2e_wait_frame 309 165 696969 725 675 535353 || exit 1
e2e_screenshot "$shots/game.png" || exit 1
e2e_key Escape Escape
e2e_wait_exit 5 || e2e_fail "without a window manager, Esc twice gave status $?"
e2e_cleanup

e2e_start 1024x768 || exit 1
# The taskbar stays, the things on it that change by themselves do not.
mkdir -p "$shots/icewm"
cat >"$shots/icewm/preferences" <<'PREFS'
TaskBarShowClock=0
TaskBarShowAPMStatus=0
TaskBarShowCPUStatus=0
TaskBarShowMEMStatus=0
TaskBarShowNetStatus=0
TaskBarShowMailboxStatus=0
TaskBarAtTop=0
PREFS
ICEWM_PRIVCFG=$shots/icewm icewm >"$shots/icewm.log" 2>&1 &
wm=$!
if ! e2e_until 10 xprop -root _NET_SUPPORTING_WM_CHECK || ! settled "$shots/desktop.png"; then
  cat "$shots/icewm.log" >&2
  e2e_fail "icewm did not start"
  exit 1
fi
[[ $(e2e_pixel 512 760) != $(e2e_pixel 512 10) ]] || e2e_fail "no taskbar at the bottom of the desktop"

e2e_launch
e2e_wait_frame 309 165 696969 725 675 535353 || exit 1
# The window manager may take a moment to put the window over its taskbar.
if ! e2e_until 10 "$E2E_PROBE" same "$shots/game.png"; then
  e2e_fail "under icewm the screen is not the game's whole picture: $E2E_OUT"
  e2e_screenshot "${TMPDIR:-/tmp}/stakora-icewm.png"
fi
state=$(xprop -id "$(e2e_window)" _NET_WM_STATE)
[[ $state == *_NET_WM_STATE_FULLSCREEN* ]] || e2e_fail "the window is not in the full-screen state: $state"

# Enter starts play and takes the plate away.
e2e_key Return
"$E2E_PROBE" wait 5000 324 365 696969 >/dev/null || e2e_fail "Enter did not reach the game under icewm"

# Another program comes to the front, as Alt+Tab or a notification brings it:
# the window manager gives it the focus, and the game pauses as P pauses it.
# The well, read cell by cell, must not change for three fall intervals.
well() {
  local r c points=()
  for ((r = 0; r < 20; ++r)); do
    for ((c = 0; c < 10; ++c)); do points+=($(e2e_cell $c $r)); done
  done
  e2e_pixel "${points[@]}" | tr '\n' ' '
}
e2e_layout 1024x768
xmessage -geometry 200x60+0+0 -title Elsewhere "another program" &
other=$!
if e2e_until 10 xdotool search --name '^Elsewhere$'; then
  xdotool windowactivate --sync "$(head -n1 <<<"$E2E_OUT")"
  e2e_wait_caption Paused || e2e_fail "another window in front did not pause the game under icewm"
  e2e_steady 3 "$(well)" well || e2e_fail "the well changed with another window in front"
else
  e2e_fail "no window titled Elsewhere"
fi
kill "$other" && wait "$other" 2>/dev/null
other=
xdotool windowactivate --sync "$(e2e_window)"
e2e_steady 2 Paused e2e_caption || e2e_fail "the game in front again shows \"$E2E_OUT\", not the pause"
e2e_key Return
e2e_wait_caption none || e2e_fail "Enter did not resume the game under icewm"

# Esc ends the game, Esc again the program.
e2e_key Escape
"$E2E_PROBE" wait 5000 324 365 505050 >/dev/null || e2e_fail "Esc did not end the game under icewm"
e2e_key Escape
e2e_wait_exit 5
rc=$?
((rc == 0)) || e2e_fail "under icewm, Esc twice gave status $rc"

if ! e2e_until 10 "$E2E_PROBE" same "$shots/desktop.png"; then
  e2e_fail "the desktop did not come back as it was: $E2E_OUT"
  e2e_screenshot "${TMPDIR:-/tmp}/stakora-icewm-after.png"
fi
exit $E2E_FAILED
