#!/usr/bin/env bash
# Runs scripts/deps against stand-ins for dpkg-query, apt-get and sudo that
# report every package missing and record how apt-get is called: both the
# list update and the install must wait for the package manager's lock.
set -euo pipefail
deps=$1
stubs=$(mktemp -d)
trap 'rm -rf "$stubs"' EXIT

cat >"$stubs/dpkg-query" <<'STUB'
#!/bin/sh
exit 1
STUB
cat >"$stubs/apt-get" <<STUB
#!/bin/sh
echo "\$*" >>"$stubs/calls"
STUB
cat >"$stubs/sudo" <<'STUB'
#!/bin/sh
exec "$@"
STUB
chmod +x "$stubs"/*

PATH="$stubs:$PATH" bash "$deps" test

fail=0
for command in update install; do
  line=$(grep -E "(^| )$command( |$)" "$stubs/calls" || true)
  if [[ -z $line ]]; then
    echo "apt-get $command was not run"
    fail=1
  elif [[ ! $line =~ (^| )-o\ DPkg::Lock::Timeout=[1-9][0-9]*( |$) ]]; then
    echo "apt-get $command does not wait for the lock: apt-get $line"
    fail=1
  fi
done
exit $fail
