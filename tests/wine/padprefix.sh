# A Wine prefix of the caller's own whose XInput is the stand-in one
# (FakeXInput.cpp): its one pad plays the commands written with `pad`. Source
# it after harness.sh, then call pad_prefix DLL before the program starts.
#
#   pad WORDS...   appends a command for the pad: "tap start", "axis leftx -30000", "detach"
#   played         how many commands the pad has played so far
#   caught_up      succeeds once the pad has played every command written
#
# The program loads XInput from the system folder, so the copy gets the
# stand-in there, and the shared prefix keeps Wine's. Its files are links to
# the shared one's, hundreds of megabytes, but for the registry, which Wine
# writes to; the copy lies beside the shared prefix, as links cannot cross
# file systems. Its server goes with the calling script.
pad_prefix() {
  local dll=$1 shared=${WINEPREFIX:-$HOME/.wine} f
  shared=${shared%/}
  pad_wine=$(mktemp -d "$shared.pad.XXXXXX") || { e2e_fail "cannot make a folder beside $shared"; return 1; }
  trap 'pad_stop_wine; e2e_cleanup' EXIT
  cp -al "$shared/." "$pad_wine/" || { e2e_fail "cannot copy the Wine prefix"; return 1; }
  for f in "$pad_wine"/*.reg; do
    rm "$f" && cp "$shared/${f##*/}" "$f"
  done
  export WINEPREFIX=$pad_wine
  local system32=$pad_wine/drive_c/windows/system32
  rm -f "$system32/xinput1_4.dll" && cp "$dll" "$system32/xinput1_4.dll" ||
    { e2e_fail "cannot put the library in place"; return 1; }
  export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:+$WINEDLLOVERRIDES;}xinput1_4=n"
  pad_script=$E2E_DIR/pad
  : >"$pad_script"
  # Wine takes Unix paths as Z: paths.
  export STAKORA_PAD_SCRIPT="Z:${pad_script//\//\\}"
}

pad_stop_wine() {
  WINEPREFIX=$pad_wine wineserver -k 2>/dev/null
  WINEPREFIX=$pad_wine wineserver -w 2>/dev/null
  rm -rf "$pad_wine"
}

pad() { echo "$*" >>"$pad_script"; }
played() { cat "$pad_script.played" 2>/dev/null; }
caught_up() {
  local want
  want=$(wc -l <"$pad_script")
  [[ $(played) == "$want" ]]
}
