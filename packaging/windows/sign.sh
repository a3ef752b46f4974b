#!/bin/sh
# Signs a Windows program in place with Authenticode.
# Usage: sign.sh OSSLSIGNCODE PKCS12 PASSWORD_FILE TIMESTAMP_URL FILE
# The password file and the time-stamping URL may be empty strings.
set -eu
tool=$1 pkcs12=$2 passfile=$3 url=$4 file=$5
set -- "$tool" sign -pkcs12 "$pkcs12" -h sha256 -n Stakora
[ -n "$passfile" ] && set -- "$@" -readpass "$passfile"
[ -n "$url" ] && set -- "$@" -ts "$url"
rm -f "$file.signed"
"$@" -in "$file" -out "$file.signed" >/dev/null
mv -f "$file.signed" "$file"
