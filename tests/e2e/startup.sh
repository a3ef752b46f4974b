#!/usr/bin/env bash
# The real program under Xvfb: the frames stand where the screen size puts
# them; the well shows the first piece at its spawn place with its shadow on
# the floor and the "Start Game" plate; the panel shows the next piece and
# the counters 0, 1, 0; the title lets the wall show through its left column
# and bottom row. Esc at start-up closes the program with status 0.
# Usage: startup.sh GAME XPROBE WIDTHxHEIGHT [SCREENSHOT.png]
set -uo pipefail
E2E_GAME=$1
E2E_PROBE=$2
size=$3
shot=${4:-}
source "$(dirname "$0")/harness.sh"
e2e_need Xvfb xdotool
source "$(dirname "$0")/screen.sh"

e2e_start "$size" || exit 1
e2e_launch

black=000000
fade=535353
well=696969
case $size in
1024x768)
  e2e_wait_frame 309 165 $well 725 675 $fade || exit 1
  points=()
  for x in 304 308 716 720; do points+=($x 400 $black); done
  for y in 160 164 666 670; do points+=(500 $y $black); done
  for x in 721 725; do points+=($x 400 $fade); done
  for y in 671 675; do points+=(500 $y $fade); done
  # The board's corner sits just inside the black frame.
  points+=(308 164 $black 309 165 $well)
  e2e_expect "${points[@]}"
  # Just outside the frames lies the wall, not frame.
  for p in "303 400" "726 400" "500 159" "500 676"; do
    c=$(e2e_pixel $p)
    [[ $c != "$black" && $c != "$fade" ]] || e2e_fail "frame colour $c outside the frames at $p"
  done
  ;;
800x600)
  # The window maps black before its first frame, so wait for the greys.
  e2e_wait_frame 197 81 $well 611 300 $fade || exit 1
  # The frames lie over the title's lower part: the black frame is whole.
  points=(400 76 $black 400 80 $black 192 76 $black 192 150 $black 196 150 $black)
  points+=(192 300 $black 604 300 $black 608 300 $black)
  for y in 582 586; do points+=(400 $y $black); done
  for y in 587 591; do points+=(400 $y $fade); done
  points+=(609 300 $fade 613 300 $fade 197 81 $well 197 582 $black)
  e2e_expect "${points[@]}"
  ;;
*)
  e2e_wait_frame 0 0 "$(e2e_pixel 0 0)" || exit 1
  ;;
esac

e2e_layout "$size"
# Before play the piece stands at row 0 and its shadow lies on the floor,
# 20 rows below its top: 105 - 2 * (20 - 10) = 85.
shadow=555555
kind=$(e2e_current_kind)
if ((kind < 0)); then
  e2e_fail "no piece at its spawn place: cell (5, 0) shows $(e2e_pixel $(e2e_cell 5 0))"
else
  col=$(e2e_spawn_column $kind)
  read -r _ height < <(e2e_kind_size $kind)
  declare -A want=()
  while read -r x y c; do want[$x,$y]=$c; done < <(e2e_piece_points $kind $col 0; e2e_piece_points $kind $col $((20 - height)) $shadow)
  points=()
  for ((r = 0; r < 20; ++r)); do
    for ((c = 0; c < 10; ++c)); do
      # The plate hides the cells whose corner lies in board x 10-229, y 160-279.
      ((c >= 1 && r >= 7 && r <= 11)) && continue
      x=$((E2E_BX + 25 * c)) y=$((E2E_BY + 25 * r))
      points+=($x $y "${want[$x,$y]:-$E2E_WELL}")
    done
  done
  e2e_expect "${points[@]}"
fi

# The caption is read by matching the whole plate, its prompt too.
[[ $(e2e_caption) == "Start Game" ]] || e2e_fail "plate caption: $(e2e_caption)"

((next = $(e2e_next_kind))) >/dev/null
((next >= 0)) || e2e_fail "no piece in the preview box"
counters=$(e2e_counters)
[[ $counters == "0 1 0" ]] || e2e_fail "counters read $counters"

# The title's left column and bottom row are see-through: they show the
# wall, which repeats every 275 x 75 pixels, as it shows elsewhere; the
# second column is already the bevel's outer colour. The frames may cover
# part of the title, so reference points must lie clear of both.
w=${size%x*}
tl=$((w / 2 - 250)) tr=$((w / 2 + 249))
fl=$((E2E_BX - 5)) fr=$((E2E_BX + 407 + 9)) ft=$((E2E_BY - 5)) fb=$((E2E_BY + 501 + 9))
clear_of_all() { (($1 >= 0 && $1 < w && ($1 < tl || $1 > tr || $2 > 149) && ($1 < fl || $1 > fr || $2 < ft || $2 > fb))); }
clear_of_frames() { (($1 < fl || $1 > fr || $2 < ft)); }
pairs=()
for ((y = 0; y < 150; ++y)); do
  clear_of_frames $tl $y && pairs+=($tl $y $((tl + 550)) $y)
done
for ((x = tl; x <= tr; ++x)); do
  clear_of_frames $x 149 || continue
  for ref in "$x 224" "$((x - 275)) 149" "$((x + 275)) 149" "$((x - 550)) 149" "$((x + 550)) 149"; do
    if clear_of_all $ref; then
      pairs+=($x 149 $ref)
      break
    fi
  done
done
mapfile -t got < <(e2e_pixel "${pairs[@]}")
for ((i = 0; i < ${#pairs[@]} / 4; ++i)); do
  a=${got[2 * i]} b=${got[2 * i + 1]}
  [[ $a == "$b" ]] || e2e_fail "title edge (${pairs[4 * i]}, ${pairs[4 * i + 1]}) shows $a, the wall at (${pairs[4 * i + 2]}, ${pairs[4 * i + 3]}) $b"
done
((${#pairs[@]} >= 4 * 150)) || e2e_fail "only $((${#pairs[@]} / 4)) title edge points clear of the frames"
bevel=()
for ((y = 0; y < 149; ++y)); do clear_of_frames $((tl + 1)) $y && bevel+=($((tl + 1)) $y 272829); done
e2e_expect "${bevel[@]}"

[[ -n "$shot" ]] && e2e_screenshot "$shot"

e2e_key Escape
e2e_wait_exit 10
rc=$?
((rc == 0)) || e2e_fail "exit status $rc after Escape"
exit $E2E_FAILED
