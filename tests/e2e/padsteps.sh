# The steps the pad tests of both programs begin and end with, played
# through the calling script's own `pad` command. Needs the harness and the
# screen's helpers.

# A seeded X server at 1024 x 768 and its layout; outside_top is the probe's
# rectangle of the well's top ten rows. The piece that falls on the timer is
# there for the first ten seconds of each piece, and the runs take different
# times, so those rows are left out of the comparison; the drops land below.
pad_start() {
  seed=${E2E_SEED:-$((RANDOM * 32768 + RANDOM))}
  echo "seed $seed (E2E_SEED=$seed replays it)"
  e2e_start 1024x768 || return 1
  e2e_layout 1024x768
  read -r top_x top_y < <(e2e_cell 0 0)
  outside_top=("$top_x" "$top_y" 250 250)
}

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
