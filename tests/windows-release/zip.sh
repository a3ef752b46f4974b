#!/usr/bin/env bash
# The portable zip: exactly the program, its README and the licences, at the
# zip's top level. Unpacked into a folder of a fresh Wine prefix, the game
# starts, shows its first frame and closes, and has written nothing beside
# itself or anywhere else in the prefix.
# Usage: zip.sh ZIP XPROBE WORKDIR VERSION
set -uo pipefail
zip=$1 E2E_PROBE=$2 work=$3 version=$4
here=$(dirname "$0")
source "$here/../e2e/harness.sh"
source "$here/../e2e/screen.sh"
source "$here/lib.sh"

wr_check "zip's files" wr_same "$(unzip -Z1 "$zip" | LC_ALL=C sort)" "DejaVuSansCondensed-COPYRIGHT.txt
LICENSE.txt
LiberationSans-COPYRIGHT.txt
README.txt
stakora.exe"

e2e_start 1024x768 || exit 1
wr_prefix "$work/prefix" || exit 1
dir=$WINEPREFIX/drive_c/Portable\ Games/Stakora
mkdir -p "$dir"
unzip -q "$zip" -d "$dir"
wr_check "README.txt names the version and the keys" \
  bash -c "grep -q '^Stakora $version' '$dir/README.txt' && grep -q 'Esc, Q' '$dir/README.txt'"
wr_check "README.txt has Windows line ends" bash -c "[[ \$(grep -c \$'\\r\$' '$dir/README.txt') == \$(wc -l <'$dir/README.txt') ]]"

# Wine writes its registry files when it likes; what the game could have
# written to the registry shows in the export of the player's and the
# machine's keys.
before=$(wr_prefix_state)
wr_check "unpacked game runs" wr_game "$(wr_windows_path "$dir/stakora.exe")"
wr_settle
wr_check "nothing written" wr_same "$(wr_prefix_state)" "$before"

wr_summary
