# The X server's keyboard, for the end-to-end scripts: source it after
# harness.sh and call these once the server runs.
#
#   e2e_set_layout LAYOUT [VARIANT]  sets the server's layout (setxkbmap) and reads its keymap
#   e2e_keycode NAME                 the keycode of the key XKB names NAME: AD01 is where a
#                                    US board has Q, AB02 its X, KP4 the keypad's 4
#   e2e_keysym NAME                  the keysym that key gives without modifiers
#   e2e_press_codes CODE...          presses and releases keys by keycode
#   e2e_numlock                      "on" or "off"
#   e2e_set_numlock on|off
#
# Keys are pressed by keycode because xdotool, given a keysym, presses
# whichever key carries it, or reprograms a spare keycode to carry it, and
# toggles NumLock to reach a keypad keysym: the test would then be about
# keysyms, not about the keys a player presses.

E2E_KEYMAP=

e2e_set_layout() {
  setxkbmap -display "$DISPLAY" -layout "$1" ${2:+-variant "$2"} || return 1
  E2E_KEYMAP=$(xkbcomp -xkb "$DISPLAY" - 2>/dev/null)
  [[ -n $E2E_KEYMAP ]]
}

e2e_keycode() {
  awk -v k="<$1>" '$1 == k && $2 == "=" { sub(/;/, "", $3); print $3; exit }' <<<"$E2E_KEYMAP"
}

e2e_keysym() {
  awk -v k="<$1>" '
    $1 == "key" && $2 == k { found = 1 }
    found && /symbols\[Group1\]/ { sub(/.*\[ */, ""); sub(/[ ,\]].*/, ""); print; exit }
  ' <<<"$E2E_KEYMAP"
}

e2e_press_codes() { xdotool key --delay 30 "$@"; }

e2e_numlock() { xset -display "$DISPLAY" q | sed -n 's/.*Num Lock: *\([a-z]*\).*/\1/p'; }

e2e_set_numlock() {
  [[ $(e2e_numlock) == "$1" ]] && return 0
  e2e_press_codes "$(e2e_keycode NMLK)"
  e2e_until 5 e2e_numlock_is "$1"
}

e2e_numlock_is() { [[ $(e2e_numlock) == "$1" ]]; }
