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
  e2e_wait_frame 304 400 $black 725 675 $fade || exit 1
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
  e2e_wait_frame 192 300 $black || exit 1
  e2e_expect 192 300 $black 400 76 $black 400 80 $black 197 81 $well
  c=$(e2e_pixel 400 75)
  [[ $c != "$black" ]] || e2e_fail "the frame starts above y 76"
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
