# End-to-end harness: source it, then drive the real program on a private X
# server. Needs Xvfb and xdotool. Set E2E_GAME and E2E_PROBE (the built game
# and xprobe) before calling e2e_start.
#
#   e2e_need TOOL...            exits unless every tool is installed: 77 (skipped), or 1
#                               under CI (CI=true), where a missing tool is a failure
#   e2e_start 1024x768          Xvfb on a free display, no window manager
#   e2e_launch [ERRFILE]        the game with the arguments in the array E2E_ARGS, its stderr
#                               into ERRFILE if given; E2E_PID holds its id
#   e2e_wait_frame X Y RRGGBB   until the screen shows that colour there (E2E_FRAME_MS, 10 s)
#   e2e_key Escape ...          real key presses through the X server
#   e2e_expect X Y RRGGBB ...   fail unless every point has its colour
#   e2e_pixel X Y [X Y]...      print the colour at each point, one a line
#   e2e_until SECONDS CMD...    run CMD until it succeeds; its last output is in E2E_OUT
#   e2e_steady SECONDS WANT CMD...  fails as soon as CMD's output is not WANT, or
#                               CMD fails, within SECONDS; that output is in E2E_OUT
#   e2e_screenshot FILE.png
#   e2e_close TITLE             the window system's close request, as a title-bar button sends
#   e2e_wait_exit SECONDS       the game's exit status, or 124 if it is still running
#   e2e_window                  the game's window id
#   e2e_rss                     the game's resident memory in KiB
#   e2e_now_us                  microseconds since the epoch, in any locale
#   e2e_sleep_until US          sleeps until that e2e_now_us mark
# Everything started here is stopped when the shell exits.

E2E_XVFB_PID=
E2E_PID=
# The game keeps its scores and settings in the user's data folder: every
# test gets an empty one of its own, so that none reads what another kept or
# writes into the home of whoever runs the tests.
E2E_DATA=$(mktemp -d)
export XDG_DATA_HOME=$E2E_DATA
E2E_FAILED=0
[[ -v E2E_ARGS ]] || E2E_ARGS=()

e2e_cleanup() {
  local pid i
  for pid in "$E2E_PID" "$E2E_XVFB_PID"; do
    [[ -n "$pid" ]] || continue
    kill "$pid" 2>/dev/null
    # A program stuck with its display gone may never act on TERM.
    for ((i = 0; i < 200; ++i)); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.01
    done
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
  done
  E2E_PID=
  E2E_XVFB_PID=
  [[ -n "${E2E_DIR:-}" ]] && rm -rf "$E2E_DIR"
  [[ -n "${E2E_DATA:-}" ]] && rm -rf "$E2E_DATA"
  return 0
}
trap e2e_cleanup EXIT
# A timeout or Ctrl-C still cleans up.
trap 'exit 143' TERM
trap 'exit 130' INT

e2e_fail() {
  echo "FAIL: $*" >&2
  E2E_FAILED=1
}

e2e_need() {
  local tool missing=()
  for tool; do command -v "$tool" >/dev/null || missing+=("$tool"); done
  ((${#missing[@]})) || return 0
  echo "missing: ${missing[*]}" >&2
  [[ ${CI:-} == true ]] && exit 1
  exit 77
}

e2e_start() {
  local size=$1 i
  E2E_DIR=$(mktemp -d)
  # -displayfd lets the server pick a free display number and report it.
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$E2E_DIR/display" 2>"$E2E_DIR/xvfb.log" &
  E2E_XVFB_PID=$!
  for ((i = 0; i < 500; ++i)); do
    [[ -s "$E2E_DIR/display" ]] && break
    kill -0 "$E2E_XVFB_PID" 2>/dev/null || break
    sleep 0.01
  done
  if [[ ! -s "$E2E_DIR/display" ]]; then
    cat "$E2E_DIR/xvfb.log" >&2
    echo "Xvfb did not start" >&2
    return 1
  fi
  export DISPLAY=":$(head -n1 "$E2E_DIR/display")"
}

# Bash writes $EPOCHREALTIME with the locale's decimal mark, a comma in
# German or French, so only its digits are taken: always six after the mark.
e2e_now_us() { echo "${EPOCHREALTIME//[!0-9]/}"; }

e2e_sleep_until() {
  local left=$(($1 - $(e2e_now_us)))
  ((left > 0)) || return 0
  # sleep takes a fraction with a point whatever the locale.
  sleep "$((left / 1000000)).$(printf %06d $((left % 1000000)))"
}

e2e_launch() {
  E2E_LAUNCHED=$(e2e_now_us)
  if [[ -n "${1:-}" ]]; then
    "$E2E_GAME" "${E2E_ARGS[@]}" 2>"$1" &
  else
    "$E2E_GAME" "${E2E_ARGS[@]}" &
  fi
  E2E_PID=$!
}

# Prints how long the first matching frame took after the launch.
e2e_wait_frame() {
  if ! "$E2E_PROBE" wait "${E2E_FRAME_MS:-10000}" "$@" >/dev/null; then
    e2e_fail "no frame showing $*"
    return 1
  fi
  echo "first frame after $((($(e2e_now_us) - E2E_LAUNCHED) / 1000)) ms"
}

e2e_key() { xdotool key --delay 30 "$@"; }

e2e_expect() {
  local out
  if ! out=$("$E2E_PROBE" expect "$@"); then
    e2e_fail "$out"
    return 1
  fi
}

e2e_pixel() { "$E2E_PROBE" get "$@"; }

# Polls rather than sleeping a fixed time, so a loaded machine only makes
# the wait longer.
e2e_until() {
  local limit=$1 end
  shift
  end=$(($(e2e_now_us) + limit * 1000000))
  for (( ; ; )); do
    E2E_OUT=$("$@") && return 0
    (($(e2e_now_us) < end)) || return 1
    sleep 0.03
  done
}

# A "nothing changes" check that looks all the while instead of once after
# a sleep; the time must be wide enough for what could change to show.
e2e_steady() {
  local limit=$1 want=$2 end
  shift 2
  end=$(($(e2e_now_us) + limit * 1000000))
  for (( ; ; )); do
    E2E_OUT=$("$@") && [[ $E2E_OUT == "$want" ]] || return 1
    (($(e2e_now_us) < end)) || return 0
    sleep 0.05
  done
}

e2e_screenshot() { "$E2E_PROBE" png "$1"; }

e2e_close() { "$E2E_PROBE" close "$1"; }

e2e_wait_exit() {
  local limit=$1 i rc
  for ((i = 0; i < limit * 100; ++i)); do
    if ! kill -0 "$E2E_PID" 2>/dev/null; then
      wait "$E2E_PID"
      rc=$?
      E2E_PID=
      return "$rc"
    fi
    sleep 0.01
  done
  return 124
}

e2e_window() { xdotool search --name '^Stakora$' | head -n1; }

e2e_rss() { awk '/^VmRSS:/ { print $2 }' "/proc/$E2E_PID/status"; }
