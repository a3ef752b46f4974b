#!/usr/bin/env bash
# The build scripts refuse what they cannot do before doing anything: an
# unknown mode, and for scripts/windows an Xvfb that did not start. They run
# from a copy of scripts/ with every tool they could start replaced by one
# that notes the call and fails, so a script that goes ahead shows in the
# notes, and nothing is built or installed.
# Usage: refusals.sh SOURCE_DIR
set -uo pipefail
src=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
tree=$work/tree
bin=$work/bin
export CALLS=$work/calls
mkdir -p "$tree" "$bin"
cp -r "$src/scripts" "$src/CMakeLists.txt" "$tree/"
printf '#!/bin/sh\necho "deps $*" >>"$CALLS"\n' >"$tree/scripts/deps"
for tool in cmake ctest cpack emcmake apt-get sudo wine wineserver Xvfb xvfb-run python3 openssl tee; do
  printf '#!/bin/sh\necho "%s $*" >>"$CALLS"\nexit 1\n' "$tool" >"$bin/$tool"
done
chmod +x "$bin"/* "$tree/scripts/deps"
export PATH="$bin:$PATH"
unset STAKORA_PHASE

fail=0
# SCRIPT ARGS... | STATUS | a word its one line on stderr must hold
cases=(
  "web nonsense|2|nonsense"
  "web tset|2|tset"
  "windows nonsense|2|nonsense"
  "windows tests|2|tests"
  "windows-release nonsense|2|nonsense"
)
for case in "${cases[@]}"; do
  IFS='|' read -r command want word <<<"$case"
  read -ra argv <<<"$command"
  : >"$CALLS"
  bash "$tree/scripts/${argv[0]}" "${argv[@]:1}" >"$work/out" 2>"$work/err" </dev/null
  rc=$?
  problems=()
  ((rc == want)) || problems+=("exit $rc, not $want")
  [[ $(wc -l <"$work/err") == 1 ]] && grep -q -- "$word" "$work/err" || problems+=("stderr not one line naming $word")
  [[ -s $CALLS ]] && problems+=("went ahead: $(tr '\n' ';' <"$CALLS")")
  compgen -G "$tree/build-*" >/dev/null && problems+=("made $(cd "$tree" && echo build-*)")
  rm -rf "$tree"/build-*
  if ((${#problems[@]})); then
    echo "FAIL: scripts/$command: ${problems[*]}"
    sed 's/^/  stderr: /' "$work/err"
    fail=1
  fi
done

# An Xvfb that ends at once: scripts/windows says so and runs no test.
: >"$CALLS"
STAKORA_PHASE=run bash "$tree/scripts/windows" test >"$work/out" 2>"$work/err" </dev/null
rc=$?
if ((rc == 0)) || ! grep -q 'Xvfb did not start' "$work/err" || grep -qE '^(ctest|cmake) ' "$CALLS"; then
  echo "FAIL: scripts/windows test with a dead Xvfb: exit $rc; stderr: $(cat "$work/err"); calls: $(tr '\n' ';' <"$CALLS")"
  fail=1
fi
exit $fail
