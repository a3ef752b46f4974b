#!/usr/bin/env bash
# The keys 1, 2 and 3 choose the tile set: at the start-up screen each of
# them changes the tiles of the piece in the well and of the piece in the
# preview box visibly, every set looks different from the other two, and 1
# brings back the first picture pixel for pixel.
# Usage: tilesets.sh GAME XPROBE
set -uo pipefail
E2E_GAME=$1
E2E_PROBE=$2
source "$(dirname "$0")/harness.sh"
e2e_need Xvfb xdotool
source "$(dirname "$0")/screen.sh"

e2e_boot || exit 1
e2e_wait_caption "Start Game" || exit 1

# Every kind covers well cell (5, 0) where it is dealt; the preview box's
# tiles lie in board x 277-376, y 85-134.
points=()
read -r cx cy < <(e2e_cell 5 0)
for ((y = 0; y < 25; ++y)); do
  for ((x = 0; x < 25; ++x)); do points+=($((cx + x)) $((cy + y))); done
done
well_points=${#points[@]}
for ((y = 85; y < 135; ++y)); do
  for ((x = 277; x < 377; ++x)); do points+=($((E2E_BX + x)) $((E2E_BY + y))); done
done

# The colours of the well cell and of the preview, one a line.
tiles() { e2e_pixel "${points[@]}"; }

# Prints how many pixels of the well cell and of the preview differ between two readings.
changed() {
  paste -d' ' <(echo "$1") <(echo "$2") |
    awk -v well=$((well_points / 2)) '$1 != $2 { if (NR <= well) w++; else p++ } END { print w + 0, p + 0 }'
}

# A player sees a new set at a glance: many pixels of each change.
enough=40

start=$E2E_DIR/start.png
e2e_screenshot "$start"
declare -A seen
seen[1]=$(tiles)
previous=$start
for key in 2 3; do
  e2e_key $key
  # The game presents each frame whole, so the first change is the new set.
  e2e_until 5 bash -c '! "$0" same "$1" >/dev/null' "$E2E_PROBE" "$previous" || e2e_fail "nothing changed after $key"
  seen[$key]=$(tiles)
  previous=$E2E_DIR/set-$key.png
  e2e_screenshot "$previous"
done
for pair in "1 2" "1 3" "2 3"; do
  read -r a b <<<"$pair"
  read -r well preview < <(changed "${seen[$a]}" "${seen[$b]}")
  ((well >= enough)) || e2e_fail "sets $a and $b differ in only $well pixels of the well's piece"
  ((preview >= enough)) || e2e_fail "sets $a and $b differ in only $preview pixels of the preview"
done

e2e_key 1
e2e_until 5 "$E2E_PROBE" same "$start" || e2e_fail "1 did not bring back the first tile set: $E2E_OUT"
e2e_key Escape
e2e_wait_exit 10 || e2e_fail "the game did not close with Esc"
exit $E2E_FAILED
