#!/usr/bin/env bash
# Keys the other play-throughs leave out: Up turns the falling piece a
# quarter (its box turns from w x h to h x w) and Down moves it down. Then
# Esc ends the game and Esc closes the program with status 0.
# Usage: moves.sh GAME XPROBE
set -uo pipefail
E2E_GAME=$1
E2E_PROBE=$2
source "$(dirname "$0")/../e2e/harness.sh"
e2e_need Xvfb xdotool
source "$(dirname "$0")/../e2e/screen.sh"

# The box "left top right bottom" of the cells in rows 0-9 that show COLOUR;
# the heap stays below them here.
box() {
  local r c i=0 points=() colours l=10 t=20 rt=-1 b=-1
  for ((r = 0; r < 10; ++r)); do
    for ((c = 0; c < 10; ++c)); do points+=($((E2E_BX + 25 * c)) $((E2E_BY + 25 * r))); done
  done
  mapfile -t colours < <(e2e_pixel "${points[@]}")
  for ((r = 0; r < 10; ++r)); do
    for ((c = 0; c < 10; ++c)); do
      [[ ${colours[i++]} == "$1" ]] || continue
      ((c < l)) && l=$c
      ((r < t)) && t=$r
      ((c > rt)) && rt=$c
      ((r > b)) && b=$r
    done
  done
  ((b >= 0)) || return 1
  echo $l $t $rt $b
}

box_size_is() {
  local l t r b
  read -r l t r b < <(box "$1") || return 1
  echo "$((r - l + 1)) $((b - t + 1))"
  ((r - l + 1 == $2 && b - t + 1 == $3))
}

top_below() {
  local l t r b
  read -r l t r b < <(box "$1") || return 1
  echo $t
  ((t > $2))
}

e2e_boot || exit 1
kind=$(e2e_current_kind)
next=$(e2e_next_kind)
((kind >= 0 && next >= 0)) || { e2e_fail "no piece dealt (current $kind, next $next)"; exit 1; }
e2e_key Return
e2e_wait_caption none || exit 1

# A square piece looks the same turned, so drop pieces until one is not.
for ((i = 0; i < 10; ++i)); do
  read -r w h < <(e2e_kind_size $kind)
  ((w != h)) && break
  e2e_key space
  e2e_until 5 e2e_fresh_piece $next || { e2e_fail "the previewed kind $next did not enter the well"; exit 1; }
  kind=$next
  next=$(e2e_next_kind)
done
((w != h)) || { e2e_fail "ten square pieces in a row"; exit 1; }
colour=${E2E_KIND_COLOURS[$kind]}
echo "turning a piece of kind $kind, $w x $h"

e2e_key Up
e2e_until 5 box_size_is $colour $h $w || e2e_fail "Up left the piece's box at $E2E_OUT, not $h x $w"

read -r _ top _ _ < <(box $colour)
e2e_key Down
if e2e_until 5 top_below $colour $top; then
  # A tick of the fall may come as well, but no more in so short a time.
  ((E2E_OUT <= top + 2)) || e2e_fail "Down moved the piece from row $top to row $E2E_OUT"
else
  e2e_fail "Down left the piece at row $top"
fi

e2e_key Escape
e2e_wait_caption "Game Over"
kill -0 "$E2E_PID" 2>/dev/null || e2e_fail "Esc in play closed the program"
e2e_key Escape
e2e_wait_exit 10
rc=$?
((rc == 0)) || e2e_fail "exit status $rc after Esc with the game over"
exit $E2E_FAILED
