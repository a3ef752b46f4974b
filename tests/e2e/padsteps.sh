# The steps the pad tests of both programs end with, played through the
# calling script's own `pad` command. Needs the harness and outside_top, the
# probe's rectangle of the well below its top rows.

# The stick past half its travel moves as the D-pad does, and held, it
# repeats until the piece meets the left wall. The right shoulder steps on
# from the third tile set to the first, whose colours name the kinds.
pad_stick_to_the_wall() {
  pad tap rightshoulder
  e2e_until 5 pad_top_colour || e2e_fail "no piece of the first tile set in the top rows"
  local colour=$E2E_OUT
  pad_at_left_wall "$colour" && e2e_fail "the piece stands at the left wall before the stick moved it"
  pad axis leftx -30000
  e2e_until 5 pad_at_left_wall "$colour" || e2e_fail "the held stick did not carry the piece to the left wall"
  pad axis leftx 0
}

pad_top_colour() {
  local c
  for c in "${E2E_KIND_COLOURS[@]}"; do
    [[ $("$E2E_PROBE" cols "${outside_top[@]}" "$c") != none ]] && { echo "$c"; return 0; }
  done
  return 1
}

pad_at_left_wall() { [[ $("$E2E_PROBE" cols "${outside_top[@]}" "$1") == 0-* ]]; }

# Back held for a second ends the game; held again on the stopped game, it
# quits with status 0 within SECONDS.
pad_back_ends_then_quits() {
  local seconds=$1 rc
  pad press back
  e2e_wait_caption "Game Over" || e2e_fail "Back held did not end the game"
  pad release back
  e2e_caption_is "Game Over" >/dev/null || e2e_fail "letting go of Back after its hold did more: $(e2e_caption)"
  pad press back
  e2e_wait_exit "$seconds"
  rc=$?
  ((rc == 0)) || e2e_fail "Back held on a stopped game: exit status $rc, not 0"
}
