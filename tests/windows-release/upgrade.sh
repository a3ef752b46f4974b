#!/usr/bin/env bash
# An upgrade in a fresh Wine prefix: the old version installed silently into
# a folder of the player's choice (/D=, with a space in it) and with the
# desktop shortcut chosen, then the new version installed silently over it.
# The new one goes to the same folder, keeps the desktop shortcut, leaves
# one uninstall entry carrying its version and only its own files. Then its
# uninstaller removes all of it but a file the player put in the folder.
# The new version is a signed build: the uninstaller that its installer
# wrote and the program it installed verify against the signer's authority.
# Usage: upgrade.sh OLD-SETUP.exe NEW-SETUP.exe NEW-VERSION WORKDIR CA.pem
set -uo pipefail
old=$1 new=$2 version=$3 work=$4 ca=$5
here=$(dirname "$0")
source "$here/../e2e/harness.sh"
source "$here/lib.sh"

e2e_start 1024x768 || exit 1
wr_prefix "$work/prefix" || exit 1
c=$WINEPREFIX/drive_c
dir=$c/Games/Stakora\ Test
menu=$c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Stakora.lnk
desktop=$c/users/Public/Desktop/Stakora.lnk
uninstall='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'

# Wine quotes an argument with a space, and NSIS would take the quotes into
# the folder's name, so /D= goes as words that Wine joins with spaces.
wine "$old" /S /D=C:\\Games\\Stakora Test
wr_check "old version installs into the chosen folder" test -f "$dir/uninstall.exe"
# The desktop shortcut the player chose when installing the old version.
cp "$menu" "$desktop"
echo "high scores, kept by hand" >"$dir/notes.txt"
old_uninstaller=$(md5sum <"$dir/uninstall.exe")

wine "$new" /S
wr_check "upgrade exits 0" wr_same "$?" 0
wr_check "one uninstall entry" wr_same "$(wine reg query "$uninstall" | tr -d '\r' | grep -ci stakora)" 1
reg=$(wr_reg "$uninstall\\Stakora")
wr_check "entry carries the new version" wr_same "$(grep '^DisplayVersion=' <<<"$reg")" "DisplayVersion=$version"
wr_check "entry keeps the chosen folder" wr_same "$(grep '^InstallLocation=' <<<"$reg")" 'InstallLocation=C:\Games\Stakora Test'
wr_check "nothing in Program Files" test ! -e "$c/Program Files/Stakora"
wr_check "a new uninstaller" bash -c "[[ \$(md5sum <'$dir/uninstall.exe') != '$old_uninstaller' ]]"
wr_check "files after the upgrade" wr_same "$(wr_files "$dir")" "DejaVuSansCondensed-COPYRIGHT.txt
LICENSE.txt
LiberationSans-COPYRIGHT.txt
README.txt
notes.txt
stakora.exe
uninstall.exe"
for f in uninstall.exe stakora.exe; do
  wr_check "installed $f is signed" bash -c "osslsigncode verify -CAfile '$ca' -in '$dir/$f' >/dev/null 2>&1"
done
wr_check "README names the new version" grep -q "^Stakora $version" "$dir/README.txt"
wr_check "Start menu shortcut" wr_same "$(wr_lnk "$menu" | head -n1)" 'target=C:\Games\Stakora Test\stakora.exe'
wr_check "desktop shortcut kept" wr_same "$(wr_lnk "$desktop" | head -n1)" 'target=C:\Games\Stakora Test\stakora.exe'

wine "$dir/uninstall.exe" /S
wr_check "silent uninstall exits 0" wr_same "$?" 0
only_notes() { [[ $(wr_files "$dir") == notes.txt ]]; }
wr_check "only the player's file stays" e2e_until 60 only_notes
wr_check "shortcuts removed" test ! -e "$menu" -a ! -e "$desktop"
wr_check "uninstall entry removed" bash -c "! wine reg query '$uninstall\\Stakora' >/dev/null 2>&1"

wr_summary
