#!/usr/bin/env bash
# The installer in a fresh Wine prefix, as a player meets it: a silent
# install for all users into Program Files with the zip's files, the Start
# menu shortcut and no desktop one, the entry in the installed apps, the
# installed game starting and closing, the uninstaller's icon and version;
# then a silent uninstall after which the prefix holds exactly what it held
# before, as far as an installer could have changed it.
# Usage: install.sh SETUP.exe ZIP XPROBE WORKDIR VERSION
set -uo pipefail
setup=$1 zip=$2 E2E_PROBE=$3 work=$4 version=$5
here=$(dirname "$0")
source "$here/../e2e/harness.sh"
source "$here/../e2e/screen.sh"
source "$here/lib.sh"

e2e_start 1024x768 || exit 1
wr_prefix "$work/prefix" || exit 1
c=$WINEPREFIX/drive_c
dir=$c/Program\ Files/Stakora
menu=$c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Stakora.lnk
desktop=$c/users/Public/Desktop/Stakora.lnk
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Stakora'

unpacked=$work/unpacked
rm -rf "$unpacked"
mkdir -p "$unpacked"
unzip -q "$zip" -d "$unpacked" || exit 1

# A fresh prefix does some of its setting up only when the first program
# shows a window; the same game from outside the prefix starts it first, so
# that what Wine does for itself is done before the prefix is compared.
wr_check "the game from the zip runs" wr_game "$unpacked/stakora.exe"
wr_settle
before=$(wr_prefix_state)

wine "$setup" /S
wr_check "silent install exits 0" wr_same "$?" 0
want=$( (wr_files "$unpacked"; echo uninstall.exe) | LC_ALL=C sort)
wr_check "installed files" wr_same "$(wr_files "$dir")" "$want"
for f in $(wr_files "$unpacked"); do
  wr_check "installed $f is the zip's" cmp -s "$dir/$f" "$unpacked/$f"
done

wrestool --extract --type=14 --output="$work/game.ico" "$dir/stakora.exe"
wrestool --extract --type=14 --output="$work/uninstall.ico" "$dir/uninstall.exe"
# makensis writes the uninstaller's icon over the installer's and leaves a
# few bytes of its own at the end of the transparency mask, which Windows
# ignores for a 32-bit icon with alpha; the 64 x 64 icon's header and
# colours must be the game's.
mask=$((64 * 64 / 8))
wr_check "uninstaller carries the game's icon" cmp -s -n $(($(stat -c %s "$work/game.ico") - mask)) "$work/uninstall.ico" "$work/game.ico"
wr_check "uninstaller's version resource" bash -c "wrestool --extract --type=16 --raw '$dir/uninstall.exe' | strings -el -n 3 | grep -A1 -x ProductVersion | grep -qx '$version'"

wr_check "Start menu shortcut" test -f "$menu"
wr_check "shortcut target and icon" wr_same "$(wr_lnk "$menu")" "target=C:\\Program Files\\Stakora\\stakora.exe
workdir=C:\\Program Files\\Stakora
args=
icon=C:\\Program Files\\Stakora\\stakora.exe
index=0"
wr_check "no desktop shortcut unless chosen" test ! -e "$desktop"

bytes=$(find "$dir" -type f -printf '%s\n' | awk '{ s += $1 } END { print s }')
reg=$(wr_reg "$key")
size=$(sed -n 's/^EstimatedSize=//p' <<<"$reg")
wr_check "EstimatedSize $size KiB for $bytes bytes" test "$size" -ge $((bytes / 1024)) -a "$size" -le $(((bytes + 1023) / 1024))
wr_check "uninstall entry" wr_same "$(grep -v '^EstimatedSize=' <<<"$reg")" "DisplayIcon=C:\\Program Files\\Stakora\\stakora.exe,0
DisplayName=Stakora
DisplayVersion=$version
InstallLocation=C:\\Program Files\\Stakora
NoModify=1
NoRepair=1
Publisher=Stakora developers
QuietUninstallString=\"C:\\Program Files\\Stakora\\uninstall.exe\" /S
UninstallString=\"C:\\Program Files\\Stakora\\uninstall.exe\""
wr_check "one uninstall entry" wr_same "$(wine reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' | tr -d '\r' | grep -ci stakora)" 1

wr_check "installed game runs" wr_game 'C:\Program Files\Stakora\stakora.exe'

# The quiet uninstall string, as the installed apps list runs it. The
# uninstaller copies itself away and returns at once, so the test waits
# for the folder to go.
wine "$dir/uninstall.exe" /S
wr_check "silent uninstall exits 0" wr_same "$?" 0
gone() { [[ ! -e $dir ]]; }
wr_check "install folder removed" e2e_until 60 gone
wr_check "Start menu shortcut removed" test ! -e "$menu"
wr_check "uninstall entry removed" bash -c "! wine reg query '$key' >/dev/null 2>&1"
wr_settle
after=$(wr_prefix_state)
wr_check "prefix as before the install" wr_same "$after" "$before"

# The comparison sees what an installer could leave behind: a file in the
# program folders or the shortcuts, a key under Software.
leftover() {
  local what=$1 state
  shift
  "$@" >/dev/null 2>&1
  state=$(wr_prefix_state)
  [[ $state != "$before" ]] || { echo "  a leftover $what was not seen" >&2; return 1; }
}
wr_check "a leftover shortcut is seen" leftover shortcut touch "$menu"
rm -f "$menu"
wr_check "a leftover program folder is seen" leftover folder mkdir -p "$dir"
rmdir "$dir"
wr_check "a leftover registry key is seen" leftover key wine reg add 'HKCU\Software\Stakora' /v Left /d over /f
wine reg delete 'HKCU\Software\Stakora' /f >/dev/null 2>&1
wr_check "the prefix is as before once the leftovers are gone" wr_same "$(wr_prefix_state)" "$before"

wr_summary
