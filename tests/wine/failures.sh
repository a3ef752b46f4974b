#!/usr/bin/env bash
# The Windows program has no console of its own, so a failure shows its line
# in a message box titled "Stakora" as well as on stderr, and the program ends
# with the Linux program's exit status once the box is dismissed. --help,
# --version and a wrong command line go to the standard streams the program
# was given, and into a box when it has none, as when Explorer starts it.
# boxprobe starts the program, reads the box back and presses its OK button.
# Usage: failures.sh BOXPROBE VERSION   (STAKORA_EXE names the program)
set -uo pipefail
boxprobe=$1
version=$2
source "$(dirname "$0")/../e2e/harness.sh"
e2e_need Xvfb wine
e2e_start 1024x768 || exit 1
exe=$STAKORA_EXE

# check NAME WANT STDERR-LINE BOXPROBE-ARG...: boxprobe's output must be WANT,
# a shell pattern, and stderr must hold the line unless it is empty.
check() {
  local name=$1 want=$2 line=$3 got detached=()
  shift 3
  [[ $1 == --detached ]] && { detached=(--detached); shift; }
  got=$(wine "$boxprobe" "${detached[@]}" 60 "$@" 2>"$E2E_DIR/err" | tr -d '\r')
  # shellcheck disable=SC2053
  [[ $got == $want ]] || e2e_fail "$name: boxprobe says
$got
--- wanted
$want"
  if [[ -n $line ]] && ! tr -d '\r' <"$E2E_DIR/err" | grep -qxF -- "$line"; then
    e2e_fail "$name: stderr lacks the line \"$line\": $(cat "$E2E_DIR/err")"
  fi
}

scale="stakora: scale 3 leaves 341 x 256 pixels of the 1024 x 768 screen; the game needs 427 x 583"
check "--scale 3" $'title: Stakora\ntext: '"$scale"$'\nexit 2' "$scale" "$exe" --scale 3
check "--scale 3 from Explorer" $'title: Stakora\ntext: '"$scale"$'\nexit 2' "" --detached "$exe" --scale 3

# The tile sheet's header in a copy of the program, as a damaged download
# would carry it: the "BM" that opens the bitmap becomes "XX".
head=$(od -An -tx1 -N16 "$(dirname "$0")/../../assets/tiles.bmp" | tr -d ' \n' | sed 's/../\\x&/g')
offset=$(LC_ALL=C grep -obUaP "$head" "$exe" | head -n1 | cut -d: -f1)
if [[ -z $offset ]]; then
  e2e_fail "the tile sheet is not in $exe"
else
  cp "$exe" "$E2E_DIR/damaged.exe"
  printf XX | dd of="$E2E_DIR/damaged.exe" bs=1 seek="$offset" conv=notrunc status=none
  damaged="stakora: a built-in picture is damaged: the tile sheet"
  check "a damaged picture" $'title: Stakora\ntext: '"$damaged"$'\nexit 1' "$damaged" "$E2E_DIR/damaged.exe"
fi

# With standard streams the command line answers on them and shows no box.
check "--version" "stakora $version"$'\nno box\nexit 0' "" "$exe" --version
check "--help" $'Usage: stakora \\[OPTION\\]...\n*\nno box\nexit 0' "" "$exe" --help
wrong="stakora: unknown option '--bogus' (stakora --help lists the options)"
check "--bogus" $'no box\nexit 2' "$wrong" "$exe" --bogus
# Without them, as from Explorer, the same words come in a box.
check "--version from Explorer" $'title: Stakora\ntext: stakora '"$version"$'\nexit 0' "" --detached "$exe" --version
check "--help from Explorer" $'title: Stakora\ntext: Usage: stakora \\[OPTION\\]... | A falling-block puzzle game*\nexit 0' "" \
  --detached "$exe" --help
check "--bogus from Explorer" $'title: Stakora\ntext: '"$wrong"$'\nexit 2' "" --detached "$exe" --bogus
exit $E2E_FAILED
