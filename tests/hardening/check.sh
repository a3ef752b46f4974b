#!/usr/bin/env bash
# Usage: check.sh BINARY yes|no   (whether fortified calls are expected)
set -uo pipefail
bin=$1 fortify=$2
fail=0
expect() {  # what, then a command that must succeed
  local what=$1; shift
  if "$@" >/dev/null 2>&1; then echo "ok: $what"; else echo "MISSING: $what"; fail=1; fi
}
header=$(readelf -hW "$bin") || { echo "cannot read $bin"; exit 1; }
dynamic=$(readelf -dW "$bin")
segments=$(readelf -lW "$bin")
symbols=$(readelf --dyn-syms -W "$bin")

expect "position-independent executable" grep -q 'Type: *DYN' <<<"$header"
expect "PIE flag" grep -q 'FLAGS_1.*PIE' <<<"$dynamic"
expect "read-only relocations (RELRO)" grep -q 'GNU_RELRO' <<<"$segments"
expect "bound at start-up (full RELRO)" grep -Eq '\(FLAGS\).*BIND_NOW|FLAGS_1.*NOW' <<<"$dynamic"
expect "stack protector" grep -q '__stack_chk_fail' <<<"$symbols"
expect "no executable stack" grep -Eq 'GNU_STACK .* RW  ' <<<"$segments"
if [[ $fortify == yes ]]; then
  expect "fortified C library calls" grep -Eq '__[a-z0-9_]+_chk(@| |$)' <<<"$(grep -v __stack_chk <<<"$symbols")"
fi
exit $fail
