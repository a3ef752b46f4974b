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
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$dir" XDG_DATA_HOME="$dir/data" \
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

# The table of best games, without a display: listed, forgotten after it is
# listed, and a damaged one set aside with one line.
data=$dir/data/stakora
expect 0 "" "" --scores
[[ -e $dir/data ]] && { echo "FAIL: --scores with nothing kept made $dir/data" >&2; failed=1; }
expect 0 "No games are kept; there is nothing to forget." "" --forget-scores
[[ -e $dir/data ]] && { echo "FAIL: --forget-scores with nothing kept made $dir/data" >&2; failed=1; }
mkdir -p "$data"
printf 'stakora scores 1\ngame 7 1 1 2026-01-02\ngame 1234 56 12 2026-12-15\nnote from a newer game\n' >"$data/scores.txt"
listing=" 1.       1234 points       56 lines  level 12     2026-12-15
 2.          7 points        1 lines  level 1      2026-01-02"
expect 0 "$listing" "" --scores
expect 0 "Forgetting 2 games kept in $data/scores.txt:
$listing" "" --forget-scores
expect 0 "" "" --scores
if [[ $(cat "$data/scores.txt") != $'stakora scores 1\n# score lines level date\nnote from a newer game' ]]; then
  echo "FAIL: the forgotten table holds '$(cat "$data/scores.txt")'" >&2
  failed=1
fi
printf 'stakora scores 1\ngame 12 1' >"$data/scores.txt"
expect 0 "" "stakora: $data/scores.txt: not a file this game can read; set aside as $data/scores.txt.damaged" --scores
if [[ -e $data/scores.txt || $(cat "$data/scores.txt.damaged") != $'stakora scores 1\ngame 12 1' ]]; then
  echo "FAIL: the damaged table was not set aside whole" >&2
  failed=1
fi
env -u HOME -u XDG_DATA_HOME -u DISPLAY "$game" --scores >"$dir/out" 2>"$dir/err"
status=$?
if [[ $status -ne 1 || -s "$dir/out" || $(cat "$dir/err") != "stakora: no home folder to keep scores in (HOME is not set)" ]]; then
  echo "FAIL: --scores without a home: status $status, stderr '$(cat "$dir/err")'" >&2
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
