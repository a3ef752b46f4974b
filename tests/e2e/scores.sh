#!/usr/bin/env bash
# The game's memory through the real program: a game ended without a score
# writes no table, a tile set chosen is written and taken at the next start,
# and a kept table stands on the wall beside the board at 1024 x 768.
# Usage: scores.sh GAME XPROBE
set -uo pipefail
E2E_GAME=$1
E2E_PROBE=$2
source "$(dirname "$0")/harness.sh"
e2e_need Xvfb xdotool
source "$(dirname "$0")/screen.sh"
data=$XDG_DATA_HOME/stakora

# The plate's outline at its corner and its ground just inside.
plate_points=(736 160 740 165)

E2E_ARGS=(--seed 7)
e2e_boot || exit 1
e2e_wait_caption "Start Game" || exit 1
[[ $(e2e_pixel "${plate_points[@]}" | tr '\n' ' ') == "000000 505050 " ]] && e2e_fail "a plate shows with no games kept"
read -r cx cy < <(e2e_cell 5 0)
cell=()
for ((y = 0; y < 25; y += 3)); do
  for ((x = 0; x < 25; x += 3)); do cell+=($((cx + x)) $((cy + y))); done
done
e2e_key 2
e2e_until 5 test -e "$data/settings.txt" || e2e_fail "the tile set chosen was not kept"
second=$(e2e_pixel "${cell[@]}")
[[ $(cat "$data/settings.txt" 2>/dev/null) == $'stakora settings 1\ntileset 1' ]] ||
  e2e_fail "settings.txt holds '$(cat "$data/settings.txt" 2>/dev/null)'"
e2e_key Return
e2e_wait_caption none
e2e_key Escape
e2e_wait_caption "Game Over" || exit 1
[[ -e $data/scores.txt ]] && e2e_fail "a game without a score wrote $(cat "$data/scores.txt")"
e2e_key Escape
e2e_wait_exit 10 || e2e_fail "the game did not end after Esc"

# The next start deals the same pieces in the second tile set, and shows the
# table kept meanwhile.
printf 'stakora scores 1\ngame 1234 56 12 2026-12-15\ngame 7 1 1 2026-01-02\n' >"$data/scores.txt"
e2e_launch
e2e_wait_frame 309 165 "$E2E_WELL" 725 675 535353 "${plate_points[0]}" "${plate_points[1]}" 000000 \
  "${plate_points[2]}" "${plate_points[3]}" 505050 || exit 1
e2e_wait_caption "Start Game" || exit 1
[[ $(e2e_pixel "${cell[@]}") == "$second" ]] || e2e_fail "the piece is not drawn in the tile set kept"
e2e_key 1
e2e_until 5 grep -qx 'tileset 0' "$data/settings.txt" || e2e_fail "choosing the first tile set again was not kept"
[[ $(e2e_pixel "${cell[@]}") != "$second" ]] || e2e_fail "the first tile set looks as the second"
e2e_key Escape
e2e_wait_exit 10 || e2e_fail "the game did not end after Esc"
compgen -G "$data/*.damaged" >/dev/null && e2e_fail "a file was set aside"

# A game played full screen keeps no window; one played in a window is kept,
# and the next start without --window opens it again, of its size. Without a
# window manager the keys go to the window under the pointer.
grep -q '^window ' "$data/settings.txt" && e2e_fail "a game played full screen kept a window"
shown() { xwininfo -root -tree | grep -q ' 640x600+'; }
for args in "--window=640x600" ""; do
  E2E_ARGS=(--seed 7 $args)
  e2e_launch
  e2e_until 10 shown || e2e_fail "no 640 x 600 window with '$args'"
  sleep 1
  xdotool mousemove 512 384
  e2e_key Escape
  e2e_wait_exit 10 || e2e_fail "the game in a window did not end after Esc"
  grep -Eq '^window window [0-9]+ [0-9]+ 640 600$' "$data/settings.txt" ||
    e2e_fail "the window was not kept: $(cat "$data/settings.txt")"
done
exit $E2E_FAILED
