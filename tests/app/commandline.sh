#!/bin/bash
# Runs the real program with command lines it must answer on its own, with no
# display of any kind: had it started the window system, it would end with
# status 1 and the message that no display could be opened, not with the
# status and output each line expects.
#   commandline.sh GAME VERSION
set -u
game=$1
version=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
failed=0

# The runtime directory is empty, so no Wayland compositor can be found in it.
run_game() {
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$dir" \
    timeout 10 "$game" "$@" >"$dir/out" 2>"$dir/err"
}

# expect STATUS STDOUT-PATTERN STDERR-PATTERN ARG...
# The patterns are shell patterns; an empty one means no output at all.
# Whatever is on stderr must be exactly one line.
expect() {
  local want_status=$1 want_out=$2 want_err=$3 status out err
  shift 3
  run_game "$@"
  status=$?
  out=$(cat "$dir/out")
  err=$(cat "$dir/err")
  local what="stakora $*"
  if [[ $status -ne $want_status ]]; then
    echo "FAIL: $what: exit status $status, expected $want_status; stderr: $err" >&2
    failed=1
  fi
  # shellcheck disable=SC2053
  if [[ $out != $want_out ]]; then
    echo "FAIL: $what: stdout was '$out'" >&2
    failed=1
  fi
  # shellcheck disable=SC2053
  if [[ $err != $want_err ]]; then
    echo "FAIL: $what: stderr was '$err'" >&2
    failed=1
  fi
  if [[ -n $want_err && $(wc -l <"$dir/err") -ne 1 ]]; then
    echo "FAIL: $what: stderr holds $(wc -l <"$dir/err") lines, not one" >&2
    failed=1
  fi
}

try="(stakora --help lists the options)"
usage='Usage: stakora \[OPTION\]...*
  --scale N *
  --seed N *
  --help *
  --version *'

expect 0 "$usage" "" --help
expect 0 "$usage" "" --scale 2 --help
expect 0 "stakora $version" "" --version
expect 2 "" "stakora: unknown option '--bogus' $try" --bogus
expect 2 "" "stakora: unknown option '--bogus' $try" --bogus --help
expect 2 "" "stakora: unexpected argument 'now' $try" now
expect 2 "" "stakora: --scale needs a value $try" --scale
expect 2 "" "stakora: --scale takes a whole number from 0 to 100, not 'big' $try" --scale big
expect 2 "" "stakora: --scale takes a whole number from 0 to 100, not '-1' $try" --scale=-1
expect 2 "" "stakora: --seed takes a whole number from 0 to 4294967295, not '1.5' $try" --seed 1.5
expect 2 "" "stakora: --version takes no value $try" --version=2

# Without a display the game ends at once, saying what it tried, whatever
# options it was given. A hang would be the old fall-back to an invisible
# window, so the timeout is generous and the time is printed.
for args in "" "--scale 2 --seed 7"; do
  start=$(date +%s%N)
  # shellcheck disable=SC2086
  expect 1 "" "stakora: cannot open a display: *X11*Wayland*" $args
  echo "no display, 'stakora $args': ended after $((($(date +%s%N) - start) / 1000000)) ms"
done

# A driver asked for by name is the only one tried.
SDL_VIDEODRIVER=nosuch "$game" >"$dir/out" 2>"$dir/err"
status=$?
# shellcheck disable=SC2053
if [[ $status -ne 1 || -s "$dir/out" || $(wc -l <"$dir/err") -ne 1 ||
      $(cat "$dir/err") != "stakora: cannot start the video driver 'nosuch': "* ]]; then
  echo "FAIL: SDL_VIDEODRIVER=nosuch: status $status, stderr '$(cat "$dir/err")'" >&2
  failed=1
fi

# A full standard output is a failure too.
if [[ -w /dev/full ]]; then
  env -u DISPLAY -u WAYLAND_DISPLAY "$game" --help >/dev/full 2>"$dir/err"
  status=$?
  if [[ $status -ne 1 || $(cat "$dir/err") != "stakora: cannot write to standard output" ]]; then
    echo "FAIL: --help into /dev/full: status $status, stderr '$(cat "$dir/err")'" >&2
    failed=1
  fi
fi

exit $failed
