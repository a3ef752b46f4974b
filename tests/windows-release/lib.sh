# Helpers for the tests of the Windows installer and zip under Wine: source it
# after tests/e2e/harness.sh and screen.sh.
#
#   wr_check WHAT CMD...     count a check; CMD must succeed
#   wr_same GOT WANT         succeeds when the two are equal, says what differs
#   wr_prefix DIR            a fresh Wine prefix in DIR (removed first), its services started
#   wr_windows_path PATH     prints the Windows name of a file under drive_c
#   wr_reg KEY               prints the key's values as "NAME=VALUE" lines; fails if it is missing
#   wr_lnk FILE              prints a shortcut's "target=", "workdir=", "args=", "icon=" and "index="
#   wr_reg_export KEY        prints the key and all below it as a .reg file would hold them
#   wr_files DIR             prints every file and folder under DIR, relative, sorted
#   wr_prefix_state          prints what a program's installer or the program could leave in
#                            the prefix: files outside Wine's own folders, the Software keys
#   wr_settle                waits until Wine has finished what it does by itself in the
#                            prefix, so that wr_prefix_state stays the same
#   wr_game WINPATH          starts the game, checks its first frame, plays Enter, Esc, Esc
#                            and expects exit status 0
#   wr_summary               prints the count and exits 1 if a check failed
# Everything started here is stopped when the shell exits.

WR_PASSED=0
WR_FAILED=0

wr_check() {
  local what=$1
  shift
  if "$@"; then
    WR_PASSED=$((WR_PASSED + 1))
  else
    echo "FAIL: $what" >&2
    WR_FAILED=$((WR_FAILED + 1))
  fi
}

wr_same() {
  [[ "$1" == "$2" ]] && return 0
  echo "  differs (< got, > want):" >&2
  diff <(echo "$1") <(echo "$2") | head -n 20 >&2
  return 1
}

wr_summary() {
  ((${E2E_FAILED:-0})) && WR_FAILED=$((WR_FAILED + 1))
  echo "$(basename "$0" .sh): $WR_PASSED passed, $WR_FAILED failed"
  ((WR_FAILED == 0))
}

# Only the prefix made here is stopped: the one the caller's environment
# names may be serving other tests, whose programs would go with its server.
WR_PREFIX=

wr_cleanup() {
  [[ -n $WR_PREFIX && -d $WR_PREFIX ]] && WINEPREFIX=$WR_PREFIX wineserver -k 2>/dev/null
  e2e_cleanup
}
trap wr_cleanup EXIT

# Wine's debug messages would drown the test's own; Mono and Gecko are not
# needed; winemenubuilder would copy every shortcut into the Linux desktop's
# menus, outside the prefix.
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"

wr_prefix() {
  [[ -n $WR_PREFIX && -d $WR_PREFIX ]] && WINEPREFIX=$WR_PREFIX wineserver -k 2>/dev/null
  rm -rf "$1"
  mkdir -p "$1"
  WR_PREFIX=$1
  export WINEPREFIX=$1
  # The services start here and stay up, so that no program of the test
  # waits on a pipe for them.
  wineserver -p
  wine wineboot -i >/dev/null 2>&1
  [[ -d "$WINEPREFIX/drive_c/Program Files" ]] || { echo "no Wine prefix made in $1" >&2; return 1; }
}

wr_windows_path() {
  local rel=${1#"$WINEPREFIX/drive_c/"}
  echo "C:\\${rel//\//\\}"
}

wr_reg() {
  local out
  out=$(wine reg query "$1" 2>/dev/null | tr -d '\r') || return 1
  # Value lines are "    NAME    TYPE    DATA"; a DWORD is shown in hex.
  local name type data
  while IFS=$'\t' read -r name type data; do
    [[ $type == REG_DWORD ]] && data=$((data))
    echo "$name=$data"
  done < <(sed -n 's/^    \([^ ].*\)    \(REG_[A-Z_]*\)    \(.*\)$/\1\t\2\t\3/p; s/^    \([^ ].*\)    \(REG_[A-Z_]*\)$/\1\t\2\t/p' <<<"$out") | LC_ALL=C sort
}

# Reads a shell link as Windows writes it: a header, the item list, the
# link information with the target's local path, then counted UTF-16 strings.
wr_lnk() {
  local -a b
  mapfile -t b < <(od -An -v -tu1 -w1 "$1" | tr -d ' ')
  u16() { echo $((b[$1] | b[$1 + 1] << 8)); }
  u32() { echo $((b[$1] | b[$1 + 1] << 8 | b[$1 + 2] << 16 | b[$1 + 3] << 24)); }
  local flags index p=76 i n s c
  flags=$(u32 20)
  index=$(u32 56)
  ((index >= 1 << 31)) && index=$((index - (1 << 32)))
  ((flags & 1)) && p=$((p + 2 + $(u16 76)))
  if ((flags & 2)); then
    i=$((p + $(u32 $((p + 16)))))
    s=
    for (( ; b[i] != 0; ++i)); do s+=$(printf "\\x$(printf %02x "${b[i]}")"); done
    echo "target=$s"
    p=$((p + $(u32 p)))
  fi
  local -a names=(name relative workdir args icon)
  for ((k = 0; k < 5; ++k)); do
    ((flags & (4 << k))) || continue
    n=$(u16 p)
    p=$((p + 2))
    if [[ ${names[k]} == name || ${names[k]} == relative ]]; then
      p=$((p + 2 * n))
      continue
    fi
    # Our paths are plain ASCII, so the low byte of each character is enough.
    s=
    for ((c = 0; c < n; ++c, p += 2)); do ((b[p])) && s+=$(printf "\\x$(printf %02x "${b[p]}")"); done
    echo "${names[k]}=$s"
  done
  echo "index=$index"
}

# Wine fills in the machine's network cards when a program first asks, and
# keeps settings of its own (the desktop's colours among them) under
# Software\Wine, which is no program's doing, so those keys are left out.
wr_reg_export() {
  local file=$E2E_DIR/export.reg
  wine reg export "$1" "$file" /y >/dev/null 2>&1 || return 1
  iconv -f UTF-16 -t UTF-8 "$file" | tr -d '\r' |
    awk '/^\[/ { skip = /\\NetworkCards(\\|\])/ || /^\[HKEY_CURRENT_USER\\Software\\Wine(\\|\])/ } !skip'
}

wr_files() { (cd "$1" && find . -mindepth 1 -printf '%P\n' | LC_ALL=C sort); }

# Wine keeps its own caches in the Windows folder, writing some of them only
# when a program first starts: the compiled driver lists (windows/inf/*.pnf)
# when the input devices appear, for one. No installer of ours writes there,
# and the temporary folder is where an uninstaller copies itself to run, to
# be emptied in Windows's own time. The registry's Software keys hold the
# uninstall entry and whatever a program keeps; Wine's device keys lie in
# System, and the network cards it fills in when a program first asks are
# left out of the export.
wr_prefix_state() {
  wr_files "$WINEPREFIX/drive_c" | grep -v -e '^windows/' -e '^windows$' -e '^users/[^/]*/Temp/'
  wr_reg_export 'HKCU\Software'
  wr_reg_export 'HKLM\Software'
}

# Wine finishes its work after the program that caused it has gone: the
# state is read until it stays the same for two seconds.
wr_settle() {
  local last now i
  last=$(wr_prefix_state)
  for ((i = 0; i < 30; ++i)); do
    sleep 2
    now=$(wr_prefix_state)
    [[ $now == "$last" ]] && return 0
    last=$now
  done
  echo "Wine's prefix did not settle in a minute" >&2
  return 1
}

# The game under Wine on the test's X server at 1024 x 768: its start-up
# screen shows the frames where the layout puts them, the first piece in the
# well and the "Start Game" plate; Enter starts play, Esc ends the game and
# Esc again closes the program with status 0.
wr_game() {
  local launcher=$E2E_DIR/launch-game
  printf '#!/bin/sh\nexec wine "%s"\n' "$1" >"$launcher"
  chmod +x "$launcher"
  E2E_GAME=$launcher
  # Wine starts a program in a new prefix slowly, more so on a busy machine.
  E2E_FRAME_MS=${E2E_FRAME_MS:-30000}
  e2e_layout 1024x768
  e2e_launch
  wr_play || { wr_stop_game; return 1; }
}

# A game that failed its checks is stopped, so that it holds no file open.
wr_stop_game() {
  [[ -n "$E2E_PID" ]] || return 0
  kill "$E2E_PID" 2>/dev/null
  wait "$E2E_PID" 2>/dev/null
  E2E_PID=
}

wr_play() {
  e2e_wait_frame 309 165 $E2E_WELL 725 675 535353 || return 1
  local points=() x y
  for x in 304 308 716 720; do points+=($x 400 000000); done
  for y in 671 675; do points+=(500 $y 535353); done
  # Wine copies a window's pixels to the X server a little after they are
  # drawn, so the rest of the picture may follow the first pixels.
  e2e_until 5 "$E2E_PROBE" expect "${points[@]}" || { e2e_fail "frames: $E2E_OUT"; return 1; }
  e2e_until 5 e2e_caption_is "Start Game" || { e2e_fail "plate caption: $E2E_OUT"; return 1; }
  ((${E2E_KIND_OF[$(e2e_pixel $(e2e_cell 5 0))]:--1} >= 0)) || { e2e_fail "no piece at its spawn place"; return 1; }
  e2e_key Return
  e2e_wait_caption none || return 1
  e2e_key Escape
  e2e_wait_caption "Game Over" || return 1
  e2e_key Escape
  local rc
  e2e_wait_exit 20
  rc=$?
  ((rc == 0)) || { e2e_fail "exit status $rc after Esc and Esc"; return 1; }
}
