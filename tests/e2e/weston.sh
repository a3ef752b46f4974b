#!/usr/bin/env bash
# Natively on Wayland: weston with its X11 backend inside Xvfb, an 800 x 600
# output with weston's panel. The game asks for full screen, and weston's
# window then shows exactly what the game shows at 800 x 600 on X11, panel
# gone; stderr stays quiet; idle at the start plate the game does not wake;
# F11 leaves full screen and F11 again comes back to it; keys sent to
# weston's window reach it, and Esc twice ends it with status 0.
# (Weston's headless backend has no seat, and Debian 12's SDL crashes there.)
# Usage: weston.sh GAME XPROBE
set -uo pipefail
E2E_GAME=$1
E2E_PROBE=$2
source "$(dirname "$0")/harness.sh"
e2e_need Xvfb xdotool xwininfo weston

seed=7
E2E_ARGS=(--seed $seed)
work=$(mktemp -d)
compositor=
trap '[[ -n $compositor ]] && kill $compositor 2>/dev/null && wait $compositor 2>/dev/null; e2e_cleanup; rm -rf "$work"' EXIT

# The board's corner and the shadow frame's far corner at 800 x 600, and a
# point of the plate's fill, which Enter turns into the well's grey.
frame=(197 81 696969 611 591 535353)
plate=(212 281)

# What the game shows at 800 x 600 on X11 from the same seed.
e2e_start 800x600 || exit 1
e2e_launch
e2e_wait_frame "${frame[@]}" || exit 1
e2e_screenshot "$work/game.png" || exit 1
e2e_key Escape Escape
e2e_wait_exit 5 || e2e_fail "on X11, Esc twice gave status $?"
e2e_cleanup

e2e_start 1024x768 || exit 1
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
weston --backend=x11-backend.so --use-pixman --width=800 --height=600 --socket=stakora-wayland --idle-time=0 \
  --no-config >"$work/weston.log" 2>&1 &
compositor=$!
title="Weston Compositor - screen0"
if ! e2e_until 10 bash -c "xwininfo -root -tree | grep -q '\"$title\"'"; then
  cat "$work/weston.log" >&2
  e2e_fail "weston did not start"
  exit 1
fi
read -r wid wx wy < <(xwininfo -root -tree | awk -v t="\"$title\":" 'index($0, t) { split($NF, p, "+"); print $1, p[2], p[3] }')
# Keys go to weston's window. Given before the game starts: weston can miss
# the focus coming back when it moves away and back while the game runs.
xdotool windowfocus --sync "$wid" || e2e_fail "cannot focus weston's window"
# The panel is drawn once the shell has started; it must be there to be covered.
e2e_until 10 "$E2E_PROBE" expect $((wx + 400)) $((wy + 300)) 000000 >/dev/null
e2e_until 10 bash -c "! '$E2E_PROBE' expect $((wx + 400)) $((wy + 10)) 000000" >/dev/null ||
  e2e_fail "no panel at the top of weston's output"

# On Wayland SDL draws the window through EGL, and unloads Mesa's driver at
# exit; LeakSanitizer then reports the driver's blocks with no module to
# blame or suppress. Memory errors are still caught here, and leaks of the
# game's own code by the X11 tests.
export LSAN_OPTIONS=${LSAN_OPTIONS:+$LSAN_OPTIONS:}detect_leaks=0
E2E_LAUNCHED=$(e2e_now_us)
SDL_VIDEODRIVER=wayland WAYLAND_DISPLAY=stakora-wayland "$E2E_GAME" "${E2E_ARGS[@]}" 2>"$work/stderr" &
E2E_PID=$!
if ! e2e_until 15 "$E2E_PROBE" within "$wx" "$wy" "$work/game.png"; then
  e2e_fail "weston's output is not the game's whole picture: $E2E_OUT"
  e2e_screenshot "${TMPDIR:-/tmp}/stakora-weston.png"
  cat "$work/weston.log" >&2
fi

# Idle at the plate: no wake-ups, so no CPU, once the start-up's events are done.
wakeups() { awk '/^voluntary_ctxt_switches/ { n += $2 } END { print n }' /proc/"$E2E_PID"/task/*/status; }
sleep 0.5
before=$(wakeups)
sleep 3
after=$(wakeups)
((after - before <= 1)) || e2e_fail "idle at the start plate the game woke $((after - before)) times in 3 s"

# F11 leaves full screen, so weston's output is no longer the game's whole
# picture, and F11 again brings it back.
e2e_key F11
e2e_until 10 bash -c "! '$E2E_PROBE' within $wx $wy '$work/game.png' >/dev/null" ||
  e2e_fail "F11 did not leave full screen on Wayland"
e2e_key F11
e2e_until 10 "$E2E_PROBE" within "$wx" "$wy" "$work/game.png" ||
  e2e_fail "F11 again did not bring full screen back on Wayland: $E2E_OUT"

e2e_key Return
"$E2E_PROBE" wait 5000 $((wx + plate[0])) $((wy + plate[1])) 696969 >/dev/null || e2e_fail "Enter did not reach the game"
e2e_key Escape
"$E2E_PROBE" wait 5000 $((wx + plate[0])) $((wy + plate[1])) 505050 >/dev/null || e2e_fail "Esc did not end the game"
e2e_key Escape
e2e_wait_exit 5
rc=$?
((rc == 0)) || e2e_fail "on Wayland, Esc twice gave status $rc"
if [[ -s $work/stderr ]]; then
  e2e_fail "the game wrote to stderr on Wayland:"
  cat "$work/stderr" >&2
fi
exit $E2E_FAILED
