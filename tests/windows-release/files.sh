#!/usr/bin/env bash
# The release files themselves: the installer is a 64-bit Windows program
# with the game's icon and a version resource of its version; a build
# without a certificate signs nothing; a build with one signs the installer
# and the program in the zip so that the signature verifies against the
# signer's authority, and a changed byte breaks it.
# Usage: files.sh SETUP.exe ZIP SIGNED-SETUP.exe SIGNED-ZIP CA.pem WORKDIR
set -uo pipefail
setup=$1 zip=$2 signed_setup=$3 signed_zip=$4 ca=$5 work=$6
source "$(dirname "$0")/lib.sh"
trap - EXIT
rm -rf "$work"
mkdir -p "$work/plain" "$work/signed"
unzip -q "$zip" -d "$work/plain" || exit 1
unzip -q "$signed_zip" -d "$work/signed" || exit 1
version_of() { sed -n 's/^.*-\([0-9][0-9.]*\)-win64.*$/\1/p' <<<"$1"; }

# The strings of a program's version resource, as "Name=Value" lines.
version_info() {
  wrestool --extract --type=16 --raw "$1" | strings -el -n 3 | awk 'prev != "" { print prev "=" $0; prev = "" } /^(ProductName|ProductVersion|FileVersion|CompanyName)$/ { prev = $0 }'
}

for exe in "$setup" "$signed_setup"; do
  name=$(basename "$exe")
  v=$(version_of "$name")
  wr_check "$name is a 64-bit Windows program" bash -c "file -b '$exe' | grep -q '^PE32+ executable (GUI) x86-64'"
  wrestool --extract --type=14 --output="$work/$name.ico" "$exe"
  wrestool --extract --type=14 --output="$work/game.ico" "$work/plain/stakora.exe"
  wr_check "$name carries the game's icon" cmp -s "$work/$name.ico" "$work/game.ico"
  wr_check "$name's version resource" wr_same "$(version_info "$exe" | LC_ALL=C sort)" "CompanyName=Stakora developers
FileVersion=$v
ProductName=Stakora
ProductVersion=$v"
done

verify() { osslsigncode verify -CAfile "$ca" -in "$1" >"$work/verify.log" 2>&1; }
unsigned() { ! verify "$1" && grep -qi 'no signature found\|SignerInfo' "$work/verify.log"; }
wr_check "unsigned build: installer carries no signature" unsigned "$setup"
wr_check "unsigned build: program carries no signature" unsigned "$work/plain/stakora.exe"
wr_check "signed installer verifies" verify "$signed_setup"
wr_check "signed installer names its signer" grep -q 'Stakora Test Signer' "$work/verify.log"
wr_check "signed program in the zip verifies" verify "$work/signed/stakora.exe"
# One byte of the program's code changed.
cp "$signed_setup" "$work/tampered.exe"
byte=$(od -An -tu1 -j4096 -N1 "$signed_setup" | tr -d ' ')
printf "\\x$(printf %02x $((byte ^ 255)))" | dd of="$work/tampered.exe" bs=1 seek=4096 conv=notrunc status=none
wr_check "a changed installer fails verification" bash -c "! osslsigncode verify -CAfile '$ca' -in '$work/tampered.exe' >/dev/null 2>&1"
openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj "/CN=Someone Else" -keyout "$work/other.key" -out "$work/other-ca.pem" 2>/dev/null
wr_check "another authority does not vouch for it" bash -c "! osslsigncode verify -CAfile '$work/other-ca.pem' -in '$signed_setup' >/dev/null 2>&1"

wr_summary
