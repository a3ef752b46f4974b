#!/usr/bin/env bash
# The real program under Xvfb: the frames stand where the screen size puts
# them, and Esc at start-up closes the program with status 0.
# Usage: startup.sh GAME XPROBE WIDTHxHEIGHT [SCREENSHOT.png]
set -uo pipefail
E2E_GAME=$1
E2E_PROBE=$2
size=$3
shot=${4:-}
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "Xvfb or xdotool missing"; exit 77; }
source "$(dirname "$0")/harness.sh"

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
[[ -n "$shot" ]] && e2e_screenshot "$shot"

e2e_key Escape
e2e_wait_exit 10
rc=$?
((rc == 0)) || e2e_fail "exit status $rc after Escape"
exit $E2E_FAILED
