# What the window system does to the game's window, for the end-to-end
# scripts: source it after harness.sh and screen.sh.
#
#   e2e_remap_repaints SHOT.png   unmaps and maps the window, as minimising and
#                                 restoring do; fails unless the game repaints it to SHOT;
#                                 then gives it the focus back, as a window manager would
#   e2e_end_game                  Esc until "Game Over", then Esc; fails unless the
#                                 program then ends with status 0

e2e_remap_repaints() {
  local shot=$1 win out
  win=$(e2e_window)
  [[ -n $win ]] || { e2e_fail "no window titled Stakora"; return 1; }
  # With the game stopped the server shows what it keeps of the window by
  # itself: that must not already be the picture, or the test proves nothing.
  kill -STOP "$E2E_PID"
  xdotool windowunmap --sync "$win"
  "$E2E_PROBE" same "$shot" >/dev/null && e2e_fail "the unmapped window still shows on the screen"
  xdotool windowmap --sync "$win"
  "$E2E_PROBE" same "$shot" >/dev/null && e2e_fail "the server kept the window's picture over the unmap; nothing to repaint"
  kill -CONT "$E2E_PID"
  e2e_until 5 "$E2E_PROBE" same "$shot" || { e2e_fail "the mapped window was not repainted as before: $E2E_OUT"; return 1; }
  # Unmapping the focused window leaves the focus on no window, and with no
  # window manager nobody gives it back; a desktop's manager focuses a
  # restored window, so do what it would.
  "$E2E_PROBE" focus Stakora || { e2e_fail "could not give the window the focus again"; return 1; }
}

# In play Esc ends the game only while the piece can still fall; on a
# resting piece it locks the piece instead, so it may take another press.
e2e_end_game() {
  local tries rc
  for ((tries = 0; tries < 5; ++tries)); do
    e2e_key Escape
    e2e_until 2 e2e_caption_is "Game Over" >/dev/null && break
  done
  [[ $(e2e_caption) == "Game Over" ]] || { e2e_fail "Esc in play did not end the game"; return 1; }
  kill -0 "$E2E_PID" 2>/dev/null || { e2e_fail "Esc in play closed the program"; return 1; }
  e2e_key Escape
  e2e_wait_exit 10
  rc=$?
  ((rc == 0)) || { e2e_fail "exit status $rc after Esc with the game over"; return 1; }
}
